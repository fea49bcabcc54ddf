/*
 * Keeps builders by name in a map; registering a name again overwrites its entry in place, so
 * references returned earlier stay valid.
 */
#include "engine/core/blueprint.h"

namespace engine {

const Blueprint& BlueprintLibrary::Register(std::string name, std::function<void(GameObject& root)> build) {
  Blueprint& entry = blueprints_[name];
  entry.name = std::move(name);
  entry.build = std::move(build);
  return entry;
}

const Blueprint* BlueprintLibrary::Find(std::string_view name) const {
  const auto it = blueprints_.find(name);
  return it == blueprints_.end() ? nullptr : &it->second;
}

}  // namespace engine
