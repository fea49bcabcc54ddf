#pragma once

namespace engine {
class GameObject;
}
class Car;

namespace content {

// A small crew pickup in the game's colours under `root`, facing +z with its wheels on the ground:
// a body on a spring that dips as it brakes, four wheels that roll with the drive.
Car& BuildCar(engine::GameObject& root);

}  // namespace content
