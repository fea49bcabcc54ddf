/*
 * Loads the shipped configuration, collects the icon names it holds and looks each one up in the
 * asset registry, expecting a sprite of 128 by 128.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/config/config_assets.h"

namespace {

// Every icon the configuration names is a sprite of the asset registry: none shows magenta.
TEST(ConfigIconNames, EveryIconOfTheShippedConfigurationIsASpriteOfTheRegistry) {
  engine::Log::SetEcho(false);
  const ConfigAssets config = LoadConfigAssets(AssetsFolder());
  engine::Engine engine;
  engine::AssetRegistry& assets = engine::AssetRegistry::Of(engine);
  assets.SetFolder(AssetsFolder());
  std::vector<std::string> names;
  SpritesDataSO::Members(config.SpritesData, [&](const char*, const std::string& name) { names.push_back(name); });
  // Stops here if the member list changes size, so the loop below cannot pass by checking too few
  // names.
  ASSERT_EQ(names.size(), 14u);
  for (const std::string& name : names) {
    EXPECT_TRUE(assets.HasSprite(name)) << name;
    EXPECT_EQ(assets.GetSprite(name).size(), glm::vec2(128, 128)) << name;
  }
  // Looked at after the lookups, so a complaint the registry logged during them fails the test
  // too.
  EXPECT_FALSE(engine::Log::Contains("AssetRegistry"));
  engine::Log::ClearHistory();
}

}  // namespace
