#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace PoolSystem {

// The way back of a pooled object to the pool that made it. The pool's owner sets it once, when it
// makes the object, so the object needs to know nothing of who pools it; it holds through every trip
// out and back (ResetForPool leaves it alone). A function and a weak handle: setting and using it
// allocates nothing.
class PoolReturn {
 public:
  using Way = void (*)(engine::Component& owner, engine::Component& item);

  void Set(engine::Component& owner, Way way) {
    owner_ = &owner;
    way_ = way;
  }
  // Hands `item` back; false when no pool made it or that pool is gone.
  bool Return(engine::Component& item) const {
    engine::Component* owner = owner_.Get();
    if (!owner || !way_) return false;
    way_(*owner, item);
    return true;
  }

 private:
  engine::Ref<engine::Component> owner_;
  Way way_ = nullptr;
};

}  // namespace PoolSystem
