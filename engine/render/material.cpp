/*
 * Maps property names to integer ids and stores floats by id in a short list searched from the
 * front, where each id appears at most once.
 */
#include "engine/render/material.h"

#include <map>

namespace engine {

int PropertyToID(std::string_view name) {
  // Local to the function so that it exists when the header's ShaderProperty constants call this
  // during static initialisation.
  static std::map<std::string, int, std::less<>> ids;
  if (auto found = ids.find(name); found != ids.end()) return found->second;
  const int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

void PropertyBlock::SetFloat(int id, float value) {
  for (auto& [key, stored] : values_) {
    if (key == id) {
      stored = value;
      return;
    }
  }
  values_.emplace_back(id, value);
}

float PropertyBlock::GetFloat(int id, float fallback) const {
  for (const auto& [key, stored] : values_) {
    if (key == id) return stored;
  }
  return fallback;
}

bool PropertyBlock::HasFloat(int id) const {
  for (const auto& entry : values_) {
    if (entry.first == id) return true;
  }
  return false;
}

}  // namespace engine
