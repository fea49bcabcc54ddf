// What a player sees of a station's pad on the plot: the tinted slab and its frame lie above the
// plot's top, the label and icon above those, and the label stays legible on a light pad.
#include <gtest/gtest.h>

#include <string>

#include "content/level/decorations.h"
#include "content/level/level_file.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "tests/game/stations/station_scene.h"

namespace stations_testing {
namespace {

class StationPad : public StationScene {
 protected:
  StationPad() {
    content::LevelFile level;
    level.plotCentre = {0, 0};
    level.plotSize = {20, 20};
    level.groundSize = {40, 40};
    level.groundColor = "#8fd16a";
    level.plotColor = "#f2e3c2";
    content::BuildGround(scene().CreateObject("Ground").transform(), level);
  }

  // The highest and lowest world heights of a named child's box.
  static float Top(const engine::Transform& box) { return box.position().y + box.lossyScale().y / 2; }
  static float Bottom(const engine::Transform& box) { return box.position().y - box.lossyScale().y / 2; }
  const engine::Transform& Find(const std::string& name) {
    const engine::GameObject* object = scene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object->transform();
  }
};

TEST_F(StationPad, ThePadAndItsFrameLieOnThePlotWithTheLabelOnTop) {
  auto& station = Place<ExplosivesObject>("ExplosivesObject", {4, 0, 4});
  Frames(1);
  const float plotTop = Top(Find("Plot"));
  const engine::Transform& marking = *station.trigger->visual->transform().GetChild(0);
  EXPECT_EQ(marking.gameObject().name(), "Pad");
  EXPECT_GE(Bottom(marking), plotTop - 1e-4f) << "a slab under the plot never shows, nor does its fill";
  const engine::Transform& edge = *station.trigger->visual->transform().GetChild(1);
  EXPECT_GT(Top(edge), Top(marking));
  EXPECT_GT(station.trigger->descriptionText->transform().position().y, Top(edge));
}

TEST_F(StationPad, ALightPadGetsDarkLettersADarkPadWhiteOnes) {
  const auto& light = Place<DetonatorObject>("DetonatorObject", {-4, 0, 4});
  const auto& dark = Place<ExplosivesObject>("ExplosivesObject", {4, 0, 4});
  Frames(1);
  const auto luminance = [](glm::vec4 c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; };
  EXPECT_LT(luminance(light.trigger->descriptionText->color()), 0.5f) << "the detonator's yellow pad";
  EXPECT_GT(luminance(dark.trigger->descriptionText->color()), 0.9f) << "the explosives' red pad";
}

}  // namespace
}  // namespace stations_testing
