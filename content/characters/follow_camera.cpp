#include "content/characters/follow_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/math/rotation.h"
#include "game/characters/camera_third_person.h"

namespace content {
namespace {

constexpr float kFollowDistance = 17;
// The follow looks this far past the player along the ground, so the player stands below the
// middle of the portrait screen and what lies ahead (the house) clears the quest bar at the top.
constexpr float kFollowLead = 3;
constexpr float kHouseDistances[] = {24, 29, 34, 39};  // by house size, 1 to 4
// Closer in while the upgrades sheet is open, looking further past the player, who stands in the
// lower part of a portrait screen, clear of the sheet hanging from the top.
constexpr float kFocusDistance = 12;
constexpr float kFocusLead = 3.6f;

}  // namespace

CameraThirdPerson& BuildFollowCamera(engine::GameObject& cameraObject) {
  auto& camera = cameraObject.AddComponent<CameraThirdPerson>();
  // The view keeps the angle the scene gave the camera; the house framings look along it from
  // further back for bigger houses.
  const glm::vec3 back = -cameraObject.transform().forward();
  camera.PositionSmoothDamp = 0.12f;
  const glm::vec3 ahead = glm::normalize(glm::vec3(-back.x, 0, -back.z));
  camera.offset = back * kFollowDistance + ahead * kFollowLead;
  camera.focusOffset = back * kFocusDistance + ahead * kFocusLead;
  camera.targetRotation = cameraObject.transform().eulerAngles();
  camera.explosionOffsets.clear();
  for (const float distance : kHouseDistances) camera.explosionOffsets.push_back(back * distance);
  return camera;
}

}  // namespace content
