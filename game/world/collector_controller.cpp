#include "game/world/collector_controller.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/base_controller.h"

void CollectorController::Equip(BaseController& controller) {
  controller.OnCollectableUpdate = [this](float value) { CollectorValue(value); };
  baseController = &controller;
}

void CollectorController::Remove() {
  baseController = nullptr;
  SetRig(0);
}

void CollectorController::Disspose() { Remove(); }

void CollectorController::CollectorValue(float value) {
  _fill = std::clamp(value, 0.0f, 1.0f);
  if (fillMesh) fillMesh->SetFloat(engine::ShaderProperty::Fill, _fill);
}
