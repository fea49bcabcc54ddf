/*
 * Puts a round progress dial into the world above a target, as a world-space canvas that faces the
 * camera. The dial is a stack of centred discs, and an endless tween fills one of them,
 * independent of any game state.
 */
#include "app/demo/world_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/color.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace blastyard::demo {
namespace {

constexpr float kSize = 200;                  // canvas units
constexpr float kWorldUnitsPerUnit = 0.006f;  // 1.2 world units across
constexpr glm::vec3 kAboveTarget{0, 2.0f, 0};
constexpr float kFillSeconds = 1;

}  // namespace

// The position is taken from the target once and the dialog is not its child, so it does not
// follow a target that moves later. The returned object belongs to the target's scene.
engine::GameObject& BuildWorldFillDialog(const engine::UiBuilder& ui, engine::Transform& target) {
  engine::GameObject& object = target.gameObject().scene().CreateObject("FillDialog");
  object.transform().SetPosition(target.position() + kAboveTarget);
  object.transform().SetLocalScale(glm::vec3(kWorldUnitsPerUnit));
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  canvas.SetFaceCamera(true);
  canvas.rectTransform().SetSizeDelta({kSize, kSize});
  // Only shows progress: presses go through to the world and the joystick.
  object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);

  engine::Transform& root = object.transform();
  const glm::vec2 centre(0.5f);
  ui.Icon("Back", root, "white_circle", centre, {0, 0}, {kSize, kSize}, engine::ColorFromHex(0x1F2430, 0.8f));
  // Discs of 200, 180 and 144 units leave a dark rim of 10 and a yellow ring of (180 - 144) / 2 =
  // 18 in view.
  engine::Image& fill =
      ui.Icon("Fill", root, "white_circle", centre, {0, 0}, {kSize - 20, kSize - 20}, engine::ColorFromHex(0xFFD23F));
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  fill.SetFillOrigin(engine::FillOrigin::RadialTop);
  fill.SetFillAmount(0);
  // Linear easing keeps the sweep even; it starts at the top and begins again from empty every
  // second.
  engine::UiTweens::FillAmount(fill, 1, kFillSeconds).SetEase(engine::Ease::Linear).SetLoops(-1);
  // Made after the fill so that it covers the middle and turns the filling disc into a ring; the
  // order of these calls matters.
  ui.Icon("Inner", root, "white_circle", centre, {0, 0}, {kSize - 56, kSize - 56}, engine::ColorFromHex(0xFFFFFF));
  ui.Icon("Icon", root, "detonator", centre, {0, 0}, {kSize - 80, kSize - 80});
  return object;
}

}  // namespace blastyard::demo
