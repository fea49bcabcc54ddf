#pragma once

#include <string_view>

namespace BaseActionSystem {

// The names a character's actions are registered and asked for under.
struct HandlerTypes {
  static constexpr std::string_view Null = "Null";
  static constexpr std::string_view Idle = "Idle";
  static constexpr std::string_view Move = "Move";
  static constexpr std::string_view Interact = "Interact";
  static constexpr std::string_view Plant = "Plant";
  static constexpr std::string_view Clean = "Clean";
  static constexpr std::string_view Switch = "Switch";
};

}  // namespace BaseActionSystem
