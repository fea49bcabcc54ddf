#include "content/house/piece_box.h"

namespace content {

const Palette& PaletteOf(const std::string& resource) {
  using engine::ColorFromHex;
  static const Palette stone{{ColorFromHex(0xE07A5F), ColorFromHex(0xD9694F), ColorFromHex(0xEE9A7A)},
                             {ColorFromHex(0x8E4A3B), ColorFromHex(0xA5543F)},
                             ColorFromHex(0xC9B79C)};
  static const Palette wood{{ColorFromHex(0xF2B35E), ColorFromHex(0xE6A04A), ColorFromHex(0xF7C67A)},
                            {ColorFromHex(0x4F6D7A), ColorFromHex(0x5B7C8A)},
                            ColorFromHex(0xB5834A)};
  static const Palette metal{{ColorFromHex(0x8FB8DE), ColorFromHex(0x7AA6D1), ColorFromHex(0xA9CBEA)},
                             {ColorFromHex(0x5C6B7A), ColorFromHex(0x6D7D8C)},
                             ColorFromHex(0x9AA5AF)};
  if (resource == "Wood") return wood;
  if (resource == "Metal") return metal;
  return stone;
}

}  // namespace content
