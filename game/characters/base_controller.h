#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/routine/routine.h"
#include "game/actions/i_action_handler.h"
#include "game/characters/attack_data.h"
#include "game/characters/stat_type.h"
#include "game/items/item_collector.h"
#include "game/unwired/weapons.h"

namespace engine {
class NavMeshAgent;
struct Sprite;
}  // namespace engine
namespace ItemSystem {
class BaseItem;
class CollectableItem;
class ExplosiveItem;
// Declared with a fixed underlying type, so the enums can be passed by value here without
// including the item headers. The type must match the one in the full definition.
enum class CollectableType : std::int32_t;
enum class ExplosiveType : std::int32_t;
}  // namespace ItemSystem
namespace UISystem {
class UIInteractionDialog;
}
class AnimatorHandler;
class BaseData;
class CharacterArea;
class CharacterArmature;
class CharacterSkin;
class CollectorController;
class InteractionObject;
class StackController;

// The component every character carries. It holds the character's parts and owns its side of every
// world interaction: named actions run through their handlers, the timed interaction with a
// station, planting carried explosives, the explosion sequence, carried items and resource counts,
// and the collector tool.
class BaseController : public engine::Component, public ItemSystem::ItemCollector {
 public:
  enum class ControllerState { None = 0, Idle = 1, Combat = 2, Collect = 3, Transport = 4, Dead = 5, Sleep = 6 };
  using WeaponSlot = ::WeaponSlot;
  using WeaponType = ::WeaponType;

  // The parts are plain pointers that this class does not delete, and any of them may be null. The
  // methods test them before use, but the accessors below return them as they are.
  engine::NavMeshAgent* navMeshAgent = nullptr;
  CharacterArmature* characterArmature = nullptr;
  CharacterSkin* characterSkin = nullptr;
  CharacterArea* characterArea = nullptr;
  AnimatorHandler* animator = nullptr;
  StackController* stack = nullptr;
  // A Ref and not a plain pointer, because the dialog comes from a pool and may be gone by the
  // time it is to be closed.
  engine::Ref<UISystem::UIInteractionDialog> interactionDialog;
  ControllerState State = ControllerState::None;
  BaseData* data = nullptr;
  float rotationSpeed = 90;
  CollectorController* collector = nullptr;
  InteractionObject* interactor = nullptr;
  // Charges in planting order, not owned. ExplosionRoutine relies on new ones being added at the
  // back, since it erases the detonated ones from the front.
  std::vector<ItemSystem::ExplosiveItem*> plantedExplosives;
  bool isInteractionActive = true;
  bool isDialogActive = false;
  bool isInitialized = false;
  // Shortest time between two haptic pulses, in seconds; hapticTime holds the moment of the last
  // one.
  float hapticDelay = 0.075f;
  float hapticTime = 0;
  engine::RoutineHandle explosionCoroutine;
  engine::RoutineHandle highlightCoroutine;
  // Receives the collector's fill as a fraction of its capacity. It may be empty, and
  // DissposeCollector clears it.
  std::function<void(float)> OnCollectableUpdate;
  // Owns the handlers. The transparent comparator std::less<> lets a string_view be looked up
  // without building a std::string first.
  std::map<std::string, std::unique_ptr<BaseActionSystem::IActionHandler>, std::less<>> actionHandlers;

