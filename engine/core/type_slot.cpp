/*
 * Hands out consecutive numbers from 0; the atomic counter keeps them unique across threads.
 */
#include "engine/core/type_slot.h"

#include <atomic>

namespace engine::detail {

std::size_t NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace engine::detail
