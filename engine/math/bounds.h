#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }

  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  // The box around this one after an affine transform.
  Bounds Transformed(const glm::mat4& matrix) const {
    const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1));
    const glm::mat3 m(matrix);
    const glm::vec3 e = glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
    return {c, e};
  }
};

}  // namespace engine
