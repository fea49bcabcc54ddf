#pragma once

namespace engine {
class AssetRegistry;
struct Sprite;
}  // namespace engine

namespace content {

// The tutorial's pictures, drawn once into the asset registry: a pointing hand (fingertip at the
// top, a little left of the middle) and a rounded triangle pointing down, both white with a dark rim.
const engine::Sprite& HandSprite(engine::AssetRegistry& assets);
const engine::Sprite& TrackerArrowSprite(engine::AssetRegistry& assets);

// Where the hand's fingertip lies in its sprite, as a pivot (0..1, origin bottom left).
inline constexpr float kHandTipPivotX = 0.4f;
inline constexpr float kHandTipPivotY = 0.94f;

}  // namespace content
