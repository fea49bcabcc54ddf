#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/font.h"
#include "engine/ui/font_file_check.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

std::string ShippedFont() {
  const char* assets = std::getenv("BLASTYARD_ASSETS");
  std::ifstream in(fs::path(assets ? assets : "assets") / "fonts" / "DejaVuSans-Bold.ttf", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Puts a 32-bit big-endian number where a font keeps one.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// Where the font's table of this tag starts.
std::size_t TableOffset(const std::string& font, std::string_view tag) {
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(font[at]) << 8 | static_cast<unsigned char>(font[at + 1]);
  };
  for (std::size_t i = 0; i < static_cast<std::size_t>(u16(4)); ++i) {
    const std::size_t record = 12 + 16 * i;
    if (font.compare(record, 4, tag) == 0) return static_cast<std::size_t>(u16(record + 8)) << 16 | u16(record + 10);
  }
  throw std::logic_error("no table " + std::string(tag));
}

TEST(FontFile, TheShippedFontPassesItsCheck) {
  const std::string font = ShippedFont();
  ASSERT_GT(font.size(), 100000u);
  EXPECT_EQ(TrueTypeProblem({reinterpret_cast<const unsigned char*>(font.data()), font.size()}), "");
}

// A damaged font file made the game crash inside the TrueType reader at start; now each is
// refused with the file named, and the font stays empty (the game then stops, naming it).
TEST(FontFile, ADamagedFontIsRefusedWithItsNameAndNeverRead) {
  const std::string font = ShippedFont();
  std::string badOffset = font;
  PutU32(badOffset, 12 + 8, 0x7FFFFFF0);  // the first table starts far past the end
  std::string upsideDown = font;
  upsideDown[TableOffset(font, "hhea") + 4] = static_cast<char>(0x80);  // the ascent far below the descent
  std::string garbage(4096, '\0');
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919 + 13) % 251);
  std::string garbageAfterHeader = garbage;
  PutU32(garbageAfterHeader, 0, 0x00010000);
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"empty", "", "too short for a font"},
      {"eleven_bytes", font.substr(0, 11), "too short for a font"},
      {"directory_cut", font.substr(0, 300), "its table directory is cut short"},
      {"directory_only", font.substr(0, 12 + 19 * 16), "lies past the end of the file"},
      {"half", font.substr(0, font.size() / 2), "lies past the end of the file"},
      {"end_cut_off", font.substr(0, font.size() - 2), "table 'prep' lies past the end of the file"},
      {"garbage", garbage, "not a TrueType font"},
      {"garbage_after_header", garbageAfterHeader, "its table directory is cut short"},
      {"table_offset_past_end", badOffset, "lies past the end of the file"},
      {"ascent_below_descent", upsideDown, "is not above its descent"},
  };
  const fs::path folder = fs::path(::testing::TempDir()) / "damaged_fonts";
  fs::create_directories(folder);
  Log::SetEcho(false);
  for (const Case& c : cases) {
    const fs::path file = folder / (std::string(c.name) + ".ttf");
    std::ofstream(file, std::ios::binary) << c.bytes;
    Log::ClearHistory();
    const auto loaded = Font::Load(file);
    EXPECT_TRUE(loaded->empty()) << c.name;
    EXPECT_EQ(loaded->MeasureWidth("Mission 1", 40), 0) << c.name;
    EXPECT_TRUE(Log::Contains("Font : Load : " + file.string() + " is damaged")) << c.name;
    EXPECT_TRUE(Log::Contains(c.problem)) << c.name << ": " << Log::History().back().text;
  }
  Log::ClearHistory();
  EXPECT_TRUE(Font::Load(folder)->empty());
  EXPECT_TRUE(Log::Contains("cannot read " + folder.string() + " (a folder, not a file)"));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine::testing
