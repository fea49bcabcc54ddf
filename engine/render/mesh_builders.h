#pragma once

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine::Meshes {

// Built-in shapes, centred on the origin unless stated.
MeshData Box(glm::vec3 size = glm::vec3(1));
MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Upright along y.
MeshData Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
// Upright along y; height includes both rounded ends.
MeshData Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 12);
// Ground plane in x/z facing +y.
MeshData Plane(glm::vec2 size = glm::vec2(10), int subdivisions = 1);
// Flat shapes in x/y facing -z (towards a camera that looks along +z).
MeshData Quad(glm::vec2 size = glm::vec2(1));
MeshData RegularPolygon(float radius, int sides);
inline MeshData Disc(float radius = 0.5f, int segments = 48) { return RegularPolygon(radius, segments); }

}  // namespace engine::Meshes
