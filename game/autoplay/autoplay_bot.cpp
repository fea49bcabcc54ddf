#include "game/autoplay/autoplay_bot.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/motor/kinematic_character_motor.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "game/autoplay/plant_spots.h"
#include "game/characters/base_data.h"
#include "game/characters/camera_third_person.h"
#include "game/characters/kinematic_controller.h"
#include "game/characters/player_controller.h"
#include "game/characters/stack_controller.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/items/collectable_item.h"
#include "game/items/explosive_item.h"
#include "game/ui/game_ui.h"
#include "game/ui/ui_horizontal_upgrade_panel.h"
#include "game/ui/ui_upgrades_screen.h"
#include "game/world/cleaner_object.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/detonator_object.h"
#include "game/world/explosives_object.h"
#include "game/world/interaction_trigger.h"
#include "game/world/layers.h"
#include "game/world/level.h"
#include "game/world/next_level_object.h"
#include "game/world/sell_object.h"
#include "game/world/upgrades_object.h"

namespace {

using ItemSystem::CollectableItem;
using ItemSystem::CollectableType;

constexpr float kArrive = 0.35f;         // close enough to a pad's middle or a spot
constexpr float kGiveUp = 20.0f;         // seconds a goal may take before the bot thinks again
constexpr float kSettle = 1.5f;          // after a blast, debris lands
constexpr float kSurveyAge = 3.0f;       // seconds a map of the ground is trusted at a decision
constexpr float kPlotMargin = 5.0f;      // the map reaches this far beyond the plot's things
constexpr float kSuctionHeight = 1.5f;   // debris lying higher is out of the collector's reach
constexpr float kSuctionReach = 1.2f;    // the way to debris may end this far from it
constexpr float kItemTime = 8.0f;        // seconds the bot goes after one piece of debris
constexpr float kScreenSettle = 0.5f;    // seconds an opened screen takes to lay out and grow in
constexpr float kUpgradesRest = 20.0f;   // seconds before the bot looks at the upgrades again after a miss
constexpr int kMoneyPile = 40;           // money items lying at the sell point that the bot fetches first
constexpr float kPlantClearance = 0.9f;  // from any standing piece
constexpr float kPlantStep = 0.5f;

// A null station counts as not shown, so the result of a lookup can be passed in unchecked.
bool Shown(const InteractionObject* station) { return station && station->gameObject().activeInHierarchy(); }

// Money is left out because it has a goal of its own. A piece whose collider is switched off, or
// that lies at 1.5 or higher, does not count either.
bool IsDebris(const CollectableItem* item) {
  return item && item->type != CollectableType::Money && item->gameObject().activeInHierarchy() && item->baseCollider &&
         item->baseCollider->enabled() && item->transform().position().y < kSuctionHeight;
}

// Height is ignored and no root is taken, so limits must be squared too: 0.25 stands for a
// distance of 0.5.
float FlatDistanceSquared(glm::vec3 a, glm::vec3 b) {
  const glm::vec2 d(a.x - b.x, a.z - b.z);
  return glm::dot(d, d);
}

// The ground the bot maps: around the player, the stations and every building, with a margin.
void PlotBounds(const Level& level, glm::vec3 player, glm::vec2& low, glm::vec2& high) {
  // Starting from the player keeps the box valid even on a plot with no buildings or stations.
  low = high = glm::vec2(player.x, player.z);
  auto include = [&](glm::vec3 point) {
    low = glm::min(low, glm::vec2(point.x, point.z));
    high = glm::max(high, glm::vec2(point.x, point.z));
  };
  for (const DestructiblePartial* building : level.partialDestructible) {
    for (const DestructiblePiece* piece : building->destructiblePieces()) include(piece->transform().position());
  }
  for (const DestructibleAbsolute* building : level.absoluteDestructible) include(building->transform().position());
  // Hidden stations widen the map as well, so the ground around them is already covered when they
  // appear.
  for (const InteractionObject* station : level.InteractionObjects()) include(station->transform().position());
  low -= glm::vec2(kPlotMargin);
  high += glm::vec2(kPlotMargin);
}

// The pads of the plot's stations as discs (x, z, radius): a way passing by keeps off them, so the
// player does not set off a station on the way somewhere else.
void StationPads(const Level& level, std::vector<glm::vec3>& pads) {
  pads.clear();
  for (const InteractionObject* station : level.InteractionObjects()) {
    if (!Shown(station) || !station->trigger || !station->trigger->gameObject().activeInHierarchy()) continue;
    // Only a box has a size to read; with any other collider the pad is taken as 2 by 2, a disc of
    // radius 1.
    const auto* box = dynamic_cast<const engine::BoxCollider*>(station->trigger->baseCollider);
    const glm::vec3 size = box ? box->size() * station->trigger->transform().lossyScale() : glm::vec3(2);
    const glm::vec3 at = station->trigger->transform().position();
    // The shorter side sets the radius: a pad of 3 by 2 gives 1, so the disc does not spread over
    // the ground beside the pad.
    pads.emplace_back(at.x, at.z, 0.5f * std::min(size.x, size.z));
  }
}

// What the player's capsule bumps into, apart from the ground it walks on.
engine::LayerMask SolidLayers(const PlayerController& player) {
  const KinematicController* kinematic = player.KinematicController();
  const engine::LayerMask walks =
      kinematic && kinematic->_motor ? kinematic->_motor->collidableLayers() : engine::kAllLayers;
  return walks & ~Layers::Mask(Layers::Ground);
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

// Tests the station types in the order of the template arguments, through a fold over the comma
// operator. Once one is found the remaining tests do nothing, so the first locked type in the list
// wins.
template <class... Stations>
InteractionObject* FirstLocked(const Level& level) {
  InteractionObject* found = nullptr;
  auto test = [&](InteractionObject* station) {
    // A locked station also needs an active trigger, since the bot has to stand on its pad to pay.
    if (!found && station && !station->Unlocked && Shown(station) && station->trigger &&
        station->trigger->gameObject().activeInHierarchy()) {
      found = station;
    }
  };
  (test(level.TryGetInteractionObject<Stations>()), ...);
  return found;
}

InteractionObject* LockedStation(const Level& level) {
  return FirstLocked<ExplosivesObject, DetonatorObject, CleanerObject, SellObject, UpgradesObject, NextLevelObject>(
      level);
}

}  // namespace

float AutoplayBot::Now() const { return engine::Time::time(); }

void AutoplayBot::Update() {
  if (_finished || TrackMission()) return;
  GameCore* core = GameCore::Instance();
  // The intro and outro play on their own; the player waits them out.
  const bool playing = core && core->Level && core->Player && !core->isLevelLoading && !core->Level->IsIntro();
  ledger.Note(Money(), goal == Goal::BuyUpgrade || followedQuest, playing && goal == Goal::None && !followedQuest,
              Now());
  if (!playing) return Release();
  ledger.NotePieces(core->Level->removedPiecesCount, core->Level->totalPiecesCount);
  PlayerController* player = core->Player;
  if (!player || !player->isInitialized) return Release();
  if (Now() < settleUntil) return Release();
  if (FollowQuest(*player)) return;
  if (goal == Goal::None || !Pursue(*player, *core->Level)) Decide(*player, *core->Level);
}

bool AutoplayBot::TrackMission() {
  const GameData* data = GameData::Instance();
  const int current = data ? data->Level() : 0;
  const int shown = data && GameCore::Instance() ? GameCore::Instance()->MissionShown() : current;
  if (mission == 0) {
    mission = current;
    missionShown = shown;
    missionStart = Now();
    ledger.Start(Money());
    return false;
  }
  if (current == mission) return false;
  engine::Log::Info("Autoplay : mission {} completed in {:.1f} s", missionShown, Now() - missionStart);
  if (data) engine::Log::Info("{}", ledger.Summary(missionShown, *data));
  ledger.Start(Money());
  mission = current;
  missionShown = shown;
  missionStart = Now();
  ++_missionsCompleted;
  goal = Goal::None;
  plantSpots.clear();
  blockedSpots.clear();
  skipped.clear();
  walker = BotWalker{};
  Release();
  if (missionsToPlay > 0 && _missionsCompleted >= missionsToPlay) _finished = true;
  return true;
}

void AutoplayBot::SetGoal(Goal next, std::string_view why) {
  goal = next;
  goalTime = Now();
  walker.Reset(Now());
  engine::Log::Info("Autoplay : {} : {} (at {:.1f} s)", Name(next), why, Now() - missionStart);
}

// The goals in the order the bot weighs them: the first that applies is chosen.
const AutoplayBot::Rule AutoplayBot::kPriorities[] = {
    &AutoplayBot::ConsiderSell,      &AutoplayBot::ConsiderMoneyPile,     &AutoplayBot::ConsiderVacuum,
    &AutoplayBot::ConsiderMoney,     &AutoplayBot::ConsiderLockedStation, &AutoplayBot::ConsiderUpgrade,
    &AutoplayBot::ConsiderCollector, &AutoplayBot::ConsiderNextMission,   &AutoplayBot::ConsiderDetonate,
    &AutoplayBot::ConsiderPlant,     &AutoplayBot::ConsiderExplosives,
};

// Per goal, in the order of the enum: its name in the log, whether it walks onto the station's
// pad first, and its frame once there.
const AutoplayBot::GoalRow AutoplayBot::kGoals[] = {
    {"None", false, nullptr},
    {"TakeExplosives", true, &AutoplayBot::PursueTakeExplosives},
    {"Plant", false, &AutoplayBot::PursuePlant},
    {"Detonate", true, &AutoplayBot::PursueDetonate},
    {"TakeCollector", true, &AutoplayBot::PursueTakeCollector},
    {"Vacuum", false, &AutoplayBot::PursueVacuum},
    {"Sell", false, &AutoplayBot::PursueSell},
    {"PickMoney", false, &AutoplayBot::PursuePickMoney},
    {"BuyStation", true, &AutoplayBot::PursueBuyStation},
    {"NextMission", true, &AutoplayBot::KeepOn},
    {"BuyUpgrade", true, &AutoplayBot::PressUpgrade},
};

const char* AutoplayBot::Name(Goal of) {
  static_assert(std::size(kGoals) == static_cast<std::size_t>(Goal::BuyUpgrade) + 1, "one row per goal");
  return kGoals[static_cast<std::size_t>(of)].name;
}

void AutoplayBot::Decide(PlayerController& player, Level& level) {
  Release();
  station = nullptr;
  Survey(player, level, false);
  const Situation now{player, level, level.TryGetInteractionObject<SellObject>(),
                      NearestDebris(level, player.Position()) != nullptr};
  for (const Rule rule : kPriorities) {
    if ((this->*rule)(now)) return;
  }
  goal = Goal::None;
}

bool AutoplayBot::GoTo(Goal next, InteractionObject* at, std::string_view why) {
  if (!at) return false;
  station = at;
  SetGoal(next, why);
  return true;
}

bool AutoplayBot::ConsiderSell(const Situation& now) {
  const PlayerController& player = now.player;
  if (!player.hasCleaner() || Carried() <= 0 || (!player.isCollectorMax() && now.debris)) return false;
  return GoTo(Goal::Sell, now.sell, player.isCollectorMax() ? "the collector is full" : "no debris left to take");
}

// A pile of money is picked up before going on, as a player does who walks past it anyway.
bool AutoplayBot::ConsiderMoneyPile(const Situation& now) {
  if (!now.sell || static_cast<int>(now.sell->MoneyItems().size()) < kMoneyPile) return false;
  SetGoal(Goal::PickMoney, "a pile of money at the sell point");
  return true;
}

bool AutoplayBot::ConsiderVacuum(const Situation& now) {
  if (!now.player.hasCleaner() || !now.debris || now.player.isCollectorMax()) return false;
  SetGoal(Goal::Vacuum, "debris on the ground");
  return true;
}

bool AutoplayBot::ConsiderMoney(const Situation& now) {
  if (!now.sell || (now.sell->MoneyItems().empty() && !now.sell->isProducingMoney())) return false;
  SetGoal(Goal::PickMoney, "money at the sell point");
  return true;
}

bool AutoplayBot::ConsiderLockedStation(const Situation& now) {
  return Money() > 0 && GoTo(Goal::BuyStation, LockedStation(now.level), "a locked station and money to pay for it");
}

bool AutoplayBot::ConsiderUpgrade(const Situation& now) {
  auto* upgrades = now.level.TryGetInteractionObject<UpgradesObject>();
  if (!upgrades || !upgrades->Unlocked || !Shown(upgrades) || Now() < upgradesRestUntil) return false;
  const UpgradeChoice choice = ChooseUpgrade(now.player, now.level);
  return choice && GoTo(Goal::BuyUpgrade, upgrades,
                        fmt::format("{} for {} of {} money", UpgradeChoice::Name(choice.stat), choice.price, Money()));
}

bool AutoplayBot::ConsiderNextMission(const Situation& now) {
  auto* next = now.level.TryGetInteractionObject<NextLevelObject>();
  return Shown(next) && GoTo(Goal::NextMission, next, "the building is almost gone");
}

// The debris is money: a player vacuums it before leaving the mission.
bool AutoplayBot::ConsiderCollector(const Situation& now) {
  return now.debris && !now.player.hasCleaner() &&
         GoTo(Goal::TakeCollector, now.level.TryGetInteractionObject<CleanerObject>(), "debris to vacuum");
}

bool AutoplayBot::ConsiderDetonate(const Situation& now) {
  return now.player.hasPlantedExplosives() && !now.player.hasExplosives() &&
         GoTo(Goal::Detonate, now.level.TryGetInteractionObject<DetonatorObject>(),
              "every carried explosive is planted");
}

bool AutoplayBot::ConsiderPlant(const Situation& now) {
  PlayerController& player = now.player;
  if (!player.hasExplosives()) return false;
  plantSpots = ChoosePlantSpots(player, now.level);
  plantedBefore = player.plantedExplosives.size();
  if (!plantSpots.empty()) {
    const glm::vec3 spot = plantSpots.front();
    SetGoal(Goal::Plant, fmt::format("explosives to plant, first at ({:.1f}, {:.1f})", spot.x, spot.z));
    return true;
  }
  blockedSpots.clear();
  // Nowhere left to plant the rest: fire what is planted.
  if (player.hasPlantedExplosives() && GoTo(Goal::Detonate, now.level.TryGetInteractionObject<DetonatorObject>(),
                                            "no spot left for the other explosives")) {
    return true;
  }
  if (Now() >= explosivesRestUntil) {
    engine::Log::Info("Autoplay : Plant : no spot reaches the pieces left, waiting");
    explosivesRestUntil = Now() + kUpgradesRest;
  }
  // Waiting is no goal: the station of the goal before may be gone from this level.
  goal = Goal::None;
  return true;
}

bool AutoplayBot::ConsiderExplosives(const Situation& now) {
  return StandingPieces(now.level) > 0 &&
         GoTo(Goal::TakeExplosives, now.level.TryGetInteractionObject<ExplosivesObject>(), "pieces still standing");
}

bool AutoplayBot::Pursue(PlayerController& player, Level& level) {
  if (Now() - goalTime > kGiveUp && goal != Goal::PickMoney) {
    ThinkAgain(player, level);
    return false;
  }
  const GoalRow& row = kGoals[static_cast<std::size_t>(goal)];
  if (!row.pursue) return false;
  if (row.atStation && !WalkToStation(player, level)) return goal != Goal::None;
  return (this->*row.pursue)(player, level);
}

void AutoplayBot::ThinkAgain(PlayerController& player, Level& level) {
  engine::Log::Info("Autoplay : {} : taking too long, thinking again", Name(goal));
  if (goal == Goal::Plant && !plantSpots.empty()) blockedSpots.push_back(plantSpots.front());
  // Going back and forth between pieces of debris it cannot take (over a fence, say) never
  // keeps one target long enough to give it up: the last one is left now.
  if (goal == Goal::Vacuum && vacuumTarget) {
    LeaveDebris(*vacuumTarget, level);
    vacuumTarget = nullptr;
  }
  Survey(player, level, true);
}

void AutoplayBot::LeaveDebris(const CollectableItem& item, const Level& level) {
  const glm::vec3 at = item.transform().position();
  engine::Log::Info("Autoplay : Vacuum : cannot get at the debris at ({:.1f}, {:.1f}), leaving it", at.x, at.z);
  Skip(item, level);
}

// A station the bot cannot get to: think again on a fresh map.
bool AutoplayBot::WalkToStation(PlayerController& player, Level& level) {
  const BotWalker::Step step = WalkTo(player, PadOf(*station), kArrive);
  if (step == BotWalker::Step::Stuck) {
    engine::Log::Info("Autoplay : {} : cannot get to the station, thinking again", Name(goal));
    Survey(player, level, true);
    goal = Goal::None;
  }
  return step == BotWalker::Step::Arrived;
}

bool AutoplayBot::KeepOn(PlayerController&, Level&) { return true; }

// Done once full and every explosive has landed on the stack.
bool AutoplayBot::PursueTakeExplosives(PlayerController& player, Level&) {
  return !(player.isExplosivesMax() && player.Stack() &&
           player.Stack()->ExplosivesCount == static_cast<int>(player.Stack()->ExplosiveItems.size()) &&
           player.hasExplosives());
}

bool AutoplayBot::PursuePlant(PlayerController& player, Level&) {
  if (!player.hasExplosives() || plantSpots.empty()) return false;
  const BotWalker::Step step = WalkTo(player, plantSpots.front(), kArrive);
  if (step == BotWalker::Step::Stuck) {
    engine::Log::Info("Autoplay : Plant : cannot get to ({:.1f}, {:.1f}), choosing again", plantSpots.front().x,
                      plantSpots.front().z);
    blockedSpots.push_back(plantSpots.front());
    return false;
  }
  if (step == BotWalker::Step::Arrived && player.plantedExplosives.size() > plantedBefore) {
    plantSpots.erase(plantSpots.begin());
    plantedBefore = player.plantedExplosives.size();
    goalTime = Now();
  }
  return true;
}

bool AutoplayBot::PursueDetonate(PlayerController& player, Level&) {
  auto* detonator = static_cast<DetonatorObject*>(station);
  if (player.hasPlantedExplosives() || player.isExploading() || detonator->isDetonating()) return true;
  settleUntil = Now() + kSettle;
  return false;
}

bool AutoplayBot::PursueTakeCollector(PlayerController& player, Level&) { return !player.hasCleaner(); }

bool AutoplayBot::PursueVacuum(PlayerController& player, Level& level) {
  if (!player.hasCleaner() || player.isCollectorMax()) return false;
  const CollectableItem* item = NearestDebris(level, player.Position());
  if (!item) return false;
  if (item != vacuumTarget) {
    vacuumTarget = item;
    vacuumSince = Now();
  }
  // Debris the bot reaches without the collector taking it (lying up on a ledge, say) is left too.
  if (WalkTo(player, item->transform().position(), 0.05f) == BotWalker::Step::Stuck ||
      Now() - vacuumSince > kItemTime) {
    LeaveDebris(*item, level);
  }
  return true;
}

bool AutoplayBot::PursueSell(PlayerController& player, Level& level) {
  if (!player.hasCleaner()) return false;
  if (!WalkToStation(player, level)) return goal != Goal::None;
  if (Carried() > 0) return true;
  settleUntil = Now() + 0.8f;
  return false;
}

bool AutoplayBot::PursuePickMoney(PlayerController& player, Level& level) {
  auto* sell = level.TryGetInteractionObject<SellObject>();
  if (!sell) return false;
  if (sell->MoneyItems().empty()) {
    Release();
    return sell->isProducingMoney();
  }
  return WalkTo(player, sell->MoneyItems().front()->transform().position(), 0.05f) != BotWalker::Step::Stuck;
}

bool AutoplayBot::PursueBuyStation(PlayerController&, Level&) { return !station->Unlocked && Money() > 0; }

// Asks the walker for this frame's direction and passes it to the stick. Both Arrived and Stuck
// centre the stick, so callers need not stop the player themselves. Without character data a speed
// of 5 is assumed.
BotWalker::Step AutoplayBot::WalkTo(PlayerController& player, glm::vec3 target, float radius) {
  const float speed = player.Data() ? player.Data()->stats.moveSpeed : 5.0f;
  glm::vec3 move(0);
  const BotWalker::Step step = walker.Walk(player.Position(), target, radius, speed, Now(), move);
  if (step == BotWalker::Step::Walking) {
    Steer(move);
  } else {
    Release();
  }
  return step;
}

// Maps the plot again around the player's present position. Without a physics world nothing
// happens, and unless forced a map younger than 3 seconds is kept.
void AutoplayBot::Survey(PlayerController& player, Level& level, bool force) {
  const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(scene().engine());
  if (!world || (!force && Now() - walker.lastSurvey() < kSurveyAge)) return;
  glm::vec2 low, high;
  PlotBounds(level, player.Position(), low, high);
  // Pads are gathered together with the map, so a station that appears later is avoided only from
  // the next survey on.
  StationPads(level, pads);
  walker.Avoid(pads);
  walker.Survey(*world, low, high, SolidLayers(player), player.transform(), player.Position(), Now());
}

const CollectableItem* AutoplayBot::NearestDebris(const Level& level, glm::vec3 from) const {
  const CollectableItem* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const CollectableItem* item : level.collectableItems) {
    if (!IsDebris(item) || IsSkipped(*item, level)) continue;
    const glm::vec3 at = item->transform().position();
    const float distance = FlatDistanceSquared(at, from);
    if (distance >= bestDistance) continue;
    if (walker.planner().surveyed() && !walker.planner().Reachable(at, kSuctionReach, false)) continue;
    bestDistance = distance;
    best = item;
  }
  return best;
}

