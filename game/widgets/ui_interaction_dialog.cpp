#include "game/widgets/ui_interaction_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/effects/haptic_manager.h"
#include "game/widgets/world_widget_motion.h"

namespace UISystem {
namespace {

constexpr float kAnimationSeconds = 0.5f;
constexpr float kSink = 1.5f;

}  // namespace

void UIInteractionDialog::Update() { UpdatePosition(); }

void UIInteractionDialog::Initialize(std::function<void()> callback, float time) {
  if (canvasGroup) canvasGroup->SetAlpha(1);
  transform().SetLocalScale(glm::vec3(1));
  FaceCamera(rectTransform ? rectTransform->transform() : transform());
  gameObject().SetActive(true);
  loadTime = time;
  Load(std::move(callback));
}

void UIInteractionDialog::SetIcon(const engine::Sprite* sprite) {
  if (icon) icon->SetSprite(sprite);
}

void UIInteractionDialog::SetTarget(engine::Transform* transform) { worldTarget = transform; }

void UIInteractionDialog::Fill(float value) {
  if (fill) fill->SetFillAmount(value);
}

void UIInteractionDialog::Load(std::function<void()> onLoaded) {
  loadCoroutine = StartRoutine(*this, LoadRoutine(std::move(onLoaded)));
}

engine::Routine UIInteractionDialog::LoadRoutine(std::function<void()> onLoaded) {
  const float time = loadTime;
  float e = 0;
  while (e <= time) {
    Fill(e / time);
    HapticTick();
    e += engine::Time::deltaTime();
    co_await engine::WaitFrame();
  }
  loadCoroutine = {};  // ending by itself: the close below must not cancel the action
  CloseAnimation();
  if (onLoaded) onLoaded();
}

void UIInteractionDialog::HapticTick() {
  const float now = engine::Time::time();
  if (now <= hapticTime + hapticDelay) return;
  hapticTime = now;
  HapticManager::HapticLight();
}

void UIInteractionDialog::OpenAnimation() {
  closeSequence.Kill();
  openSequence.Kill();
  gameObject().SetActive(true);
  transform().SetPosition(transform().position() - glm::vec3(0, kSink, 0));
  transform().SetLocalScale(glm::vec3(0));
  openSequence = engine::Tweens::CreateSequence().Append(
      engine::Tweens::Scale(transform(), 1.0f, kAnimationSeconds).SetEase(engine::Ease::OutExpo));
}

void UIInteractionDialog::CloseAnimation() {
  if (loadCoroutine != engine::RoutineHandle{}) {
    StopRoutine(*this, loadCoroutine);
    loadCoroutine = {};
  }
  closeSequence.Kill();
  openSequence.Kill();
  closeSequence =
      engine::Tweens::CreateSequence()
          .Append(engine::Tweens::Scale(transform(), 0.0f, kAnimationSeconds).SetEase(engine::Ease::OutExpo))
          .Insert(0, MoveWorldY(transform(), transform().position().y - kSink, kAnimationSeconds)
                         .SetEase(engine::Ease::OutExpo))
          .SetTarget(gameObject())
          .AppendCallback([this] { poolReturn.Return(*this); });
}

void UIInteractionDialog::ResetForPool() {
  openSequence.Kill();
  closeSequence.Kill();
  loadCoroutine = {};
  worldTarget = nullptr;
}

void UIInteractionDialog::UpdatePosition() {
  if (worldTarget) transform().SetPosition(worldTarget->position() + glm::vec3(0, yOffset, 0));
}

}  // namespace UISystem
