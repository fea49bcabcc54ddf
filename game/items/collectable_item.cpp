#include "game/items/collectable_item.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/characters/base_controller.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/pools/pool_controller.h"
#include "game/world/stack_controller.h"

namespace ItemSystem {
namespace {

constexpr float kHopPeak = 0.25f;
constexpr float kHopRest = 0;
constexpr float kPickUpTime = 1;
constexpr float kPickUpVelocity = 10;
constexpr float kDirectDelay = 0.05f;
constexpr float kTouchMaxDelay = 0.1f;

}  // namespace

void CollectableItem::Initialize() {
  isInitialized = true;
  PlayHop(kHopPeak, kHopRest);
  if (landingPuff) landingPuff->Play();
}

void CollectableItem::InitializeNoAnimation() { isInitialized = true; }

void CollectableItem::Return() {
  floatAnimation.Kill();
  if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) pools->ReturnCollectable(*this);
  isInitialized = false;
}

void CollectableItem::Collected() {
  if (baseCollider) baseCollider->SetIsTrigger(false);
  transform().SetLocalPosition(glm::vec3(0));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  HapticManager::HapticMedium();
  Return();
}

bool CollectableItem::PickUp(BaseController& controller) {
  if (OnCollect) {
    auto onCollect = std::move(OnCollect);
    OnCollect = nullptr;
    onCollect(*this);
  }
  floatAnimation.Kill();
  HapticManager::HapticMedium();
  EnableCollider(false, false);
  return controller.AddCollectable(*this, 1);
}

void CollectableItem::Collect(BaseController& controller) {
  PickUp(controller);
  if (!controller.Stack() || !controller.Stack()->holderParent) return Collected();
  MoveToTargetVelocity(*controller.Stack()->holderParent, glm::vec3(0), kPickUpTime, kDirectDelay, kPickUpVelocity, 0,
                       [this] { Collected(); });
}

void CollectableItem::CollectDirect(BaseController& controller, engine::Transform& target) {
  PickUp(controller);
  MoveToTargetDirectVelocity(target, glm::vec3(0), kPickUpTime, kDirectDelay, kPickUpVelocity, 0,
                             [this] { Collected(); });
}

void CollectableItem::OnTriggerEnter(engine::Collider& other) {
  if (!baseCollider || !baseCollider->enabled() || !baseCollider->isTrigger()) return;
  BaseController* controller = other.gameObject().GetComponent<BaseController>();
  if (!controller) return;
  PickUp(*controller);
  if (type == CollectableType::Money) SFXPool::PlaySFXDelayed(SFXType::Coin, 0.04f);
  if (!controller->Stack() || !controller->Stack()->holderParent) return Collected();
  MoveToTargetVelocity(*controller->Stack()->holderParent, glm::vec3(0), kPickUpTime,
                       engine::Random::Range(0.0f, kTouchMaxDelay), kPickUpVelocity, 1, [this] { Collected(); });
}

}  // namespace ItemSystem
