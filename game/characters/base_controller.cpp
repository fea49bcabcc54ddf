#include "game/characters/base_controller.h"

#include <optional>

#include <fmt/format.h>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/actions/handler_types.h"
#include "game/actions/interact.h"
#include "game/actions/null.h"
#include "game/actions/plant.h"
#include "game/characters/animation_parameters.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/character_area.h"
#include "game/characters/character_armature.h"
#include "game/characters/character_skin.h"
#include "game/characters/collector_controller.h"
#include "game/characters/hands_ik.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/ui_interaction_dialog.h"
#include "game/widgets/ui_world_popup.h"
#include "game/world/mission_context.h"

using BaseActionSystem::HandlerTypes;

std::string_view BaseController::PlantName() { return HandlerTypes::Plant; }
std::string_view BaseController::InteractName() { return HandlerTypes::Interact; }

glm::vec3 BaseController::Position() const { return transform().position(); }

// Moving re-arms planting. CompletePlant clears _canPlant, so after a charge is laid the flag
// stays off until the character has moved again; stopping alone does not set it.
void BaseController::SetIsMoving(bool moving) {
  _isMoving = moving;
  if (moving) _canPlant = true;
}

bool BaseController::isExploading() const {
  // A default handle means no sequence was started or the last one ran to its end. The second test
  // covers a routine that was stopped from outside and never got to clear the handle.
  return explosionCoroutine != engine::RoutineHandle{} && IsRoutineRunning(*this, explosionCoroutine);
}

// Without character data or game data the collector counts as not full. The total comes from
// GameData and not from the carried stack.
bool BaseController::isCollectorMax() const {
  const GameData* gameData = GameData::Instance();
  return data && gameData && gameData->GetTotalValues() >= data->stats.collectorCapacity;
}

void BaseController::Initialize() {
  // The data is applied first, so the stats are in place before the state is set.
  if (data) data->Initialize(*this);
  isInitialized = true;
  // SetState is virtual and runs before the handlers are registered. On the first initialisation
  // an override must not go through GetHandler here, since even the Null fallback does not exist
  // yet and the lookup would throw.
  SetState(ControllerState::Idle);
  InitializeHandlers();
}

void BaseController::ResetMovement() {
  if (navMeshAgent) navMeshAgent->ResetPath();
  if (!animator) return;
  animator->SetAnimatorBool(AnimationParameters::Moving, false);
  animator->SetAnimatorFloat(AnimationParameters::Vertical, 0);
}

// --- Action registry ---

void BaseController::InitializeHandlers() {
  // Running this again replaces all three handlers, and whatever state the old ones held goes with
  // them.
  SetHandler(HandlerTypes::Null, std::make_unique<BaseActionSystem::Null>());
  SetHandler(HandlerTypes::Interact, std::make_unique<BaseActionSystem::Interact>());
  SetHandler(HandlerTypes::Plant, std::make_unique<BaseActionSystem::Plant>());
}

void BaseController::SetHandler(std::string_view action, std::unique_ptr<BaseActionSystem::IActionHandler> handler) {
  const auto found = actionHandlers.find(action);
  if (found != actionHandlers.end()) {
    // Assigning destroys the previous handler, so a reference obtained earlier from GetHandler
    // must not be kept across this call.
    found->second = std::move(handler);
  } else {
    actionHandlers.emplace(std::string(action), std::move(handler));
  }
}

BaseActionSystem::IActionHandler& BaseController::GetHandler(std::string_view action) {
  const auto found = actionHandlers.find(action);
  if (found != actionHandlers.end()) return *found->second;
  // An unknown name is logged and answered by the Null handler, so callers get a usable reference
  // and need no check of their own.
  engine::Log::Error("BaseController: No handler for action \"{}\"", action);
  // Before Initialize there is no "Null" either; asking for an action then is a programming error.
  return *actionHandlers.at(std::string(HandlerTypes::Null));
}

bool BaseController::HandlerExists(std::string_view action) const { return actionHandlers.contains(action); }

// Unlike IsActive, this neither logs nor falls back to Null: an unregistered action is simply not
// active. That makes it usable before Initialize and from const methods.
bool BaseController::TryGetHandlerActive(std::string_view action) const {
  const auto found = actionHandlers.find(action);
  return found != actionHandlers.end() && found->second->IsActive();
}

