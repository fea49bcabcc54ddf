#include "game/core/game_core.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/instance_cache.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/data/game_data.h"
#include "game/data/level_json.h"
#include "game/data/saturating.h"
#include "game/data/zolvane.h"
#include "game/effects/haptic_manager.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_tracker_screen.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_resource_bar.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/level.h"
#include "game/world/mission_pool_sizes.h"
#include "game/world/sell_object.h"

engine::Ref<GameCore> GameCore::_Instance;

GameCore* GameCore::Instance() { return engine::FindCachedInstance(_Instance); }

// Keeps pointers, not copies, so the configuration and the blueprints must outlive this component.
// It has to run before Awake, which already starts the first load from them.
void GameCore::Configure(const Setup& setup) {
  sceneLoaderPrefab = setup.sceneLoaderPrefab;
  levelsData = setup.levelsData;
  playerPrefab = setup.playerPrefab;
  SpritesData = setup.SpritesData;
  GameConfig = setup.GameConfig;
  DebugLevel = setup.DebugLevel;
  debugLevelNumber = setup.debugLevelNumber;
}

void GameCore::Awake() {
  if (GameData* data = GameData::Instance()) data->SetLevelStateSource(*this, levelState);
  Provide(*this);
  StartGame();
  Configuration();
}

void GameCore::StartGame() {
  if (GameUI* ui = GameUI::Instance()) {
    ui->Initialize();
    if (ui->TrackerScreen) ui->TrackerScreen->Initialize();
  }
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) pools->Initialize();
  LoadLevel();
}

// Runs after StartGame has initialized the UI. The joystick is only made transparent, while the
// money bar's whole object is switched off.
void GameCore::Configuration() {
  GameUI* ui = GameUI::Instance();
  if (!ui || !GameConfig) return;
  if (ui->Joystick) ui->Joystick->SetTransparent(GameConfig->HideJoystick);
  if (ui->MoneyBar) ui->MoneyBar->gameObject().SetActive(!GameConfig->HideResourcePanel);
}

void GameCore::LoadLevel() {
  if (!isLevelLoading) StartRoutine(*this, BuildLevelCoroutine(LevelStart::Saved));
}

void GameCore::LoadNextLevel() {
  if (!isLevelLoading) StartRoutine(*this, BuildLevelCoroutine(LevelStart::Next));
}

void GameCore::StartLevel() {
  GameData* data = GameData::Instance();
  Zolvane::LevelStarted(data->Level(), data->Attempt());
  data->SetAttempt(SaturatingAdd(data->Attempt(), 1));
}

void GameCore::NextLevel() {
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) pools->ResetPools();
  LoadNextLevel();
  HapticManager::HapticLevelPassed();
}

void GameCore::LevelUp() {
  LevelWin();
  GameData* data = GameData::Instance();
  // The money and the level as they stand go into the same save as the new mission number.
  data->RequestLevelStateSave();
  data->SetLevel(SaturatingAdd(data->Level(), 1));
  data->SetLocation(SaturatingAdd(data->Location(), 1));
  // A new mission counts its starts from zero even if the run ends before its level is built.
  data->SetAttempt(0);
  const int levelCount = levelsData ? static_cast<int>(levelsData->Levels.size()) : 1;
  if (data->Location() > levelCount) data->SetLocation(1);
}

void GameCore::LevelWin() {
  Zolvane::LevelCompleted();
  HapticManager::HapticLevelPassed();
}

void GameCore::LevelLose() {
  Zolvane::LevelFailed();
  HapticManager::HapticGameOver();
}

// Only puts the player back at the start point; the level and the counters stay as they are.
void GameCore::RestartLevel() {
  MovePlayerToPlayerPoint();
  HapticManager::HapticLevelPassed();
}

int GameCore::LevelNumberToBuild() const {
  const int levelCount = levelsData ? static_cast<int>(levelsData->Levels.size()) : 0;
  const int wanted = DebugLevel ? debugLevelNumber : GameData::Instance()->Location();
  // An empty list returns the number unchanged, because std::clamp needs its low bound not to
  // exceed the high one; InstantiateLevel then reports the missing list.
  if (levelCount == 0 || (wanted >= 1 && wanted <= levelCount)) return wanted;
  // With 10 levels, a wanted 12 builds level 10 and a wanted 0 builds level 1.
  const int inRange = std::clamp(wanted, 1, levelCount);
  engine::Log::Warning("GameCore : LoadLevel : level {} is not among the {} levels, building level {}", wanted,
                       levelCount, inRange);
  return inRange;
}

