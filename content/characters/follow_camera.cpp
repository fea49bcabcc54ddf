#include "content/characters/follow_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"
#include "engine/render/screen.h"
#include "game/characters/camera_third_person.h"

namespace content {

CameraThirdPerson& BuildFollowCamera(engine::GameObject& cameraObject) {
  cameraObject.transform().SetRotation(engine::Euler(50, 0, 0));
  auto& camera = cameraObject.AddComponent<CameraThirdPerson>();
  camera.PositionSmoothDamp = 0.12f;
  camera.offset = {0, 13, -11};
  camera.targetRotation = {50, 0, 0};
  camera.explosionOffsets = {{0, 18, -15}, {0, 22, -18.5f}, {0, 26, -22}, {0, 30, -25}};
  return camera;
}

void BuildJoystick(engine::Transform& parent) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject("Joystick", &parent);
  auto& joystick = object.AddComponent<engine::Joystick>();
  const glm::vec2 screen = engine::Screen::size();
  joystick.SetArea({{0, 0}, {screen.x, screen.y * 0.6f}});
  joystick.SetMode(engine::JoystickMode::Floating);
  joystick.SetRadius(screen.x * 0.16f);
}

}  // namespace content
