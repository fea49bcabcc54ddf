/*
 * Computes matrices, points and rays from the transform, view offset and lens settings on each
 * call, with nothing cached, so a setter takes effect at once. World points go through view and
 * projection to the viewport and then by pixelRect() to the screen; the way back rebuilds a
 * camera-space point from its depth instead of inverting the projection. Enabling a camera adds it
 * to the engine's registry, which main() searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? main(*engine) : nullptr;
}

Camera* Camera::main(Engine& engine) {
  Camera* best = nullptr;
  for (Camera* camera : RenderRegistry::Of(engine).cameras) {
    // The strict comparison keeps the earlier camera on a tie: depths 0, -1, -1 pick the second.
    if (!best || camera->depth_ < best->depth_) best = camera;
  }
  return best;
}

void Camera::OnEnable() { RenderRegistry::Of(scene().engine()).cameras.Add(this); }
void Camera::OnDisable() { RenderRegistry::Of(scene().engine()).cameras.Remove(this); }

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  near_ = glm::max(nearPlane, 1e-4f);
  // Measured from the near plane already clamped, so far stays beyond it: (0, 0) becomes 0.0001
  // and 0.0011.
  far_ = glm::max(farPlane, near_ + 1e-3f);
}

Rect Camera::pixelRect() const {
  const glm::vec2 screen = scene().engine().screenSize();
  // A rect of (0.5, 0, 0.5, 1) on a 1920x1080 screen gives (960, 0, 960, 1080).
  return {rect_.x * screen.x, rect_.y * screen.y, rect_.width * screen.x, rect_.height * screen.y};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

glm::vec3 Camera::eyePosition() const {
  const Transform& t = transform();
  // Rotating the offset makes it follow the camera's own axes rather than the world's.
  return t.position() + t.rotation() * viewOffset_;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
  return glm::translate(glm::mat4(1), eyePosition()) * glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The inverse of cameraToWorldMatrix(): the eye moves to the origin first, then the conjugate
  // undoes the unit rotation.
  return glm::mat4_cast(glm::conjugate(transform().rotation())) * glm::translate(glm::mat4(1), -eyePosition());
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic_) {
    const float h = orthographicSize_;
    // With size 5 and aspect 2 the view spans -10..10 across and -5..5 up.
    return glm::orthoLH_NO(-h * a, h * a, -h, h, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), a, near_, far_);
}

glm::vec3 Camera::forward() const { return transform().forward(); }

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
  const float depthAlongView = (worldToCameraMatrix() * glm::vec4(world, 1)).z;
  // In perspective w is the depth, zero level with the eye, so a tiny value stands in for the
  // divisor. Behind the eye w is negative and x and y come out mirrored; check that z is positive
  // before using them.
  const float w = glm::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depthAlongView};
}

glm::vec3 Camera::ViewportToCameraPoint(glm::vec3 viewport) const {
  // A perspective view widens with depth: at 60 degrees and depth 10 the half height is 10 *
  // tan(30°), about 5.77. An orthographic one is the same at any depth.
  const float halfHeight = orthographic_ ? orthographicSize_ : viewport.z * glm::tan(glm::radians(fieldOfView_) * 0.5f);
  const float halfWidth = halfHeight * aspect();
  return {(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  return glm::vec3(cameraToWorldMatrix() * glm::vec4(ViewportToCameraPoint(viewport), 1));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
  const Rect pixels = pixelRect();
  return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec3 viewport) const {
  const glm::mat4 toWorld = cameraToWorldMatrix();
  // The caller's z is ignored; the near distance takes its place.
  const glm::vec3 onNear = glm::vec3(toWorld * glm::vec4(ViewportToCameraPoint({viewport.x, viewport.y, near_}), 1));
  if (orthographic_) return Ray(onNear, forward());
  // Perspective rays fan out from the eye, while the orthographic ones above are parallel.
  return Ray(onNear, onNear - eyePosition());
}

Ray Camera::ScreenPointToRay(glm::vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

FrustumPlanes Camera::CalculateFrustumPlanes() const { return FrustumPlanesFromMatrix(viewProjectionMatrix()); }

FrustumPlanes FrustumPlanesFromMatrix(const glm::mat4& m) {
  // glm indexes column first, so a row is gathered across the four columns.
  const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  // A point is inside when -w <= x <= w, so x + w >= 0 gives row3 + row0 for the left plane and w
  // - x >= 0 gives row3 - row0 for the right.
  const glm::vec4 equations[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  FrustumPlanes planes;
  for (int i = 0; i < 6; ++i) {
    const float length = glm::length(glm::vec3(equations[i]));
    // Dividing normal and offset by the same length keeps the plane and makes its distances world
    // units.
    planes[i] = Plane(glm::vec3(equations[i]) / length, equations[i].w / length);
  }
  return planes;
}

bool IntersectsFrustum(const FrustumPlanes& planes, glm::vec3 center, glm::vec3 extents) {
  for (const Plane& plane : planes) {
    // The box's half size along the normal: normal (0.6, 0.8, 0) and extents (1, 2, 5) reach 2.2,
    // so the box is out once its centre is more than 2.2 behind the plane.
    const float reach = glm::dot(glm::abs(plane.normal), extents);
    if (plane.GetDistanceToPoint(center) < -reach) return false;
  }
  return true;
}

}  // namespace engine
