#pragma once

#include <cstddef>

namespace engine::detail {

// A small dense number per C++ type, handed out on first use, for per-type slots (systems,
// services) that are found without a search.
std::size_t NextTypeSlot();

template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}

}  // namespace engine::detail
