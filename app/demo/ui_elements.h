#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/ui/alignment.h"

namespace engine {
class IconAtlas;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace blastyard::demo {

// Colours as the artists write them: 0xRRGGBB.
glm::vec4 Rgb(unsigned hex, float alpha = 1);

// Builds UI elements under a parent. An element's anchor is also its pivot: anchor (1, 0) with
// position (-40, 60) puts its lower-right corner 40 units left of and 60 above the parent's.
class UiBuilder {
 public:
  UiBuilder(engine::Scene& scene, const engine::IconAtlas& icons) : scene_(&scene), icons_(&icons) {}

  engine::Scene& scene() const { return *scene_; }

  engine::RectTransform& Place(std::string_view name, engine::Transform& parent, glm::vec2 anchor,
                               glm::vec2 position, glm::vec2 size) const;
  // An icon of the atlas, or a plain rectangle for an empty sprite name.
  engine::Image& Icon(std::string_view name, engine::Transform& parent, std::string_view sprite, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, glm::vec4 color = glm::vec4(1)) const;
  // A rounded panel that keeps its corners at any size.
  engine::Image& Panel(std::string_view name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, glm::vec4 color) const;
  engine::Text& Label(std::string_view name, engine::Transform& parent, std::string_view text, float fontSize,
                      glm::vec2 position, glm::vec2 box, glm::vec4 color = glm::vec4(1),
                      engine::Alignment alignment = engine::Alignment::MiddleCenter) const;

 private:
  engine::Scene* scene_;
  const engine::IconAtlas* icons_;
};

}  // namespace blastyard::demo
