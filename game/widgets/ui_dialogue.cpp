#include "game/widgets/ui_dialogue.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/widgets/world_widget_motion.h"

namespace UISystem {
namespace {

constexpr std::size_t kShortQuote = 20;
constexpr float kOpenSeconds = 0.15f;
// How far the body slides at a full lean: the tail stays under its panel, clear of the corners.
constexpr float kLeanMargin = 60;
// Viewport distance from a side edge within which a bubble leans inwards: about half its width.
constexpr float kEdgeBand = 0.3f;
// How far into that band the lean grows to its full reach, so a bubble slides rather than jumps.
constexpr float kLeanRamp = 0.2f;

}  // namespace

void UIDialogue::Initialize() {
  transform().SetLocalScale(glm::vec3(1));
  if (holder) holder->transform().SetLocalScale(glm::vec3(1));
  Lean(0);
  FaceCamera(main ? main->transform() : transform());
}

void UIDialogue::Lean(float side) {
  lean_ = glm::clamp(side, -1.0f, 1.0f);
  if (!holder) return;
  const float reach = std::max(0.0f, holder->sizeDelta().x * 0.5f - kLeanMargin);
  const glm::vec2 at = holder->anchoredPosition();
  if (at.x != lean_ * reach) holder->SetAnchoredPosition({lean_ * reach, at.y});  // only a change relays it out
}

void UIDialogue::LeanIntoScreen() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const float x = camera->WorldToViewportPoint(transform().position()).x;
  const float pastEdgeBand = std::max(kEdgeBand - x, 0.0f) - std::max(x - (1.0f - kEdgeBand), 0.0f);
  Lean(pastEdgeBand / kLeanRamp);
}

void UIDialogue::SetText(std::string_view value) {
  if (layoutElement) layoutElement->SetEnabled(value.size() > kShortQuote);
  if (quoteText) quoteText->SetText(value);
}

void UIDialogue::Open() {
  openSequence.Kill();
  transform().SetLocalScale(glm::vec3(0));
  gameObject().SetActive(true);
  openSequence = engine::Tweens::CreateSequence().Append(
      engine::Tweens::Scale(transform(), 1.0f, kOpenSeconds).SetEase(engine::Ease::Linear));
}

void UIDialogue::Close() { gameObject().SetActive(false); }

void UIDialogue::Return() { poolReturn.Return(*this); }

}  // namespace UISystem
