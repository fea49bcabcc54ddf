#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Camera;
class Engine;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

// Everything drawable that is enabled and active, in the order it was enabled. Components add
// themselves in OnEnable and leave in OnDisable; the renderer reads the lists each frame.
// One registry per engine (a service), created on first use (it works without a window, so headless runs
// and tests keep the same bookkeeping).
class RenderRegistry : public EngineService {
 public:
  static RenderRegistry& Of(Engine& engine);

  template <class T>
  class List {
   public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
      if (auto it = std::find(items_.begin(), items_.end(), item); it != items_.end()) items_.erase(it);
    }
    const std::vector<T*>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

   private:
    std::vector<T*> items_;
  };

  List<Camera> cameras;
  List<Light> lights;
  List<MeshRenderer> meshRenderers;
  List<LineRenderer> lineRenderers;
  List<SpriteRenderer> spriteRenderers;
  List<ParticleSystem> particleSystems;
};

}  // namespace engine
