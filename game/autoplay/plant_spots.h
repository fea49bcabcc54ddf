#pragma once

#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

// Where to plant: the free spots around the standing pieces of a building from which one blast
// reaches the most of them, each spot counting only pieces no earlier spot reaches.
struct PlantSpots {
  struct Rules {
    // A blast at a spot on the ground reaches the pieces within `reach` of the upright stretch
    // from the ground to `height` above the spot.
    float reach = 2;
    float height = 3;
    // Spots keep `clearance` from every standing piece lower than `body` (the player cannot stand
    // inside a wall); they lie on a grid of `step` around the pieces' ground outline.
    float clearance = 0.9f;
    float body = 2.2f;
    float step = 0.5f;
  };

  // Spots also keep away from `blocked` spots and lie where `standable` (when given) allows. Pieces
  // that the `planted` charges already reach count for nothing.
  static std::vector<glm::vec3> Choose(std::span<const glm::vec3> pieces, int count, const Rules& rules,
                                       std::span<const glm::vec3> blocked, std::span<const glm::vec3> planted,
                                       const std::function<bool(glm::vec3)>& standable = {});
  // Whether a blast at `spot` reaches `piece`.
  static bool Reaches(glm::vec3 spot, glm::vec3 piece, const Rules& rules);
};
