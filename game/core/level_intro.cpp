#include "game/core/level_intro.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/routine/wait.h"
#include "game/characters/animation_parameters.h"
#include "game/characters/animator_handler.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/player_controller.h"
#include "game/core/car.h"
#include "game/core/game_core.h"
#include "game/core/npc.h"
#include "game/data/game_data.h"
#include "game/ui/game_ui.h"
#include "game/world/level.h"

namespace {

constexpr float kStopBesideOwner = 1.5f;
constexpr float kCloseEnough = 0.5f;
constexpr float kOutroHold = 2.5f;
constexpr float kDoorSide = 1.6f;
constexpr float kNextFade = 0.5f;
// The car drives on only until the screen is black (the fade's delay and its 0.5 s), then the next
// mission is built: the screen stays black for the build, not for the rest of the drive.
constexpr float kNextDriveInView = kNextFade + 0.5f + 0.1f;
// Above the speakers' heads (the figures stand 2.2 units tall), the tail's tip clear of the hair.
constexpr glm::vec3 kBubbleOffset{0, 3.1f, 0};
// Matches the skin numbers 0 to 3 that Npc::SetSkin has outfits for; level 5 gives 5 % 4 = 1.
constexpr int kSkins = 4;

// Looked up again at each use, so a routine resuming after a wait does not rely on an older
// pointer; null without a core.
CameraThirdPerson* Camera() {
  GameCore* core = GameCore::Instance();
  return core ? core->Camera : nullptr;
}

PlayerController* Player() {
  GameCore* core = GameCore::Instance();
  return core ? core->Player : nullptr;
}

void EnableJoystick(bool enable) {
  if (GameCore* core = GameCore::Instance()) core->EnableJoystick(enable);
}

void ShowPlayer(bool show) {
  if (PlayerController* player = Player()) player->EnableGameObject(show);
}

}  // namespace

void LevelIntro::Configure(const Setup& setup) {
  _car = setup.car;
  _npc = setup.npc;
  carStart = setup.carStart;
  carMiddle = setup.carMiddle;
  carEnd = setup.carEnd;
  carNext = setup.carNext;
  dialoguesData = setup.dialoguesData;
}

void LevelIntro::Initialize(bool showed) {
  if (_npc) _npc->SetSkin(GameData::Instance() ? GameData::Instance()->Level() % kSkins : 0);
  if (!showed) {
    StartRoutine(*this, IntroRoutine());
    return;
  }
  // The intro is skipped, so its end state is set directly: car away, player visible and
  // steerable.
  if (_car) _car->gameObject().SetActive(false);
  EnableJoystick(true);
  ShowPlayer(true);
}

// Puts the car where OutroRoutine would have driven it, without the drive, the camera move or the
// callback; `playing` stays as it was.
void LevelIntro::ForceOutro() {
  if (!_car || !carNext) return;
  _car->gameObject().SetActive(true);
  PlaceCar(*carNext);
}

void LevelIntro::Outro(engine::Transform* target, std::function<void()> callback) {
  StartRoutine(*this, OutroRoutine(target, std::move(callback)));
}

void LevelIntro::Next(engine::Transform* target, std::function<void()> callback) {
  StartRoutine(*this, NextRoutine(target, std::move(callback)));
}

// Without a car this reports arrival at once, so the loops waiting on it end instead of spinning
// forever.
bool LevelIntro::MoveCar(glm::vec3 goal) {
  if (!_car) return true;
  engine::Transform& body = _car->transform();
  const glm::vec3 position = body.position();
  const glm::vec3 toGoal = goal - position;
  const float distance = glm::length(toGoal);
  const float step = _car->speed * engine::Time::deltaTime();
  const glm::vec3 heading(toGoal.x, 0, toGoal.z);
  // Height is left out so the car stays level. With almost no horizontal distance left there is no
  // usable direction, and the last rotation is kept.
  if (glm::dot(heading, heading) > 1e-6f) body.SetRotation(engine::LookRotation(heading));
  // The last step lands exactly on the goal, which the equality test below depends on. At speed 10
  // and 0.02 s the step is 0.2, so a remaining 0.15 snaps to the goal. A distance of zero also
  // takes this branch and avoids the division.
  body.SetPosition(distance <= step ? goal : position + toGoal / distance * step);
  return body.position() == goal;
}