bool AutoplayBot::IsSkipped(const CollectableItem& item, const Level& level) const {
  return std::any_of(skipped.begin(), skipped.end(), [&](const Skipped& entry) {
    return entry.item == &item && entry.removed == level.removedPiecesCount &&
           FlatDistanceSquared(entry.position, item.transform().position()) < 0.25f;
  });
}

void AutoplayBot::Skip(const CollectableItem& item, const Level& level) {
  std::erase_if(skipped,
                [&](const Skipped& entry) { return entry.removed != level.removedPiecesCount || entry.item == &item; });
  skipped.push_back({&item, item.transform().position(), level.removedPiecesCount});
}

UpgradeChoice AutoplayBot::ChooseUpgrade(const PlayerController& player, const Level& level) const {
  const GameUI* ui = GameUI::Instance();
  if (!ui || !ui->UpgradesScreen) return {};
  // More than the last twentieth of the pieces standing where no blast reaches: the mission needs power.
  const PlantSpots::Rules rules = Blast(player);
  int outOfReach = 0;
  for (const DestructiblePartial* building : level.partialDestructible) {
    for (const DestructiblePiece* piece : building->destructiblePieces()) {
      // A blast reaches up to its own half height plus the reach, measured from the ground, so
      // pieces above that sum cannot be hit at the present power.
      if (!piece->destroyed() && piece->transform().position().y > rules.height + rules.reach) ++outOfReach;
    }
  }
  // Multiplying avoids the rounding of an integer division: with 200 pieces, 10 out of reach give
  // 200, which is not enough, and 11 give 220, which is.
  const bool needsPower = outOfReach * 20 > level.totalPiecesCount;
  return UpgradeChoice::Next(*ui->UpgradesScreen, needsPower, Money());
}

