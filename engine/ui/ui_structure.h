#pragma once

#include <cstdint>

#include "engine/core/frame_system.h"

namespace engine {

class Component;

// Counts changes to what the canvases of one engine hold: elements shown or hidden, moved to
// another parent or sibling place, graphics, masks, shadows or canvas groups switched on or off,
// a group's alpha. While it stands still, a canvas reuses the list of what it draws.
struct UiStructure final : EngineService {
  std::uint64_t version = 1;
};

void MarkUiStructureChanged(const Component& changed);

}  // namespace engine