// Sets the position only; the car keeps its old rotation until MoveCar turns it.
void LevelIntro::PlaceCar(const engine::Transform& point) {
  if (_car) _car->transform().SetPosition(point.position());
}

glm::vec3 LevelIntro::DoorPosition() const {
  if (!_car) return carMiddle ? carMiddle->position() : glm::vec3(0);
  const engine::Transform& body = _car->transform();
  glm::vec3 side = body.right();
  // A negative dot product means the owner is on the car's left, so the side is flipped. With the
  // car at the origin, its right along +x and the owner at x = -4, the door lies at x = -1.6.
  if (_npc && glm::dot(_npc->transform().position() - body.position(), side) < 0) side = -side;
  return body.position() + side * kDoorSide;
}

const DialoguesDataSO::Data* LevelIntro::NextDialogue() const {
  GameCore* core = GameCore::Instance();
  if (!dialoguesData || dialoguesData->Quotes.empty() || !core) {
    engine::Log::Warning("LevelIntro : Intro : no dialogues, the owner says nothing");
    return nullptr;
  }
  const int count = static_cast<int>(dialoguesData->Quotes.size());
  // The modulo keeps a stored index in range even if it came from a longer list: 5 with three
  // entries gives 2. The index then stored is 0, as entry 2 was the last. It lives in GameCore, so
  // the cycle does not depend on this object.
  const int i = core->DialogueIndex % count;
  core->DialogueIndex = i + 1 >= count ? 0 : i + 1;
  return &dialoguesData->Quotes[static_cast<std::size_t>(i)];
}

void LevelIntro::SetPlayerWalk(bool moving) {
  PlayerController* player = Player();
  AnimatorHandler* animator = player ? player->Animator() : nullptr;
  if (!animator) return;
  animator->SetAnimatorBool(AnimationParameters::Moving, moving);
  animator->SetAnimatorFloat(AnimationParameters::Horizontal, 0);
  // Forward only: the intro turns the player towards the owner, so sideways motion stays at 0.
  animator->SetAnimatorFloat(AnimationParameters::Vertical, moving ? 1.0f : 0.0f);
}

// Drive in, walk up to the owner, talk, drive off.
engine::Routine LevelIntro::IntroRoutine() {
  playing = true;
  // The player has nothing to steer until the owner has spoken, so the joystick stays away meanwhile.
  EnableJoystick(false);
  co_await engine::WaitFrame{};
  if (_car) {
    _car->gameObject().SetActive(true);
    if (CameraThirdPerson* camera = Camera()) camera->SetCameraTarget(&_car->transform(), camera->npcOffset, 1);
    co_await Drive(carMiddle);
  }
  PlayerController* player = Player();
  engine::KinematicCharacterMotor* motor =
      player && player->KinematicController() ? player->KinematicController()->Motor() : nullptr;
  if (motor) motor->SetPosition(DoorPosition());
  ShowPlayer(true);
  if (player && _npc) {
    co_await WalkToOwner(player, motor);
    co_await Talk(player);
  }
  EnableJoystick(true);
  if (CameraThirdPerson* camera = Camera()) camera->SetSmoothDamp(0.5f);
  if (GameCore* core = GameCore::Instance(); core && core->Level) core->Level->introShowed = 1;
  playing = false;
  if (CameraThirdPerson* camera = Camera()) camera->SetCameraTarget(nullptr, 1);
  if (!_car) co_return;
  co_await Drive(carEnd);
  _car->gameObject().SetActive(false);
}

