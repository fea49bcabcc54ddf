#include "content/ui/world_widget_blueprints.h"
#include "content/common/swatches.h"

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/color.h"
#include "engine/setup/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "game/widgets/ui_dialogue.h"
#include "game/widgets/ui_interaction_dialog.h"
#include "game/widgets/ui_world_popup.h"

namespace content::ui {
namespace {

// Size in canvas units. At 0.006 world units each, a 200 unit dialog is 1.2 world units across
// when the root's scale is 1.
constexpr float kDialogSize = 200;
constexpr float kWorldUnitsPerCanvasUnit = 0.006f;
const glm::vec2 kCentre(0.5f);

// The widget's world canvas, a child of the widget root so the root can scale from nothing to
// 1 while the canvas keeps its canvas-to-world size; it turns to the camera by itself.
engine::Canvas& AddWorldCanvas(engine::GameObject& root, glm::vec2 size, float worldUnitsPerUnit) {
  engine::GameObject& object = root.scene().CreateObject("Canvas", &root.transform());
  object.transform().SetLocalScale(glm::vec3(worldUnitsPerUnit));
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
  canvas.SetFaceCamera(true);
  canvas.rectTransform().SetSizeDelta(size);
  // World widgets only show things: presses go through to the joystick.
  object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  return canvas;
}

void BuildFillDialog(engine::GameObject& root) {
  auto& dialog = root.AddComponent<UISystem::UIInteractionDialog>();
  engine::Canvas& canvas = AddWorldCanvas(root, {kDialogSize, kDialogSize}, kWorldUnitsPerCanvasUnit);
  dialog.rectTransform = &canvas.rectTransform();
  dialog.canvasGroup = canvas.gameObject().GetComponent<engine::CanvasGroup>();
  const engine::UiBuilder ui(root.scene());
  engine::Transform& face = canvas.transform();
  engine::Image& back = ui.Icon("Back", face, "white_circle", kCentre, {0, 0}, {kDialogSize, kDialogSize},
                                swatch::Faded(swatch::kInk, 0.85f));
  dialog.mainRectTransform = &engine::RequireRectTransform(back.gameObject());
  engine::Image& fill =
      ui.Icon("Fill", face, "white_circle", kCentre, {0, 0}, {kDialogSize - 18, kDialogSize - 18}, swatch::kYellow);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  fill.SetFillOrigin(engine::FillOrigin::RadialTop);
  fill.SetFillAmount(0);
  dialog.fill = &fill;
  ui.Icon("Inner", face, "white_circle", kCentre, {0, 0}, {kDialogSize - 54, kDialogSize - 54}, swatch::kWhite);
  dialog.icon = &ui.Icon("Icon", face, "explosive", kCentre, {0, 0}, {kDialogSize - 84, kDialogSize - 84});
}

void BuildPopup(engine::GameObject& root) {
  auto& popup = root.AddComponent<UISystem::UIWorldPopup>();
  // One line, shrunk to fit when as long as "NOTHING TO BLOW UP", lifted off the head it starts at.
  engine::Canvas& canvas = AddWorldCanvas(root, {640, 200}, 0.008f);
  popup.rectTransform = &canvas.rectTransform();
  // There is no separate inner rect here as in the fill dialog, so both fields name the canvas
  // rect.
  popup.mainRectTransform = popup.rectTransform;
  popup.canvasGroup = canvas.gameObject().GetComponent<engine::CanvasGroup>();
  const engine::UiBuilder ui(root.scene());
  engine::Text& label = ui.Label("Text", canvas.transform(), "", 64, {0, 60}, {640, 120});
  label.SetWrap(false);
  label.SetBestFit(true, 30, 64);
  auto& outline = label.gameObject().AddComponent<engine::Shadow>();
  outline.effectColor = swatch::kInk;
  outline.effectDistance = {6, -6};
  popup.description = &label;
  // The curve stays low for the first half, only 0.1 at 0.55, and then climbs steeply to 1 at the
  // end.
  popup.colorCurve = engine::AnimationCurve({{0, 0, 0, 0}, {0.55f, 0.1f, 0.5f, 0.5f}, {1, 1, 3, 3}});
}

void BuildCharacterDialog(engine::GameObject& root) {
  auto& bubble = root.AddComponent<UISystem::UIDialogue>();
  engine::Canvas& canvas = AddWorldCanvas(root, {460, 170}, 0.006f);
  bubble.main = &canvas.rectTransform();
  const engine::UiBuilder ui(root.scene());
  // Raised above the point it is placed at, so the tail points down at a head without covering it.
  // The tail stays over that point when the body leans aside.
  engine::Image& tail = ui.Icon("Tail", canvas.transform(), "", kCentre, {0, -63}, {40, 40}, swatch::kWhite);
  // Turned by 45 degrees, the square stands on one corner, and that corner is the tip of the tail.
  tail.transform().SetLocalRotation(engine::Euler(0, 0, 45));
  // Panel and quote hang under the holder while the tail hangs directly on the canvas, so moving
  // the holder leaves the tail where it is.
  engine::RectTransform& holder = ui.Place("Holder", canvas.transform(), kCentre, {0, 40}, {460, 170});
  bubble.holder = &holder;
  engine::Image& panel = ui.Panel("Bubble", holder.transform(), kCentre, {0, 0}, {460, 150}, swatch::kWhite);
  panel.gameObject().AddComponent<engine::Shadow>().effectColor = swatch::Faded(swatch::kInk, 0.35f);
  bubble.quoteImage = &panel;
  bubble.quoteImageObject = &panel.gameObject();
  engine::Text& quote = ui.Label("Quote", holder.transform(), "", 46, {0, 0}, {420, 130}, swatch::kInk);
  quote.SetWrap(true);
  quote.SetBestFit(true, 24, 46);
  bubble.quoteText = &quote;
  bubble.quoteTextObject = &quote.gameObject();
  // The preferred width equals the label's own 420 units. The element starts disabled, so it has
  // no say in layout until something enables it through the bubble's pointer.
  auto& limits = quote.gameObject().AddComponent<engine::LayoutElement>();
  limits.SetPreferredWidth(420);
  limits.SetEnabled(false);
  bubble.layoutElement = &limits;
}

}  // namespace

// The values fill the struct by position and share one type, so their order must follow the field
// order; a swap would still compile.
WorldWidgetBlueprints RegisterWorldWidgetBlueprints(engine::BlueprintLibrary& library) {
  return {&library.Register("FillDialog", BuildFillDialog), &library.Register("Popup", BuildPopup),
          &library.Register("CharacterDialog", BuildCharacterDialog)};
}

}  // namespace content::ui
