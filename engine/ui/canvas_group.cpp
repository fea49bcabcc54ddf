/*
 * Setters mark the UI structure only when a value really changes, and a walk from an object up
 * through its ancestors folds the enabled groups into one state.
 */
#include "engine/ui/canvas_group.h"

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha = glm::clamp(alpha, 0.0f, 1.0f);
  // Compared after clamping, so setting 1.5 on a group already at 1 marks nothing.
  if (alpha_ == alpha) return;
  alpha_ = alpha;
  MarkUiStructureChanged(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (blocksRaycasts_ == blocks) return;
  blocksRaycasts_ = blocks;
  MarkUiStructureChanged(*this);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignoreParentGroups_ == ignore) return;
  ignoreParentGroups_ = ignore;
  MarkUiStructureChanged(*this);
}

GroupState EffectiveGroupState(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    // A disabled group is skipped whole, including its wish to ignore parents.
    if (!group || !group->enabled()) continue;
    state.alpha *= group->alpha();
    state.interactable = state.interactable && group->interactable();
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    // Tested after the fold, so this group's own values still count.
    if (group->ignoreParentGroups()) break;
  }
  return state;
}

}  // namespace engine
