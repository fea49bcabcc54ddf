// The interface at three window shapes: every element of the HUD and the screens lies inside the
// window, and the HUD's elements do not overlap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scene/scene_blueprints.h"
#include "content/stations/station_parts.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/characters/camera_third_person.h"
#include "game/tutorial/ui_quest.h"
#include "game/tutorial/ui_quest_panel.h"
#include "game/ui/camera_width_fit.h"
#include "game/ui/ui_settings_screen.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/ui/ui_win_screen.h"
#include "game/world/interaction_object.h"
#include "game/world/interaction_trigger.h"
#include "tests/game/ui/ui_scene.h"

namespace ui_testing {
namespace {

// Finds interface elements by their path of object names, turns each into a rectangle in window
// pixels, and checks those rectangles against the window and each other. Every test runs once per
// window size: Start() builds the scene, the needed screens are opened, LayOut() applies the size,
// and only then does BoxOf() read positions. Renaming or moving an element in the interface's tree
// breaks the paths used here.
struct Box {
  std::string name;
  glm::vec2 min, max;
};

class LayoutTest : public UiScene, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // The element's rectangle in window pixels (a screen canvas's world space is pixels).
  Box BoxOf(const std::string& path) {
    const auto corners = engine::RequireRectTransform(BoxTransform(path).gameObject()).GetWorldCorners();
    return {path, glm::vec2(corners[0]), glm::vec2(corners[2])};
  }
  engine::Transform& BoxTransform(const std::string& path) {
    engine::Transform* at = &ui->transform();
    std::size_t start = 0;
    while (start < path.size()) {
      const std::size_t end = path.find('/', start);
      const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      engine::Transform* next = nullptr;
      for (int i = 0; i < at->childCount() && !next; ++i) {
        if (at->GetChild(i)->gameObject().name() == name) next = at->GetChild(i);
      }
      EXPECT_NE(next, nullptr) << "no " << name << " in " << path;
      if (!next) return *at;
      at = next;
      start = end == std::string::npos ? path.size() : end + 1;
    }
    return *at;
  }
  void ExpectInside(const Box& box) {
    const glm::vec2 window(GetParam());
    EXPECT_GE(box.min.x, -0.5f) << box.name;
    EXPECT_GE(box.min.y, -0.5f) << box.name;
    EXPECT_LE(box.max.x, window.x + 0.5f) << box.name;
    EXPECT_LE(box.max.y, window.y + 0.5f) << box.name;
    EXPECT_GT(box.max.x - box.min.x, 1) << box.name;
  }
  // A point of the player standing at the origin, in window pixels (from the bottom left), seen
  // by the game's camera on its close framing of the upgrades sheet.
  glm::vec2 PlayerOnScreenWhileUpgrading(glm::vec3 point) {
    engine::GameObject& root = scene().CreateObject("Framing");
    CameraThirdPerson& follow = content::BuildCameraAndSun(root.transform());
    auto& camera = *follow.gameObject().GetComponent<engine::Camera>();
    const glm::vec2 window(GetParam());
    camera.SetFieldOfView(follow.gameObject().GetComponent<CameraWidthFit>()->FieldOfViewFor(window.x / window.y));
    camera.transform().SetPosition(follow.focusOffset);
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    scene().Destroy(root);
    return {screen.x, screen.y};
  }
  static bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
  void ExpectApart(const std::vector<Box>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      ExpectInside(boxes[i]);
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " overlaps " << boxes[j].name;
      }
    }
  }
};

const std::string kHud = "ScreenCanvas/GameScreen/";
constexpr glm::vec3 kHeadTop{0, 2.45f, 0};  // the top of the hard hat
constexpr float kHalfWidth = 30;            // window pixels beside the player's middle, arms and all

