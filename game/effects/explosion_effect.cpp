#include "game/effects/explosion_effect.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/effects/camera_shake.h"

namespace {

engine::ParticleSettings* SettingsOf(engine::ParticleSystem* system) { return system ? &system->settings() : nullptr; }

}  // namespace

void ExplosionEffect::OnDisable() {
  if (!isInitialized || gameObject().isDestroying()) return;
  poolReturn.Return(*this);
}

void ExplosionEffect::Initialize() {
  if (isInitialized) return;
  meshMain = SettingsOf(mesh);
  waveMain = SettingsOf(wave);
  glowMain = SettingsOf(glow);
  smokeShape = SettingsOf(smoke);
  fireShape = SettingsOf(fire);
  isInitialized = true;
}

void ExplosionEffect::SetRadius(float value) {
  Initialize();
  for (engine::ParticleSettings* sized : {meshMain, waveMain, glowMain}) {
    if (sized) sized->startSize = value;
  }
  for (engine::ParticleSettings* spread : {smokeShape, fireShape}) {
    if (spread) spread->shapeRadius = value;
  }
}

void ExplosionEffect::ResetForPool() {
  if (main) main->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

void ExplosionEffect::Play() {
  gameObject().SetActive(true);
  if (main) main->Play();
  if (CameraShake* shake = CameraShake::Of(engine::Camera::main(scene().engine()))) shake->Shake(powerLevel);
}
