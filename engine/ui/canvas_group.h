#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_structure.h"

namespace engine {

// Fades and gates a whole subtree: alpha multiplies every element below it; a non-interactable
// group makes its controls ignore the pointer; a group that does not block raycasts lets the
// pointer pass through its elements to whatever lies behind.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks);
  // Stops the effect of groups further up.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  void OnEnable() override { MarkUiStructureChanged(*this); }
  void OnDisable() override { MarkUiStructureChanged(*this); }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

class GameObject;

// The combined effect of the enabled canvas groups on an object and its ancestors.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState EffectiveGroupState(const GameObject& object);

}  // namespace engine
