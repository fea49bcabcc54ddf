/*
 * Builds sprites and turns their pixel rect into texture coordinates; without a texture the size
 * counts as 1x1.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  const glm::vec2 size = texture ? glm::vec2(texture->size()) : glm::vec2(1);
  sprite->texture = std::move(texture);
  sprite->rect = {0, 0, size.x, size.y};
  // Zero or less falls back to 100, because worldSize() divides by this value.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

glm::vec2 Sprite::uvMin() const {
  const glm::vec2 size = texture ? glm::vec2(texture->size()) : glm::vec2(1);
  return rect.position() / size;
}

glm::vec2 Sprite::uvMax() const {
  const glm::vec2 size = texture ? glm::vec2(texture->size()) : glm::vec2(1);
  return (rect.position() + rect.size()) / size;
}

}  // namespace engine
