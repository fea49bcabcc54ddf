#include "engine/input/key_code.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",    "I",    "J",     "K",     "L",      "M",      "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",    "X",    "Y",     "Z",     "0",      "1",      "2",  "3",
    "4",  "5",  "6",  "7",  "8",  "9",  "Up", "Down", "Left", "Right", "Space", "Escape", "Return", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",  "F11",  "F12",   "Shift", "Ctrl",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // std::tolower is undefined for negative values, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

// No range check: key must be a real enumerator.
std::string_view KeyCodeName(KeyCode key) { return kNames[static_cast<std::size_t>(key)]; }

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoringCase(kNames[i], name)) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace engine
