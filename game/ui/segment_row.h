#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Image;
class Transform;
struct Blueprint;
}  // namespace engine

// What the segmented bars share: a row of segment images made on demand from a template and
// never removed, whose first `value` segments are full.

// Makes sure at least `count` segments exist: the template's own image first, then copies of the
// blueprint under `parent`.
void GrowSegments(std::vector<engine::Image*>& segments, engine::GameObject* first, const engine::Blueprint* copy,
                  engine::Transform* parent, int count);
void ColorSegments(const std::vector<engine::Image*>& segments, int value, glm::vec4 full, glm::vec4 empty);
