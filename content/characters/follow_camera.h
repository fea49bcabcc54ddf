#pragma once

class CameraThirdPerson;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Makes the main camera the player's follow camera: the view the scene gave it, from behind and
// above the player, with the house focus framings of the four house sizes.
CameraThirdPerson& BuildFollowCamera(engine::GameObject& cameraObject);

// The joystick the player steers with: a press anywhere on the lower part of the screen grabs it;
// WASD, the arrows and a gamepad's left stick feed it too.
void BuildJoystick(engine::Transform& parent);

}  // namespace content
