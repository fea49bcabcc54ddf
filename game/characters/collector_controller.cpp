#include "game/characters/collector_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/base_controller.h"
#include "game/characters/base_data.h"
#include "game/characters/collector_area.h"
#include "game/effects/audio_object.h"
#include "game/effects/sfx_pool.h"
#include "game/items/collectable_item.h"
#include "game/widgets/popup_colors.h"

namespace {

// The tank's liquid surface: 0.6 when empty, -0.1 when full.
constexpr float kEmptySurface = 0.6f;
constexpr float kFullSurface = -0.1f;

}  // namespace

void CollectorController::Awake() {
  // The area rides on the holder while the tool is held, so its handler holds the tool weakly.
  if (area) {
    area->OnOverlap = [self = engine::Ref(this)](std::span<engine::Collider* const> colliders, int count) {
      if (self) self->Collect(colliders, count);
    };
  }
}

// Held, the tool hangs from the hand's grip but stays upright and faces where its holder faces, so
// the wand reaches the ground ahead however the arm swings with the walk.
void CollectorController::LateUpdate() {
  if (_rigWeight <= 0 || !baseController) return;
  const glm::vec3 forward = baseController->transform().forward();
  if (forward.x * forward.x + forward.z * forward.z < 1e-6f) return;
  transform().SetRotation(engine::LookRotation({forward.x, 0, forward.z}, {0, 1, 0}));
  // The right hand takes its turn from the grip; turned back by as much, the grip leaves the hand in
  // the pose its walk gives it instead of turning it (and the tool with it) twice.
  if (handle) handle->SetLocalRotation(glm::inverse(transform().localRotation()));
}

void CollectorController::OnDisable() { StopHum(); }

void CollectorController::Equip(BaseController& controller) {
  controller.OnCollectableUpdate = [self = engine::Ref(this)](float value) {
    if (self) self->CollectorValue(value);
  };
  baseController = &controller;
  const float power = controller.Data() ? controller.Data()->stats.collectorPower : 1.0f;
  const float r = power * 0.5f;
  if (area) {
    area->SetRadius(r);
    area->transform().SetParent(&controller.transform(), false);
    area->transform().SetLocalPosition({0.25f, 0.05f, r + 0.4f});
    area->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    area->gameObject().SetActive(true);
  }
  if (effect) effect->SetActive(true);
  StopHum();
  hum = SFXPool::PlaySFXParented(SFXType::Vacuum, &transform(), true);
}

void CollectorController::Remove() {
  SetRig(0);
  if (handle) handle->SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (effect) effect->SetActive(false);
  if (area) {
    area->transform().SetParent(&transform(), false);
    area->gameObject().SetActive(false);
  }
  StopHum();
}

void CollectorController::Disspose() {
  if (!cleanerObject) return;
  Remove();
  cleanerObject->ReturnCollector();
}

void CollectorController::CollectorValue(float value) {
  _fill = std::clamp(value, 0.0f, 1.0f);
  if (particles) particles->SetActive(value >= 1);
  if (fillMesh)
    fillMesh->SetFloat(engine::ShaderProperty::FillAmount, kEmptySurface + (kFullSurface - kEmptySurface) * _fill);
}

void CollectorController::Collect(std::span<engine::Collider* const> colliders, int count) {
  if (!baseController) return;
  BaseController& character = *baseController;
  if (count > 0 && character.isCollectorMax()) {
    const float now = engine::Time::time();
    if (now - lastTime > 1) {
      lastTime = now;
      character.PopupHead("Max", kPopupRed);
    }
    return;
  }
  engine::Transform& intake = hole ? *hole : transform();
  const int seen = std::min(count, static_cast<int>(colliders.size()));
  for (int i = 0; i < seen; ++i) {
    if (character.isCollectorMax()) break;
    auto* item = colliders[static_cast<std::size_t>(i)]->gameObject().GetComponent<ItemSystem::CollectableItem>();
    if (item && item->type != ItemSystem::CollectableType::Money && item->gameObject().activeInHierarchy()) {
      item->CollectDirect(character, intake);
    }
  }
}

void CollectorController::StopHum() {
  if (AudioObject* playing = hum.Get()) playing->Stop();
  hum = nullptr;
}