bool AutoplayBot::PressUpgrade(PlayerController& player, Level& level) {
  engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>();
  const GameUI* ui = GameUI::Instance();
  UISystem::UIUpgradesScreen* screen = ui ? ui->UpgradesScreen : nullptr;
  if (!input || !screen) return false;
  // The screen opens while the player stands on the pad; the bot looks at it once it has settled.
  if (!screen->gameObject().activeInHierarchy()) {
    screenSeenAt = -1;
    return Now() - goalTime < kGiveUp;
  }
  if (screenSeenAt < 0) screenSeenAt = Now();
  if (Now() - screenSeenAt < kScreenSettle) return true;
  switch (tap) {
    case Tap::None: {
      const UpgradeChoice choice = ChooseUpgrade(player, level);
      if (!choice) {
        upgradesRestUntil = Now() + kUpgradesRest;
        return false;
      }
      glm::vec2 point;
      if (!ButtonPoint(*choice.panel->Button(), point)) {
        engine::Log::Info("Autoplay : BuyUpgrade : {} is out of view, leaving it", UpgradeChoice::Name(choice.stat));
        upgradesRestUntil = Now() + kUpgradesRest;
        return false;
      }
      engine::Log::Info("Autoplay : BuyUpgrade : pressing {} ({}) at ({:.0f}, {:.0f})",
                        UpgradeChoice::Name(choice.stat), choice.price, point.x, point.y);
      upgradeTapPoint = point;
      tapMoney = Money();
      tapStat = choice.stat;
      input->state().PressMouse(upgradeTapPoint);
      tap = Tap::Pressed;
      return true;
    }
    case Tap::Pressed:
      input->state().ReleaseMouse(upgradeTapPoint);
      tap = Tap::Released;
      return true;
    case Tap::Released:
      tap = Tap::None;
      if (Money() < tapMoney) {
        engine::Log::Info("Autoplay : BuyUpgrade : bought {}, {} money left", UpgradeChoice::Name(tapStat), Money());
        return true;  // and perhaps the next one
      }
      engine::Log::Info("Autoplay : BuyUpgrade : the press bought nothing");
      upgradesRestUntil = Now() + kUpgradesRest;
      return false;
  }
  return false;
}

