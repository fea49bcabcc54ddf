#pragma once

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

// The lookup behind a game class's static Instance: the cached one while it lives and belongs to
// the current engine, else the first active T of the current engine's scene (cached in turn).
// A destroyed instance reads as gone, so the next request searches again.
template <class T>
T* FindCachedInstance(Ref<T>& cache) {
  Engine* current = Engine::CurrentOrNull();
  if (!current) return nullptr;
  T* cached = cache.Get();
  if (cached && &cached->scene().engine() == current) return cached;
  cached = current->scene().template FindFirstObjectOfType<T>();
  cache = cached;
  return cached;
}

}  // namespace engine
