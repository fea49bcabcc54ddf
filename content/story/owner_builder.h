#pragma once

namespace engine {
class GameObject;
}
class Npc;

namespace content {

// The house owner under `root`: the player's figure and joints in a plain look with short sleeves,
// four shirts and four outfit pieces (a straw hat, glasses, a bow tie, a top hat), idling and
// waving now and then, with the trigger in which they greet the player.
Npc& BuildOwner(engine::GameObject& root);

}  // namespace content
