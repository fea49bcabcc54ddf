#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/render/camera.h"

namespace engine {

// Depth of the scene seen from the sun, over the part of the camera's view within a distance.
class ShadowMap {
 public:
  explicit ShadowMap(int resolution);
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  int resolution() const { return resolution_; }
  // Fits the light's box around the camera's view up to maxDistance; snapped to whole texels
  // so shadows do not shimmer as the camera moves.
  void Fit(const Camera& camera, glm::vec3 lightDirection, float maxDistance);
  const glm::mat4& lightViewProjection() const { return lightViewProjection_; }
  float texelWorldSize() const { return texelWorldSize_; }
  float halfSize() const { return texelWorldSize_ * static_cast<float>(resolution_) / 2; }  // of the square it covers

  void BeginWriting() const;  // binds its framebuffer and clears it
  void BindTexture(int unit) const;

 private:
  int resolution_;
  std::uint32_t framebuffer_ = 0;
  std::uint32_t depth_ = 0;
  glm::mat4 lightViewProjection_{1};
  float texelWorldSize_ = 0;
};

}  // namespace engine
