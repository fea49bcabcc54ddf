#pragma once

#include <string>
#include <string_view>

namespace PoolSystem {

// The full name of a type with its namespaces joined by dots, as in "ItemSystem.CollectableItem".
template <class T>
std::string FullTypeName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = ns::Type; ...]" or "[T = ns::Type]"
  constexpr std::size_t start = signature.find("T = ") + 4;
  constexpr std::size_t end = signature.find_first_of(";]", start);
  const std::string_view cppName = signature.substr(start, end - start);
  std::string name;
  for (std::size_t i = 0; i < cppName.size(); ++i) {
    if (cppName.compare(i, 2, "::") == 0) {
      name += '.';
      ++i;
    } else {
      name += cppName[i];
    }
  }
  return name;
}

}  // namespace PoolSystem
