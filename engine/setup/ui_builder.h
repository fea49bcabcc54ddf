#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/ui/alignment.h"

namespace engine {

class AssetRegistry;
class Image;
class RectTransform;
class Scene;
class Text;
class Transform;

// Builds UI elements under a parent, with the sprites of the scene's asset registry. An element's
// anchor is also its pivot: anchor (1, 0) with position (-40, 60) puts its lower-right corner 40
// units left of and 60 above the parent's.
class UiBuilder {
 public:
  explicit UiBuilder(Scene& scene);

  Scene& scene() const { return *scene_; }

  RectTransform& Place(std::string_view name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) const;
  // A sprite of the registry, or a plain rectangle for an empty sprite name.
  Image& Icon(std::string_view name, Transform& parent, std::string_view sprite, glm::vec2 anchor, glm::vec2 position,
              glm::vec2 size, glm::vec4 color = glm::vec4(1)) const;
  // A rounded panel that keeps its corners at any size.
  Image& Panel(std::string_view name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
               glm::vec4 color) const;
  Text& Label(std::string_view name, Transform& parent, std::string_view text, float fontSize, glm::vec2 position,
              glm::vec2 box, glm::vec4 color = glm::vec4(1), Alignment alignment = Alignment::MiddleCenter) const;

 private:
  Scene* scene_;
  AssetRegistry* assets_;
};

}  // namespace engine
