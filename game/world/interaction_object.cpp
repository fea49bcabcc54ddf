#include "game/world/interaction_object.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/characters/base_controller.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"
#include "game/pools/pool_controller.h"
#include "game/world/interaction_trigger.h"
#include "game/world/level.h"
#include "game/world/mission_context.h"
#include "game/world/trigger_fill.h"

namespace {

bool IntroRunning() {
  const MissionContext* mission = MissionContext::Current();
  return mission && mission->level() && mission->level()->IsIntroRunning();
}

const SpritesDataSO* Sprites() {
  const MissionContext* mission = MissionContext::Current();
  return mission ? mission->spritesData() : nullptr;
}

}  // namespace

// The intro walks the player from the car to the owner, maybe across a pad: no station acts on
// that. One it stands in when the intro ends is entered at the next step.
void InteractionObject::OnEnable() {
  enterHeld = false;
  if (!trigger) return;
  trigger->OnEnter = [this](BaseController& controller) {
    enterHeld = IntroRunning();
    if (!enterHeld) InteractionEnter(controller);
  };
  trigger->OnExit = [this](BaseController& controller) {
    if (!std::exchange(enterHeld, false)) InteractionExit(controller);
  };
  trigger->OnStay = [this](BaseController& controller) {
    if (IntroRunning()) return;
    if (std::exchange(enterHeld, false)) InteractionEnter(controller);
    InteractionStay(controller);
  };
}

// Copies baseUnlockPrice over unlockPrice, so a price set with SetUnlockPrice before this call is
// lost.
void InteractionObject::Initialize() {
  isInitilized = true;
  unlockPrice = baseUnlockPrice;
  SetUnlocked(Unlocked);
}

void InteractionObject::SetTriggerDescriptionText(std::string_view value) {
  if (trigger) trigger->SetDescriptionText(value);
}

void InteractionObject::SetTriggerDescriptionIcon(std::shared_ptr<engine::Sprite> value) {
  if (trigger) trigger->SetDescriptionIcon(std::move(value));
}

void InteractionObject::EnableTrigger(bool enable) {
  if (trigger) trigger->gameObject().SetActive(enable);
}

void InteractionObject::Enable(bool enable) { gameObject().SetActive(enable); }

void InteractionObject::SetUnlocked(bool isUnlocked) {
  Unlocked = isUnlocked;
  if (visual) {
    visual->gameObject().SetActive(isUnlocked);
    visual->SetLocalScale(glm::vec3(isUnlocked ? 1.0f : 0.0f));
  }
  EnableTrigger(!isUnlocked || UsedOnPad());
  ShowLabel();
}

void InteractionObject::SetActive(bool isActive) { Active = isActive; }

void InteractionObject::InteractionEnter(BaseController& controller) { controller.SetInteractor(this); }

void InteractionObject::InteractionExit(BaseController& controller) {
  // Another station may have become the interactor in the meantime. If B was entered before A was
  // left, leaving A must not clear B.
  if (controller.interactor == this) controller.SetInteractor(nullptr);
}

void InteractionObject::InteractionStay(BaseController& controller) {
  if (controller.canInteract()) UnlockTriggerStay(controller);
}

void InteractionObject::UnlockTriggerStay(BaseController& controller) {
  if (Unlocked) return;
  if (!RemoveStepDue()) return;
  bool paid = false;
  GameData* data = GameData::Instance();
  if (data && data->Money() > 0) {
    if (PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance()) {
      if (ItemSystem::CollectableItem* coin = pools->GetCollectable(ItemSystem::CollectableType::Money)) {
        coin->transform().SetPosition(controller.Position() + glm::vec3(0, 1, 0));
        coin->gameObject().SetActive(true);
        coin->MoveToTarget(VisualOrSelf(), {0, 1, 0}, 0.0f, [coin] { coin->Return(); });
      }
    }
    data->ModifyMoney(-1);
    --unlockPrice;
    paid = true;
  }
  if (paid) UpdateHaptic();
  if (unlockPrice > 0) {
    if (paid) ShowLabel();
    return;
  }
  Unlock();
  // Bought while standing on it: it serves the buyer at once, as if just stepped on.
  InteractionEnter(controller);
}

bool InteractionObject::RemoveStepDue() {
  const float step = engine::Time::deltaTime();
  // The steps a delay takes, rounded up, but not for the rounding error of the division itself.
  const bool due = static_cast<float>(removeSteps) >= std::ceil(removeDelay / step - 1e-3f);
  if (due) removeSteps = 0;
  ++removeSteps;
  return due;
}

void InteractionObject::RestorePurchase(bool unlocked, int paid) {
  unlockPrice = baseUnlockPrice - paid;
  if (!unlocked || Unlocked) return;
  SetUnlocked(true);
  Active = true;
  if (OnUnlock) OnUnlock(*this);
}

void InteractionObject::UpdateHaptic() {
  const float now = engine::Time::time();
  // Lets through a pulse only when more than hapticDelay has passed since the last one: after a
  // pulse at 2.0 s, the next needs a time above 2.075 s.
  if (now <= hapticTime + hapticDelay) return;
  hapticTime = now;
  HapticManager::HapticLight();
}

void InteractionObject::Unlock() {
  Unlocked = true;
  Active = true;
  VFXPool::PlayVFX(VFXType::ExplosionSmokeRay, VisualOrSelf().position() + glm::vec3(0, 0.2f, 0));
  SFXPool::PlaySFXPositioned(SFXType::Upgrade, VisualOrSelf().position());
  EnableTrigger(UsedOnPad());
  ShowLabel();
  UnlockAnimation();
  if (OnUnlock) OnUnlock(*this);
}

void InteractionObject::UnlockAnimation() {
  if (!visual) return;
  visual->gameObject().SetActive(true);
  visual->SetLocalScale(glm::vec3(0));
  // Stops an earlier animation first, or two tweens would write the same scale.
  unlockTween.Kill();
  unlockTween = engine::Tweens::Scale(*visual, glm::vec3(1), 0.5f).SetEase(engine::Ease::OutBounce);
}

void InteractionObject::SetLabel(std::string_view text, std::string SpritesDataSO::*icon) {
  labelText = text;
  labelIcon = icon;
  ShowLabel();
}

void InteractionObject::ShowLabel() {
  const bool locked = !Unlocked && baseUnlockPrice > 0;
  std::string SpritesDataSO::*icon = locked ? &SpritesDataSO::Money : labelIcon;
  SetTriggerDescriptionText(locked ? std::to_string(std::max(unlockPrice, 0)) : labelText);
  const SpritesDataSO* sprites = Sprites();
  SetTriggerDescriptionIcon(
      sprites && icon ? engine::AssetRegistry::Of(scene().engine()).GetSharedSprite(sprites->*icon) : nullptr);
  TriggerFill* fill = trigger ? trigger->gameObject().GetComponentInChildren<TriggerFill>(true) : nullptr;
  if (!fill) return;
  const float paid =
      locked ? 1 - static_cast<float>(std::max(unlockPrice, 0)) / static_cast<float>(baseUnlockPrice) : 0;
  fill->SetFill(paid);
}

const engine::Sprite* InteractionObject::Icon(std::string SpritesDataSO::*icon) const {
  const SpritesDataSO* sprites = Sprites();
  return sprites ? &engine::AssetRegistry::Of(scene().engine()).GetSprite(sprites->*icon) : nullptr;
}
