#pragma once

namespace engine {
class BlueprintLibrary;
class GameObject;
}  // namespace engine

namespace content {

// Registers "Player": the figure in its "Player" look on the character motor, with its stats,
// carry stack, area ring, animator, hand rig, input reader and PlayerController.
void RegisterPlayerBlueprint(engine::BlueprintLibrary& blueprints);
void BuildPlayer(engine::GameObject& root);

}  // namespace content
