// Feeds arbitrary bytes to the font loader as a font file, and measures a line with what it
// accepts. A damaged file must be refused before the TrueType reader walks it (the sanitizers
// catch a read past the bytes); a file that passes is baked and read like the game's font.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/platform/files.h"
#include "engine/ui/font.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  static const FuzzFolder folder("font");
  const std::filesystem::path file = folder.path() / "font.ttf";
  if (!engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
  // A small bake keeps each run short; the reader walks the same tables at any size.
  const auto font = engine::Font::Load(file, 12);
  if (!font->empty()) font->MeasureWidth("Mission 1: AV To \xC3\x80\xC3\xA9", 20);
  return 0;
}
