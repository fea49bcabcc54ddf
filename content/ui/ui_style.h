#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "content/common/swatches.h"
#include "engine/render/color.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
class UiBuilder;
}  // namespace engine

class SwitchToggle;

// The look of the game's screens: bright rounded panels with a darker lip, white bold captions.
namespace content::ui {

inline const glm::vec4 kInk = swatch::kInk;
inline const glm::vec4 kPanel = swatch::Faded(swatch::kInk, 0.85f);
inline const glm::vec4 kSheet = swatch::kCream;
inline const glm::vec4 kRow = swatch::kWhite;
inline const glm::vec4 kBuy = swatch::kGreen;
inline const glm::vec4 kBuyLip = swatch::kGreenDark;
inline const glm::vec4 kAccent = swatch::kAmber;
inline const glm::vec4 kAccentLip = swatch::kAmberDark;
inline const glm::vec4 kBlue = swatch::kBlue;
inline const glm::vec4 kBlueLip = swatch::kBlueDark;
inline const glm::vec4 kProgress = swatch::kPink;
inline const glm::vec4 kDim = engine::ColorFromHex(0x000000, 0.55f);
inline const glm::vec4 kWhite{1, 1, 1, 1};

// A rectangle stretched over its parent, inset by `inset` units on every side.
engine::RectTransform& Stretch(engine::RectTransform& rect, float inset = 0);
// A caption with a soft drop shadow.
engine::Text& Caption(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                      std::string_view text, float fontSize, glm::vec2 position, glm::vec2 box,
                      glm::vec4 color = kWhite);
// A rounded button with a darker lip under it; its face tints when pressed.
engine::Button& RoundButton(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 face, glm::vec4 lip);
// An icon-only button (the gear, the close cross).
engine::Button& IconButton(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                           std::string_view icon, glm::vec2 anchor, glm::vec2 position, float size);
// A full-screen button behind a panel, dimming what lies under it.
engine::Button& Backdrop(const engine::UiBuilder& ui, engine::Transform& parent, glm::vec4 color = kDim);
// An on/off switch: a rounded track whose handle slides from left (off) to right (on).
SwitchToggle& Switch(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent, glm::vec2 anchor,
                     glm::vec2 position);
// A horizontal 0..1 slider: a track, its fill and a round handle.
engine::Slider& VolumeSlider(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                             glm::vec2 anchor, glm::vec2 position, float width);

}  // namespace content::ui
