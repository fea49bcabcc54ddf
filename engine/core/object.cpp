#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

bool detail::IsSlotLive(std::uint32_t slot, std::uint32_t generation) {
  const SlotTable& table = Slots();
  return slot < table.generations.size() && table.generations[slot] == generation;
}

Object::Object() {
  SlotTable& table = Slots();
  if (table.freeSlots.empty()) {
    slot_ = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(1);
  } else {
    slot_ = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  generation_ = table.generations[slot_];
}

Object::~Object() {
  SlotTable& table = Slots();
  // The next object in this slot gets a new generation, so stale handles never match it.
  ++table.generations[slot_];
  table.freeSlots.push_back(slot_);
}

}  // namespace engine
