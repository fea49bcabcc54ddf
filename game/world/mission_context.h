#pragma once

#include <cstdint>

#include "game/config/game_config_so.h"
#include "game/config/sprites_data_so.h"
#include "game/world/game_state.h"

namespace engine {
class Component;
class Joystick;
struct Sprite;
class Transform;
}  // namespace engine
namespace ItemSystem {
enum class CollectableType : std::int32_t;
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
  // The house of the level, where the camera looks at a blast: its point (none without a level) and
  // its size.
  virtual engine::Transform* housePoint() const = 0;
  virtual int houseSize() const = 0;
  virtual CameraThirdPerson* camera() const = 0;
  virtual GameState gameState() const = 0;
  virtual const GameConfigSO* gameConfig() const = 0;
  virtual const SpritesDataSO* spritesData() const = 0;

  // A level or a player that initialises itself outside the game core's build (tests, tools)
  // makes itself the mission's.
  virtual void SetLevel(::Level* level) = 0;
  virtual void SetPlayer(PlayerController* player) = 0;

  // The mission's flow, for what moves it on (the next-mission station, the win screen, the
  // designers' panel): the mission counts as passed, then the next level is built.
  virtual void LevelUp() = 0;
  virtual void NextLevel() = 0;

  // What the interface shows of the mission: the demolition progress (0 to 1), the upgrades sheet
  // its station opens and closes, the joystick that steers the player and a collectable's icon.
  virtual void ShowLevelProgress(float progress) = 0;
  virtual void ShowUpgradesScreen(bool open) = 0;
  virtual engine::Joystick* joystick() const = 0;
  virtual const engine::Sprite* GetCollectableIconSprite(ItemSystem::CollectableType type) const = 0;

 protected:
  // Makes this the context of owner's engine for as long as owner lives.
  void Provide(engine::Component& owner);
};
