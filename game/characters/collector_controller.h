#pragma once

#include <span>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine
class AudioObject;
class BaseController;
class CollectorArea;

// Where a collector goes back when its holder puts it down: the cleaner station it was taken from.
class CollectorHome {
 public:
  virtual ~CollectorHome() = default;

  virtual void ReturnCollector() = 0;
};

// The collector (the vacuum tool): held by a character, its suction circle draws the debris in
// front of the character into the intake until the collector capacity is reached; its tank shows
// the fill.
class CollectorController : public engine::Component {
 public:
  CollectorArea* area = nullptr;
  engine::Transform* handle = nullptr;
  engine::Transform* frontHandle = nullptr;  // the other hand's grip, on the wand
  engine::GameObject* effect = nullptr;
  engine::Transform* hole = nullptr;
  engine::MeshRenderer* fillMesh = nullptr;
  engine::GameObject* particles = nullptr;
  BaseController* baseController = nullptr;
  int lastCount = 0;
  float lastTime = -1000;
  CollectorHome* cleanerObject = nullptr;

  engine::Transform* Handle() const { return handle; }
  engine::Transform* FrontHandle() const { return frontHandle; }
  float rigWeight() const { return _rigWeight; }
  float fill() const { return _fill; }

  void Awake() override;
  void LateUpdate() override;
  // A collector destroyed with its level, or hidden, takes its looping hum with it.
  void OnDisable() override;

  void Equip(BaseController& controller);
  void Remove();
  void Disspose();
  void SetCleaner(CollectorHome* cleaner) { cleanerObject = cleaner; }
  void SetRig(float weight) { _rigWeight = weight; }
  void CollectorValue(float value);
  void Collect(std::span<engine::Collider* const> colliders, int count);

 private:
  float _rigWeight = 0;
  float _fill = 0;
  engine::Ref<AudioObject> hum;

  void StopHum();
};
