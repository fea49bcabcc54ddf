#pragma once

#include <string>
#include <vector>

namespace engine {
struct Blueprint;
}

// The effect list: one entry per effect kind, in the kinds' order.
struct VFXData {
  struct VFXDBEntry {
    std::string Name;
    const engine::Blueprint* Prefab = nullptr;
    int PoolSize = 6;
  };
  std::vector<VFXDBEntry> Entries;
};
