#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture.h"

namespace engine {

// A stable number for a property name, the same for the whole run.
int PropertyToID(std::string_view name);

// The float properties the built-in shaders read.
namespace ShaderProperty {
// Added to the colour's saturation and value (HSV): -1 saturation is grey, +0.5 value is bright.
inline const int HsvS = PropertyToID("_HSV_S");
inline const int HsvV = PropertyToID("_HSV_V");
// Fill along the material's fill axis over the mesh's extent: "_Fill" is the filled fraction
// from the low end (0 empty, 1 full); "_FillAmount" places a liquid surface like a tank shader:
// 0 at the middle, positive values lower it (filled fraction = 0.5 - value).
inline const int Fill = PropertyToID("_Fill");
inline const int FillAmount = PropertyToID("_FillAmount");
}  // namespace ShaderProperty

// Named float values, set on a material (shared) or on one renderer (overriding the material's).
class PropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name, float fallback = 0) const { return GetFloat(PropertyToID(name), fallback); }
  float GetFloat(int id, float fallback = 0) const;
  bool HasFloat(int id) const;
  bool isEmpty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  std::vector<std::pair<int, float>> values_;
};

enum class BlendMode { Opaque, Transparent, Additive };
enum class Shading { Lit, Unlit };

// How a surface looks. Shared by every renderer that uses it; renderers draw with the same mesh
// and material in one instanced call.
class Material {
 public:
  explicit Material(Color color = Colors::white, std::string name = "Material")
      : name_(std::move(name)), color_(color) {}

  const std::string& name() const { return name_; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Shading shading() const { return shading_; }
  void SetShading(Shading shading) { shading_ = shading; }
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool doubleSided) { doubleSided_ = doubleSided; }
  // Opaque surfaces draw by this order, lowest first (0 unless set), and near to far within it:
  // what everything else stands on (the ground) draws late, so the pixels covered by what stands
  // on it fail the depth test before they are shaded.
  int drawOrder() const { return drawOrder_; }
  void SetDrawOrder(int order) { drawOrder_ = order; }

  // The fill properties colour the filled part with fillColor; off until a fill colour is set.
  bool hasFill() const { return hasFill_; }
  Color fillColor() const { return fillColor_; }
  void SetFillColor(Color color) {
    fillColor_ = color;
    hasFill_ = true;
  }
  glm::vec3 fillAxis() const { return fillAxis_; }  // in the mesh's own space
  void SetFillAxis(glm::vec3 axis) { fillAxis_ = glm::normalize(axis); }

  PropertyBlock& properties() { return properties_; }
  const PropertyBlock& properties() const { return properties_; }
  void SetFloat(std::string_view name, float value) { properties_.SetFloat(name, value); }
  float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }

 private:
  std::string name_;
  Color color_;
  std::shared_ptr<Texture> texture_;
  Shading shading_ = Shading::Lit;
  BlendMode blend_ = BlendMode::Opaque;
  bool doubleSided_ = false;
  int drawOrder_ = 0;
  bool hasFill_ = false;
  Color fillColor_ = Colors::white;
  glm::vec3 fillAxis_{0, 1, 0};
  PropertyBlock properties_;
};

}  // namespace engine