bool BaseController::IsActive(std::string_view action) { return GetHandler(action).IsActive(); }
bool BaseController::CanStartAction(std::string_view action) { return GetHandler(action).CanStartAction(*this); }
bool BaseController::CanEndAction(std::string_view action) { return GetHandler(action).CanEndAction(*this); }
bool BaseController::CanBreakAction(std::string_view action) { return GetHandler(action).CanBreakAction(*this); }

// Starts without asking whether it may. Callers either check CanStartAction themselves, as
// HandleInteraction does, or go through TryStartAction.
void BaseController::StartAction(std::string_view action, const std::any* context) {
  GetHandler(action).StartAction(*this, context);
}

void BaseController::EndAction(std::string_view action) { GetHandler(action).EndAction(*this); }

bool BaseController::TryStartAction(std::string_view action, const std::any* context) {
  if (!CanStartAction(action)) return false;
  StartAction(action, context);
  return true;
}

bool BaseController::TryEndAction(std::string_view action) {
  if (!CanEndAction(action)) return false;
  EndAction(action);
  return true;
}

// --- Actions' own steps ---

void BaseController::StartInteract() {
  if (animator) animator->SetActionTrigger(AnimatorTrigger::IdleTrigger, 0);
}

void BaseController::StartPlant() {
  if (animator) animator->SetActionTrigger(AnimatorTrigger::PlantingTrigger, 1);
}

void BaseController::EndPlant() {
  if (animator) animator->SetActionTrigger(AnimatorTrigger::PlantingTrigger, 0);
}

// Three outcomes meet here. With enable set and nothing to break off, the action starts if its
// handler allows it and the dialog opens. With enable set and the handler reporting that the
// action can be broken, control falls through to the end and the dialog closes. With enable unset,
// the same ending runs only if the handler allows the action to end.
void BaseController::HandleInteraction(bool enable, const engine::Sprite* sprite, std::function<void()> callback) {
  if (!HandlerExists(HandlerTypes::Interact)) return;
  if (enable) {
    if (!CanBreakAction(HandlerTypes::Interact)) {
      if (!CanStartAction(HandlerTypes::Interact)) return;
      StartAction(HandlerTypes::Interact, nullptr);
      // The wrapper lets callers pass an empty function, since calling an empty std::function
      // directly would throw.
      InteractionDialog(true, sprite, 1.0f, [callback = std::move(callback)] {
        if (callback) callback();
      });
      return;
    }
  } else if (!CanEndAction(HandlerTypes::Interact)) {
    return;
  }
  EndAction(HandlerTypes::Interact);
  InteractionDialog(false, nullptr, 1.0f, nullptr);
}

void BaseController::HandleExplosivesPlanting() {
  if (!HandlerExists(HandlerTypes::Plant)) return;
  if (CanBreakAction(HandlerTypes::Plant)) {
    EndAction(HandlerTypes::Plant);
    InteractionDialog(false, nullptr, 1.0f, nullptr);
    return;
  }
  if (!CanStartAction(HandlerTypes::Plant)) return;
  StartAction(HandlerTypes::Plant, nullptr);
  InteractionDialog(true, PlantExplosiveSprite(), 1.0f, [self = engine::Ref(this)] {
    if (self) self->CompletePlant();
  });
}

// --- Station interaction and planting ---

void BaseController::InteractionDialog(bool enable, const engine::Sprite* icon, float loadTime,
                                       std::function<void()> callback) {
  if (!enable) {
    // The dialog is held through a Ref and looked up again here, so one that no longer exists is
    // skipped.
    if (UISystem::UIInteractionDialog* dialog = interactionDialog.Get()) dialog->CloseAnimation();
    interactionDialog = nullptr;
    return;
  }
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIInteractionDialog* dialog = pools ? pools->GetInteractionDialog() : nullptr;
  // Assigned even when null, so no reference to an earlier dialog is left behind when the pool has
  // none to give.
  interactionDialog = dialog;
  if (!dialog) return;
  dialog->SetTarget(&transform());
  dialog->SetIcon(icon);
  // Target and icon are set before Initialize, which hands over the callback and the load time.
  dialog->Initialize(std::move(callback), loadTime);
}

