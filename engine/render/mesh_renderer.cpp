/*
 * Resolves property values and world bounds for one renderer, and keeps it on the engine's render
 * list while enabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

float MeshRenderer::GetFloat(int id) const {
  if (properties_.HasFloat(id)) return properties_.GetFloat(id);
  return material_ ? material_->properties().GetFloat(id) : 0.0f;
}

Bounds MeshRenderer::bounds() const {
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh_) return {transform().position(), glm::vec3(0)};
  return mesh_->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() { RenderRegistry::Of(scene().engine()).meshRenderers.Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry::Of(scene().engine()).meshRenderers.Remove(this); }

}  // namespace engine
