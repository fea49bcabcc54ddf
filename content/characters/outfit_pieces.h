#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace content {

// The pieces a look may wear over the figure: hair, hats, face and chest pieces.
enum class OutfitPiece {
  None,
  ShortHair,
  LongHair,
  Bun,
  Ponytail,
  Mohawk,
  HardHat,
  Cap,
  PoliceCap,
  Helmet,
  Beanie,
  Beard,
  Moustache,
  Glasses,
  Bandana,
  Tie,
  Badge,
  MedicCross,
  ReflectiveBands,
};

// The joint a piece's shapes are placed on.
enum class OutfitJoint { Head, Spine };

struct OutfitShape {
  const char* mesh;  // the registry name of the shape's mesh
  engine::MeshData (*make)();
  glm::vec3 position;
  glm::vec3 scale;
  glm::vec3 euler;  // degrees
};

struct OutfitPieceShapes {
  OutfitJoint joint;
  std::span<const OutfitShape> shapes;
};

// The shapes of a piece, in the joint's space (the head's from the neck, the spine's from the waist).
OutfitPieceShapes ShapesOf(OutfitPiece piece);

}  // namespace content
