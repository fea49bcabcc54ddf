/*
 * Loads the UI's font and icons, and withdraws the default font before the font it points at is
 * freed.
 */
#include "app/ui_assets.h"

namespace blastyard {

UiAssets::~UiAssets() {
  // A moved-from object holds no font, and a default set since by others is left alone.
  if (font && engine::Font::defaultFont() == font.get()) engine::Font::SetDefaultFont(nullptr);
}

UiAssets LoadUiAssets(const std::filesystem::path& assetsFolder) {
  UiAssets assets;
  assets.font = engine::Font::Load(assetsFolder / "fonts" / "DejaVuSans-Bold.ttf");
  engine::Font::SetDefaultFont(assets.font.get());
  assets.icons = engine::IconAtlas::Load(assetsFolder / "icons" / "icons.png", assetsFolder / "icons" / "icons.json");
  return assets;
}

}  // namespace blastyard