// Finds the middle of a button on the screen and tells whether a tap there would reach it. The
// point is written even when the answer is false, so callers must check the result first.
bool AutoplayBot::ButtonPoint(const engine::Button& button, glm::vec2& point) {
  engine::UiEventSystem* events = scene().engine().GetSystem<engine::UiEventSystem>();
  const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  if (!events || !rect) return false;
  // The interface is laid out when the pointer looks at it; a look first, so the button is in place.
  events->Raycast({0, 0});
  const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
  // Halfway between two opposite corners lies the middle of the button.
  point = engine::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
  // What a finger there would touch: the button, unless it is scrolled out of its list or covered.
  const engine::UiEventSystem::Hit hit = events->Raycast(point);
  // The topmost graphic is often a label or icon inside the button, so the test is on the
  // hierarchy and not on the button's own graphic.
  return hit.graphic && hit.graphic->transform().IsChildOf(button.transform());
}

// Turns a direction in the world into the stick position that makes the character walk that way
// under the current camera. Without a camera the direction is used as it is.
void AutoplayBot::Steer(glm::vec3 direction) {
  engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>();
  const GameCore* core = GameCore::Instance();
  const CameraThirdPerson* camera = core ? core->Camera : nullptr;
  if (!input) return;
  // The second component holds world z, here and in the vectors below.
  glm::vec2 stick(direction.x, direction.z);
  if (camera) {
    // The stick turns with the camera: world = forward * vertical + right * horizontal.
    const glm::vec2 forward(camera->OffsetVector.x, camera->OffsetVector.z);
    const glm::vec3 right3 = camera->CameraTransform().right();
    const glm::vec2 right(right3.x, right3.z);
    // Solves the two equations by Cramer's rule. With forward (1, 0) and right (0, -1) the
    // determinant is 1, and walking towards world (1, 0) gives the stick (0, 1), straight forward.
    const float det = right.x * forward.y - forward.x * right.y;
    // When forward and right do not span the ground, as with a camera looking straight down, there
    // is no solution and dividing would blow up; the plain direction stays.
    if (std::abs(det) > 1e-5f) {
      const glm::vec2 world(direction.x, direction.z);
      stick = {(world.x * forward.y - forward.x * world.y) / det, (right.x * world.y - world.x * right.y) / det};
    }
  }
  // Only a push longer than 1 is shortened, so the heading is kept and gentler pushes stay gentle.
  const float length = glm::length(stick);
  if (length > 1) stick /= length;
  input->state().SetScriptedStick(stick);
}

