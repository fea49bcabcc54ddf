/*
 * Finds which trigger pairs began, lasted or ended by merging two sorted lists. A step runs
 * BeginStep, then Found for each overlap, then Step, which sorts found_, merges it with contacts_
 * and raises the callbacks. Drop can run from inside a callback, so it marks pairs dead, and busy_
 * delays their erasure until the outermost loop ends.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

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
  // When both are triggers, a goes first, which is the one with the lower id.
  Collider& first = a.isTrigger() ? a : b;
  Collider& second = &first == &a ? b : a;
  Deliver(first, second, hook);
  if (!ended || !*ended) Deliver(second, first, hook);
}

}  // namespace

void TriggerTracker::Found(Collider& a, Collider& b) {
  Collider* first = &a;
  Collider* second = &b;
  // Reports (7, 3) and (3, 7) both become (3, 7), so Step can remove the duplicate.
  if (first->instanceId() > second->instanceId()) std::swap(first, second);
  found_.push_back({first->instanceId(), second->instanceId(), first, second, false, false});
}

void TriggerTracker::Step() {
  std::sort(found_.begin(), found_.end(), Before);
  found_.erase(std::unique(found_.begin(), found_.end(),
                           [](const Pair& x, const Pair& y) { return x.idA == y.idA && x.idB == y.idB; }),
               found_.end());
  Merge();
  Raise();
}

void TriggerTracker::Merge() {
  next_.clear();
  exits_.clear();
  auto old = contacts_.begin();
  auto fresh = found_.begin();
  while (old != contacts_.end() || fresh != found_.end()) {
    // With contacts_ (1,2) (1,5) and found_ (1,5) (2,3), (1,2) exits, (1,5) stays and (2,3) is
    // new.
    if (fresh == found_.end() || (old != contacts_.end() && Before(*old, *fresh))) {
      exits_.push_back(*old++);
    } else if (old == contacts_.end() || Before(*fresh, *old)) {
      next_.push_back(*fresh++);
    } else {
      // The old record is kept because its delivered flag is set; the fresh one would raise enter
      // again.
      next_.push_back(*old++);
      ++fresh;
    }
  }
  contacts_.swap(next_);
}

void TriggerTracker::Raise() {
  // While busy_ is above zero nothing is erased from contacts_, so the index and the pointers to
  // dead survive a nested Drop.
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
      // Set before the callbacks, so a Drop during enter knows that an exit is due.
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
    // Marked before the exit callbacks, so a nested Drop of the same collider does not raise exit
    // twice.
    contacts_[i].dead = true;
    // A pair whose enter was not raised ends without an exit.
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
