/*
 * Creates UI elements from a name, a parent and a layout, all through Place. Icon adds an image to
 * the placed rectangle, and Panel is an Icon with a rounded sprite switched to sliced drawing. The
 * builder stores only pointers to the scene and the icon atlas, so both must outlive it.
 */
#include "app/demo/ui_elements.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/icon_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace blastyard::demo {

// Shifts each byte down and scales it to 0 to 1: 0xFF8000 gives 1, 128 / 255 = 0.502 and 0. Bits
// above the lowest 24 are ignored.
glm::vec4 Rgb(unsigned hex, float alpha) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
          static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

engine::RectTransform& UiBuilder::Place(std::string_view name, engine::Transform& parent, glm::vec2 anchor,
                                        glm::vec2 position, glm::vec2 size) const {
  engine::RectTransform& rect = engine::RequireRectTransform(scene_->CreateObject(name, &parent));
  // The same point serves as both anchors and as pivot, so the element keeps its fixed size and
  // its position is measured from corner to like corner.
  rect.SetLayout(anchor, anchor, anchor, position, size);
  return rect;
}

engine::Image& UiBuilder::Icon(std::string_view name, engine::Transform& parent, std::string_view sprite,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color) const {
  auto& image = Place(name, parent, anchor, position, size).gameObject().AddComponent<engine::Image>();
  // Without a name the atlas is not asked and the image has no sprite set.
  if (!sprite.empty()) image.SetSprite(icons_->Find(sprite));
  image.SetColor(color);
  return image;
}

engine::Image& UiBuilder::Panel(std::string_view name, engine::Transform& parent, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size, glm::vec4 color) const {
  engine::Image& image = Icon(name, parent, "rounded_rect", anchor, position, size, color);
  image.SetType(engine::ImageType::Sliced);
  image.SetBorderScale(0.8f);
  return image;
}

engine::Text& UiBuilder::Label(std::string_view name, engine::Transform& parent, std::string_view text,
                               float fontSize, glm::vec2 position, glm::vec2 box, glm::vec4 color,
                               engine::Alignment alignment) const {
  // Labels are anchored to the parent's centre, so position is an offset from there.
  auto& label = Place(name, parent, {0.5f, 0.5f}, position, box).gameObject().AddComponent<engine::Text>();
  label.SetFontSize(fontSize);
  label.SetText(text);
  label.SetAlignment(alignment);
  label.SetColor(color);
  // Text lets presses through, so a label on a button does not block it.
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace blastyard::demo
