#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/items/item_system.h"

class DestructiblePiece;
class Level;

// A part of a level's building: an intact look (`main`) and a pre-cut look (`fractured`, whose
// direct children are the pieces). Pieces knocked off count towards the level's progress and drop
// debris of the part's resource kind.
class Destructible : public engine::Component {
 public:
  static constexpr int kDebrisPerUnit = 3;  // debris items each demolished unit drops

  // Set by the level builder.
  ItemSystem::CollectableType type = ItemSystem::CollectableType::None;  // resource kind of its debris
  std::vector<engine::GameObject*> main;
  std::vector<engine::GameObject*> fractured;

  ItemSystem::CollectableType Type() const { return type; }
  const std::vector<DestructiblePiece*>& destructiblePieces() const { return pieces; }
  bool destroyed() const { return _destroyed; }

  virtual void Initialize();
  virtual void PieceDestroyed(DestructiblePiece& piece);

  // 1: demolished and hidden; anything else: shown.
  void SetState(int value);
  // Fills points with places drawn evenly over the ring around origin (at its height).
  void RandomPointsInAnnulus(glm::vec3 origin, std::span<glm::vec3> points, float minRadius, float maxRadius) const;

 protected:
  void CollectPieces();
  // One more destroyed unit for the level this part stands in.
  void CountRemoved();
  void DropDebris(glm::vec3 origin);

  std::vector<DestructiblePiece*> pieces;
  bool _destroyed = false;
  ::Level* level = nullptr;  // the level it stands in, found when its pieces are collected
};
