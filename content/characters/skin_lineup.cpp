#include "content/characters/skin_lineup.h"

#include <cmath>
#include <string>

#include "content/characters/figure_looks.h"
#include "content/characters/figure_motion.h"
#include "content/characters/figure_rig.h"
#include "content/common/swatches.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/characters/character_skin.h"

namespace content {
namespace {

constexpr float kCellHeight = 2.9f;
constexpr float kPitch = 20;    // degrees the camera looks down, as the follow camera does more steeply
constexpr float kFeet = 0.45f;  // the label strip under each pair
constexpr float kPairGap = 0.55f;

float CellWidth() {
  return kCellHeight * std::cos(glm::radians(kPitch)) * kLineupAspect * kLineupRows / kLineupColumns;
}

void AddFigure(engine::Scene& scene, const char* look, glm::vec3 position, float yaw) {
  engine::GameObject& figure = scene.CreateObject(std::string("Lineup") + look);
  figure.transform().SetPosition(position);
  figure.transform().SetRotation(engine::Euler(0, yaw, 0));
  const FigureRig rig = BuildFigureRig(figure);
  auto& skin = figure.AddComponent<CharacterSkin>();
  BuildFigureLooks(figure, rig, skin);
  skin.SelectSkin(look);
  figure.AddComponent<engine::Animator>().SetController(FigureAnimatorController());
}

}  // namespace

void BuildSkinLineup(engine::Scene& scene) {
  const float cellWidth = CellWidth();
  int cell = 0;
  for (const char* look : FigureLookIds()) {
    const int column = cell % kLineupColumns;
    const int row = cell / kLineupColumns;
    ++cell;
    // The camera looks along -z, so the world's +x is the picture's left.
    const glm::vec3 foot{(static_cast<float>(kLineupColumns - column) - 0.5f) * cellWidth,
                         static_cast<float>(kLineupRows - 1 - row) * kCellHeight + kFeet, 0};
    AddFigure(scene, look, foot + glm::vec3(kPairGap, 0, 0), 0);
    AddFigure(scene, look, foot - glm::vec3(kPairGap, 0, 0), 180);
  }

  const glm::vec3 middle{kLineupColumns * cellWidth / 2, kLineupRows * kCellHeight / 2, 0};
  engine::GameObject& view = scene.CreateObject("Main Camera");
  view.transform().SetRotation(engine::Euler(kPitch, 180, 0));
  view.transform().SetPosition(middle - view.transform().forward() * 40.0f);
  auto& camera = view.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(kLineupRows * kCellHeight * std::cos(glm::radians(kPitch)) / 2);
  camera.SetClipPlanes(1, 80);
  camera.SetBackgroundColor(swatch::kSky);

  engine::GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetRotation(engine::Euler(35, 160, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.SetColor(engine::ColorFromHex(0xFFF4E0));
  light.SetIntensity(1.0f);
}

}  // namespace content
