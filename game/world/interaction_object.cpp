#include "game/world/interaction_object.h"

#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/characters/base_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/effects/vfx_pool.h"
#include "game/pools/pool_controller.h"
#include "game/world/interaction_trigger.h"

namespace {

const SpritesDataSO* Sprites() {
  const GameCore* core = GameCore::Instance();
  return core ? core->SpritesData : nullptr;
}

}  // namespace

void InteractionObject::OnEnable() {
  if (!trigger) return;
  trigger->OnEnter = [this](BaseController& controller) { InteractionEnter(controller); };
  trigger->OnExit = [this](BaseController& controller) { InteractionExit(controller); };
  trigger->OnStay = [this](BaseController& controller) { InteractionStay(controller); };
}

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
  EnableTrigger(!isUnlocked);
}

void InteractionObject::SetActive(bool isActive) { Active = isActive; }

void InteractionObject::InteractionEnter(BaseController& controller) { controller.SetInteractor(this); }

void InteractionObject::InteractionExit(BaseController& controller) {
  if (controller.interactor == this) controller.SetInteractor(nullptr);
}

void InteractionObject::InteractionStay(BaseController& controller) {
  if (controller.canInteract()) UnlockTriggerStay(controller);
}

void InteractionObject::UnlockTriggerStay(BaseController& controller) {
  if (Unlocked) return;
  if (removeElapsed >= removeDelay) {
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
      if (GameCore* core = GameCore::Instance()) {
        core->ModifyMoney(-1);
      } else {
        data->SetMoney(data->Money() - 1);
      }
      --unlockPrice;
      paid = true;
    }
    if (unlockPrice <= 0) Unlock();
    removeElapsed = 0;
    if (paid) UpdateHaptic();
  }
  removeElapsed += engine::Time::deltaTime();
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
  if (now <= hapticTime + hapticDelay) return;
  hapticTime = now;
  HapticManager::HapticLight();
}

void InteractionObject::Unlock() {
  Unlocked = true;
  Active = true;
  VFXPool::PlayVFX(VFXType::ExplosionSmokeRay, VisualOrSelf().position() + glm::vec3(0, 0.2f, 0));
  SFXPool::PlaySFXPositioned(SFXType::Upgrade, VisualOrSelf().position());
  EnableTrigger(false);
  UnlockAnimation();
  if (OnUnlock) OnUnlock(*this);
}

void InteractionObject::UnlockAnimation() {
  if (!visual) return;
  visual->gameObject().SetActive(true);
  visual->SetLocalScale(glm::vec3(0));
  unlockTween.Kill();
  unlockTween = engine::Tweens::Scale(*visual, glm::vec3(1), 0.5f).SetEase(engine::Ease::OutBounce);
}

void InteractionObject::SetLabel(std::string_view text, std::string SpritesDataSO::*icon) {
  SetTriggerDescriptionText(text);
  const SpritesDataSO* sprites = Sprites();
  SetTriggerDescriptionIcon(sprites ? engine::AssetRegistry::Of(scene().engine()).GetSharedSprite(sprites->*icon)
                                    : nullptr);
}

const engine::Sprite* InteractionObject::Icon(std::string SpritesDataSO::*icon) const {
  const SpritesDataSO* sprites = Sprites();
  return sprites ? &engine::AssetRegistry::Of(scene().engine()).GetSprite(sprites->*icon) : nullptr;
}
