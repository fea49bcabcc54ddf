/*
 * Keeps the light in the engine's render registry while it is enabled and takes its direction from
 * the object's transform.
 */
#include "engine/render/light.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() { RenderRegistry::Of(scene().engine()).lights.Add(this); }
void Light::OnDisable() { RenderRegistry::Of(scene().engine()).lights.Remove(this); }

}  // namespace engine
