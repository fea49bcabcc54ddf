#include "game/autoplay/autoplay_bot.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "game/autoplay/plant_spots.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/player_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"
#include "game/world/cleaner_object.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/level.h"
#include "game/world/next_level_object.h"
#include "game/world/sell_object.h"
#include "game/world/stack_controller.h"
#include "game/world/upgrades_object.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

constexpr float kArrive = 0.35f;          // close enough to a pad's middle or a spot
constexpr float kGiveUp = 12.0f;          // seconds a goal may take before the bot thinks again
constexpr float kStuckTime = 1.2f;        // seconds without getting closer count as stuck
constexpr float kSidestepTime = 0.6f;
constexpr float kSettle = 1.5f;           // after a blast, debris lands
constexpr float kPlantClearance = 0.9f;   // from any standing piece
constexpr float kPlantStep = 0.5f;

const char* Name(int goal) {
  constexpr const char* kNames[] = {"None",   "TakeExplosives", "Plant",     "Detonate",   "TakeCollector",
                                    "Vacuum", "Sell",           "PickMoney", "BuyStation", "NextMission"};
  return kNames[goal];
}

bool Shown(const InteractionObject* station) { return station && station->gameObject().activeInHierarchy(); }

bool IsDebris(const CollectableItem* item) {
  return item && item->type != CollectableType::Money && item->gameObject().activeInHierarchy() && item->baseCollider &&
         item->baseCollider->enabled();
}

const CollectableItem* NearestDebris(const Level& level, glm::vec3 from) {
  const CollectableItem* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const CollectableItem* item : level.collectableItems) {
    if (!IsDebris(item)) continue;
    const glm::vec3 d = item->transform().position() - from;
    const float distance = d.x * d.x + d.z * d.z;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = item;
    }
  }
  return best;
}

int StandingPieces(const Level& level) {
  int count = 0;
  for (const DestructiblePartial* building : level.partialDestructible) {
    for (const DestructiblePiece* piece : building->destructiblePieces()) count += piece->destroyed() ? 0 : 1;
  }
  return count;
}

int Carried() {
  const GameData* data = GameData::Instance();
  return data ? data->GetTotalValues() : 0;
}

int Money() {
  const GameData* data = GameData::Instance();
  return data ? data->Money() : 0;
}

template <class... Stations>
InteractionObject* FirstLocked(const Level& level) {
  InteractionObject* found = nullptr;
  auto test = [&](InteractionObject* station) {
    if (!found && station && !station->Unlocked && Shown(station) && station->trigger &&
        station->trigger->gameObject().activeInHierarchy()) {
      found = station;
    }
  };
  (test(level.TryGetInteractionObject<Stations>()), ...);
  return found;
}

InteractionObject* LockedStation(const Level& level) {
  return FirstLocked<ExplosivesObject, DetonatorObject, CleanerObject, SellObject, UpgradesObject>(level);
}

}  // namespace

float AutoplayBot::Now() const { return engine::Time::time(); }

void AutoplayBot::Update() {
  if (_finished) return;
  GameCore* core = GameCore::Instance();
  if (!core || !core->Level || !core->Player || core->isLevelLoading) return Release();
  PlayerController* player = core->Player;
  if (!player || !player->isInitialized) return Release();
  if (TrackMission()) return;
  if (Now() < settleUntil) return Release();
  if (FollowQuest(*player)) return;
  if (goal == Goal::None || !Pursue(*player, *core->Level)) Decide(*player, *core->Level);
}

bool AutoplayBot::TrackMission() {
  const GameData* data = GameData::Instance();
  const int current = data ? data->Level() : 0;
  if (mission == 0) {
    mission = current;
    missionStart = Now();
    return false;
  }
  if (current == mission) return false;
  engine::Log::Info("Autoplay : mission {} completed in {:.1f} s", mission, Now() - missionStart);
  mission = current;
  missionStart = Now();
  ++_missionsCompleted;
  goal = Goal::None;
  plantSpots.clear();
  blockedSpots.clear();
  Release();
  if (missionsToPlay > 0 && _missionsCompleted >= missionsToPlay) _finished = true;
  return true;
}

void AutoplayBot::SetGoal(Goal next, std::string_view why) {
  goal = next;
  goalTime = Now();
  lastProgressTime = Now();
  sidestepUntil = 0;
  engine::Log::Info("Autoplay : {} : {} (at {:.1f} s)", Name(static_cast<int>(next)), why, Now() - missionStart);
}

