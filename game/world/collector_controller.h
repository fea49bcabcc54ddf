#pragma once

#include "engine/core/component.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine
class BaseController;

// The collector (the vacuum tool) as far as the character holding it needs it: the grip for the
// right hand, the holding pose's rig weight, the fill it shows, and being equipped and given back.
class CollectorController : public engine::Component {
 public:
  engine::Transform* handle = nullptr;
  engine::MeshRenderer* fillMesh = nullptr;
  BaseController* baseController = nullptr;

  engine::Transform* Handle() const { return handle; }
  float rigWeight() const { return _rigWeight; }
  float fill() const { return _fill; }

  // Reports its fill through the character's OnCollectableUpdate from now on.
  void Equip(BaseController& controller);
  void Remove();
  void Disspose();
  void SetRig(float weight) { _rigWeight = weight; }
  void CollectorValue(float value);

 private:
  float _rigWeight = 0;
  float _fill = 0;
};
