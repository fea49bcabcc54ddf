#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/characters/figure_looks.h"
#include "content/characters/figure_rig.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/setup/engine_setup.h"
#include "game/characters/character_skin.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

// The figure with its looks, as the player and the house owner are built.
class FigureLooks : public engine::testing::EngineTest {
 protected:
  FigureLooks() : character(scene().CreateObject("Figure")) {
    engine::SetUpEngine(engine);
    rig = content::BuildFigureRig(character);
    skin = &character.AddComponent<CharacterSkin>();
    content::BuildFigureLooks(character, rig, *skin);
  }

  // The colour of every body part and every shown outfit part, in a fixed order.
  std::string Appearance() const {
    std::string out;
    auto add = [&out](const engine::MeshRenderer& renderer) {
      const engine::Color c = renderer.color();
      out += renderer.gameObject().name() + ":" + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
             std::to_string(c.z) + ";";
    };
    for (const content::FigureRig::Part& part : rig.parts) add(*part.renderer);
    std::vector<engine::MeshRenderer*> shown;
    character.GetComponentsInChildren(shown, false);
    for (const engine::MeshRenderer* renderer : shown) {
      if (renderer->gameObject().transform().parent()->gameObject().name().ends_with("Outfit")) add(*renderer);
    }
    return out;
  }

  engine::GameObject& character;
  content::FigureRig rig;
  CharacterSkin* skin = nullptr;
};

constexpr const char* kDesignedLooks[] = {"Default",    "Player",      "NPCMale1",    "NPCMale2",    "NPCMale3",
                                          "NPCMale4",   "NPCMale5",    "NPCMale6",    "NPCMale7",    "NPCFemale1",
                                          "NPCFemale2", "NPCFemale3",  "PoliceMale1", "PoliceMale2", "MedicMale1",
                                          "Fireman",    "BanditMale1", "BanditMale2", "WorkerMale1", "WorkerMale2"};

TEST_F(FigureLooks, EverySkinObjectIsALookOfItsOwnThatSelectingShows) {
  std::set<std::string> appearances;
  for (const char* id : kDesignedLooks) {
    SCOPED_TRACE(id);
    engine::GameObject* look = skin->SkinObject(id);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->name(), id);
    engine::Log::ClearHistory();
    skin->SelectSkin(id);
    EXPECT_EQ(skin->activeSkin, look);
    EXPECT_FALSE(engine::Log::Contains("SelectSkin")) << "shown without falling back to the default";
    EXPECT_TRUE(appearances.insert(Appearance()).second) << "looks the same as an earlier look";
  }
}

TEST_F(FigureLooks, ALookTakesItsPiecesAwayWhenAnotherIsShown) {
  skin->SelectSkin("Fireman");
  const std::string fireman = Appearance();
  skin->SelectSkin("NPCFemale1");
  skin->SelectSkin("Fireman");
  EXPECT_EQ(Appearance(), fireman) << "no helmet or hair left over from the looks between";
}

}  // namespace
