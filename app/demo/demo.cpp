/*
 * Assembles the demo in dependency order: the 3D world first, then colliders on its boxes, the
 * dialog over the featured box, the HUD, and last the walker, which needs the HUD's joystick.
 * DemoWorld only carries pointers between these steps; the objects themselves belong to the scene.
 */
#include "app/demo/demo.h"

#include "app/demo/demo_hud.h"
#include "app/demo/demo_scene.h"
#include "app/demo/figure_walker.h"
#include "app/demo/world_dialog.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/setup/ui_builder.h"

namespace blastyard::demo {
namespace {

// What the figure walks on and bumps into.
void AddColliders(engine::Scene& scene, const DemoWorld& world) {
  engine::GameObject& ground = scene.CreateObject("GroundCollider");
  // With its centre at y = 0 and a height of 0.2 the collider's top is at 0.1, level with the top
  // of the plot slab and the figure's starting height.
  ground.transform().SetPosition({0, 0, 0});
  ground.AddComponent<engine::BoxCollider>().SetSize({120, 0.2f, 120});
  for (engine::GameObject* box : world.obstacles) box->AddComponent<engine::BoxCollider>();
}

}  // namespace

void BuildDemo(engine::Engine& engine, engine::UiEventSystem& uiEvents) {
  const DemoWorld world = BuildDemoWorld(engine.scene());
  world.camera->gameObject().AddComponent<engine::AudioListener>();
  AddColliders(engine.scene(), world);
  const engine::UiBuilder ui(engine.scene());
  BuildWorldFillDialog(ui, world.featuredBox->transform());
  // Copied out because the callback runs long after the local world is gone; capturing world by
  // reference would dangle.
  engine::ParticleSystem* burst = world.burst;
  const DemoHud hud = BuildDemoHud(ui, uiEvents, [burst] { ReplayBurst(*burst); });
  world.figure->AddComponent<FigureWalker>(*hud.joystick);
}

}  // namespace blastyard::demo