void AutoplayBot::Decide(PlayerController& player, Level& level) {
  Release();
  station = nullptr;
  auto* next = level.TryGetInteractionObject<NextLevelObject>();
  auto* sell = level.TryGetInteractionObject<SellObject>();
  const bool debris = NearestDebris(level, player.Position()) != nullptr;
  const bool moneyLying = sell && !sell->MoneyItems().empty();

  if (player.hasCleaner() && Carried() > 0 && (player.isCollectorMax() || !debris) && sell) {
    station = sell;
    return SetGoal(Goal::Sell, player.isCollectorMax() ? "the collector is full" : "no debris left to take");
  }
  if (player.hasCleaner() && debris && !player.isCollectorMax()) return SetGoal(Goal::Vacuum, "debris on the ground");
  if (moneyLying || (sell && sell->isProducingMoney())) return SetGoal(Goal::PickMoney, "money at the sell point");
  if (InteractionObject* locked = LockedStation(level); locked && Money() > 0) {
    station = locked;
    return SetGoal(Goal::BuyStation, "a locked station and money to pay for it");
  }
  if (Shown(next)) {
    station = next;
    return SetGoal(Goal::NextMission, "the building is almost gone");
  }
  if (debris && !player.hasCleaner()) {
    station = level.TryGetInteractionObject<CleanerObject>();
    if (station) return SetGoal(Goal::TakeCollector, "debris to vacuum");
  }
  if (player.hasPlantedExplosives() && !player.hasExplosives()) {
    station = level.TryGetInteractionObject<DetonatorObject>();
    if (station) return SetGoal(Goal::Detonate, "every carried explosive is planted");
  }
  if (player.hasExplosives()) {
    plantSpots = ChoosePlantSpots(player, level);
    plantedBefore = player.plantedExplosives.size();
    if (!plantSpots.empty()) {
      const glm::vec3 spot = plantSpots.front();
      return SetGoal(Goal::Plant, fmt::format("explosives to plant, first at ({:.1f}, {:.1f})", spot.x, spot.z));
    }
    blockedSpots.clear();
  }
  if (StandingPieces(level) > 0) {
    station = level.TryGetInteractionObject<ExplosivesObject>();
    if (station) return SetGoal(Goal::TakeExplosives, "pieces still standing");
  }
  goal = Goal::None;
}

bool AutoplayBot::Pursue(PlayerController& player, Level& level) {
  if (Now() - goalTime > kGiveUp && goal != Goal::PickMoney) {
    engine::Log::Info("Autoplay : {} : taking too long, thinking again", Name(static_cast<int>(goal)));
    if (goal == Goal::Plant && !plantSpots.empty()) blockedSpots.push_back(plantSpots.front());
    return false;
  }
  switch (goal) {
    case Goal::TakeExplosives:
      if (!WalkTo(player, PadOf(*station), kArrive)) return true;
      // Done once full and every explosive has landed on the stack.
      return !(player.isExplosivesMax() && player.Stack() &&
               player.Stack()->ExplosivesCount == static_cast<int>(player.Stack()->ExplosiveItems.size()) &&
               player.hasExplosives());
    case Goal::Plant: {
      if (!player.hasExplosives()) return false;
      if (plantSpots.empty()) return false;
      if (!WalkTo(player, plantSpots.front(), kArrive)) return true;
      if (player.plantedExplosives.size() > plantedBefore) {
        plantSpots.erase(plantSpots.begin());
        plantedBefore = player.plantedExplosives.size();
        goalTime = Now();
      }
      return true;
    }
    case Goal::Detonate: {
      if (!WalkTo(player, PadOf(*station), kArrive)) return true;
      auto* detonator = static_cast<DetonatorObject*>(station);
      if (player.hasPlantedExplosives() || player.isExploading() || detonator->isDetonating()) return true;
      settleUntil = Now() + kSettle;
      return false;
    }
    case Goal::TakeCollector:
      if (!WalkTo(player, PadOf(*station), kArrive)) return true;
      return !player.hasCleaner();
    case Goal::Vacuum: {
      if (!player.hasCleaner() || player.isCollectorMax()) return false;
      const CollectableItem* item = NearestDebris(level, player.Position());
      if (!item) return false;
      WalkTo(player, item->transform().position(), 0.05f);
      return true;
    }
    case Goal::Sell:
      if (!player.hasCleaner()) return false;
      if (!WalkTo(player, PadOf(*station), kArrive)) return true;
      if (Carried() > 0) return true;
      settleUntil = Now() + 0.8f;
      return false;
    case Goal::PickMoney: {
      auto* sell = level.TryGetInteractionObject<SellObject>();
      if (!sell) return false;
      if (sell->MoneyItems().empty()) {
        Release();
        return sell->isProducingMoney();
      }
      WalkTo(player, sell->MoneyItems().front()->transform().position(), 0.05f);
      return true;
    }
    case Goal::BuyStation:
      if (!WalkTo(player, PadOf(*station), kArrive)) return true;
      return !station->Unlocked && Money() > 0;
    case Goal::NextMission:
      WalkTo(player, PadOf(*station), kArrive);
      return true;
    case Goal::None: break;
  }
  return false;
}

