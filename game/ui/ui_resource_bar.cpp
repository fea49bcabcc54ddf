#include "game/ui/ui_resource_bar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/pop_pulse.h"

engine::RectTransform* UIResourceBar::IconRect() const { return _iconImage ? &_iconImage->rectTransform() : nullptr; }

void UIResourceBar::UpdateAmount(int amount) {
  char digits[16];
  // Nothing is zero-terminated, so the length comes from the returned end pointer. The largest int
  // has 10 digits and fits in 16.
  const auto end = fmt::format_to_n(digits, sizeof digits, "{}", std::max(amount, 0)).out;
  UpdateText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void UIResourceBar::UpdateText(std::string_view text) {
  if (_amountText) _amountText->SetText(text);
}

void UIResourceBar::PopAnimation() { PopPulseOnce(transform(), sequence); }