TEST_P(LayoutTest, TheHudFitsTheWindowWithoutOverlaps) {
  Start();
  LayOut(GetParam());
  const Box progress = BoxOf(kHud + "LevelProgress");
  const Box house = BoxOf(kHud + "LevelProgress/House");  // sits on the bar's left end
  const Box progressWithHouse{"LevelProgress with its house", glm::min(progress.min, house.min),
                              glm::max(progress.max, house.max)};
  ExpectApart({BoxOf(kHud + "MoneyBar"), BoxOf(kHud + "LevelBar"), progressWithHouse, BoxOf(kHud + "SettingsButton"),
               BoxOf(kHud + "CheatCorner")});
  ExpectInside(BoxOf(kHud + "MoneyBar/Icon"));
}

TEST_P(LayoutTest, EveryScreenFitsTheWindow) {
  Start();
  // All three screens are opened before the layout, so a single pass places everything the loop
  // measures.
  ui->UpgradesScreen->Open();
  FindInUi<UISettingsScreen>()->Open();
  ui->ShowWinScreen();
  LayOut(GetParam());
  for (const char* path : {"ScreenCanvas/UpgradesScreen/Sheet", "ScreenCanvas/UpgradesScreen/Sheet/Header",
                           "ScreenCanvas/UpgradesScreen/Sheet/CloseButton", "ScreenCanvas/SettingsScreen/MainPanel",
                           "ScreenCanvas/SettingsScreen/MainPanel/Title",
                           "ScreenCanvas/SettingsScreen/MainPanel/CloseButton", "ScreenCanvas/WinScreen/MainPanel",
                           "ScreenCanvas/WinScreen/MainPanel/Title", "ScreenCanvas/WinScreen/MainPanel/Button"}) {
    ExpectInside(BoxOf(path));
  }
  // The upgrades sheet hangs under the HUD's top row and progress bar.
  EXPECT_FALSE(Overlap(BoxOf("ScreenCanvas/UpgradesScreen/Sheet/Header"), BoxOf(kHud + "LevelProgress")));
  EXPECT_FALSE(Overlap(BoxOf("ScreenCanvas/UpgradesScreen/Sheet/CloseButton"), BoxOf(kHud + "SettingsButton")));
}

TEST_P(LayoutTest, TheUpgradesSheetShowsEveryRowAndLeavesThePadInView) {
  Start();
  ui->UpgradesScreen->Open();
  LayOut(GetParam());
  LayOut(GetParam());  // the sheet is sized to the rows laid out in the frame before
  const std::string sheet = "ScreenCanvas/UpgradesScreen/Sheet";
  const Box viewport = BoxOf(sheet + "/Viewport");
  engine::Transform& content = BoxTransform(sheet + "/Viewport/Content");
  ASSERT_EQ(content.childCount(), 5);
  for (int i = 0; i < content.childCount(); ++i) {
    const auto corners = engine::RequireRectTransform(content.GetChild(i)->gameObject()).GetWorldCorners();
    const Box row{"row " + std::to_string(i), glm::vec2(corners[0]), glm::vec2(corners[2])};
    EXPECT_GE(row.min.y, viewport.min.y - 0.5f) << row.name << " is cut off at the bottom";
    EXPECT_LE(row.max.y, viewport.max.y + 0.5f) << row.name;
    EXPECT_GE(row.min.x, viewport.min.x - 0.5f) << row.name;
    EXPECT_LE(row.max.x, viewport.max.x + 0.5f) << row.name;
  }
  // The player on the pad, as the camera frames it while the sheet is open, stays in sight:
  // below the sheet in portrait, left of it in landscape.
  const glm::vec2 window(GetParam());
  const Box panel = BoxOf(sheet);
  const glm::vec2 head = PlayerOnScreenWhileUpgrading(kHeadTop);
  const glm::vec2 feet = PlayerOnScreenWhileUpgrading(glm::vec3(0));
  EXPECT_GT(feet.y, 0) << "the player's feet leave the bottom of the window";
  if (window.x < window.y) {
    EXPECT_LT(head.y, panel.min.y) << "the sheet reaches down over the player's head";
  } else {
    EXPECT_LT(head.x + kHalfWidth, panel.min.x) << "the sheet reaches over the player";
  }
}

