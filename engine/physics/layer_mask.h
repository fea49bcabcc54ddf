#pragma once

#include <cstdint>

namespace engine {

// A bit set of physics layers (bit n = layer n, layers 0..31).
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace engine
