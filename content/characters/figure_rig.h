#pragma once

#include <vector>

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content {

// The body parts a look paints.
enum class BodyRegion { Skin, Hair, Shirt, Trousers, Belt, Shoes, Hands, Eyes, Mouth };

// The figure's joints and the renderers of its body parts, by region.
struct FigureRig {
  engine::Transform* model = nullptr;  // the visual root under the character
  engine::Transform* hips = nullptr;
  engine::Transform* spine = nullptr;
  engine::Transform* head = nullptr;
  engine::Transform* leftHand = nullptr;
  engine::Transform* rightHand = nullptr;
  engine::Transform* holder = nullptr;         // on the back, where the stack stands
  engine::Transform* cleanerHolder = nullptr;  // in the right hand, where the collector is held
  struct Part {
    engine::MeshRenderer* renderer;
    BodyRegion region;
  };
  std::vector<Part> parts;
};

// Builds a stylised low-poly figure under `character`, facing +z with its feet at the origin, on
// a joint hierarchy: Hips > Spine > Head and the arms (UpperArm > LowerArm > Hand), Hips > legs
// (UpperLeg > LowerLeg > Foot).
FigureRig BuildFigureRig(engine::GameObject& character);

}  // namespace content