void BaseController::CompletePlant() {
  if (ItemSystem::ExplosiveItem* explosive = TryRemoveExplosive()) {
    // Detached from its parent first, so that the rotation and position set next do not depend on
    // where it was carried. The charge ends up upright at the character's own position.
    explosive->transform().SetParent(nullptr);
    explosive->transform().SetRotation(glm::quat(1, 0, 0, 0));
    explosive->transform().SetPosition(Position());
    explosive->Plant(data ? data->stats.explosivesPower : 0);
    // Blocks another planting until SetIsMoving(true) sets the flag again, which gives one charge
    // per stop.
    _canPlant = false;
    plantedExplosives.push_back(explosive);
  }
  // Runs even when the stack had no explosive to give, so the action does not stay active after
  // its dialog has finished.
  if (CanEndAction(HandlerTypes::Plant)) EndAction(HandlerTypes::Plant);
}

std::pair<ItemSystem::ExplosiveType, float> BaseController::GetExplosiveGradeType() const {
  using ItemSystem::ExplosiveType;
  const GameData* gameData = GameData::Instance();
  // Grades above 4 are treated as 4: grade 7 gives Level4 with 0.65. Without game data the grade
  // is 0. Grades 3 and 4 share Level4 and differ only in the number paired with it.
  const int grade = std::min(gameData ? gameData->ExplosiveGrade() : 0, 4);
  switch (grade) {
    case 0: return {ExplosiveType::Level1, 0.25f};
    case 1: return {ExplosiveType::Level2, 0.5f};
    case 2: return {ExplosiveType::Level3, 0.3f};
    case 3: return {ExplosiveType::Level4, 0.5f};
    case 4: return {ExplosiveType::Level4, 0.65f};
    // Only a negative grade gets here, because the upper end is already capped.
    default: return {ExplosiveType::Level1, 0.5f};
  }
}

// --- The explosion sequence ---

void BaseController::StartExplosion() {
  // A call during a running sequence is ignored, so the same charges are not detonated by two
  // routines.
  if (isExploading()) return;
  explosionCoroutine = StartRoutine(*this, ExplosionRoutine());
}

engine::Routine BaseController::ExplosionRoutine() {
  constexpr float kDelay = 1.0f;
  constexpr float kBetweenExplosions = 0.3f;
  const MissionContext* mission = MissionContext::Current();
  CameraThirdPerson* camera = mission ? mission->camera() : nullptr;
  const CameraFocusHold focus(camera);
  if (camera && mission->level()) {
    co_await camera->FocusCameraRoutine(mission->housePoint(), camera->ExplosionOffsetFor(mission->houseSize()),
                                        kDelay);
  }
  // Charges planted while the sequence runs wait for the next detonation.
  const std::size_t count = plantedExplosives.size();
  for (std::size_t i = 0; i < count; ++i) {
    plantedExplosives[i]->Explode();
    co_await engine::WaitSeconds(kBetweenExplosions);
  }
  co_await engine::WaitSeconds(kDelay);
  plantedExplosives.erase(plantedExplosives.begin(), plantedExplosives.begin() + static_cast<std::ptrdiff_t>(count));
  explosionCoroutine = {};
}

// --- Carried items and resources ---

bool BaseController::isExplosivesMax() const {
  const int carried = stack ? stack->ExplosivesCount : 0;
  const int planted = static_cast<int>(plantedExplosives.size());
  const int capacity = data ? data->stats.explosivesCapacity : 0;
  // Carried and planted charges share one capacity: with a capacity of 3, one carried and two
  // planted is full. Without data the capacity is 0, so the character always counts as full.
  return carried >= capacity || planted >= capacity || carried + planted >= capacity;
}

bool BaseController::hasExplosives() const { return stack && stack->ExplosivesCount > 0; }

void BaseController::DissposeCollector() {
  if (collector) {
    // Disposed while the pointer is still set; SetCleaner(nullptr) then frees the hands and clears
    // it.
    collector->Disspose();
    SetCleaner(nullptr);
  }
  OnCollectableUpdate = nullptr;
}

// Drops the carried explosives and also forgets the planted ones without detonating them, whereas
// RemoveAllExplosives leaves the planted list alone.
void BaseController::DissposeExplosives() {
  if (stack) {
    stack->ExplosivesClear(false);
    EnableArea(false);
  }
  plantedExplosives.clear();
}

void BaseController::RemoveAllExplosives() {
  if (!stack) return;
  stack->ExplosivesClear(true);
  EnableArea(false);
}

void BaseController::EnableArea(bool enable) {
  if (characterArea) characterArea->gameObject().SetActive(enable);
}

