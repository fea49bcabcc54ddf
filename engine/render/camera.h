#pragma once

#include <glm/glm.hpp>

#include <array>

#include "engine/core/component.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/render/color.h"

namespace engine {

class Engine;

// Frustum planes with normals pointing inwards, in the order left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

// A view into the world. Camera space is left-handed: +x right, +y up, +z along the view.
// Screen points are pixels with the origin at the bottom left of the screen; viewport points are
// 0..1 across the camera's rectangle; the z of both is the distance along the view.
class Camera : public Component {
 public:
  // The enabled camera with the lowest depth (the first one enabled among equals), or none.
  static Camera* main();  // of the current engine
  static Camera* main(Engine& engine);

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = glm::clamp(degrees, 1.0f, 179.0f); }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }  // half the view height, world units
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = glm::max(halfHeight, 1e-4f); }
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Normalised rectangle of the screen the camera draws into; (0, 0, 1, 1) is the whole screen.
  Rect rect() const { return rect_; }
  void SetRect(Rect normalized) { rect_ = normalized; }
  Rect pixelRect() const;
  float aspect() const;

  // A nudge in camera space on top of the transform (a screen shake): every matrix, ray and
  // screen point uses the nudged eye, the transform itself stays where its owner put it.
  glm::vec3 viewOffset() const { return viewOffset_; }
  void SetViewOffset(glm::vec3 offset) { viewOffset_ = offset; }
  glm::vec3 eyePosition() const;  // the transform's position plus the view offset

  glm::mat4 worldToCameraMatrix() const;  // the view matrix
  glm::mat4 cameraToWorldMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
  glm::vec3 forward() const;

  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
  glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
  // Rays start on the near plane.
  Ray ViewportPointToRay(glm::vec3 viewport) const;
  Ray ScreenPointToRay(glm::vec3 screen) const;

  FrustumPlanes CalculateFrustumPlanes() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 ViewportToCameraPoint(glm::vec3 viewport) const;

  glm::vec3 viewOffset_{0};
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  int depth_ = 0;
  Color backgroundColor_{0.53f, 0.78f, 0.96f, 1};
  Rect rect_{0, 0, 1, 1};
};

// The planes of any view-projection matrix (OpenGL clip space, -w..w on every axis).
FrustumPlanes FrustumPlanesFromMatrix(const glm::mat4& viewProjection);

// True when the box lies at least partly inside the planes.
bool IntersectsFrustum(const FrustumPlanes& planes, glm::vec3 center, glm::vec3 extents);

}  // namespace engine
