#include "game/characters/collector_area.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "game/effects/closed_circle.h"
#include "game/world/layers.h"

void CollectorArea::FixedUpdate() {
  if (engine::Time::frameCount() % 5 == 0) Query();
}

void CollectorArea::SetRadius(float value) {
  if (closedCircle) closedCircle->SetRadius(value);
  radius = value;
}

void CollectorArea::Query() {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Of(scene().engine());
  if (!world) return;
  const int count = world->OverlapSphere(transform().position(), radius, overlaps, Layers::Mask(Layers::Collectable),
                                         engine::QueryTriggerInteraction::Ignore);
  if (OnOverlap) OnOverlap(overlaps, count);
}
