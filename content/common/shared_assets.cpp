/*
 * Keeps two name-keyed caches of weak pointers, one for meshes and one for materials, so the cache
 * itself never keeps an asset alive.
 */
#include "content/common/shared_assets.h"

#include <map>

#include "engine/render/material.h"

namespace content {
namespace {

template <class T, class Make>
std::shared_ptr<T> Shared(std::map<std::string, std::weak_ptr<T>, std::less<>>& cache, const std::string& name,
                          Make make) {
  // A new name gets an empty pointer here, so a first request and one after the asset died both
  // fail to lock and make it anew.
  std::weak_ptr<T>& slot = cache[name];
  std::shared_ptr<T> held = slot.lock();
  if (!held) slot = held = make();
  return held;
}

}  // namespace

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& name, const std::function<engine::MeshData()>& make) {
  static std::map<std::string, std::weak_ptr<engine::Mesh>, std::less<>> meshes;
  return Shared(meshes, name, [&] { return std::make_shared<engine::Mesh>(make()); });
}

// The colour counts just when the material is made: a live name asked for with another colour
// returns the first.
std::shared_ptr<engine::Material> SharedMaterial(const std::string& name, engine::Color color) {
  static std::map<std::string, std::weak_ptr<engine::Material>, std::less<>> materials;
  return Shared(materials, name, [&] { return std::make_shared<engine::Material>(color, name); });
}

}  // namespace content
