/*
 * Bumps the version counter of the engine whose scene holds the changed component.
 */
#include "engine/ui/ui_structure.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

void MarkUiStructureChanged(const Component& changed) { ++changed.scene().engine().service<UiStructure>().version; }

}  // namespace engine
