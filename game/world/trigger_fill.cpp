/*
 * Writes a fill fraction to a material, at once or eased over time by a routine that a newer
 * request replaces.
 */
#include "game/world/trigger_fill.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

void TriggerFill::UpdateMaterial(float value) {
  if (fillRect) fillRect->SetFloat(engine::ShaderProperty::Fill, value);
}

void TriggerFill::SmoothFill(float newValue) {
  StopRoutine(*this, smoothCoroutine);
  smoothCoroutine = StartRoutine(*this, SmoothRoutine(newValue));
}

engine::Routine TriggerFill::SmoothRoutine(float newValue) {
  const float start = lastValue;
  for (float elapsed = 0; elapsed < smoothTime; elapsed += engine::Time::deltaTime()) {
    UpdateMaterial(start + (newValue - start) * elapsed / smoothTime);
    co_await engine::WaitFrame();
  }
  // The loop ends before reaching the target, so the exact value is set here; a smoothTime of zero
  // skips the loop and its division.
  UpdateMaterial(newValue);
  lastValue = newValue;
}

void TriggerFill::SetText(std::string_view text) {
  if (tmpText) tmpText->SetText(text);
}
