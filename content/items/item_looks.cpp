#include "content/items/item_looks.h"

#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace content::items {

std::shared_ptr<engine::Material> SolidMaterial(engine::Scene& scene, std::string_view name, engine::Color color) {
  return engine::AssetRegistry::Of(scene.engine()).GetMaterial(name, [&] {
    return std::make_shared<engine::Material>(color, std::string(name));
  });
}

std::shared_ptr<engine::Material> GlowMaterial(engine::Scene& scene, std::string_view name, engine::Color color) {
  return engine::AssetRegistry::Of(scene.engine()).GetMaterial(name, [&] {
    auto material = std::make_shared<engine::Material>(color, std::string(name));
    material->SetShading(engine::Shading::Unlit);
    if (color.w < 1) material->SetBlendMode(engine::BlendMode::Transparent);
    material->SetDoubleSided(true);
    return material;
  });
}

engine::MeshRenderer& AddModel(engine::GameObject& parent, std::string_view meshName,
                               const std::function<engine::MeshData()>& make,
                               std::shared_ptr<engine::Material> material) {
  engine::Scene& scene = parent.scene();
  engine::GameObject& model = scene.CreateObject(meshName, &parent.transform());
  auto& renderer = model.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::AssetRegistry::Of(scene.engine()).GetMesh(meshName, make));
  renderer.SetMaterial(std::move(material));
  return renderer;
}

}  // namespace content::items
