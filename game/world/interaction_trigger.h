#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine
class BaseController;

// The trigger volume of a station, with its marking, label and icon lying on the ground, and an
// optional placement grid (the sell point lays its money out on one).
class InteractionTrigger : public engine::Component {
 public:
  using Callback = std::function<void(BaseController&)>;

  engine::Collider* baseCollider = nullptr;
  engine::GameObject* visual = nullptr;
  Callback OnEnter;
  Callback OnExit;
  Callback OnStay;
  engine::Text* descriptionText = nullptr;
  engine::SpriteRenderer* descriptionIcon = nullptr;
  std::vector<glm::vec3> gridPoints;
  engine::Transform* gridAnchor = nullptr;
  bool enableGrid = false;
  int gridSizeX = 1;
  int gridSizeZ = 1;
  float gridSpacingX = 1;
  float gridSpacingZ = 1;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void SetDescriptionText(std::string_view value);
  void SetDescriptionIcon(std::shared_ptr<engine::Sprite> value);
  int GridPointsCount() const { return static_cast<int>(gridPoints.size()); }
  void UpdateGridPoints();
  void SetGrid();
  // The index-th placement: the grid point by point, then layer by layer yOffset higher; with a
  // maxStackHeight above 0 the layer above that height starts again at the bottom.
  // A trigger without grid points answers its own position (and logs it).
  glm::vec3 GetGridPosition(int index, float yOffset, float maxStackHeight);
  static float GridRanking(glm::vec3 pos) { return pos.x + 100 * pos.z; }
};