// Every word on screen stays readable on a phone: at least 12 window pixels to the em, after best
// fit has shrunk it into its box.
TEST_P(LayoutTest, NoTextOnTheHudOrTheScreensIsSmallerThanTwelvePixels) {
  Start();
  ui->UpgradesScreen->Open();
  FindInUi<UISettingsScreen>()->Open();
  ui->ShowWinScreen();
  LayOut(GetParam());
  LayOut(GetParam());
  std::vector<engine::Text*> texts;
  BoxTransform("ScreenCanvas").gameObject().GetComponentsInChildren(texts, false);
  ASSERT_FALSE(texts.empty());
  for (const engine::Text* text : texts) {
    if (text->text().empty() || !text->enabled()) continue;
    const float pixels = text->shownFontSize() * text->transform().lossyScale().y;
    EXPECT_GE(pixels, 12.0f) << text->gameObject().name() << " \"" << text->text() << "\" under "
                             << text->transform().parent()->gameObject().name();
  }
}

// The stations' names on their pads, seen by the game's camera over the player at the start of
// the first mission: even the far pads' names keep 12 window pixels to the em.
TEST_P(LayoutTest, PadNamesAreNoSmallerThanTwelvePixels) {
  LayOut(GetParam());
  engine::GameObject& root = scene().CreateObject("Framing");
  CameraThirdPerson& follow = content::BuildCameraAndSun(root.transform());
  auto& camera = *follow.gameObject().GetComponent<engine::Camera>();
  const glm::vec2 window(GetParam());
  camera.SetFieldOfView(follow.gameObject().GetComponent<CameraWidthFit>()->FieldOfViewFor(window.x / window.y));
  const glm::vec3 player{0, 0, 1.5f};
  camera.transform().SetPosition(player + follow.offset);
  struct Pad {
    const char* name;
    glm::vec3 at;
  };
  for (const Pad& pad :
       {Pad{"Explosives", {-5.5f, 0, 3.0f}}, Pad{"Detonator", {5.8f, 0, 3.5f}}, Pad{"Cleaner", {-4.5f, 0, -1.5f}},
        Pad{"Upgrades", {-1.8f, 0, -3.0f}}, Pad{"Next\nMission", {1.8f, 0, -3.0f}}}) {
    engine::GameObject& station = scene().CreateObject(pad.name, &root.transform());
    station.transform().SetPosition(pad.at);
    InteractionTrigger& trigger =
        content::stations::AddPad(station.AddComponent<InteractionObject>(), {2, 2}, {1, 0, 0, 1});
    trigger.SetDescriptionText(pad.name);
    const engine::Text& text = *trigger.descriptionText;
    const float em = text.shownFontSize() * text.transform().lossyScale().y;
    const glm::vec3 middle = text.transform().position();
    const glm::vec3 up = text.transform().up() * (em / 2);
    const float pixels = std::abs(camera.WorldToScreenPoint(middle + up).y - camera.WorldToScreenPoint(middle - up).y);
    EXPECT_GE(pixels, 12.0f) << pad.name;
  }
}

TEST_P(LayoutTest, TheQuestRewardIsDrawnAboveTheUpgradesSheet) {
  Start();
  // Later children of the screen canvas are drawn over earlier ones.
  auto layerOf = [](engine::Transform& element) {
    engine::Transform* at = &element;
    while (at->parent() && at->parent()->gameObject().name() != "ScreenCanvas") at = at->parent();
    return at->GetSiblingIndex();
  };
  engine::Transform& reward = ui->QuestPanel->RewardPanelRect()->transform();
  EXPECT_GT(layerOf(reward), layerOf(ui->UpgradesScreen->transform()));
  EXPECT_LT(layerOf(ui->QuestPanel->UIQuest()->transform()), layerOf(ui->UpgradesScreen->transform()))
      << "the quest bar stays under the sheet, which would otherwise lose its first rows";
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(960, 540),
                                           glm::ivec2(720, 1600), glm::ivec2(1280, 720)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace ui_testing
