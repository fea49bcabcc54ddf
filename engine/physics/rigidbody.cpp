#include "engine/physics/rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

void Rigidbody::SetMass(float mass) {
  // Clamped before the comparison, so a repeated SetMass(0) compares 1e-7 with 1e-7 and causes no
  // second reinsertion.
  mass = std::max(1e-7f, mass);
  if (mass_ == mass) return;
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
  if (isKinematic_ == isKinematic) return;
  isKinematic_ = isKinematic;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity_ == useGravity) return;
  useGravity_ = useGravity;
  SettingsChanged();
}

void Rigidbody::SettingsChanged() {
  // With no collider the new value just waits in its field until RefreshCollider ties one and
  // reinserts it.
  if (collider_) collider_->world_->Reinsert(*collider_);
}

btRigidBody* Rigidbody::dynamicBody() const { return collider_ && !isKinematic_ ? collider_->body_.get() : nullptr; }

glm::vec3 Rigidbody::velocity() const {
  const btRigidBody* body = dynamicBody();
  return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (btRigidBody* body = dynamicBody()) {
    body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so it has to be woken for the new velocity to show.
    body->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  const btRigidBody* body = dynamicBody();
  return body ? ToGlm(body->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(glm::vec3 angularVelocity) {
  if (btRigidBody* body = dynamicBody()) {
    body->setAngularVelocity(ToBt(angularVelocity));
    body->activate(true);
  }
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return collider_ ? ToGlm(collider_->body_->getCenterOfMassPosition()) : transform().position();
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = dynamicBody();
  return !body || !body->isActive();
}

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) { AddForceAtPosition(force, worldCenterOfMass(), mode); }

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  btRigidBody* body = dynamicBody();
  if (!body) return;
  // Bullet wants the point relative to the centre of mass. AddForce passes the centre itself, so
  // its lever is zero and it adds no spin.
  const btVector3 lever = ToBt(position) - body->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: body->applyForce(ToBt(force), lever); break;
    // Bullet divides by the mass again: acceleration 3 on mass 4 becomes force 12, and 12 / 4
    // gives 3 back.
    case ForceMode::Acceleration: body->applyForce(ToBt(force * mass_), lever); break;
    case ForceMode::Impulse: body->applyImpulse(ToBt(force), lever); break;
    case ForceMode::VelocityChange: body->applyImpulse(ToBt(force * mass_), lever); break;
  }
  body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, glm::vec3 explosionPosition, float explosionRadius,
                                  float upwardsModifier) {
  // The radius test also keeps the falloff below from dividing by zero.
  if (!dynamicBody() || explosionRadius <= 0) return;
  const glm::vec3 nearest = collider_->ClosestPoint(explosionPosition);
  const float distance = glm::length(nearest - explosionPosition);
  if (distance > explosionRadius) return;
  // Only the direction uses the lowered origin; distance does not. With the explosion at (0, 0,
  // 0), modifier 2 and centre (2, 0, 0), away is (2, 2, 0): a push up at 45 degrees.
  const glm::vec3 origin = explosionPosition - glm::vec3(0, upwardsModifier, 0);
  const glm::vec3 away = worldCenterOfMass() - origin;
  const float length = glm::length(away);
  // A centre lying on the origin gives no direction to normalise, so the push goes straight up.
  const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
  // Force 100, radius 10 and distance 4 give 100 x (1 - 0.4) = 60.
  AddForceAtPosition(direction * explosionForce * (1 - distance / explosionRadius), nearest, ForceMode::Force);
}

void Rigidbody::OnEnable() { RefreshCollider(); }

void Rigidbody::OnDisable() { RefreshCollider(); }

void Rigidbody::RefreshCollider() {
  Collider* wanted = nullptr;
  if (isActiveAndEnabled()) {
    for (const auto& component : gameObject().components()) {
      auto* candidate = dynamic_cast<Collider*>(component.get());
      if (candidate && candidate->inWorld()) {
        wanted = candidate;
        break;
      }
    }
  }
  if (wanted == collider_) return;
  if (Collider* old = collider_) {
    // Both pointers are cleared before Reinsert, so the old collider does not go back into its
    // world still naming this body.
    collider_ = nullptr;
    old->rigidbody_ = nullptr;
    old->world_->Reinsert(*old);
  }
  if (wanted) {
    collider_ = wanted;
    wanted->rigidbody_ = this;
    wanted->world_->Reinsert(*wanted);
  }
}

}  // namespace engine
