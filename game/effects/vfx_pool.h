#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"
#include "game/effects/vfx_data.h"
#include "game/effects/vfx_type.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The scene's short effects: a small ring of ready instances per kind, handed out in turn (the
// seventh request of a ring of six reuses the first, finished or not). Each effect ends itself.
class VFXPool : public engine::Component {
 public:
  struct VFXInstance {
    engine::Ref<engine::GameObject> Effect;
    VFXType Type = VFXType::Muzzle;
    float Timer = 0;
    int Index = 0;
  };

  ::VFXData VFXData;
  std::map<std::string, VFXInstance*, std::less<>> ActiveVFX;

  static VFXPool* StaticInstance();
  static VFXPool* Instance();

  void Awake() override;
  void Init();
  void CreateNewInstances(int index);

  static VFXInstance* GetVFX(VFXType type);
  static VFXInstance* PlayVFX(VFXType type, glm::vec3 position);
  static VFXInstance* PlayVFX(VFXType type, engine::Transform& parent, glm::vec3 position);
  static VFXInstance* PlayVFX(VFXType type, glm::vec3 position, const std::string& ID);
  static void StopVFX(const std::string& ID);
  static void DeactivateVFX(VFXInstance* instance);
  static void DeactivateVFX(VFXInstance* instance, float delayTime);
  static void ResetParent(engine::Transform& child);

 private:
  // One ring per kind: every instance made, and the one handed out next.
  struct Ring {
    std::vector<std::unique_ptr<VFXInstance>> instances;
    std::size_t head = 0;
  };
  std::vector<Ring> m_Instances;
  bool initialized = false;

  VFXInstance* Next(VFXType type);
  engine::Routine DeactivateLater(engine::Ref<engine::GameObject> effect, float delayTime);
  static engine::Ref<VFXPool> _Instance;
};
