#include "game/world/explosives_object.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/characters/base_controller.h"
#include "game/characters/stack_controller.h"
#include "game/config/sprites_data_so.h"
#include "game/effects/sfx_pool.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/popup_colors.h"

void ExplosivesObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Explosives", &SpritesDataSO::Explosive);
}

void ExplosivesObject::InteractionEnter(BaseController& controller) {
  InteractionObject::InteractionEnter(controller);
  if (!Unlocked) return;
  if (controller.isExplosivesMax()) {
    controller.PopupHead("MAX", kPopupRed);
    return;
  }
  canInteract = true;
}

void ExplosivesObject::InteractionStay(BaseController& controller) {
  if (Unlocked && canInteract) {
    controller.HandleInteraction(true, Icon(&SpritesDataSO::Explosive),
                                 [station = engine::Ref(this), player = engine::Ref<BaseController>(&controller)] {
                                   if (!station || !player) return;
                                   if (player->hasCleaner()) player->DissposeCollector();
                                   station->canGetExplosive = true;
                                   station->canInteract = false;
                                 });
  }
  if (Unlocked && canGetExplosive && RemoveStepDue()) GetExplosive(controller);
  InteractionObject::InteractionStay(controller);
}

void ExplosivesObject::InteractionExit(BaseController& controller) {
  InteractionObject::InteractionExit(controller);
  if (Unlocked) controller.HandleInteraction(false, nullptr, nullptr);
  canGetExplosive = false;
  canInteract = false;
}

void ExplosivesObject::GetExplosive(BaseController& controller) {
  if (controller.isExplosivesMax()) return;
  StackController* stack = controller.Stack();
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!stack || !stack->holderParent || !pools) return;
  const auto [type, height] = controller.GetExplosiveGradeType();
  ItemSystem::ExplosiveItem* explosive = pools->GetExplosive(type);
  if (!explosive) return;
  explosive->offsetY = height;
  explosive->Initialize();
  explosive->transform().SetPosition(VisualOrSelf().position());
  explosive->gameObject().SetActive(true);
  controller.TryAddExplosive(*explosive);
  const int n = stack->ExplosivesCount;
  explosive->transform().SetLocalScale(glm::vec3(0));
  SFXPool::PlaySFXDelayed(SFXType::Whoosh, 0.08f);
  // Carried at full size: the stack on the back reads at a glance.
  explosive->MoveToTarget(*stack->holderParent, {0, height * static_cast<float>(n) - 1, 0}, 1.0f,
                          [&controller, explosive] { controller.AddExplosive(*explosive); });
}
