#pragma once

namespace engine {
class UiBuilder;
class GameObject;
class Transform;
}  // namespace engine

namespace blastyard::demo {

// A round dialog floating over a target in the world, facing the camera: an icon inside a ring
// that fills up clockwise in a second, over and over (the way a station shows its progress).
engine::GameObject& BuildWorldFillDialog(const engine::UiBuilder& ui, engine::Transform& target);

}  // namespace blastyard::demo
