/*
 * Turns box lists into child objects in the parent's scene, through one helper that both builders
 * share, so a piece and a look box of the same values are drawn alike. Neither builder clears what
 * the parent already holds, so a second call adds a second set.
 */
#include "content/house/piece_builder.h"

#include "content/common/shapes.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

engine::GameObject& AddBox(engine::Transform& parent, const PieceBox& box, const char* name) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(name, &parent);
  engine::Transform& transform = object.transform();
  transform.SetLocalPosition(box.position);
  transform.SetLocalRotation(box.rotation);
  // The size lives in the local scale, which lets every box share one mesh; a child hung under
  // this object would be stretched with it.
  transform.SetLocalScale(box.size);
  engine::Engine& engine = parent.gameObject().scene().engine();
  object.AddComponent<engine::MeshRenderer>(BoxMesh(engine), WhiteMaterial(engine, "building")).SetColor(box.color);
  return object;
}

}  // namespace

void BuildPieces(engine::Transform& parent, const std::vector<PieceBox>& pieces, int layer) {
  for (const PieceBox& box : pieces) {
    engine::GameObject& object = AddBox(parent, box, "Piece");
    object.SetLayer(layer);
    object.AddComponent<engine::BoxCollider>();
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetMass(1);
    // A kinematic body is not moved by gravity or contacts, so the pieces hold their places while
    // this flag is set.
    body.SetIsKinematic(true);
  }
}

void BuildLook(engine::Transform& parent, const std::vector<PieceBox>& boxes) {
  for (const PieceBox& box : boxes) AddBox(parent, box, "Look");
}

}  // namespace content
