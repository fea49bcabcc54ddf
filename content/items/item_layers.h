#pragma once

namespace content::items {

// The physics layer of collectables (the bit of the game's collectable mask, 4096).
inline constexpr int kCollectableLayer = 12;

}  // namespace content::items
