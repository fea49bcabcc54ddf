/*
 * Applies the configured frame rate to the engine on waking.
 */
#include "game/core/main_core.h"

#include "engine/core/engine.h"

void MainCore::Awake() {
  engine::Engine& engine = scene().engine();
  engine.SetTargetFrameRate(frameRate);
  engine.SetVSyncCount(-1);
}
