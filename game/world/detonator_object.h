#pragma once

#include "engine/routine/routines.h"
#include "game/world/interaction_object.h"

namespace engine {
class ParticleSystem;
}

// The detonator: after the fill dialog the player walks to its spot, presses the plunger with both
// hands and every planted explosive goes off.
class DetonatorObject : public InteractionObject {
 public:
  engine::Transform* point = nullptr;
  engine::Transform* leftHandle = nullptr;
  engine::Transform* rightHandle = nullptr;
  engine::Transform* handle = nullptr;
  engine::ParticleSystem* particles = nullptr;

  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
  void DetonateAction(BaseController& controller);
  void Detonate(BaseController& controller);

  bool CanDetonate() const { return canDetonate; }
  bool isDetonating() const { return detonating; }

 private:
  bool canDetonate = false;
  bool detonating = false;

  engine::Routine DetonateRoutine(BaseController& controller);
};
