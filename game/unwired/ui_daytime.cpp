#include "game/unwired/ui_daytime.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/ui/text.h"

void UIDaytime::SetTime(int value) {
  if (animator) animator->SetInteger("DayNight", value);
}

void UIDaytime::SetDay(int value) {
  if (dayText) dayText->SetText(fmt::format("{}", value));
}