bool BaseController::TryAddItem(ItemSystem::BaseItem& item) {
  if (stack) stack->AddItem(item);
  return false;
}

bool BaseController::TryAddCollectable(ItemSystem::BaseItem& item) { return TryAddItem(item); }

ItemSystem::BaseItem* BaseController::TryRemoveCollectable(ItemSystem::CollectableType type) {
  return stack ? stack->TryRemoveCollectableItem(type) : nullptr;
}

bool BaseController::TryAddExplosive(ItemSystem::ExplosiveItem& item) {
  if (stack) stack->TryAddExplosiveItem(item);
  return false;
}

bool BaseController::AddExplosive(ItemSystem::ExplosiveItem& item) {
  if (!stack) return false;
  if (!stack->ExplosiveItems.empty()) EnableArea(true);
  stack->AddExplosiveItem(item);
  return false;
}

ItemSystem::ExplosiveItem* BaseController::TryRemoveExplosive(ItemSystem::ExplosiveType type) {
  if (!stack) return nullptr;
  ItemSystem::ExplosiveItem* removed = stack->TryRemoveExplsosiveItem(type);
  // The area goes off as soon as the last carried explosive is gone, also when this call found
  // nothing to remove.
  if (stack->ExplosiveItems.empty()) EnableArea(false);
  return removed;
}

ItemSystem::ExplosiveItem* BaseController::TryRemoveExplosive() {
  if (!stack) return nullptr;
  ItemSystem::ExplosiveItem* removed = stack->TryRemoveExplsosiveItem();
  if (stack->ExplosiveItems.empty()) EnableArea(false);
  return removed;
}

void BaseController::ReportCollectorFill() {
  const GameData* gameData = GameData::Instance();
  if (!OnCollectableUpdate || !gameData || !data) return;
  const int capacity = data->stats.collectorCapacity;
  OnCollectableUpdate(capacity > 0 ? static_cast<float>(gameData->GetTotalValues()) / static_cast<float>(capacity)
                                   : 1.0f);
}

bool BaseController::AddCollectable(ItemSystem::CollectableItem& item, int value) {
  if (item.type == ItemSystem::CollectableType::Money) {
    if (GameData* gameData = GameData::Instance()) gameData->ModifyMoney(value);
    return true;
  }
  GameData* gameData = GameData::Instance();
  if (!gameData) return false;
  ValueContainer& counter = gameData->GetValue(ItemSystem::ToString(item.type));
  counter.Game(counter.Game() + value);
  ReportCollectorFill();
  return true;
}

bool BaseController::RemoveCollectable(ItemSystem::CollectableType type, int value) {
  GameData* gameData = GameData::Instance();
  if (!gameData) return false;
  ValueContainer& counter = gameData->GetValue(ItemSystem::ToString(type));
  if (counter.Game() <= 0) return false;
  counter.Game(counter.Game() - value);
  return true;
}

ItemSystem::CollectableType BaseController::RemoveTopCollectable(int value) {
  GameData* gameData = GameData::Instance();
  if (!gameData) return ItemSystem::CollectableType::None;
  auto [key, counter] = gameData->GetTopValue();
  ReportCollectorFill();
  if (!counter) return ItemSystem::CollectableType::None;
  counter->Game(counter->Game() - value);
  const std::optional<ItemSystem::CollectableType> resource = ItemSystem::ResourceNamed(key);
  if (!resource) engine::Log::Error("BaseController : RemoveTopCollectable : \"{}\" is no resource, nothing sold", key);
  return resource.value_or(ItemSystem::CollectableType::None);
}

engine::Transform* BaseController::PickUpHolder() const { return stack ? stack->Holder() : nullptr; }

// --- The collector tool ---

