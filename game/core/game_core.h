#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/blueprint.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"
#include "game/config/game_config_so.h"
#include "game/config/levels_data_so.h"
#include "game/config/sprites_data_so.h"
#include "game/core/level_state_saver.h"
#include "game/items/item_system.h"
#include "game/world/game_state.h"
#include "game/world/layers.h"
#include "game/world/mission_context.h"

namespace engine {
class Joystick;
struct Sprite;
class Transform;
}  // namespace engine

class CameraThirdPerson;
enum class StatType;
class PlayerController;
class Level;
struct LevelJSON;

// The spine of the game: builds the mission of the saved location, restores its saved state, places
// the player, swaps a finished level for the next one, keeps the mission counters and the money, and
// hands the level's state to the save records (LevelStateSaver) whenever the data manager saves. It
// provides the mission context the lower folders read.
class GameCore : public engine::Component, public MissionContext {
 public:
  static GameCore* Instance();

  CameraThirdPerson* Camera = nullptr;
  ::Level* Level = nullptr;
  PlayerController* Player = nullptr;
  const SpritesDataSO* SpritesData = nullptr;
  const GameConfigSO* GameConfig = nullptr;
  GameState State = GameState::None;
  bool isMagnifierActive = false;
  bool isSaveDataLoaded = false;
  bool isLevelLoading = false;
  int DialogueIndex = 0;
  std::function<void()> OnGameStateUpdate;

  static constexpr int LayerGround = static_cast<int>(Layers::Mask(Layers::Ground));              // 512
  static constexpr int LayerCollectable = static_cast<int>(Layers::Mask(Layers::Collectable));    // 4096
  static constexpr int LayerDestructible = static_cast<int>(Layers::Mask(Layers::Destructible));  // 1024
  static constexpr int LayerDestructor = static_cast<int>(Layers::Mask(Layers::Destructor));      // 2048
  static constexpr int LayerInteractable = static_cast<int>(Layers::Mask(Layers::Interactable));  // 8192
  static constexpr int LayerPlayer = static_cast<int>(Layers::Mask(Layers::Player));              // 16384
  static constexpr int LayerCleaner = static_cast<int>(Layers::Mask(Layers::Cleaner));            // 32768

  // Set when the game scene is put together, before the component wakes.
  struct Setup {
    const engine::Blueprint* sceneLoaderPrefab = nullptr;
    const LevelsDataSO* levelsData = nullptr;
    const engine::Blueprint* playerPrefab = nullptr;
    const SpritesDataSO* SpritesData = nullptr;
    const GameConfigSO* GameConfig = nullptr;
    bool DebugLevel = false;
    int debugLevelNumber = 1;
  };
  void Configure(const Setup& setup);

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;

  void StartGame();
  void Configuration();
  void LoadLevel();
  void LoadNextLevel();
  void StartLevel();
  void NextLevel() override;
  void LevelUp() override;
  void LevelWin();
  void LevelLose();
  void RestartLevel();
  void SaveLevel();
  // False while a developer's jump stands in a level other than the saved location.
  bool OwnsSavedState() const { return ownsSavedState; }
  void ModifyMoney(int value);
  void UpgradePlayerStat(StatType statType);
  void UpgradePlayerWeapon(bool update);
  void EnableJoystick(bool enable);
  void SetGameState(GameState gameState);
  // Toggles the magnifier: the camera closes in on the player, or lets go. Returns the new state.
  bool Zoom();
  // The money icon for money; no sprite for the other kinds.
  const engine::Sprite* GetCollectableIconSprite(ItemSystem::CollectableType type) const override;

  // The number of the level file that the next level routine builds (1-based, in range).
  int LevelNumberToBuild() const;
  // The mission number the HUD shows: the mission count, or the level file a developer asked for.
  int MissionShown() const;

  ::Level* level() const override { return Level; }
  bool isBuildingLevel() const override { return isLevelLoading; }
  PlayerController* player() const override { return Player; }
  engine::Transform* housePoint() const override;
  int houseSize() const override;
  CameraThirdPerson* camera() const override { return Camera; }
  GameState gameState() const override { return State; }
  const GameConfigSO* gameConfig() const override { return GameConfig; }
  const SpritesDataSO* spritesData() const override { return SpritesData; }
  void SetLevel(::Level* level) override { Level = level; }
  void SetPlayer(PlayerController* player) override { Player = player; }
  void ShowLevelProgress(float progress) override;
  void ShowUpgradesScreen(bool open) override;
  engine::Joystick* joystick() const override;

 private:
  // Which level a build starts: the saved mission at a run's start (its saved state restored, the
  // tutorial started after the intro), or the next one after a mission change.
  enum class LevelStart { Saved, Next };
  engine::Routine BuildLevelCoroutine(LevelStart start);
  void ClearLevelBeforeNext();
  // Lays the saved state over the built level when it belongs to it; false when there is none.
  bool RestoreSavedState();
  void StartTutorial();
  bool InstantiateLevel(int levelNumber);
  bool IsStateOfThisMission(const LevelJSON& saved) const;
  void DestroyLevel();
  void ShowMissionNumber();
  // The pools grow to what the built level can have out at once, before its play starts.
  void ReservePools();

  // The player steps of the level routines.
  bool CreatePlayerIfNone();
  void MovePlayerToPlayerPoint();
  void HidePlayerBeforeNextLevel();
  void ShowPlayerAfterIntro();

  static engine::Ref<GameCore> _Instance;
  const engine::Blueprint* sceneLoaderPrefab = nullptr;
  const LevelsDataSO* levelsData = nullptr;
  bool DebugLevel = false;
  int debugLevelNumber = 1;
  const engine::Blueprint* playerPrefab = nullptr;
  bool playerMissingLogged = false;
  // The mission whose level stands now; the mission number moves on before the next level is built.
  int builtMission = 0;
  // False while a developer's jump stands in a level other than the saved location: the saved state
  // belongs to that location, so it is neither restored here nor overwritten.
  bool ownsSavedState = true;
  LevelStateSaver levelState{*this};
};
