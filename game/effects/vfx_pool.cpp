/*
 * Hands out pooled effect objects from one ring per entry of the effect list. Awake registers the
 * pool and Init fills the rings; GetVFX finds the pool, and Next takes the ring's current
 * instance, moves the ring on and restarts the effect. The PlayVFX overloads build on this by
 * adding a position, a parent or an ID. The pool keeps ownership of the instances, so callers get
 * plain pointers, and ActiveVFX maps an ID to the instance last played under it until StopVFX
 * removes it.
 */
#include "game/effects/vfx_pool.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

engine::Ref<VFXPool> VFXPool::_Instance;

VFXPool* VFXPool::StaticInstance() { return _Instance.Get(); }

VFXPool* VFXPool::Instance() {
  if (VFXPool* cached = _Instance.Get()) return cached;
  engine::Engine* current = engine::Engine::CurrentOrNull();
  _Instance = current ? current->scene().FindFirstObjectOfType<VFXPool>() : nullptr;
  return _Instance.Get();
}

void VFXPool::Awake() {
  _Instance = this;
  Init();
}

void VFXPool::Init() {
  m_Instances.clear();
  m_Instances.resize(VFXData.Entries.size());
  for (std::size_t i = 0; i < VFXData.Entries.size(); ++i) CreateNewInstances(static_cast<int>(i));
  initialized = true;
}

void VFXPool::CreateNewInstances(int index) {
  const VFXData::VFXDBEntry& entry = VFXData.Entries[static_cast<std::size_t>(index)];
  // An entry without a prefab leaves its ring empty, which Next reports when the kind is asked
  // for.
  if (!entry.Prefab) return;
  Ring& ring = m_Instances[static_cast<std::size_t>(index)];
  for (int i = 0; i < entry.PoolSize; ++i) {
    engine::GameObject& effect = scene().Instantiate(*entry.Prefab, &transform());
    effect.SetActive(false);
    auto instance = std::make_unique<VFXInstance>();
    instance->Effect = &effect;
    instance->Index = index;
    ring.instances.push_back(std::move(instance));
  }
}

VFXPool::VFXInstance* VFXPool::Next(VFXType type) {
  if (!initialized) return nullptr;
  const auto index = static_cast<std::size_t>(type);
  // The cast to an unsigned index makes negative values huge, so they are caught here too.
  if (index >= m_Instances.size()) {
    engine::Log::Error("VFXPool : GetVFX : no effect of type {}", static_cast<int>(type));
    return nullptr;
  }
  Ring& ring = m_Instances[index];
  // An empty ring gets another try at filling, which helps when the prefab was set after Init.
  if (ring.instances.empty()) CreateNewInstances(static_cast<int>(index));
  if (ring.instances.empty()) {
    engine::Log::Error("VFXPool : GetVFX : no effect of type {}", ToString(type));
    return nullptr;
  }
  VFXInstance* instance = ring.instances[ring.head].get();
  // In a ring of six the head goes from 5 back to 0. It moves before the effect is checked, so an
  // instance whose object is gone costs one request and the next call tries its neighbour.
  ring.head = (ring.head + 1) % ring.instances.size();
  engine::GameObject* effect = instance->Effect.Get();
  if (!effect) return nullptr;
  // Taken again while it plays: off first, so its particles start over where it is put next.
  effect->SetActive(false);
  effect->SetActive(true);
  return instance;
}

VFXPool::VFXInstance* VFXPool::GetVFX(VFXType type) {
  VFXPool* pool = Instance();
  return pool ? pool->Next(type) : nullptr;
}

VFXPool::VFXInstance* VFXPool::PlayVFX(VFXType type, glm::vec3 position) {
  VFXInstance* instance = GetVFX(type);
  if (instance) instance->Effect->transform().SetPosition(position);
  return instance;
}

VFXPool::VFXInstance* VFXPool::PlayVFX(VFXType type, engine::Transform& parent, glm::vec3 position) {
  VFXInstance* instance = PlayVFX(type, position);
  if (instance) instance->Effect->transform().SetParent(&parent, true);
  return instance;
}

VFXPool::VFXInstance* VFXPool::PlayVFX(VFXType type, glm::vec3 position, const std::string& ID) {
  // The effect running under this ID is ended first, as its entry is about to be replaced and the
  // ID could no longer reach it. If the new play fails, the ID is left without an entry.
  StopVFX(ID);
  VFXInstance* instance = PlayVFX(type, position);
  VFXPool* pool = Instance();
  if (instance && pool) pool->ActiveVFX[ID] = instance;
  return instance;
}

void VFXPool::StopVFX(const std::string& ID) {
  VFXPool* pool = Instance();
  if (!pool) return;
  const auto found = pool->ActiveVFX.find(ID);
  if (found == pool->ActiveVFX.end()) return;
  // The instance is read from the entry, so it is deactivated before the entry is erased.
  DeactivateVFX(found->second);
  pool->ActiveVFX.erase(found);
}

void VFXPool::DeactivateVFX(VFXInstance* instance) {
  VFXPool* pool = Instance();
  // A null instance and one whose object is gone are both ignored.
  engine::GameObject* effect = instance ? instance->Effect.Get() : nullptr;
  if (!effect || !pool) return;
  effect->transform().SetPosition(glm::vec3(0));
  effect->transform().SetParent(&pool->transform(), true);
  effect->SetActive(false);
}

void VFXPool::DeactivateVFX(VFXInstance* instance, float delayTime) {
  VFXPool* pool = Instance();
  if (!instance || !pool) return;
  // The routine gets the reference to the effect object and looks it up again after the wait, as
  // the object may be gone by then. Unlike the immediate overload, this one only switches it off
  // and leaves position and parent as they are.
  StartRoutine(*pool, pool->DeactivateLater(instance->Effect, delayTime));
}

engine::Routine VFXPool::DeactivateLater(engine::Ref<engine::GameObject> effect, float delayTime) {
  co_await engine::WaitSeconds(delayTime);
  if (engine::GameObject* object = effect.Get()) object->SetActive(false);
}

void VFXPool::ResetParent(engine::Transform& child) {
  if (VFXPool* pool = Instance()) child.SetParent(&pool->transform(), true);
}
