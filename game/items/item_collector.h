#pragma once

namespace engine {
class Transform;
}

namespace ItemSystem {

class CollectableItem;

// Who picks collectables up (the characters): where a picked-up item flies to, and who counts it.
class ItemCollector {
 public:
  virtual ~ItemCollector() = default;

  // The top of the carried stack, where a picked-up item flies; none for a character without one.
  virtual engine::Transform* PickUpHolder() const = 0;
  virtual bool AddCollectable(CollectableItem& item, int value) = 0;
};

}  // namespace ItemSystem
