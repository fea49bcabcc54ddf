#pragma once

#include <filesystem>
#include <memory>

#include "engine/ui/font.h"
#include "engine/ui/icon_atlas.h"

namespace blastyard {

// The font every text label uses and the icon sprites. Destroy them after the engine (elements
// point at their textures) and before the window (the textures live in its OpenGL context).
struct UiAssets {
  std::unique_ptr<engine::Font> font;
  std::unique_ptr<engine::IconAtlas> icons;

  UiAssets() = default;
  UiAssets(UiAssets&&) = default;
  UiAssets& operator=(UiAssets&&) = default;
  ~UiAssets();
};

// Loads fonts/DejaVuSans-Bold.ttf (made the default font) and icons/icons.{png,json}. A missing
// file is logged; texts then draw nothing and icons draw as plain colour.
UiAssets LoadUiAssets(const std::filesystem::path& assetsFolder);

}  // namespace blastyard
