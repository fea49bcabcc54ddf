/*
 * Looks up the engine's shared registry through its service table.
 */
#include "engine/render/render_registry.h"

#include "engine/core/engine.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(Engine& engine) { return engine.service<RenderRegistry>(); }

}  // namespace engine
