#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// The keys the engine reports. Letters and digits follow the keyboard layout (the key that
// types "W"), not the physical position. Shift and Ctrl stand for either side.
enum class KeyCode {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Space,
  Escape,
  Return,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Shift,
  Ctrl,
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Ctrl) + 1;

// "W", "7", "Up", "Space", "Escape", "Return", "F5", "Shift", "Ctrl".
std::string_view KeyCodeName(KeyCode key);
// The key of a name as KeyCodeName writes it, ignoring case ("w", "up", "f5").
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
