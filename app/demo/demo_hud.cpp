#include "app/demo/demo_hud.h"

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/joystick.h"
#include "engine/platform/haptics.h"
#include "engine/render/color.h"
#include "engine/setup/joystick_view.h"
#include "engine/setup/ui_builder.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace blastyard::demo {
namespace {

constexpr unsigned kPanelColor = 0x1F2430;
constexpr unsigned kBarColor = 0xFF4F9A;
constexpr unsigned kButtonColor = 0x8E44EC;
constexpr unsigned kButtonEdgeColor = 0x5B2A9E;
constexpr float kBarSeconds = 3;  // the bar fills up, then starts over

// The caption and the bar are separate panels at the top centre; the fill and the house icon are
// children of the bar's back, so they move along with it.
void BuildMissionBar(const engine::UiBuilder& ui, engine::Transform& root) {
  const glm::vec2 top(0.5f, 1);
  engine::Image& caption =
      ui.Panel("MissionPanel", root, top, {0, -70}, {440, 110}, engine::ColorFromHex(kPanelColor, 0.8f));
  ui.Label("MissionText", caption.transform(), "Mission 1", 58, {0, 0}, {420, 100})
      .gameObject()
      .AddComponent<engine::Shadow>()
      .effectDistance = {0, -4};

  engine::Image& back =
      ui.Panel("ProgressBack", root, top, {0, -205}, {620, 54}, engine::ColorFromHex(kPanelColor, 0.8f));
  // 604 by 38 inside 620 by 54 leaves a rim of 8 units on every side: (620 - 604) / 2 and (54 -
  // 38) / 2.
  engine::Image& fill =
      ui.Panel("ProgressFill", back.transform(), {0.5f, 0.5f}, {0, 0}, {604, 38}, engine::ColorFromHex(kBarColor));
  // A thin bar keeps round ends with smaller corners.
  back.SetBorderScale(0.5f);
  // The fill is lower than its back, 38 against 54 units, so its corners shrink a little further.
  fill.SetBorderScale(0.4f);
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  // Runs from the 0 set above to 1 and repeats without end; the tween is the only thing here that
  // changes the amount.
  engine::UiTweens::FillAmount(fill, 1, kBarSeconds).SetEase(engine::Ease::InOutSine).SetLoops(-1);
  ui.Icon("ProgressIcon", back.transform(), "house", {0, 0.5f}, {-50, 0}, {100, 100});
}

// The face panel carries the shadow, the speaker and the button, so they live and die together;
// the icon and the text are its children and follow its scale punch.
void BuildActionButton(const engine::UiBuilder& ui, engine::Transform& root, std::function<void()> onAction) {
  engine::Image& face =
      ui.Panel("ActionButton", root, {1, 0}, {-50, 90}, {210, 210}, engine::ColorFromHex(kButtonColor));
  auto& edge = face.gameObject().AddComponent<engine::Shadow>();
  edge.effectColor = engine::ColorFromHex(kButtonEdgeColor);
  edge.effectDistance = {0, -12};
  // The icon covers much of the face, so it lets presses through to the face, which is the
  // button's target graphic.
  ui.Icon("ActionIcon", face.transform(), "explosive", {0.5f, 0.5f}, {0, 12}, {140, 140}).SetRaycastTarget(false);
  ui.Label("ActionText", face.transform(), "BOOM", 40, {0, -72}, {200, 50});

  auto& speaker = face.gameObject().AddComponent<engine::AudioSource>();
  const auto& pop = engine::AssetRegistry::Of(ui.scene().engine()).GetClip("pop", engine::synth::Pop);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  // Speaker and face are captured by reference, which holds because they sit on the same object as
  // the button that owns this listener. The clip handle is copied, since pop is a local reference,
  // and the callback is moved in.
  button.onClick.AddListener([&speaker, pop, &face, onAction = std::move(onAction)] {
    speaker.PlayOneShot(pop);
    engine::Haptics::Play(engine::HapticPattern::Light);
    engine::Tweens::PunchScale(face.transform(), glm::vec3(0.12f), 0.25f, 6);
    // An empty std::function would throw when called, so a HUD built without an action still gives
    // its feedback and does nothing more.
    if (onAction) onAction();
  });
}

// The stick component sits on the canvas root, not on one of the pictures, and JoystickView ties
// it to the disc and the handle. The rim is a child of the disc and needs no handling of its own.
engine::Joystick& BuildJoystick(const engine::UiBuilder& ui, engine::Transform& root, engine::Canvas& canvas,
                                engine::UiEventSystem& events) {
  const glm::vec2 corner(0, 0);
  engine::Image& disc =
      ui.Icon("JoystickDisc", root, "soft_disc", corner, {0, 0}, {400, 400}, engine::ColorFromHex(0x000000, 0.35f));
  engine::Image& handle =
      ui.Icon("JoystickHandle", root, "white_circle", corner, {0, 0}, {150, 150}, engine::ColorFromHex(0xFFFFFF));
  engine::Image& rim = ui.Icon("JoystickRim", disc.transform(), "ring", {0.5f, 0.5f}, {0, 0}, {290, 290},
                               engine::ColorFromHex(0xFFFFFF, 0.6f));
  // The pictures are anchored to the lower left corner, but with a central pivot a position names
  // their middle, not their own corner.
  for (engine::Image* image : {&disc, &handle}) image->rectTransform().SetPivot({0.5f, 0.5f});
  // The stick reads the presses on its area itself; its pictures must not catch them.
  for (engine::Image* image : {&disc, &handle, &rim}) image->SetRaycastTarget(false);

  auto& joystick = root.gameObject().AddComponent<engine::Joystick>();
  // Lets the stick tell presses on other UI, such as the action button, from its own. This works
  // only while the stick's pictures are no raycast targets, or they would count as UI too.
  joystick.SetIsOverUi([&events](glm::vec2 point) { return events.IsPointOverUi(point); });
  root.gameObject().AddComponent<engine::JoystickView>(joystick, canvas, disc, handle);
  return joystick;
}

}  // namespace

DemoHud BuildDemoHud(const engine::UiBuilder& ui, engine::UiEventSystem& events, std::function<void()> onAction) {
  engine::GameObject& object = ui.scene().CreateObject("Hud");
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetMatchWidthOrHeight(0.5f);
  engine::Transform& root = object.transform();
  BuildMissionBar(ui, root);
  DemoHud hud;
  // The pointer refers to a component of the Hud object and is valid only as long as that object
  // exists.
  hud.joystick = &BuildJoystick(ui, root, canvas, events);
  BuildActionButton(ui, root, std::move(onAction));
  return hud;
}

}  // namespace blastyard::demo
