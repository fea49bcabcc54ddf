#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

using Hook = void (Component::*)(Collider&);

// Every component of self's object hears about other (as in other engines, disabled ones too).
void Deliver(Collider& self, Collider& other, Hook hook) {
  GameObject& object = self.gameObject();
  if (object.isDestroying()) return;
  // Index loop: a callback may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) (object.components()[i].get()->*hook)(other);
}

// The trigger's object hears first; the other one too unless the first callback ended the pair.
void DeliverBoth(Collider& a, Collider& b, Hook hook, const bool* ended = nullptr) {
  Collider& first = a.isTrigger() ? a : b;
  Collider& second = &first == &a ? b : a;
  Deliver(first, second, hook);
  if (!ended || !*ended) Deliver(second, first, hook);
}

bool Overlapping(const btPersistentManifold& manifold) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= 0) return true;
  }
  return false;
}

}  // namespace

void TriggerTracker::Step(btCollisionDispatcher& dispatcher) {
  Gather(dispatcher);
  Merge();
  Raise();
}

void TriggerTracker::Gather(btCollisionDispatcher& dispatcher) {
  found_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    auto* a = static_cast<Collider*>(manifold.getBody0()->getUserPointer());
    auto* b = static_cast<Collider*>(manifold.getBody1()->getUserPointer());
    if (!a || !b || !(a->isTrigger() || b->isTrigger()) || !Overlapping(manifold)) continue;
    if (a->instanceId() > b->instanceId()) std::swap(a, b);
    found_.push_back({a->instanceId(), b->instanceId(), a, b, false, false});
  }
  std::sort(found_.begin(), found_.end(), Before);
  found_.erase(std::unique(found_.begin(), found_.end(),
                           [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
               found_.end());
}

void TriggerTracker::Merge() {
  next_.clear();
  exits_.clear();
  auto old = contacts_.begin();
  auto fresh = found_.begin();
  while (old != contacts_.end() || fresh != found_.end()) {
    if (fresh == found_.end() || (old != contacts_.end() && Before(*old, *fresh))) {
      exits_.push_back(*old++);
    } else if (old == contacts_.end() || Before(*fresh, *old)) {
      next_.push_back(*fresh++);
    } else {
      next_.push_back(*old++);
      ++fresh;
    }
  }
  contacts_.swap(next_);
}

void TriggerTracker::Raise() {
  ++busy_;
  for (std::size_t i = 0; i < exits_.size(); ++i) {
    const Pair& pair = exits_[i];
    DeliverBoth(*pair.a, *pair.b, &Component::OnTriggerExit);
  }
  exits_.clear();
  // Index loop and copies of the colliders: callbacks may end pairs (and mark them dead).
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    Collider* a = contacts_[i].a;
    Collider* b = contacts_[i].b;
    if (!contacts_[i].delivered) {
      contacts_[i].delivered = true;
      DeliverBoth(*a, *b, &Component::OnTriggerEnter, &contacts_[i].dead);
    }
    if (!contacts_[i].dead) DeliverBoth(*a, *b, &Component::OnTriggerStay, &contacts_[i].dead);
  }
  --busy_;
  CompactIfIdle();
}

void TriggerTracker::Drop(Collider& collider) {
  ++busy_;
  for (std::size_t i = 0; i < contacts_.size(); ++i) {
    if (contacts_[i].dead || (contacts_[i].a != &collider && contacts_[i].b != &collider)) continue;
    contacts_[i].dead = true;
    if (!contacts_[i].delivered) continue;
    DeliverBoth(*contacts_[i].a, *contacts_[i].b, &Component::OnTriggerExit);
  }
  --busy_;
  CompactIfIdle();
}

void TriggerTracker::CompactIfIdle() {
  if (busy_ == 0) std::erase_if(contacts_, [](const Pair& pair) { return pair.dead; });
}

}  // namespace engine