bool GameCore::InstantiateLevel(int levelNumber) {
  if (!levelsData || levelsData->Levels.empty()) {
    engine::Log::Error("GameCore : LoadLevel : no level list");
    return false;
  }
  const std::string& name = levelsData->Levels[static_cast<std::size_t>(levelNumber - 1)];
  engine::GameObject* root = scene().Instantiate(name);
  Level = root ? root->GetComponent<::Level>() : nullptr;
  if (!Level) {
    engine::Log::Error("GameCore : LoadLevel : {} has no Level", name);
    if (root) scene().Destroy(*root);
    return false;
  }
  root->transform().SetPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  builtMission = GameData::Instance()->Level();
  ownsSavedState = !DebugLevel || levelNumber == GameData::Instance()->Location();
  if (!ownsSavedState) {
    engine::Log::Info("GameCore : LoadLevel : level {} is not the saved location {}; its saved state is left alone",
                      levelNumber, GameData::Instance()->Location());
  }
  engine::Log::Info("GameCore : LoadLevel : {}", name);
  return true;
}

// A developer's jump into a level file shows that mission, not the count of missions played.
int GameCore::MissionShown() const { return DebugLevel ? LevelNumberToBuild() : GameData::Instance()->Level(); }

void GameCore::ShowMissionNumber() {
  GameUI* ui = GameUI::Instance();
  if (ui && ui->LevelBar) ui->LevelBar->SetText(fmt::format("Mission {}", MissionShown()));
}

// The level flow: the mission's level is built, its saved state laid over it when the run starts
// (or the old level cleared away when a mission ends), the player placed, the pools grown, and play
// starts once the intro has brought the player in.
engine::Routine GameCore::BuildLevelCoroutine(LevelStart start) {
  const bool saved = start == LevelStart::Saved;
  isSaveDataLoaded = false;
  isLevelLoading = true;
  if (!saved) ClearLevelBeforeNext();
  const int levelNumber = LevelNumberToBuild();
  ShowMissionNumber();
  if (!InstantiateLevel(levelNumber)) {
    isLevelLoading = false;
    co_return;
  }
  Level->PreInitialize();
  engine::Log::Info("GameCore : LoadLevel : {} countable pieces", Level->totalPiecesCount);
  const bool restored = saved && RestoreSavedState();
  // A developer's jump straight into a mission starts with the player in control.
  if (saved && DebugLevel) Level->introShowed = 1;
  Level->Initialize();
  CreatePlayerIfNone();
  MovePlayerToPlayerPoint();
  if (GameUI* ui = GameUI::Instance(); ui && !saved) ui->FadeScreen(false, 0);  // lifts the last mission's fade-out
  Level->AfterInitialize();
  ReservePools();
  // At a run's start the tutorial waits for the intro; after a mission change the car drives on.
  if (saved) {
    while (Level && Level->IsIntro()) co_await engine::WaitFrame{};
  }
  ShowPlayerAfterIntro();
  if (saved) StartTutorial();
  isLevelLoading = false;
  co_await engine::WaitFrame{};
  isSaveDataLoaded = true;
  if (!saved) GameData::Instance()->SetAttempt(0);
  if (!restored) StartLevel();
}

void GameCore::StartTutorial() {
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->Initialize();
}

void GameCore::ClearLevelBeforeNext() {
  if (Camera) Camera->ResetParameters();
  if (!Level) return;
  HidePlayerBeforeNextLevel();
  DestroyLevel();
}

bool GameCore::RestoreSavedState() {
  const LevelJSON& saved = GameData::Instance()->LevelJson();
  if (!ownsSavedState || !IsStateOfThisMission(saved)) return false;
  levelState.Restore(*Level, saved);
  return true;
}

void GameCore::ReservePools() {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!pools || !Level) return;
  // Without a player a null takes the place of the player's data.
  PoolSystem::ReserveForMission(*pools, *Level, Player ? Player->Data() : nullptr, GameConfig);
  if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(scene().engine())) physics->ReserveForAllMoving();
  engine::Log::Info("GameCore : LoadLevel : {} pooled objects", pools->pooledObjects());
}

void GameCore::DestroyLevel() {
  scene().Destroy(Level->gameObject());
  // Cleared at once, so that SaveLevel and the other checks on Level see no level until the next
  // one is built.
  Level = nullptr;
}

// The state is saved at focus losses only, so after a mission change it still describes the mission
// before until the next one; a run that ends without a focus loss in between must not carry that
// mission's wreckage into the new one.
bool GameCore::IsStateOfThisMission(const LevelJSON& saved) const {
  // An empty id counts as no saved state and is passed over without a warning.
  if (saved.id.empty()) return false;
  // Must be spelled the way SaveLevel writes the id. If mission 4 still stands when LevelUp raises
  // the count to 5, a save writes level_4; the next start compares that with level_5 and builds
  // afresh.
  const std::string current = "level_" + std::to_string(GameData::Instance()->Level());
  if (saved.id == current) return true;
  engine::Log::Warning("GameCore : LoadLevel : saved state {} is of another mission, building {} afresh", saved.id,
                       current);
  return false;
}

void GameCore::SaveLevel() {
  if (!Level || !ownsSavedState) return;
  GameData::Instance()->SetLevelJson(levelState.Capture(*Level, builtMission));
  engine::Log::Info("GameCore : SaveLevel");
}

