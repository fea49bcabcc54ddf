#include "engine/render/render_registry.h"

#include <memory>

#include "engine/core/engine.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(Engine& engine) {
  if (auto* registry = engine.GetSystem<RenderRegistry>()) return *registry;
  return engine.AddSystem(std::make_unique<RenderRegistry>());
}

}  // namespace engine
