#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

// What the buy buttons of the upgrade panels share.

// A bouncy scale punch on unscaled time; a running one is completed first, from scale 1.
void PunchPressFeedback(engine::Transform& target, engine::Sequence& feedback);
// A bouncy rotation punch on unscaled time; a running one is completed first, from no rotation.
void ShakePressFeedback(engine::Transform& target, engine::Sequence& feedback);
// The price with the money icon, or "FREE" without it for a price of 0 or less.
void ShowPrice(engine::Image* moneyIcon, engine::Text* priceText, int value);
