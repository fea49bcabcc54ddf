#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// The lookup behind a game class's static Instance: the cached one while it lives and belongs to
// the current engine, else the first active T of the current engine's scene (cached in turn).
// A destroyed instance reads as gone, so the next request searches again. A search that found
// nothing is not repeated until the scene wakes a component (one added, or its object activated).
template <class T>
T* FindCachedInstance(Ref<T>& cache) {
  struct FailedSearch {
    std::uint64_t engine = 0;  // serial; 0: none failed
    std::uint64_t wokenVersion = 0;
  };
  static FailedSearch failed;  // one per T, as the cache
  Engine* current = Engine::CurrentOrNull();
  if (!current) return nullptr;
  T* cached = cache.Get();
  if (cached && &cached->scene().engine() == current) return cached;
  const Scene& scene = current->scene();
  if (failed.engine == current->serial() && failed.wokenVersion == scene.wokenVersion()) return nullptr;
  cached = scene.template FindFirstObjectOfType<T>();
  cache = cached;
  failed = cached ? FailedSearch{} : FailedSearch{current->serial(), scene.wokenVersion()};
  return cached;
}

}  // namespace engine
