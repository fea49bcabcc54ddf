#include "game/items/collectable_item.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"

namespace ItemSystem {
namespace {

constexpr float kHopPeak = 0.25f;
constexpr float kHopRest = 0;
// Every pick-up flight: nominal time 1, speeding up by 10 a second, so it lasts about 0.45 s.
constexpr float kPickUpTime = 1;
constexpr float kPickUpDelay = 0.05f;
constexpr float kPickUpVelocity = 10;
constexpr float kTouchDelayMax = 0.1f;

}  // namespace

void CollectableItem::Initialize() {
  isInitialized = true;
  PlayHop(kHopPeak, kHopRest);
  if (landingPuff) landingPuff->Play();
}

void CollectableItem::InitializeNoAnimation() { isInitialized = true; }

void CollectableItem::Awake() {
  BaseItem::Awake();
  templateSellValue_ = sellValue;
}

void CollectableItem::Return() {
  if (!poolReturn.Return(*this)) ResetForPool();
}

void CollectableItem::ResetForPool() {
  BaseItem::ResetForPool();
  ++timesReturned_;
  OnCollect = nullptr;
  sellValue = templateSellValue_;
  if (landingPuff) landingPuff->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

bool CollectableItem::PickUp(ItemCollector& collector) {
  // Two characters touching it in one physics step must not both take it.
  if (baseCollider && !baseCollider->enabled()) return false;
  if (OnCollect) {
    auto onCollect = std::move(OnCollect);
    OnCollect = nullptr;
    onCollect(*this);
  }
  floatAnimation.Kill();
  HapticManager::HapticMedium();
  EnableCollider(false, false);
  collector.AddCollectable(*this, 1);
  return true;
}

void CollectableItem::Collect(ItemCollector& collector) {
  engine::Transform* holder = collector.PickUpHolder();
  if (!PickUp(collector)) return;
  if (!holder) {
    Collected();
    return;
  }
  MoveToTargetVelocity(*holder, glm::vec3(0), kPickUpTime, kPickUpDelay, kPickUpVelocity, 0, [this] { Collected(); });
}

void CollectableItem::CollectDirect(ItemCollector& collector, engine::Transform& target) {
  if (!PickUp(collector)) return;
  MoveToTargetDirectVelocity(target, glm::vec3(0), kPickUpTime, kPickUpDelay, kPickUpVelocity, 0,
                             [this] { Collected(); });
}

void CollectableItem::OnTriggerEnter(engine::Collider& other) {
  auto* collector = other.gameObject().GetComponent<ItemCollector>();
  if (!collector) return;
  engine::Transform* holder = collector->PickUpHolder();
  if (!PickUp(*collector)) return;
  if (type == CollectableType::Money) SFXPool::PlaySFXDelayed(SFXType::Coin, 0.04f);
  if (!holder) {
    Collected();
    return;
  }
  MoveToTargetVelocity(*holder, glm::vec3(0), kPickUpTime, engine::Random::Range(0.0f, kTouchDelayMax), kPickUpVelocity,
                       1, [this] { Collected(); });
}

void CollectableItem::Collected() {
  // Only the trigger flag changes; PickUp has already disabled the collider and nothing here
  // enables it.
  if (baseCollider) baseCollider->SetIsTrigger(false);
  transform().SetLocalPosition(glm::vec3(0));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  HapticManager::HapticMedium();
  Return();
}

}  // namespace ItemSystem