  // --- Properties ---
  engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent; }
  StackController* Stack() const { return stack; }
  engine::Transform* PickUpHolder() const override;
  CharacterArmature* Armature() const { return characterArmature; }
  AnimatorHandler* Animator() const { return animator; }
  BaseData* Data() const { return data; }
  glm::vec3 Position() const;
  bool canInteract() const { return !isMoving() && isInteractionActive; }
  bool isExplosivesMax() const;
  bool isCollectorMax() const;
  bool hasCleaner() const { return collector != nullptr; }
  bool hasInteraction() const { return interactor != nullptr; }
  bool hasExplosives() const;
  bool hasPlantedExplosives() const { return !plantedExplosives.empty(); }
  bool isMoving() const { return _isMoving; }
  void SetIsMoving(bool moving);
  bool canAction() const { return _canAction; }
  bool canPlant() const { return _canPlant; }
  bool isPlanting() const { return TryGetHandlerActive(PlantName()); }
  bool isInteracting() const { return TryGetHandlerActive(InteractName()); }
  bool isExploading() const;

  // --- Hooks subclasses fill ---
  virtual void Initialize();
  virtual void InteractionDialog(bool enable, const engine::Sprite* icon, float loadTime,
                                 std::function<void()> callback);
  virtual void ResetMovement();
  virtual void UpgradeStat(StatType statType) {}
  virtual void SetState(ControllerState state) { State = state; }

  // --- The design's hooks this game leaves empty: combat, weapons, dropping and returning a
  // character (game/unwired/README.md says why they stay) ---
  virtual void Return() {}
  virtual void Drop() {}
  virtual void UpgradeWeapon(bool needUpdate) {}
  virtual void Damage(const AttackData& attackData, float healthPercent) {}
  virtual void CheckState() {}
  virtual void UpdateState() {}
  virtual void AttackTarget(BaseController* target) {}
  virtual void AttackTargets(const std::vector<BaseController*>& targets) {}
  void UpdateStats() {}
  void StopActionCoroutines() {}
  void SelectWeapon(int weaponId) {}
  void SelectWeapon(WeaponType weaponType) {}
  void SwitchWeapon(WeaponSlot slot) {}

  // --- Action registry ---
  void InitializeHandlers();
  // Takes ownership, and replaces the handler already registered under the same name.
  void SetHandler(std::string_view action, std::unique_ptr<BaseActionSystem::IActionHandler> handler);
  BaseActionSystem::IActionHandler& GetHandler(std::string_view action);
  bool HandlerExists(std::string_view action) const;
  bool TryGetHandlerActive(std::string_view action) const;
  bool IsActive(std::string_view action);
  bool CanStartAction(std::string_view action);
  bool CanEndAction(std::string_view action);
  bool CanBreakAction(std::string_view action);
  // The context may be null and is passed on to the handler unchanged.
  void StartAction(std::string_view action, const std::any* context);
  void EndAction(std::string_view action);
  bool TryStartAction(std::string_view action, const std::any* context);
  bool TryEndAction(std::string_view action);

  // --- Actions' own steps ---
  void StartInteract();
  void EndInteract() {}
  void StartPlant();
  void EndPlant();

  void SetInteractor(InteractionObject* interactionObject) { interactor = interactionObject; }
  // Called with `enable` every frame the character stays in a station's trigger and the station
  // offers its action, and without when it leaves: fills the dialog while the character stands
  // still, then runs `callback` once per stop.
  void HandleInteraction(bool enable, const engine::Sprite* sprite, std::function<void()> callback);
  void PopupHead(std::string_view value, engine::Color color);
  // Plants the topmost carried explosive after a second of standing still.
  void HandleExplosivesPlanting();
  std::pair<ItemSystem::ExplosiveType, float> GetExplosiveGradeType() const;
  void StartExplosion();
  void SetCleaner(CollectorController* tool);
  void DissposeCollector();
  void DissposeExplosives();
  void RemoveAllExplosives();
  void EnableArea(bool enable);
  bool TryAddItem(ItemSystem::BaseItem& item);
  template <class T>
  T* TryRemoveItem();
  bool TryAddCollectable(ItemSystem::BaseItem& item);
  bool TryAddExplosive(ItemSystem::ExplosiveItem& item);
  bool AddExplosive(ItemSystem::ExplosiveItem& item);
  ItemSystem::ExplosiveItem* TryRemoveExplosive(ItemSystem::ExplosiveType type);
  ItemSystem::ExplosiveItem* TryRemoveExplosive();
  ItemSystem::BaseItem* TryRemoveCollectable(ItemSystem::CollectableType type);
  bool AddCollectable(ItemSystem::CollectableItem& item, int value) override;
  bool RemoveCollectable(ItemSystem::CollectableType type, int value);
  // Takes `value` of the first resource the collector holds; which one, None when it holds nothing.
  ItemSystem::CollectableType RemoveTopCollectable(int value);
  std::string_view GetSkinID() const;
  void LookAtPosition(glm::vec3 target);
  void EnableGameObject(bool enable);
  virtual void EnableMovement(bool enable) { _canMove = enable; }
  void UpdateHaptic();
  void DeathSaturation();
  void HitHighlight();
  void ResetMaterial();

 protected:
  bool _isMoving = false;
  bool _canAction = true;
  // Cleared after each planted charge and set again by movement.
  bool _canPlant = true;
  bool _canMove = true;

 private:
  static std::string_view PlantName();
  static std::string_view InteractName();
  engine::Routine ExplosionRoutine();
  engine::Routine HighlightPulseCoroutine();
  void CompletePlant();
  void ReportCollectorFill();
  const engine::Sprite* PlantExplosiveSprite() const;
  void SetSkinHsv(float saturation, float value);
};

#include "game/characters/stack_controller.h"

// The body calls into StackController and so needs its full definition. That is why its header is
// included below the class, where BaseController is already complete, and not at the top.
template <class T>
T* BaseController::TryRemoveItem() {
  return stack ? stack->TryRemoveItem<T>() : nullptr;
}
