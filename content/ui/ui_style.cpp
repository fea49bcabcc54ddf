/*
 * Holds the building blocks that give the screens one look: stretched rectangles, shadowed
 * captions, buttons, a backdrop, a switch and a slider. Each function creates its objects under
 * the given parent through the UiBuilder, adds the components that make them react, and returns
 * the one a caller needs to connect. The objects belong to the scene, so the returned references
 * last only as long as those do. In the composite controls only the outer picture takes hits, and
 * the inner ones have their raycast target turned off.
 */
#include "content/ui/ui_style.h"
#include "content/common/swatches.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/ui/switch_toggle.h"

namespace content::ui {
namespace {

// How far the lip shows below a round button's face.
constexpr float kLip = 10;
constexpr glm::vec2 kSwitchSize{150, 76};
constexpr float kHandle = 62;

}  // namespace

// Overwrites the anchors, pivot, position and size the rectangle had, so anything set on those
// earlier is lost; adjust them after this call.
engine::RectTransform& Stretch(engine::RectTransform& rect, float inset) {
  // With the anchors at opposite corners, the size is the difference from the parent's size. An
  // inset of 12 gives -24 on each axis, which is 12 per side.
  rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
  return rect;
}

engine::Text& Caption(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                      std::string_view text, float fontSize, glm::vec2 position, glm::vec2 box, glm::vec4 color) {
  engine::Text& label = ui.Label(name, parent, text, fontSize, position, box, color);
  // Text that does not fit its box shrinks, but to no less than half the size asked for: a caption
  // of 56 may go down to 28.
  label.SetBestFit(true, fontSize * 0.5f, fontSize);
  auto& shadow = label.gameObject().AddComponent<engine::Shadow>();
  shadow.effectColor = engine::ColorFromHex(0x000000, 0.35f);
  // The shadow's drop follows the font size, so large and small captions look alike: size 60 gives
  // 4.2 units and size 100 gives 7.
  shadow.effectDistance = {0, -fontSize * 0.07f};
  return label;
}

engine::Button& RoundButton(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                            glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 face, glm::vec4 lip) {
  engine::Image& image = ui.Panel(name, parent, anchor, position, size, face);
  // The lip is a shadow in a solid darker colour, not a second picture, so it always has the
  // face's shape and needs no layout of its own.
  auto& edge = image.gameObject().AddComponent<engine::Shadow>();
  edge.effectColor = lip;
  edge.effectDistance = {0, -kLip};
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

// One size is used for both sides. The picture keeps its proportions inside that square, so an
// icon that is not square leaves part of it empty.
engine::Button& IconButton(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                           std::string_view icon, glm::vec2 anchor, glm::vec2 position, float size) {
  engine::Image& image = ui.Icon(name, parent, icon, anchor, position, {size, size});
  image.SetPreserveAspect(true);
  auto& button = image.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  return button;
}

engine::Button& Backdrop(const engine::UiBuilder& ui, engine::Transform& parent, glm::vec4 color) {
  engine::Image& image = ui.Icon("Backdrop", parent, "", {0.5f, 0.5f}, {0, 0}, {0, 0}, color);
  // The picture is created with zero size and gets its extent from the parent here.
  Stretch(image.rectTransform());
  auto& button = image.gameObject().AddComponent<engine::Button>();
  // A white tint leaves the graphic's colour as it is, so the dimming does not flicker when the
  // backdrop is pressed.
  button.colors.pressed = glm::vec4(1);
  button.SetTargetGraphic(&image);
  return button;
}

// The track, the Toggle and the SwitchToggle share one object, so a caller holding the returned
// component can reach the Toggle with GetComponent.
SwitchToggle& Switch(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent, glm::vec2 anchor,
                     glm::vec2 position) {
  engine::Image& track = ui.Panel(name, parent, anchor, position, kSwitchSize, swatch::kSteel);
  track.SetBorderScale(1.2f);
  engine::GameObject& object = track.gameObject();
  // The handle starts at the "off" end: -(150 - 62) / 2 + 8 = -36 from the middle. Its left edge
  // is then at -67, 8 units inside the track's edge at -75.
  engine::Image& handle = ui.Icon("Handle", track.transform(), "white_circle", {0.5f, 0.5f},
                                  {-(kSwitchSize.x - kHandle) * 0.5f + 8, 0}, {kHandle, kHandle});
  handle.SetRaycastTarget(false);
  handle.gameObject().AddComponent<engine::Shadow>().effectDistance = {0, -4};
  auto& toggle = object.AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&track);
  // Set up before it wakes, so it takes the handle's "off" place and the off colours.
  object.SetActive(false);
  auto& view = object.AddComponent<SwitchToggle>();
  view.uiHandleRectTransform = &handle.rectTransform();
  // Only the "on" colours are given; the "off" ones are those the track and handle were built
  // with.
  view.backgroundActiveColor = kBuy;
  view.handleActiveColor = kWhite;
  object.SetActive(true);
  return view;
}

// The fill and the handle each get an area of their own, because the two areas differ in width.
engine::Slider& VolumeSlider(const engine::UiBuilder& ui, std::string_view name, engine::Transform& parent,
                             glm::vec2 anchor, glm::vec2 position, float width) {
  engine::Image& track = ui.Panel(name, parent, anchor, position, {width, 34}, swatch::kMist);
  track.SetBorderScale(0.5f);
  engine::RectTransform& fillArea = ui.Place("FillArea", track.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  Stretch(fillArea);
  // Built with zero size because the slider lays the fill out inside its area according to the
  // value.
  engine::Image& fill = ui.Panel("Fill", fillArea.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0}, kBlue);
  fill.SetBorderScale(0.5f);
  fill.SetRaycastTarget(false);
  engine::RectTransform& handleArea = ui.Place("HandleArea", track.transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  Stretch(handleArea);
  // Has to follow Stretch, which resets the size. It takes 20 units off each end, so a slider 600
  // wide has a handle area of 560 and the handle stays near the track at both ends.
  handleArea.SetSizeDelta({-40, 0});
  engine::Image& handle = ui.Icon("Handle", handleArea.transform(), "white_circle", {0.5f, 0.5f}, {0, 0}, {64, 64});
  handle.SetRaycastTarget(false);
  handle.gameObject().AddComponent<engine::Shadow>().effectDistance = {0, -4};
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  // The track is the one picture here that still takes hits, so presses on the fill or the handle
  // go through to it and reach the slider.
  slider.SetTargetGraphic(&track);
  slider.SetFillRect(&fill.rectTransform());
  slider.SetHandleRect(&handle.rectTransform());
  slider.SetRange(0, 1);
  return slider;
}

}  // namespace content::ui
