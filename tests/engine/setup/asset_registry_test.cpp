#include <gtest/gtest.h>

#include "engine/assets/asset_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/icon_atlas.h"

namespace engine {
namespace {

// Members are initialised in the order they are declared, so engine has to stay above assets,
// whose initialiser uses it.
class AssetRegistryTest : public ::testing::Test {
 protected:
  AssetRegistryTest() { Log::SetEcho(false); }
  ~AssetRegistryTest() override { Log::ClearHistory(); }
  Engine engine;
  AssetRegistry& assets = AssetRegistry::Of(engine);
};

TEST_F(AssetRegistryTest, IconsComeFromTheAtlasOnceAndShareItsTexture) {
  const Sprite& money = assets.GetSprite("money");
  // Addresses are compared, not contents, so a second lookup that built an equal copy would fail
  // here.
  EXPECT_EQ(&assets.GetSprite("money"), &money);
  EXPECT_EQ(money.texture.get(), &assets.icons().texture());
  EXPECT_EQ(money.size(), glm::vec2(128, 128));
  // The world sprite of the same name is the same picture.
  EXPECT_EQ(assets.GetSharedSprite("money").get(), &money);
  EXPECT_TRUE(assets.HasSprite("rounded_rect"));
  EXPECT_FALSE(Log::Contains("AssetRegistry"));
}

TEST_F(AssetRegistryTest, MissingNamesAreLoggedOnceAndGetVisibleStandIns) {
  const Sprite& missing = assets.GetSprite("no_such_icon");
  // The repeat is what gives the count below its meaning: two lookups, one log line.
  assets.GetSprite("no_such_icon");
  EXPECT_EQ(Log::Count("no sprite named 'no_such_icon'"), 1u);
  ASSERT_NE(missing.texture, nullptr);
  EXPECT_EQ(missing.texture->pixels()[0], 255);  // magenta
  EXPECT_EQ(missing.texture->pixels()[1], 0);
  EXPECT_EQ(missing.texture->pixels()[2], 255);
  EXPECT_FALSE(assets.HasSprite("no_such_icon"));

  EXPECT_EQ(assets.GetTexture("no_such_texture")->pixels()[1], 0);
  EXPECT_TRUE(Log::Contains("no texture named 'no_such_texture'"));
  EXPECT_EQ(assets.GetMaterial("no_such_material")->color(), Color(1, 0, 1, 1));
  EXPECT_GT(assets.GetMesh("no_such_mesh")->indexCount(), 0);
  const auto& clip = assets.GetClip("no_such_sound");
  ASSERT_NE(clip, nullptr);
  for (std::int16_t sample : clip->samples()) EXPECT_EQ(sample, 0);
  EXPECT_TRUE(Log::Contains("no sound named 'no_such_sound'"));
  EXPECT_TRUE(assets.GetFont("NoSuchFont").empty());
}

TEST_F(AssetRegistryTest, GeneratedAssetsAreMadeOnceByTheirFirstMaker) {
  int made = 0;
  const auto makeBox = [&made] {
    ++made;
    return Meshes::Box({1, 2, 3});
  };
  // The first call runs the maker and stores its mesh under the name. The second ignores the maker
  // it is given and the third passes none, so made stays at 1.
  const auto& mesh = assets.GetMesh("crate", makeBox);
  EXPECT_EQ(assets.GetMesh("crate", makeBox), mesh);
  EXPECT_EQ(assets.GetMesh("crate"), mesh);
  EXPECT_EQ(made, 1);
  const auto& red = assets.GetMaterial("red", [] { return std::make_shared<Material>(Color(1, 0, 0, 1)); });
  EXPECT_EQ(assets.GetMaterial("red"), red);
  const float beep[] = {0.5f, -0.5f};
  // The maker captures beep by reference, which is fine because it runs during this call, while
  // the array is still in scope.
  const auto& clip = assets.GetClip("beep", [&] { return AudioClip::FromMonoSamples("beep", beep, 44100); });
  EXPECT_EQ(assets.GetClip("beep"), clip);
  EXPECT_FALSE(Log::Contains("AssetRegistry"));
}

TEST_F(AssetRegistryTest, DefaultFontBecomesTheEnginesLabelFont) {
  const Font& font = assets.defaultFont();
  EXPECT_FALSE(font.empty());
  // Asking the registry for its default font is also what sets it as the engine's, so text in this
  // engine can find it.
  EXPECT_EQ(Font::defaultFont(engine), &font);
  EXPECT_EQ(&assets.GetFont(AssetRegistry::kDefaultFontName), &font);
}

TEST(AssetRegistryPerEngine, EachEngineOwnsItsOwnAssets) {
  Engine first;
  Engine second;
  EXPECT_NE(&AssetRegistry::Of(first), &AssetRegistry::Of(second));
  // The engine constructed last is the current one.
  EXPECT_EQ(&AssetRegistry::Current(), &AssetRegistry::Of(second));
  EXPECT_NE(AssetRegistry::Of(first).GetSprite("money").texture, AssetRegistry::Of(second).GetSprite("money").texture);
}

}  // namespace
}  // namespace engine
