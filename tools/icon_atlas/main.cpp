// Draws the game's icon atlas and writes icons.png and icons.json into the given folder
// (the committed copies live in assets/icons). Usage: blastyard_icon_atlas <folder>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/image_file.h"
#include "icons.h"

namespace {
constexpr int kCell = 128;
constexpr int kPadding = 6;
constexpr int kColumns = 6;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::vector<icons::IconDrawing> drawings = icons::GameIcons(kCell);
  const int rows = (static_cast<int>(drawings.size()) + kColumns - 1) / kColumns;
  const int width = kColumns * kCell, height = rows * kCell;
  std::vector<std::uint8_t> atlas(static_cast<std::size_t>(width * height * 4), 0);
  nlohmann::json sprites = nlohmann::json::object();

  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const int x0 = static_cast<int>(i % kColumns) * kCell, y0 = static_cast<int>(i / kColumns) * kCell;
    icons::Cell cell(kCell, kPadding);
    drawings[i].draw(cell);
    const std::vector<std::uint8_t> pixels = cell.ToRgba8();
    for (int y = 0; y < kCell; ++y) {
      std::copy_n(pixels.begin() + y * kCell * 4, kCell * 4, atlas.begin() + ((y0 + y) * width + x0) * 4);
    }
    nlohmann::json region = {{"x", x0}, {"y", y0}, {"w", kCell}, {"h", kCell}};
    const glm::vec4 b = drawings[i].border;
    if (b != glm::vec4(0)) region["border"] = {b.x, b.y, b.z, b.w};
    sprites[drawings[i].name] = region;
  }

  std::filesystem::create_directories(folder);
  if (!engine::WritePng(folder / "icons.png", {width, height}, atlas)) return 1;
  std::ofstream json(folder / "icons.json");
  json << nlohmann::json{{"sprites", sprites}}.dump(2) << "\n";
  return json ? 0 : 1;
}