engine::Routine LevelIntro::Drive(engine::Transform* to) {
  while (to && !MoveCar(to->position())) co_await engine::WaitFrame{};
}

// The player walks from the car to a stop beside the owner, facing them, the camera between the two.
engine::Routine LevelIntro::WalkToOwner(PlayerController* player, engine::KinematicCharacterMotor* motor) {
  const glm::vec3 owner = _npc->transform().position();
  glm::vec3 away = player->transform().position() - owner;
  away.y = 0;
  const glm::vec3 d = glm::dot(away, away) > 1e-8f ? glm::normalize(away) : glm::vec3(0, 0, -1);
  const glm::vec3 t = owner + d * kStopBesideOwner;
  glm::vec3 p = player->transform().position();
  float rest = glm::distance(p, t);
  SetPlayerWalk(true);
  if (CameraThirdPerson* camera = Camera()) camera->SetCameraTargetPosition((t + owner) * 0.5f, camera->npcOffset, 1);
  const glm::quat r = engine::LookRotation(-d);
  const float speed = player->Data() ? player->Data()->stats.moveSpeed : 5.0f;
  while (rest >= kCloseEnough) {
    const glm::vec3 toT = t - p;
    const float step = speed * engine::Time::deltaTime();
    p = rest <= step ? t : p + toT / rest * step;
    if (motor) {
      motor->SetPositionAndRotation(p, r);
    } else {
      player->transform().SetPositionAndRotation(p, r);
    }
    rest = glm::distance(p, t);
    co_await engine::WaitFrame{};
  }
  SetPlayerWalk(false);
}

engine::Routine LevelIntro::Talk(PlayerController* player) {
  const DialoguesDataSO::Data* quotes = NextDialogue();
  if (!quotes) co_return;
  Dialogue dialogue;
  dialogue.actorA = &_npc->transform();
  dialogue.actorB = &player->transform();
  dialogue.actorAQuotes = quotes->quotesA;
  dialogue.actorBQuotes = quotes->quotesB;
  dialogue.offset = kBubbleOffset;
  dialogue.Start();
  while (dialogue.isActive) {
    dialogue.Update();
    co_await engine::WaitFrame{};
  }
}

engine::Routine LevelIntro::OutroRoutine(engine::Transform* target, std::function<void()> callback) {
  playing = true;
  co_await engine::WaitFrame{};
  while (Camera() && Camera()->IsFocusActive) co_await engine::WaitFrame{};
  if (_car && carStart) {
    PlaceCar(*carStart);
    _car->gameObject().SetActive(true);
  }
  EnableJoystick(false);
  if (CameraThirdPerson* camera = Camera()) camera->SetCameraTarget(target, camera->npcOffset, 0.5f);
  if (_car) co_await Drive(carNext);
  if (callback) callback();
  co_await engine::WaitSeconds(kOutroHold);
  EnableJoystick(true);
  if (CameraThirdPerson* camera = Camera()) camera->SetCameraTarget(nullptr, 0.5f);
  playing = false;
}

engine::Routine LevelIntro::NextRoutine(engine::Transform* target, std::function<void()> callback) {
  playing = true;
  co_await engine::WaitFrame{};
  EnableJoystick(false);
  ShowPlayer(false);
  if (CameraThirdPerson* camera = Camera()) camera->SetCameraTarget(target, camera->npcOffset, 0.5f);
  if (_car && carNext) {
    PlaceCar(*carNext);
    _car->gameObject().SetActive(true);
  }
  if (GameUI* ui = GameUI::Instance()) ui->FadeScreen(true, kNextFade);
  for (float driven = 0; _car && carEnd && driven < kNextDriveInView && !MoveCar(carEnd->position());
       driven += engine::Time::deltaTime()) {
    co_await engine::WaitFrame{};
  }
  playing = false;
  if (callback) callback();
}
