#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform. Renderers sharing mesh and material
// are drawn together in one instanced call.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // A tint multiplied with the material's colour, for this renderer only.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  // Where other geometry hides it, it still shows as a flat silhouette (the renderer's
  // silhouetteColor): a character behind a wall stays in sight.
  bool showsSilhouette() const { return showsSilhouette_; }
  void SetShowsSilhouette(bool shows) { showsSilhouette_ = shows; }

  // Per-renderer values of material properties; the shared material is left untouched.
  void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
  void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
  // This renderer's value, else the material's, else 0.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  const PropertyBlock& properties() const { return properties_; }
  void GetPropertyBlock(PropertyBlock& out) const { out = properties_; }
  void SetPropertyBlock(const PropertyBlock& block) { properties_ = block; }

  Bounds bounds() const;  // world space

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  Color color_ = Colors::white;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  bool showsSilhouette_ = false;
  PropertyBlock properties_;
};

}  // namespace engine
