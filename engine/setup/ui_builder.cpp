/*
 * Creates UI objects under a parent and returns the new component, so the caller can adjust it
 * further. Place makes the object and its rectangle; Icon and Label add an image or a text to it,
 * and Panel is an Icon switched to sliced drawing. Sprites come from the registry found once at
 * construction.
 */
#include "engine/setup/ui_builder.h"

#include "engine/assets/asset_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

UiBuilder::UiBuilder(Scene& scene) : scene_(&scene), assets_(&AssetRegistry::Of(scene.engine())) {}

RectTransform& UiBuilder::Place(std::string_view name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                                glm::vec2 size) const {
  RectTransform& rect = RequireRectTransform(scene_->CreateObject(name, &parent));
  // One point serves as all three, so the element keeps its given size whatever the parent's.
  rect.SetLayout(anchor, anchor, anchor, position, size);
  return rect;
}

Image& UiBuilder::Icon(std::string_view name, Transform& parent, std::string_view sprite, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size, glm::vec4 color) const {
  auto& image = Place(name, parent, anchor, position, size).gameObject().AddComponent<Image>();
  if (!sprite.empty()) image.SetSprite(assets_->GetSprite(sprite));
  image.SetColor(color);
  return image;
}

Image& UiBuilder::Panel(std::string_view name, Transform& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                        glm::vec4 color) const {
  Image& image = Icon(name, parent, "rounded_rect", anchor, position, size, color);
  image.SetType(ImageType::Sliced);
  image.SetBorderScale(0.8f);
  return image;
}

Text& UiBuilder::Label(std::string_view name, Transform& parent, std::string_view text, float fontSize,
                       glm::vec2 position, glm::vec2 box, glm::vec4 color, Alignment alignment) const {
  // The box is centred on the parent's centre plus the position; the alignment only moves the text
  // within the box.
  auto& label = Place(name, parent, {0.5f, 0.5f}, position, box).gameObject().AddComponent<Text>();
  label.SetFontSize(fontSize);
  label.SetText(text);
  label.SetAlignment(alignment);
  label.SetColor(color);
  // Lets the pointer through to what lies behind the text, such as a button's image.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace engine
