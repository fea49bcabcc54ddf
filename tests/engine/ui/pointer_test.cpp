#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A screen canvas with the event system; pointer frames are stepped one at a time.
class PointerTest : public UiTest {
 protected:
  // The engine takes over the system, and the fixture keeps a reference to it for as long as the
  // test runs.
  PointerTest() : events(engine.AddSystem(std::make_unique<UiEventSystem>(camera))) {}

  // The pointer is set before the step so that this very step sees it. The flags go in the order
  // down, held, up, the same as in UiPointer.
  void Frame(glm::vec2 position, bool down, bool held, bool up) {
    events.SetPointer({position, down, held, up});
    engine.Step(1.0f / 60.0f);
  }
  // On the frame of the press both down and held are set. On the frame of the release held is
  // already false.
  void Down(glm::vec2 p) { Frame(p, true, true, false); }
  void Hold(glm::vec2 p) { Frame(p, false, true, false); }
  void Up(glm::vec2 p) { Frame(p, false, false, true); }
  void Idle(glm::vec2 p) { Frame(p, false, false, false); }
  // Takes two engine steps, since press and release cannot share a frame here.
  void Tap(glm::vec2 p) {
    Down(p);
    Up(p);
  }

  // A 200 x 100 button centred at the pixel (540 + x, 960 + y).
  Button& MakeButton(std::string_view name, glm::vec2 offset = {0, 0}, Transform* parent = nullptr) {
    RectTransform& rect = AddElement(name, parent, {200, 100});
    rect.SetAnchoredPosition(offset);
    // The image gives the button an area that the pointer can hit.
    rect.gameObject().AddComponent<Image>();
    Button& button = rect.gameObject().AddComponent<Button>();
    // The name is copied into the listener as a string, because a string_view might refer to text
    // that is gone by the time of the click.
    button.onClick.AddListener([this, name = std::string(name)] { clicks.push_back(name); });
    return button;
  }

  UiEventSystem& events;
  std::vector<std::string> clicks;
  static constexpr glm::vec2 kCentre{540, 960};
  // A button at the centre covers y 910 to 1010, so y 1500 is well clear of it.
  static constexpr glm::vec2 kOutside{540, 1500};
};

enum class Gesture {
  TapOn,
  ReleaseOutside,
  DragOutAndBack,
  PressOutsideReleaseOn,
  TapWhileNotInteractable,
  TapInNonInteractableGroup,
  TapInGroupThatLetsThrough
};

struct ClickCase {
  // Found by GoogleTest when it prints a parameter, so a failure shows the name of the case.
  friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  Gesture gesture;
  int expectedClicks;
};