void BaseController::SetCleaner(CollectorController* tool) {
  ::HandsIK* hands = animator ? animator->HandsIK() : nullptr;
  // A null tool means putting the current one down: the hands let go of its handles before the
  // pointer is cleared. The tool itself is not disposed here; DissposeCollector does that.
  if (!tool) {
    if (hands) {
      hands->SetHandles(nullptr, nullptr);
      hands->SetAttachHandles(false, false);
    }
    collector = nullptr;
    return;
  }
  if (characterArmature && characterArmature->CleanerHolder) {
    // Zero position and identity rotation (w comes first in glm::quat) line the tool up exactly
    // with its holder.
    tool->transform().SetParent(characterArmature->CleanerHolder, false);
    tool->transform().SetLocalPosition(glm::vec3(0));
    tool->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  tool->Equip(*this);
  tool->SetRig(1);
  // Held in both hands: the right one on the grip it hangs from, the left one on the wand.
  if (hands) {
    hands->SetHandles(tool->FrontHandle(), tool->Handle());
    // The first handle is attached only if the tool has one, while the second is attached in
    // either case.
    hands->SetAttachHandles(tool->FrontHandle() != nullptr, true);
  }
  collector = tool;
}

// --- Pop-ups and haptics ---

void BaseController::PopupHead(std::string_view value, engine::Color color) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIWorldPopup* popup = pools ? pools->GetPopup() : nullptr;
  if (!popup) return;
  // Without a head to place it at, the popup keeps the position it came with.
  if (characterArmature && characterArmature->Head) popup->transform().SetPosition(characterArmature->Head->position());
  popup->SetText(value, color);
  popup->Initialize(1.0f);
}

void BaseController::UpdateHaptic() {
  const float now = engine::Time::time();
  // Limits how often the device pulses when calls come every frame. With a delay of 0.075, a pulse
  // at 10.0 seconds suppresses further ones up to and including 10.075.
  if (now <= hapticTime + hapticDelay) return;
  hapticTime = now;
  HapticManager::HapticLight();
}

// --- Small feedback ---

std::string_view BaseController::GetSkinID() const {
  return characterSkin ? std::string_view(characterSkin->GetSelectedID()) : CharacterSkin::Default;
}

void BaseController::LookAtPosition(glm::vec3 target) {
  glm::vec3 direction = target - Position();
  // Flattening the direction makes the character turn about the vertical axis only, without
  // tilting. A target straight above or below leaves nothing to look along, and the rotation is
  // kept.
  direction.y = 0;
  if (glm::dot(direction, direction) > 0) transform().SetRotation(engine::LookRotation(direction));
}

void BaseController::EnableGameObject(bool enable) { gameObject().SetActive(enable); }

void BaseController::SetSkinHsv(float saturation, float value) {
  if (!characterSkin) return;
  for (engine::MeshRenderer* renderer : characterSkin->SkinnedMeshRenderer) {
    renderer->SetFloat(engine::ShaderProperty::HsvS, saturation);
    renderer->SetFloat(engine::ShaderProperty::HsvV, value);
  }
}

void BaseController::DeathSaturation() {
  if (!characterSkin || characterSkin->SkinnedMeshRenderer.empty()) return;
  // A running hit pulse writes the same two shader values every frame and would overwrite the
  // death look, so it is stopped first. ResetMaterial restores the neutral 0, 0.
  StopRoutine(*this, highlightCoroutine);
  SetSkinHsv(-1, -0.5f);
}

void BaseController::ResetMaterial() { SetSkinHsv(0, 0); }

void BaseController::HitHighlight() {
  if (!characterSkin || characterSkin->SkinnedMeshRenderer.empty()) return;
  // A new hit restarts the pulse; two routines running together would fight over the same values.
  StopRoutine(*this, highlightCoroutine);
  highlightCoroutine = StartRoutine(*this, HighlightPulseCoroutine());
}

engine::Routine BaseController::HighlightPulseCoroutine() {
  constexpr float kDuration = 0.25f;
  constexpr float kFrequency = 1;
  float elapsed = 0;
  while (elapsed <= kDuration) {
    // In 0.25 seconds at frequency 1 the sine covers a quarter turn, so a runs from 0.5 to 1. The
    // skin jumps to saturation -0.25 and value 0.25 on the first frame and climbs towards -0.5 and
    // 0.5.
    const float a = (std::sin(elapsed * 2 * glm::pi<float>() * kFrequency) + 1) / 2;
    SetSkinHsv(glm::mix(0.0f, -0.5f, a), glm::mix(0.0f, 0.5f, a));
    co_await engine::WaitFrame();
    elapsed += engine::Time::deltaTime();
  }
  // The last step leaves the skin near full highlight, so the neutral values have to be written
  // explicitly.
  SetSkinHsv(0, 0);
}

const engine::Sprite* BaseController::PlantExplosiveSprite() const {
  const MissionContext* mission = MissionContext::Current();
  if (!mission || !mission->spritesData()) return nullptr;
  return &engine::AssetRegistry::Of(scene().engine()).GetSprite(mission->spritesData()->PlantExplosive);
}
