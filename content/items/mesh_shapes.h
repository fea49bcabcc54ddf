#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/render/mesh.h"

// Small shape tools for the item models: placing built-in shapes, joining them into one mesh (one
// renderer, one instanced draw) and the faceted look of low-poly props.
namespace content::shapes {

// The mesh moved by a transform (normals turned with it).
engine::MeshData Transformed(engine::MeshData mesh, const glm::mat4& transform);
void Append(engine::MeshData& into, const engine::MeshData& part);
// Every triangle with its own vertices and face normal: hard edges on every face.
engine::MeshData Faceted(const engine::MeshData& mesh);
// A rough rock: a sphere of few faces whose corners are pushed in and out (the same seed always
// gives the same rock), stretched by `size`.
engine::MeshData Rock(glm::vec3 size, std::uint32_t seed);
// A box whose corners are nudged by up to `roughness` (broken planks, bent scrap).
engine::MeshData RoughBox(glm::vec3 size, float roughness, std::uint32_t seed);

glm::mat4 Place(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0));

}  // namespace content::shapes
