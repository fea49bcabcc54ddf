// Feeds arbitrary text to the level-file reader as a level file, and cuts the buildings of every
// file it accepts. A refusal names the file; an accepted file must cut into a bounded number of
// finite pieces (the fuzzer's memory and time limits catch a building that never ends).
#include <glm/glm.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/house/house_generator.h"
#include "content/house/piece_box.h"
#include "content/house/small_buildings.h"
#include "content/level/level_file.h"
#include "engine/platform/files.h"
#include "fuzz_support.h"
#include "game/items/item_system.h"

namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const std::vector<content::PieceBox>& pieces) {
  for (const content::PieceBox& piece : pieces) {
    if (!Finite(piece.position) || !Finite(piece.size)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  static const FuzzFolder folder("level-file");
  const std::filesystem::path file = folder.path() / "level_1.json";
  if (!engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();

  content::LevelFile level;
  try {
    level = content::LoadLevelFile(file);
  } catch (const content::LevelFileError& error) {
    if (std::string_view(error.what()).find(file.string()) != 0) std::abort();  // errors name the file
    return 0;
  }
  std::vector<content::PieceBox> pieces;
  for (const content::DestructibleFile& part : level.destructibles) {
    const std::optional<ItemSystem::CollectableType> resource = ItemSystem::ResourceNamed(part.resource);
    if (!resource) std::abort();  // the check lets only resources through
    const content::Palette& palette = content::PaletteOf(*resource);
    pieces.clear();
    if (part.look == "house") {
      content::CutHouse(part.house, palette, pieces);
    } else if (part.look != "pieces") {
      const content::SmallBuilding building =
          content::CutSmallBuilding(part.look, {part.size[0], part.size[1], part.size[2]}, palette);
      pieces = building.pieces;
      pieces.insert(pieces.end(), building.intact.begin(), building.intact.end());
    }
    if (!Finite(pieces)) std::abort();
  }
  return 0;
}