void AutoplayBot::Release() {
  if (engine::InputSystem* input = scene().engine().GetSystem<engine::InputSystem>())
    input->state().SetScriptedStick({0, 0});
}

// Describes the blast of the player's explosives for planning. The power is taken as a full width,
// so a power of 4 reaches 2 to each side; 4 is also assumed when there is no character data.
PlantSpots::Rules AutoplayBot::Blast(const PlayerController& player) const {
  PlantSpots::Rules rules;
  rules.reach = (player.Data() ? player.Data()->stats.explosivesPower : 4.0f) * 0.5f;
  // Taken from the explosive itself, so the planning follows when that constant changes.
  rules.height = ItemSystem::ExplosiveItem::kBlastHalfHeight;
  rules.clearance = kPlantClearance;
  rules.step = kPlantStep;
  return rules;
}

std::vector<glm::vec3> AutoplayBot::ChoosePlantSpots(PlayerController& player, Level& level) const {
  const PlantSpots::Rules rules = Blast(player);
  std::vector<glm::vec3> pieces;
  for (const DestructiblePartial* building : level.partialDestructible) {
    for (const DestructiblePiece* piece : building->destructiblePieces()) {
      if (!piece->destroyed()) pieces.push_back(piece->transform().position());
    }
  }
  std::vector<glm::vec3> planted;
  for (const ItemSystem::ExplosiveItem* explosive : player.plantedExplosives)
    planted.push_back(explosive->transform().position());
  const int count = player.Stack() ? static_cast<int>(player.Stack()->ExplosiveItems.size()) : 0;
  // Only spots out in the open that the player can walk to, not inside a building.
  const WalkPlanner& map = walker.planner();
  const auto open = [&](glm::vec3 spot) { return !map.surveyed() || map.Reachable(spot, 0.2f, true); };
  // Pieces that only a spot in a doorway or in a corner reaches: any spot the player can get to.
  const auto reachable = [&](glm::vec3 spot) { return !map.surveyed() || map.Reachable(spot, 0.2f, false); };
  std::vector<glm::vec3> spots = PlantSpots::Choose(pieces, count, rules, blockedSpots, planted, open);
  if (spots.empty()) spots = PlantSpots::Choose(pieces, count, rules, blockedSpots, planted, reachable);
  return spots;
}

// The place to stand is the trigger, which may lie apart from the station's own position; that
// position serves only when there is no trigger.
glm::vec3 AutoplayBot::PadOf(const InteractionObject& target) const {
  return target.trigger ? target.trigger->transform().position() : target.transform().position();
}
