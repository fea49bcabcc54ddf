#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// One row of an enum's name table: a value and the name it goes by in files, logs and objects.
// Each enum's names are written once, in one table, and both ways read it.
template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

// The name of `value`; `otherwise` for a value the table does not have.
template <class Enum, std::size_t N>
constexpr std::string_view NameOf(const EnumName<Enum> (&names)[N], Enum value, std::string_view otherwise = "") {
  for (const EnumName<Enum>& row : names) {
    if (row.value == value) return row.name;
  }
  return otherwise;
}

// The value named `name`; none for a name the table does not have.
template <class Enum, std::size_t N>
constexpr std::optional<Enum> ValueNamed(const EnumName<Enum> (&names)[N], std::string_view name) {
  for (const EnumName<Enum>& row : names) {
    if (row.name == name) return row.value;
  }
  return std::nullopt;
}

}  // namespace engine
