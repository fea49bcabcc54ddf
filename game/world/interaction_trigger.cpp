#include "game/world/interaction_trigger.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/characters/base_controller.h"
#include "game/world/mission_context.h"

namespace {

const GameConfigSO* Config() {
  const MissionContext* mission = MissionContext::Current();
  return mission ? mission->gameConfig() : nullptr;
}

// Icons lie flat on the ground, readable from above.
glm::quat FlatOnGround() { return engine::Euler(90, 0, 0); }
// Names rise a little from the ground towards the camera behind the pad, which sees them less
// foreshortened: the far pads' names stay readable on a small landscape screen.
glm::quat TiltedToTheCamera() { return engine::Euler(60, 0, 0); }

// Text and icon sit one behind the other as the camera sees them, however the station is turned.
void PlaceOnGround(engine::Transform& element, float forward) {
  // Takes x and z from the parent and keeps the element's own height. The offset runs along world
  // z: with a parent at z 10, the label lands at 9.4 and the icon at 10.3.
  const engine::Transform* trigger = element.parent();
  const glm::vec3 origin = trigger ? trigger->position() : glm::vec3(0);
  element.SetPosition({origin.x, element.position().y, origin.z + forward});
}

void Dispatch(const InteractionTrigger::Callback& callback, engine::Collider& other) {
  if (!callback) return;
  if (BaseController* controller = other.gameObject().GetComponent<BaseController>()) callback(*controller);
}

}  // namespace

void InteractionTrigger::OnEnable() {
  // Hides only the marking; the collider, label and icon are not touched here.
  if (const GameConfigSO* config = Config(); config && config->HideTriggers && visual) visual->SetActive(false);
  UpdateGridPoints();
}

void InteractionTrigger::OnTriggerEnter(engine::Collider& other) { Dispatch(OnEnter, other); }
void InteractionTrigger::OnTriggerStay(engine::Collider& other) { Dispatch(OnStay, other); }
void InteractionTrigger::OnTriggerExit(engine::Collider& other) { Dispatch(OnExit, other); }

void InteractionTrigger::SetDescriptionText(std::string_view value) {
  if (!descriptionText) return;
  engine::GameObject& label = descriptionText->gameObject();
  if (value.empty()) {
    label.SetActive(false);
  } else {
    label.transform().SetRotation(TiltedToTheCamera());
    label.SetActive(true);
    descriptionText->SetText(value);
  }
  const GameConfigSO* config = Config();
  const bool names = !config || config->TriggerNames;
  const bool icons = !config || config->TriggerIcons;
  if (!names) label.SetActive(false);
  if (names && icons) PlaceOnGround(label.transform(), -0.6f);
}

void InteractionTrigger::SetDescriptionIcon(std::shared_ptr<engine::Sprite> value) {
  if (!descriptionIcon) return;
  engine::GameObject& icon = descriptionIcon->gameObject();
  if (!value) {
    icon.SetActive(false);
  } else {
    icon.transform().SetRotation(FlatOnGround());
    icon.SetActive(true);
    descriptionIcon->SetSprite(std::move(value));
  }
  const GameConfigSO* config = Config();
  const bool names = !config || config->TriggerNames;
  const bool icons = !config || config->TriggerIcons;
  // Same order as for the label: the configuration has the last word over a valid sprite.
  if (!icons) icon.SetActive(false);
  if (names && icons) PlaceOnGround(icon.transform(), 0.3f);
}

void InteractionTrigger::UpdateGridPoints() {
  // Existing points are kept, so moving the station or changing the grid fields has no effect
  // until SetGrid is called directly.
  if (gridPoints.empty()) SetGrid();
}

void InteractionTrigger::SetGrid() {
  if (!enableGrid || !gridAnchor) return;
  const glm::vec3 a = gridAnchor->localPosition();
  // Half the distance between the outermost points, which centres the grid on the anchor: 3 points
  // spaced 2 apart give 2, so they sit at -2, 0 and 2.
  const float halfX = (gridSpacingX * static_cast<float>(gridSizeX) - gridSpacingX) / 2;
  const float halfZ = (gridSpacingZ * static_cast<float>(gridSizeZ) - gridSpacingZ) / 2;
  std::vector<glm::vec3> points;
  // A negative product would turn into a huge size when cast, so it is raised to 0 first.
  points.reserve(static_cast<std::size_t>(std::max(0, gridSizeX * gridSizeZ)));
  for (int i = 0; i < gridSizeX; ++i) {
    for (int j = 0; j < gridSizeZ; ++j) {
      const glm::vec3 local(a.x + static_cast<float>(i) * gridSpacingX - halfX, a.y,
                            a.z + static_cast<float>(j) * gridSpacingZ - halfZ);
      points.push_back(transform().TransformPoint(local));
    }
  }
  // Orders by z first, then x, as long as x values differ by less than 100: x 3, z 1 ranks 103,
  // before x 0, z 2 with 200. Equal ranks keep the order they were built in.
  std::stable_sort(points.begin(), points.end(),
                   [](glm::vec3 l, glm::vec3 r) { return GridRanking(l) < GridRanking(r); });
  gridPoints = std::move(points);
}

glm::vec3 InteractionTrigger::GetGridPosition(int index, float yOffset, float maxStackHeight) {
  UpdateGridPoints();
  const int n = GridPointsCount();
  if (n == 0) {
    engine::Log::Error("InteractionTrigger : GetGridPosition : no grid points on {}", gameObject().name());
    return transform().position();
  }
  index = std::max(index, 0);
  if (index < n) return gridPoints[static_cast<std::size_t>(index)];
  int layer = index / n;
  const int k = index - n * layer;
  if (maxStackHeight > 0 && yOffset > 0) layer %= static_cast<int>(std::floor(maxStackHeight / yOffset + 1e-4f)) + 1;
  return gridPoints[static_cast<std::size_t>(k)] + glm::vec3(0, static_cast<float>(layer) * yOffset, 0);
}
