#pragma once

class CameraThirdPerson;

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// Makes the main camera the player's follow camera: the view the scene gave it, from behind and
// above the player, with the house focus framings of the four house sizes.
CameraThirdPerson& BuildFollowCamera(engine::GameObject& cameraObject);

}  // namespace content
