#include "engine/render/sprite_renderer.h"

#include "engine/core/engine.h"
#include "engine/render/render_registry.h"

namespace engine {

void SpriteRenderer::OnEnable() { RenderRegistry::Of(scene().engine()).spriteRenderers.Add(this); }
void SpriteRenderer::OnDisable() { RenderRegistry::Of(scene().engine()).spriteRenderers.Remove(this); }

}  // namespace engine
