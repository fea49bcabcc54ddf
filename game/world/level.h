#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace ItemSystem {
class CollectableItem;
}
class DestructibleAbsolute;
class DestructiblePartial;
class DestructiblePiece;
class InteractionObject;
class MissionIntro;
namespace engine {
class WalkableArea;
}

// One mission's world, on the root of a level template: the building's parts, the stations and the
// player's start. Counts destroyed pieces, shows the demolition progress, starts the outro when the
// building is almost gone and performs the move to the next mission.
class Level : public engine::Component {
 public:
  // The template's points and containers, handed over by the level builder.
  struct Layout {
    engine::Transform* playerPoint = nullptr;
    engine::Transform* housePoint = nullptr;
    int houseSize = 1;
    engine::Transform* partial = nullptr;
    engine::Transform* absolute = nullptr;
    engine::Transform* interaction = nullptr;
    MissionIntro* intro = nullptr;
    engine::WalkableArea* ground = nullptr;  // the plot inside its fences, where things may lie
  };
  void SetLayout(const Layout& layout);

  std::vector<DestructiblePartial*> partialDestructible;
  std::vector<DestructibleAbsolute*> absoluteDestructible;
  std::vector<ItemSystem::CollectableItem*> collectableItems;
  int introShowed = 0;
  int outroShowed = 0;
  int totalPiecesCount = 0;
  int removedPiecesCount = 0;

  engine::Transform* PlayerPoint() const { return playerPoint; }
  engine::Transform* HousePoint() const { return housePoint; }
  int HouseSize() const { return houseSize; }
  bool IsIntro() const;
  // The intro proper plays (the car brings the player, who talks with the owner): no station acts.
  bool IsIntroRunning() const { return IsIntro() && introShowed == 0; }
  // The point of the plot's walkable ground nearest to `point` (at its height); `point` itself
  // for a level without ground.
  glm::vec3 OnPlot(glm::vec3 point) const;

  void Update() override;

  void PreInitialize();
  void Initialize();
  void AfterInitialize();
  void RemovePiece();
  void UpdateProgress();
  void ShowProgress(float progress) const;
  float GetProgress() const;

  // The gathered stations, in child order.
  const std::vector<InteractionObject*>& InteractionObjects() const { return interactionObjects; }
  // The first gathered station that is a T, in child order, or none.
  template <class T>
  T* TryGetInteractionObject() const {
    for (InteractionObject* station : interactionObjects) {
      if (T* match = dynamic_cast<T*>(station)) return match;
    }
    return nullptr;
  }

  // Lists a collectable lying in the level until it is picked up.
  void AddLooseItem(ItemSystem::CollectableItem& item);

  void TransitionToNext();
  void CharacterDialog();
  std::vector<glm::vec3> RandomPointsInAnnulus(glm::vec3 origin, int amount, float minRadius, float maxRadius) const;
  bool IsNavMeshReady() const { return false; }
  void UpdateNavMesh() {}

 private:
  engine::Transform* playerPoint = nullptr;
  engine::Transform* housePoint = nullptr;
  int houseSize = 1;
  engine::Transform* partial = nullptr;
  engine::Transform* absolute = nullptr;
  engine::Transform* interaction = nullptr;
  MissionIntro* intro = nullptr;
  engine::WalkableArea* ground = nullptr;
  bool isInitialized = false;
  std::vector<DestructiblePiece*> totalPieces;
  std::vector<InteractionObject*> interactionObjects;
  bool focused = false;
};
