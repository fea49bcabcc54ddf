#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// What the player controller hands the motor callbacks each frame.
struct PlayerCharacterInputs {
  glm::vec3 Velocity{0};  // wished planar direction, length 0..1
  float MoveAxisForward = 0;
  float MoveAxisRight = 0;
  glm::quat CameraRotation{1, 0, 0, 0};
  bool JumpDown = false;
  bool CrouchDown = false;
  bool CrouchUp = false;
};

struct AICharacterInputs {
  glm::vec3 MoveVector{0};
  glm::vec3 LookVector{0};
};
