#pragma once

#include "engine/physics/layer_mask.h"

// The physics layers of the game's objects, numbered here only: builders put objects on them and
// queries pick them by their masks. GameCore's Layer* masks are these masks under the design's names.
namespace Layers {

inline constexpr int Default = 0;
inline constexpr int Ground = 9;
inline constexpr int Destructible = 10;  // standing pieces, what an explosion reaches
inline constexpr int Destructor = 11;
inline constexpr int Collectable = 12;   // items lying on the ground or flying
inline constexpr int Interactable = 13;  // station triggers
inline constexpr int Player = 14;
inline constexpr int Cleaner = 15;  // the collector's suction area

constexpr engine::LayerMask Mask(int layer) { return engine::LayerBit(layer); }

}  // namespace Layers
