#include "game/widgets/ui_world_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/widgets/world_widget_motion.h"

namespace UISystem {

void UIWorldPopup::SetText(std::string_view value, engine::Color color) {
  if (!description) return;
  description->SetColor(color);
  description->SetText(value);
}

void UIWorldPopup::Initialize(float delay) {
  if (canvasGroup) canvasGroup->SetAlpha(1);
  transform().SetLocalScale(glm::vec3(1));
  FaceCamera(rectTransform ? rectTransform->transform() : transform());
  gameObject().SetActive(true);
  PopAnimation(delay);
}

void UIWorldPopup::PopAnimation(float delay) {
  popSequence = engine::Tweens::CreateSequence().Append(
      MoveWorldY(transform(), transform().position().y + yOffset, delay).SetEase(engine::Ease::OutQuint));
  if (canvasGroup) popSequence.Insert(0, engine::UiTweens::Fade(*canvasGroup, 0, delay).SetEase(colorCurve));
  popSequence.SetTarget(gameObject()).AppendCallback([this] { poolReturn.Return(*this); });
}

}  // namespace UISystem
