/*
 * Lengthens a row of segment images and paints it up to a value. Growing only appends, so an
 * image's index stays its place in the row, and painting relies on that order: a value of 3 fills
 * indices 0 to 2.
 */
#include "game/ui/segment_row.h"

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

void GrowSegments(std::vector<engine::Image*>& segments, engine::GameObject* first, const engine::Blueprint* copy,
                  engine::Transform* parent, int count) {
  if (segments.empty() && first) {
    if (auto* image = first->GetComponent<engine::Image>()) segments.push_back(image);
  }
  if (!copy || !parent) return;
  engine::Scene& scene = parent->gameObject().scene();
  while (static_cast<int>(segments.size()) < count) {
    engine::GameObject& made = scene.Instantiate(*copy, parent);
    auto* image = made.GetComponent<engine::Image>();
    // A copy without an image would never lengthen the list and the loop would not end, so the
    // copy is destroyed and growing stops.
    if (!image) {
      scene.Destroy(made);
      return;
    }
    segments.push_back(image);
  }
}

void ColorSegments(const std::vector<engine::Image*>& segments, int value, glm::vec4 full, glm::vec4 empty) {
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) segments[i]->SetColor(i < value ? full : empty);
}