void GameCore::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !isSaveDataLoaded) return;
  // The data manager has the level's state captured (SaveLevel) as part of the save.
  GameData::Instance()->SaveData();
}

// The money's owner is the data manager, whose change the money bar shows.
void GameCore::ModifyMoney(int value) {
  if (GameData* data = GameData::Instance()) data->ModifyMoney(value);
}

void GameCore::UpgradePlayerStat(StatType statType) {
  if (Player) Player->UpgradeStat(statType);
}

void GameCore::ShowLevelProgress(float progress) {
  GameUI* ui = GameUI::Instance();
  if (ui && ui->LevelProgress) ui->LevelProgress->SetProgress(progress);
}

void GameCore::ShowUpgradesScreen(bool open) {
  GameUI* ui = GameUI::Instance();
  UISystem::UIUpgradesScreen* screen = ui ? ui->UpgradesScreen : nullptr;
  if (!screen) return;
  if (open) {
    screen->Open();
  } else {
    screen->Close();
  }
}

engine::Transform* GameCore::housePoint() const { return Level ? Level->HousePoint() : nullptr; }

int GameCore::houseSize() const { return Level ? Level->HouseSize() : 1; }

engine::Joystick* GameCore::joystick() const {
  const GameUI* ui = GameUI::Instance();
  return ui ? ui->Joystick : nullptr;
}

void GameCore::EnableJoystick(bool enable) {
  if (Player) Player->EnableMovement(enable);
  GameUI* ui = GameUI::Instance();
  if (!ui || !ui->Joystick) return;
  ui->Joystick->gameObject().SetActive(enable);
  // Clears the input of a stick that may still be held as it disappears.
  if (!enable) ui->Joystick->ResetInput();
}

void GameCore::UpgradePlayerWeapon(bool update) {
  if (Player) Player->UpgradeWeapon(update);
}

// The flag flips and is returned even when there is no camera or player. With the magnifier on but
// no player, the camera target is cleared just as when switching off.
bool GameCore::Zoom() {
  isMagnifierActive = !isMagnifierActive;
  HapticManager::HapticMedium();
  if (Camera) {
    if (isMagnifierActive && Player) {
      Camera->SetCameraTarget(&Player->transform(), Camera->zoomOffset, 0.5f);
    } else {
      Camera->SetCameraTarget(nullptr, 0.1f);
    }
  }
  return isMagnifierActive;
}

void GameCore::SetGameState(GameState gameState) {
  State = gameState;
  if (gameState == GameState::Attack) {
    if (GameUI* ui = GameUI::Instance()) ui->HideButtons();
    // The reset comes before the save, so the save is made with the values already reset. Idle
    // resets them without saving, and other states leave them alone.
    GameData::Instance()->ResetStateValues();
    GameData::Instance()->SaveData();
  } else if (gameState == GameState::Idle) {
    GameData::Instance()->ResetStateValues();
  }
  // Called last, so a listener finds the new State and any reset already done.
  if (OnGameStateUpdate) OnGameStateUpdate();
}

const engine::Sprite* GameCore::GetCollectableIconSprite(ItemSystem::CollectableType type) const {
  // Other kinds, or a missing icon set, give null, so callers must be ready for no sprite.
  if (type != ItemSystem::CollectableType::Money || !SpritesData) return nullptr;
  return &engine::AssetRegistry::Of(scene().engine()).GetSprite(SpritesData->Money);
}

bool GameCore::CreatePlayerIfNone() {
  if (Player) return true;
  if (!playerPrefab) {
    if (!playerMissingLogged)
      engine::Log::Warning("GameCore : LoadLevel : no Player blueprint, playing without a player");
    playerMissingLogged = true;
    return false;
  }
  engine::GameObject& player =
      scene().Instantiate(*playerPrefab, Level->PlayerPoint()->position(), glm::quat(1, 0, 0, 0));
  Player = player.GetComponent<PlayerController>();
  if (!Player) {
    engine::Log::Error("GameCore : LoadLevel : the Player blueprint has no PlayerController");
    scene().Destroy(player);
    playerPrefab = nullptr;
    return false;
  }
  Player->transform().SetForward({0, 0, -1});
  Player->EnableGameObject(false);
  Player->Initialize();
  return true;
}

void GameCore::MovePlayerToPlayerPoint() {
  if (Player && Level) Player->transform().SetPosition(Level->PlayerPoint()->position());
}

// Runs while the old level still stands. The player object is kept for the next level, only hidden
// and relieved of what its two dispose calls clear.
void GameCore::HidePlayerBeforeNextLevel() {
  if (!Player) return;
  Player->DissposeCollector();
  Player->DissposeExplosives();
  Player->EnableGameObject(false);
}

// The level's intro shows the player when it steps out of the car; without one the player is shown
// at once.
void GameCore::ShowPlayerAfterIntro() {
  if (Player && !(Level && Level->IsIntro())) Player->EnableGameObject(true);
}
