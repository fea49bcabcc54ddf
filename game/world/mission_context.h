#pragma once

#include "game/config/game_config_so.h"
#include "game/config/sprites_data_so.h"
#include "game/world/game_state.h"

namespace engine {
class Component;
}
class CameraThirdPerson;
class Level;
class PlayerController;

// The mission in play as the layers below the game core see it: its level, the player, the camera
// that follows the player, the game state and the configuration. The game core owns them and
// provides this view; lower folders read it instead of reaching up into GameCore, and find none
// while no game core is alive. Nothing here is kept: read it again on the next frame.
class MissionContext {
 public:
  // The context of the current engine's mission, or none.
  static MissionContext* Current();

  virtual ~MissionContext() = default;

  virtual ::Level* level() const = 0;
  virtual bool isBuildingLevel() const = 0;  // a level routine is building the next level
  virtual PlayerController* player() const = 0;
  virtual CameraThirdPerson* camera() const = 0;
  virtual GameState gameState() const = 0;
  virtual const GameConfigSO* gameConfig() const = 0;
  virtual const SpritesDataSO* spritesData() const = 0;

  // A level or a player that initialises itself outside the game core's build (tests, tools)
  // makes itself the mission's.
  virtual void SetLevel(::Level* level) = 0;
  virtual void SetPlayer(PlayerController* player) = 0;

 protected:
  // Makes this the context of owner's engine for as long as owner lives.
  void Provide(engine::Component& owner);
};