class ButtonClickTest : public PointerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClickTest, ClicksOnlyWhenPressedAndReleasedOnIt) {
  Button& button = MakeButton("Play");
  int downs = 0;
  button.onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });
  switch (GetParam().gesture) {
    case Gesture::TapOn: Tap(kCentre); break;
    case Gesture::ReleaseOutside:
      Down(kCentre);
      Hold(kOutside);
      Up(kOutside);
      break;
    case Gesture::DragOutAndBack:
      Down(kCentre);
      Hold(kOutside);
      Hold(kCentre + glm::vec2(20, 0));
      Up(kCentre + glm::vec2(20, 0));
      break;
    case Gesture::PressOutsideReleaseOn:
      Down(kOutside);
      Hold(kCentre);
      Up(kCentre);
      break;
    case Gesture::TapWhileNotInteractable:
      button.SetInteractable(false);
      Tap(kCentre);
      break;
    case Gesture::TapInNonInteractableGroup:
      canvasObject->AddComponent<CanvasGroup>().SetInteractable(false);
      Tap(kCentre);
      break;
    case Gesture::TapInGroupThatLetsThrough:
      canvasObject->AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
      Tap(kCentre);
      EXPECT_FALSE(events.IsPointerOverUi());
      break;
  }
  EXPECT_EQ(static_cast<int>(clicks.size()), GetParam().expectedClicks);
  const bool pressedOnIt = GetParam().gesture != Gesture::PressOutsideReleaseOn &&
                           GetParam().gesture != Gesture::TapWhileNotInteractable &&
                           GetParam().gesture != Gesture::TapInNonInteractableGroup &&
                           GetParam().gesture != Gesture::TapInGroupThatLetsThrough;
  EXPECT_EQ(downs, pressedOnIt ? 1 : 0);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Gestures, ButtonClickTest,
                         ::testing::Values(ClickCase{"TapOn", Gesture::TapOn, 1},
                                           ClickCase{"ReleaseOutside", Gesture::ReleaseOutside, 0},
                                           ClickCase{"DragOutAndBack", Gesture::DragOutAndBack, 1},
                                           ClickCase{"PressOutsideReleaseOn", Gesture::PressOutsideReleaseOn, 0},
                                           ClickCase{"NotInteractable", Gesture::TapWhileNotInteractable, 0},
                                           ClickCase{"NonInteractableGroup", Gesture::TapInNonInteractableGroup, 0},
                                           ClickCase{"GroupLetsThrough", Gesture::TapInGroupThatLetsThrough, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, TopmostElementTakesThePointer) {
  MakeButton("Back");
  MakeButton("Front");  // a later sibling draws on top
  Tap(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front"));

  // A raycast-target image over both blocks them; one that is not a target lets the pointer through.
  Image& cover = AddElementWith<Image>("Cover", nullptr, {400, 400});
  // The cover has no button, so the tap is swallowed and the list stays as it was.
  Tap(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front"));
  cover.SetRaycastTarget(false);
  Tap(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front", "Front"));

  // Inactive objects take no part.
  scene().Find("Front")->SetActive(false);
  // With "Front" inactive and the cover letting the pointer through, the tap reaches "Back" for
  // the first time.
  Tap(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front", "Front", "Back"));
}

TEST_F(PointerTest, HigherSortingOrderCanvasIsHitFirstAndScreenCanvasesBeatWorldCanvases) {
  MakeButton("Low");
  GameObject& topObject = scene().CreateObject("Popup");
  Canvas& top = topObject.AddComponent<Canvas>();
  top.SetSortingOrder(5);
  MakeButton("High", {0, 0}, &topObject.transform());
  Tap(kCentre);
  // The same canvas now sorts below the fixture's one, so the second tap goes to "Low" without any
  // other change.
  top.SetSortingOrder(-5);
  Tap(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("High", "Low"));

  // A world canvas filling the view lies under every screen canvas.
  GameObject& worldObject = scene().CreateObject("World");
  Canvas& world = worldObject.AddComponent<Canvas>();
  world.SetRenderMode(CanvasRenderMode::WorldSpace);
  // This projection maps x 0 to 1080 and y 0 to 1920 onto the view, so world units on the canvas
  // match screen pixels.
  camera.viewProjection = glm::orthoLH_NO(0.0f, 1080.0f, 0.0f, 1920.0f, -10.0f, 10.0f);
  worldObject.transform().SetPosition({540, 960, 0});
  world.rectTransform().SetSizeDelta({1080, 1920});
  world.SetSortingOrder(100);
  // The offset is from the canvas centre: 540 - 440 = 100 and 960 - 860 = 100, the pixel tapped
  // below.
  MakeButton("InWorld", {-440, -860}, &worldObject.transform());
  Tap(kCentre);
  EXPECT_EQ(clicks.back(), "Low");
  Tap({100, 100});  // only the world canvas is there
  EXPECT_EQ(clicks.back(), "InWorld");
}

TEST_F(PointerTest, PressThatStartsOnUiIsReportedUntilReleased) {
  MakeButton("Play");
  Idle(kOutside);
  EXPECT_FALSE(events.IsPointerOverUi());
  Down(kCentre);
  EXPECT_TRUE(events.IsPointerOverUi());
  Hold(kOutside);  // the thumb slides off, the press still belongs to the UI
  EXPECT_TRUE(events.IsPointerOverUi());
  Up(kOutside);
  // An idle frame follows the release before the state is read, so nothing is asserted about the
  // release frame itself.
  Idle(kOutside);
  EXPECT_FALSE(events.IsPointerOverUi());
  // The reverse case: a press that begins off the UI is not reported as being over it.
  Down(kOutside);
  EXPECT_FALSE(events.IsPointerOverUi());
  // This query looks at the point it is given, so the press still held at the outside position has
  // no influence on it.
  EXPECT_TRUE(events.IsPointOverUi(kCentre));
  EXPECT_FALSE(events.IsPointOverUi(kOutside));
}

TEST_F(PointerTest, PointerSourceIsAskedEveryFrame) {
  MakeButton("Play");
  std::vector<UiPointer> script{{kCentre, true, true, false}, {kCentre, false, false, true}};
  std::size_t frame = 0;
  // Frame one presses and frame two releases. After that the script is used up and an idle pointer
  // at the centre is returned. If the source were read once and kept, the release would not arrive
  // and there would be no click.
  events.SetPointerSource([&] { return frame < script.size() ? script[frame++] : UiPointer{kCentre}; });
  Frames(3);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Play"));
}

TEST_F(PointerTest, PointerDownTriggerFiresOnPressBesideTheButton) {
  Button& button = MakeButton("Hold");
  int presses = 0;
  button.gameObject()
      .AddComponent<EventTrigger>()
      .Entry(PointerEventType::PointerDown)
      .AddListener([&](const PointerEventData&) { ++presses; });
  Down(kCentre);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(clicks.empty());
  Up(kCentre);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Hold"));
}

TEST_F(PointerTest, ListenersCanBeRemovedOneByOneOrAllAtOnce) {
  Button& button = MakeButton("Buy");
  int extra = 0;
  const auto id = button.onClick.AddListener([&] { ++extra; });
  Tap(kCentre);
  // The id removes this one listener. The name logger added by MakeButton stays, so the second tap
  // still counts in the list.
  button.onClick.RemoveListener(id);
  Tap(kCentre);
  EXPECT_EQ(extra, 1);
  EXPECT_EQ(clicks.size(), 2u);
  // This takes away the logger from MakeButton too, so the third tap leaves no trace.
  button.onClick.RemoveAllListeners();
  Tap(kCentre);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerTest, ToggleReportsOnlyRealChanges) {
  RectTransform& rect = AddElement("Sound", nullptr, {200, 100});
  rect.gameObject().AddComponent<Image>();
  Toggle& toggle = rect.gameObject().AddComponent<Toggle>();
  Image& check = AddElementWith<Image>("Check", &rect.transform(), {50, 50});
  // The mark covers the centre, where the taps land. As it is no raycast target, they go to the
  // toggle's own image beneath it.
  check.SetRaycastTarget(false);
  toggle.SetGraphic(&check);
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  // The toggle starts off, and assigning the graphic already hides it, before any value change.
  EXPECT_FALSE(check.enabled());
  Tap(kCentre);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check.enabled());
  toggle.SetIsOn(true);  // no change, no report
  // These two calls switch the toggle off and on in silence. It is on again when the next tap
  // comes, so that tap reports false.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOnWithoutNotify(true);
  Tap(kCentre);
  toggle.SetIsOn(true);
  // The first tap gives true, the second tap false, and the last SetIsOn(true) is a real change
  // again.
  EXPECT_THAT(changes, ::testing::ElementsAre(true, false, true));
}

struct SliderCase {
  friend void PrintTo(const SliderCase& c, std::ostream* out) { *out << c.name; }
  const char* name;
  float min, max;
  bool whole;
  float set;
  float expected;
};

class SliderValueTest : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, ClampsAndRounds) {
  const SliderCase& c = GetParam();
  Slider& slider = AddElementWith<Slider>("Volume");
  slider.SetRange(c.min, c.max);
  slider.SetWholeNumbers(c.whole);
  // Set last, so that the range and the rounding are in place when the value arrives. With -5 to
  // 5, a value of -9 ends as -5.
  slider.SetValue(c.set);
  EXPECT_FLOAT_EQ(slider.value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(SliderCase{"Inside", 0, 1, false, 0.25f, 0.25f},
                                           SliderCase{"AboveMax", 0, 1, false, 3, 1},
                                           SliderCase{"BelowMin", -5, 5, false, -9, -5},
                                           SliderCase{"WholeRoundsDown", 0, 10, true, 3.4f, 3},
                                           SliderCase{"WholeRoundsUp", 0, 10, true, 3.6f, 4},
                                           SliderCase{"WholeClampsFirst", 0, 10, true, 12.7f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, SliderFollowsPressAndDragAndReportsChangesOnce) {
  RectTransform& rect = AddElement("Music", nullptr, {400, 40});  // spans x 340..740
  Image& track = rect.gameObject().AddComponent<Image>();
  Slider& slider = rect.gameObject().AddComponent<Slider>();
  RectTransform& fillArea = AddElement("FillArea", &rect.transform());
  fillArea.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  RectTransform& fill = AddElement("Fill", &fillArea.transform());
  fill.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  slider.SetFillRect(&fill);
  slider.SetRange(0, 10);
  slider.SetWholeNumbers(true);
  track.SetRaycastTarget(true);
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  Down({440, 960});                    // a quarter along
  EXPECT_FLOAT_EQ(slider.value(), 3);  // 2.5 rounds to 3 (away from zero)
  Hold({441, 960});                    // same whole number: no report
  Hold({640, 960});
  Hold({900, 960});  // past the end
  Up({900, 960});
  EXPECT_THAT(changes, ::testing::ElementsAre(3, 8, 10));
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 1.0f);
  slider.SetValueWithoutNotify(5);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);
  EXPECT_EQ(changes.size(), 3u);
}

// A 400 x 400 viewport in the middle of the screen with a 1000-tall list of buttons.
class ScrollTest : public PointerTest {
 protected:
  ScrollTest() {
    RectTransform& root = AddElement("Scroll", nullptr, {400, 400});
    root.gameObject().AddComponent<Image>();
    scroll = &root.gameObject().AddComponent<ScrollView>();
    RectTransform& viewport = AddElement("Viewport", &root.transform());
    viewport.SetLayout({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    content = &AddElement("Content", &viewport.transform());
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->SetViewport(&viewport);
    scroll->SetContent(content);
    scroll->inertia = false;
    MakeButton("First", {0, -50}, &content->transform());
    first = scene().Find("First")->GetComponent<RectTransform>();
    first->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -50}, {200, 100});  // top row, pixel y 1110
    MakeButton("Last", {0, 0}, &content->transform());
    scene().Find("Last")->GetComponent<RectTransform>()->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -950},
                                                                   {200, 100});
  }
  ScrollView* scroll;
  RectTransform* content;
  RectTransform* first;
};

TEST_F(ScrollTest, DraggingMovesTheContentAndCancelsTheButtonPress) {
  const glm::vec2 onFirst(540, 1110);
  Down(onFirst);
  Hold(onFirst + glm::vec2(0, 40));
  Hold(onFirst + glm::vec2(0, 200));
  Up(onFirst + glm::vec2(0, 200));
  // The content follows the pointer one to one, 200 pixels in all, so the first 40 pixels count as
  // well. The press began on "First", yet the drag takes it over and no click is logged.
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollTest, ReleasedFlickGlidesOnAndSlowsDown) {
  scroll->inertia = true;
  Down({540, 900});
  // Two moves of 20 pixels at 60 frames a second, so the pointer travels at 1200 pixels per second
  // before the release.
  Hold({540, 920});
  Hold({540, 940});
  Up({540, 940});
  const float released = content->anchoredPosition().y;
  Frames(1);
  const float firstStep = content->anchoredPosition().y - released;
  Frames(10);
  const glm::vec2 later = scroll->velocity();
  EXPECT_GT(firstStep, 0);
  EXPECT_GT(later.y, 0);
  // Velocity times the frame time gives a distance per frame, which can then be compared with the
  // first step after the release.
  EXPECT_LT(later.y * (1.0f / 60.0f), firstStep);
  Frames(600);
  // The comparison with zero is exact, so the glide has to come to a full stop and not just get
  // ever slower.
  EXPECT_EQ(scroll->velocity(), glm::vec2(0));
}

TEST_F(ScrollTest, PastAnEdgeTheContentStretchesLessThanTheFingerAndSpringsBack) {
  struct Case {
    const char* name;
    float from, to;  // pointer y
    float rest;      // where the content settles
  };
  for (const Case& c : {Case{"pulled down past the top", 1000, 700, 0}, Case{"pushed far up", 800, 1800, 600}}) {
    SCOPED_TRACE(c.name);
    Down({540, c.from});
    Hold({540, (c.from + c.to) / 2});
    Hold({540, c.to});
    const float over = std::abs(content->anchoredPosition().y - c.rest);
    EXPECT_GT(over, 1) << "the content follows past the edge";
    EXPECT_LT(over, 200) << "far less than the finger went past the edge (300 and 400)";
    Up({540, c.to});
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, c.rest, 1e-3f);
  }
  scroll->elastic = false;
  content->SetAnchoredPosition({0, 0});
  Down({540, 1000});
  Hold({540, 700});
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f) << "without elasticity the edge is hard";
  Up({540, 700});
}

TEST_F(ScrollTest, ClippedButtonsCannotBePressedAndDisabledScrollingHoldsStill) {
  Tap({540, 1110 - 950});  // "Last" lies below the viewport
  EXPECT_TRUE(clicks.empty());
  scroll->SetEnabled(false);
  // The drag starts at y 1000, below "First", which covers 1060 to 1160, so it cannot add a click
  // to the list.
  Down({540, 1000});
  Hold({540, 1200});
  Up({540, 1200});
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
  Tap({540, 1110});
  // Disabling the scroll view stops the dragging, but buttons inside it still react.
  EXPECT_THAT(clicks, ::testing::ElementsAre("First"));
}

}  // namespace
}  // namespace engine::testing
