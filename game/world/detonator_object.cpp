#include "game/world/detonator_object.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/render/particle_system.h"
#include "game/characters/animation_parameters.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/hands_ik.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/player_controller.h"
#include "game/characters/player_input_handler.h"
#include "game/config/sprites_data_so.h"
#include "game/effects/haptic_manager.h"
#include "game/effects/sfx_pool.h"
#include "game/widgets/popup_colors.h"
#include "game/world/mission_context.h"

namespace {

constexpr float kPressTime = 0.35f;
constexpr float kPressDepth = 0.25f;

// Does nothing for a controller that is not a PlayerController or has no input handler, so the
// routine can run for other characters too.
void EnableJoystick(BaseController& controller, bool enable) {
  auto* player = dynamic_cast<PlayerController*>(&controller);
  if (player && player->playerInputs) player->playerInputs->EnableJoystick(enable);
}

void SetWalking(BaseController& controller, bool moving, float vertical) {
  AnimatorHandler* animator = controller.Animator();
  if (!animator) return;
  animator->SetAnimatorBool(AnimationParameters::Moving, moving);
  animator->SetAnimatorFloat(AnimationParameters::Horizontal, 0);
  animator->SetAnimatorFloat(AnimationParameters::Vertical, vertical);
}

// Puts the character where the walk has got to: through its motor when it has one.
void PlaceCharacter(BaseController& controller, glm::vec3 position, glm::quat rotation) {
  auto* player = dynamic_cast<PlayerController*>(&controller);
  engine::KinematicCharacterMotor* motor =
      player && player->KinematicController() ? player->KinematicController()->Motor() : nullptr;
  if (motor) {
    motor->SetPositionAndRotation(position, rotation);
  } else {
    controller.transform().SetPositionAndRotation(position, rotation);
  }
  if (const MissionContext* mission = MissionContext::Current(); mission && mission->camera()) {
    mission->camera()->FollowPositionWithOffset(position);
  }
}

HandsIK* Hands(BaseController& controller) {
  return controller.Animator() ? controller.Animator()->HandsIK() : nullptr;
}

}  // namespace

void DetonatorObject::Initialize() {
  InteractionObject::Initialize();
  SetLabel("Detonator", &SpritesDataSO::Detonator);
}

void DetonatorObject::InteractionEnter(BaseController& controller) {
  InteractionObject::InteractionEnter(controller);
  if (!Unlocked) return;
  // Checked on entry only: explosives planted while standing inside the trigger do not arm it
  // until the next entry.
  if (controller.hasPlantedExplosives()) {
    canDetonate = true;
    HapticManager::HapticMedium();
  } else {
    controller.PopupHead("NOTHING TO BLOW UP", kPopupRed);
  }
}

void DetonatorObject::InteractionStay(BaseController& controller) {
  if (!Unlocked) return InteractionObject::InteractionStay(controller);  // bought coin by coin
  if (!canDetonate) return;
  controller.HandleInteraction(true, Icon(&SpritesDataSO::Detonator),
                               [station = engine::Ref(this), player = engine::Ref<BaseController>(&controller)] {
                                 if (station && player) station->DetonateAction(*player);
                               });
}

void DetonatorObject::InteractionExit(BaseController& controller) {
  InteractionObject::InteractionExit(controller);
  if (!Unlocked) return;
  canDetonate = false;
  controller.HandleInteraction(false, nullptr, nullptr);
}

void DetonatorObject::DetonateAction(BaseController& controller) { StartRoutine(*this, DetonateRoutine(controller)); }

void DetonatorObject::Detonate(BaseController& controller) {
  canDetonate = false;
  controller.StartExplosion();
}

engine::Routine DetonatorObject::DetonateRoutine(BaseController& controller) {
  detonating = true;
  // Explosives still carried are removed before the walk; they are separate from the planted ones
  // that armed the station.
  if (controller.hasExplosives()) controller.RemoveAllExplosives();
  EnableJoystick(controller, false);
  SetWalking(controller, true, 1);

  engine::Transform& spot = point ? *point : transform();
  glm::vec3 position = controller.Position();
  // The character faces the way the spot faces for the whole walk, not the direction it moves in.
  const glm::quat rotation = engine::LookRotation(spot.forward(), {0, 1, 0});
  const float speed = controller.Data() ? controller.Data()->stats.moveSpeed : 3.0f;
  // Ends only on exact equality, so it relies on MoveTowards landing on the target itself with its
  // last step. A speed of zero would never get there.
  while (position != spot.position()) {
    position = engine::MoveTowards(position, spot.position(), engine::Time::deltaTime() * speed);
    PlaceCharacter(controller, position, rotation);
    co_await engine::WaitFrame();
  }

  SetWalking(controller, false, 0);
  co_await engine::WaitSeconds(0.5f);

  if (HandsIK* hands = Hands(controller)) {
    hands->SetHandles(leftHandle, rightHandle);
    hands->SetAttachHandles(true, true);
  }
  const glm::vec3 origin = handle ? handle->localPosition() : glm::vec3(0);
  // The press is measured in the handle's local space: 0.25 straight down from where it rests.
  // Halfway through, at 0.175 s, the handle is 0.125 down.
  const glm::vec3 pressed = origin + kPressDepth * glm::vec3(0, -1, 0);
  for (float elapsed = 0; elapsed < kPressTime; elapsed += engine::Time::deltaTime()) {
    if (handle) handle->SetLocalPosition(origin + (pressed - origin) * (elapsed / kPressTime));
    co_await engine::WaitFrame();
  }

  if (particles) particles->Play();
  SFXPool::PlaySFXPositioned(SFXType::Click, transform().position());
  if (HandsIK* hands = Hands(controller)) {
    hands->SetAttachHandles(false, false);
    hands->SetHandles(nullptr, nullptr);
  }
  // The hands are released and the click is heard first; the explosion follows a quarter of a
  // second later, with the joystick already back on.
  co_await engine::WaitSeconds(0.25f);

  EnableJoystick(controller, true);
  Detonate(controller);

  for (float elapsed = 0; elapsed < kPressTime; elapsed += engine::Time::deltaTime()) {
    if (handle) handle->SetLocalPosition(pressed + (origin - pressed) * (elapsed / kPressTime));
    co_await engine::WaitFrame();
  }
  // The loop stops before the fraction reaches 1, so the handle is put back exactly. The next
  // press reads its origin from here, and a leftover offset would add up from press to press.
  if (handle) handle->SetLocalPosition(origin);
  detonating = false;
}
