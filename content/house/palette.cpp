#include "content/common/swatches.h"
#include "content/house/piece_box.h"

namespace content {

// Each material keeps its walls in one hue, varied a little from piece to piece, under a roof of
// a contrasting swatch: red over timber, slate over brick, slate grey over metal sheets.
const Palette& PaletteOf(ItemSystem::CollectableType resource) {
  static const Palette stone{{swatch::kBrick, swatch::kBrickDark, swatch::kBrickLight},
                             {swatch::kRoofSlate, swatch::kRoofSlateLight},
                             swatch::kMortar};
  static const Palette wood{{swatch::kPlank, swatch::kPlankDark, swatch::kPlankLight},
                            {swatch::kRoofRed, swatch::kRoofRedDark},
                            swatch::kTimber};
  static const Palette metal{
      {swatch::kPanel, swatch::kPanelDark, swatch::kPanelLight}, {swatch::kSlate, swatch::kSlateLight}, swatch::kSteel};
  switch (resource) {
    case ItemSystem::CollectableType::Wood: return wood;
    case ItemSystem::CollectableType::Metal: return metal;
    default: return stone;
  }
}

}  // namespace content
