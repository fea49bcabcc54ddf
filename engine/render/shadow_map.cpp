#include "engine/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

// Casters this far behind the view's box towards the sun still throw shadows into it.
constexpr float kCasterReach = 60;

}  // namespace

ShadowMap::ShadowMap(int resolution) : resolution_(resolution) {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
#ifdef __EMSCRIPTEN__
  // WebGL has no border colour: the mesh shader lights what falls outside the map itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
  // Outside the map nothing is shadowed: its border has the greatest depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float farthest[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
#endif
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum noColour = GL_NONE;
  glDrawBuffers(1, &noColour);
  glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
  if (!GlContextAlive()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

void ShadowMap::Fit(const Camera& camera, glm::vec3 lightDirection, float maxDistance) {
  // A sphere around the visible slice of the view keeps the box the same size as the view turns.
  const float farDistance = glm::min(camera.farClipPlane(), maxDistance);
  glm::vec3 corners[8];
  int n = 0;
  for (float depth : {camera.nearClipPlane(), farDistance}) {
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)}) {
      corners[n++] = camera.ViewportToWorldPoint({corner, depth});
    }
  }
  glm::vec3 centre(0);
  for (const glm::vec3& c : corners) centre += c / 8.0f;
  float radius = 0;
  for (const glm::vec3& c : corners) radius = glm::max(radius, glm::distance(c, centre));
  radius = glm::ceil(radius);

  const glm::vec3 direction = glm::normalize(lightDirection);
  const glm::vec3 up = glm::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 view = glm::lookAtLH(glm::vec3(0), direction, up);
  // Snap the centre to the texel grid in light space.
  texelWorldSize_ = 2 * radius / static_cast<float>(resolution_);
  glm::vec3 lightCentre = glm::vec3(view * glm::vec4(centre, 1));
  lightCentre.x = glm::floor(lightCentre.x / texelWorldSize_) * texelWorldSize_;
  lightCentre.y = glm::floor(lightCentre.y / texelWorldSize_) * texelWorldSize_;
  const glm::mat4 projection =
      glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius, lightCentre.y + radius,
                      lightCentre.z - radius - kCasterReach, lightCentre.z + radius);
  lightViewProjection_ = projection * view;
}

void ShadowMap::BeginWriting() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace engine
