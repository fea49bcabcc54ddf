#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

// Where to plant: the free spots around the standing pieces of a building from which one blast
// reaches the most of them, each spot counting only pieces no earlier spot reaches.
struct PlantSpots {
  // A blast at a spot reaches the pieces within `reach` of it on the ground plane. Spots keep
  // `clearance` from every standing piece (the player cannot stand inside a wall) and from
  // `blocked` spots; they lie on a grid of `step` around the pieces' ground outline. Pieces that
  // the `planted` charges already reach count for nothing.
  static std::vector<glm::vec3> Choose(std::span<const glm::vec3> pieces, int count, float reach,
                                       float clearance, float step, std::span<const glm::vec3> blocked,
                                       std::span<const glm::vec3> planted);
};
