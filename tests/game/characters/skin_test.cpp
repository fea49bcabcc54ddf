#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/base_controller.h"
#include "game/characters/character_skin.h"
#include "game/characters/skin_outfit.h"
#include "tests/engine/core/engine_fixture.h"

namespace {

// A rig with three looks, each painting the one body part and showing its own hat.
class SkinTest : public engine::testing::EngineTest {
 protected:
  SkinTest() : character(scene().CreateObject("Character")) {
    body = &scene().CreateObject("Body", &character.transform()).AddComponent<engine::MeshRenderer>();
    skin = &character.AddComponent<CharacterSkin>();
    skin->SkinnedMeshRenderer.push_back(body);
    skin->skinDefault = &Look("Default", engine::Color(0, 0, 1, 1));
    skin->skinPlayer = &Look("Player", engine::Color(1, 0.5f, 0, 1));
    skin->skinFireman = &Look("Fireman", engine::Color(1, 0, 0, 1));
    controller = &character.AddComponent<BaseController>();
    controller->characterSkin = skin;
  }
  // Builds one look: an object with an outfit that paints the shared body and lists a hat as its
  // piece. The id also names the hat object, which is how HatShown finds it again.
  engine::GameObject& Look(const char* id, engine::Color color) {
    engine::GameObject& look = scene().CreateObject(id, &character.transform());
    auto& outfit = look.AddComponent<SkinOutfit>();
    outfit.paints.push_back({body, color});
    engine::GameObject& hat = scene().CreateObject(std::string(id) + "Hat", &character.transform());
    hat.SetActive(false);
    outfit.pieces.push_back(&hat);
    // Hidden only after the outfit is filled in, so no look is active until a test selects one.
    look.SetActive(false);
    return look;
  }
  // The hat objects exist throughout, so this relies on Find passing over inactive objects: null
  // means that the hat is hidden.
  bool HatShown(const char* id) { return scene().Find(std::string(id) + "Hat") != nullptr; }

  engine::GameObject& character;
  engine::MeshRenderer* body = nullptr;
  CharacterSkin* skin = nullptr;
  BaseController* controller = nullptr;
};

TEST_F(SkinTest, SelectingALookShowsOnlyIt) {
  skin->SelectSkin("Fireman");
  EXPECT_EQ(skin->activeSkin, skin->skinFireman);
  EXPECT_EQ(body->color(), engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(HatShown("Fireman"));
  skin->SelectSkin("Player");
  EXPECT_FALSE(skin->skinFireman->activeSelf());
  EXPECT_FALSE(HatShown("Fireman")) << "the old look takes its hat with it";
  EXPECT_TRUE(HatShown("Player"));
  EXPECT_EQ(controller->GetSkinID(), "Player");

  skin->SelectSkin("");
  EXPECT_EQ(skin->selectedId, "Default");
  EXPECT_TRUE(skin->skinDefault->activeSelf());
}

TEST_F(SkinTest, ALookThisRigLacksFallsBackToTheDefaultWithALogLine) {
  engine::Log::ClearHistory();
  skin->SelectSkin("Samurai");
  EXPECT_EQ(skin->selectedId, "Samurai") << "the choice is kept";
  EXPECT_TRUE(skin->skinDefault->activeSelf()) << "the character never goes invisible";
  EXPECT_FALSE(skin->skinPlayer->activeSelf());
  EXPECT_TRUE(
      engine::Log::Contains("CharacterSkin : SelectSkin : no look \"Samurai\" in this rig, showing the default"));
}

TEST_F(SkinTest, HitPulseFadesBackAndDeathGreysOut) {
  controller->HitHighlight();
  // Eight frames are 0.16 seconds, still inside the quarter-second pulse. The ten that follow
  // bring it to 0.36, past the end, where both values must be exactly zero.
  Frames(8, 0.02f);
  EXPECT_LT(body->GetFloat(engine::ShaderProperty::HsvS), 0);
  EXPECT_GT(body->GetFloat(engine::ShaderProperty::HsvV), 0);
  Frames(10, 0.02f);
  EXPECT_EQ(body->GetFloat(engine::ShaderProperty::HsvS), 0) << "over after a quarter second";
  EXPECT_EQ(body->GetFloat(engine::ShaderProperty::HsvV), 0);

  controller->HitHighlight();
  Frames(3, 0.02f);
  // Death comes 0.06 seconds into a new pulse. The 0.4 seconds after it outlast that pulse, so a
  // fade left running would have pulled the values back to zero.
  controller->DeathSaturation();
  Frames(20, 0.02f);
  EXPECT_EQ(body->GetFloat(engine::ShaderProperty::HsvS), -1) << "the pulse stopped, the grey stays";
  EXPECT_EQ(body->GetFloat(engine::ShaderProperty::HsvV), -0.5f);
  controller->ResetMaterial();
  EXPECT_EQ(body->GetFloat(engine::ShaderProperty::HsvS), 0);
}

}  // namespace