bool AutoplayBot::WalkTo(PlayerController& player, glm::vec3 target, float radius) {
  const glm::vec3 position = player.Position();
  glm::vec3 to = target - position;
  to.y = 0;
  const float distance = glm::length(to);
  if (distance <= radius) {
    Release();
    lastProgressTime = Now();
    return true;
  }
  // Getting nowhere (a wall, a fence, a station): step aside for a moment, alternating sides.
  if (glm::distance(position, lastPosition) > 0.15f) {
    lastPosition = position;
    lastProgressTime = Now();
  } else if (Now() - lastProgressTime > kStuckTime && Now() > sidestepUntil) {
    sidestepUntil = Now() + kSidestepTime;
    sidestepSign = -sidestepSign;
    lastProgressTime = Now();
  }
  glm::vec3 direction = to / distance;
  if (Now() < sidestepUntil) direction = glm::normalize(glm::vec3(-direction.z, 0, direction.x) * sidestepSign + direction * 0.2f);
  // Slow down on the last stretch, so the player stops on the point.
  const float speed = player.Data() ? player.Data()->stats.moveSpeed : 5.0f;
  const float strength = std::clamp(distance * 60.0f / std::max(speed, 0.1f), 0.4f, 1.0f);
  Steer(direction * strength);
  return false;
}

void AutoplayBot::Steer(glm::vec3 direction) {
  engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>();
  const GameCore* core = GameCore::Instance();
  const CameraThirdPerson* camera = core ? core->Camera : nullptr;
  if (!input) return;
  glm::vec2 stick(direction.x, direction.z);
  if (camera) {
    // The stick turns with the camera: world = forward * vertical + right * horizontal.
    const glm::vec2 forward(camera->OffsetVector.x, camera->OffsetVector.z);
    const glm::vec3 right3 = camera->CameraTransform().right();
    const glm::vec2 right(right3.x, right3.z);
    const float det = right.x * forward.y - forward.x * right.y;
    if (std::abs(det) > 1e-5f) {
      const glm::vec2 world(direction.x, direction.z);
      stick = {(world.x * forward.y - forward.x * world.y) / det, (right.x * world.y - world.x * right.y) / det};
    }
  }
  const float length = glm::length(stick);
  if (length > 1) stick /= length;
  input->state().SetScriptedStick(stick);
}

void AutoplayBot::Release() {
  if (engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>()) input->state().SetScriptedStick({0, 0});
}

std::vector<glm::vec3> AutoplayBot::ChoosePlantSpots(PlayerController& player, Level& level) const {
  const float power = player.Data() ? player.Data()->stats.explosivesPower : 4.0f;
  const float reach = power * 0.5f;
  std::vector<glm::vec3> pieces;
  for (const DestructiblePartial* building : level.partialDestructible) {
    for (const DestructiblePiece* piece : building->destructiblePieces()) {
      const glm::vec3 at = piece->transform().position();
      if (!piece->destroyed() && at.y <= 3 + reach) pieces.push_back(at);
    }
  }
  std::vector<glm::vec3> planted;
  for (const ItemSystem::ExplosiveItem* explosive : player.plantedExplosives) planted.push_back(explosive->transform().position());
  const int count = player.Stack() ? static_cast<int>(player.Stack()->ExplosiveItems.size()) : 0;
  return PlantSpots::Choose(pieces, count, reach, kPlantClearance, kPlantStep, blockedSpots, planted);
}

glm::vec3 AutoplayBot::PadOf(const InteractionObject& target) const {
  return target.trigger ? target.trigger->transform().position() : target.transform().position();
}
