#include "game/core/level_state_saver.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "game/core/game_core.h"
#include "game/data/game_data.h"
#include "game/items/collectable_item.h"
#include "game/pools/pool_controller.h"
#include "game/world/destructible_absolute.h"
#include "game/world/destructible_partial.h"
#include "game/world/destructible_piece.h"
#include "game/world/interaction_object.h"
#include "game/world/level.h"
#include "game/world/sell_object.h"

namespace {

using ItemSystem::CollectableType;

void Note(std::string& list, const std::string& what) {
  if (list.find(what) == std::string::npos) list += (list.empty() ? "" : ", ") + what;
}

// A piece is destroyed (1) or standing (0); anything else a file holds counts as destroyed.
int PieceState(int saved, std::string& fixes) {
  if (saved == 0 || saved == 1) return saved;
  Note(fixes, "piece states other than 0 and 1");
  return saved > 0 ? 1 : 0;
}

bool KnownCollectable(int type) {
  return type >= static_cast<int>(CollectableType::Money) && type <= static_cast<int>(CollectableType::Metal);
}

std::uint64_t Mix(std::uint64_t hash, std::int64_t value) {
  return (hash ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
}

}  // namespace

std::uint64_t LevelStateSaver::Fingerprint(const Level& level) {
  std::uint64_t hash = 1469598103934665603ull;
  hash = Mix(hash, level.removedPiecesCount);
  hash = Mix(hash, static_cast<std::int64_t>(level.collectableItems.size()));
  hash = Mix(hash, level.introShowed);
  hash = Mix(hash, level.outroShowed);
  if (const SellObject* sell = level.TryGetInteractionObject<SellObject>()) {
    hash = Mix(hash, static_cast<std::int64_t>(sell->MoneyItems().size()));
  }
  for (const InteractionObject* station : level.InteractionObjects()) {
    hash = Mix(hash, station->UnlockPrice());
    hash = Mix(hash, station->Unlocked ? 1 : 0);
  }
  return hash;
}

// A level other than the saved location keeps no state of its own: its play never calls for a save.
bool LevelStateSaver::LevelStateChanged() const {
  return core.isSaveDataLoaded && core.Level && core.OwnsSavedState() && Fingerprint(*core.Level) != captured;
}

bool LevelStateSaver::CaptureLevelState() {
  if (!core.isSaveDataLoaded || !core.Level) return false;
  core.SaveLevel();
  return true;
}

LevelJSON LevelStateSaver::Capture(const Level& level, int mission) {
  LevelJSON record;
  record.intro = level.introShowed;
  record.outro = level.outroShowed;
  record.id = "level_" + std::to_string(mission);
  for (const DestructiblePartial* part : level.partialDestructible) {
    DestructibleJSON& entry = record.partial.emplace_back();
    entry.id = part->gameObject().name();
    entry.pieceStates.reserve(part->destructiblePieces().size());
    for (const DestructiblePiece* piece : part->destructiblePieces()) entry.pieceStates.push_back(piece->destroyed());
  }
  for (const DestructibleAbsolute* part : level.absoluteDestructible) {
    DestructibleJSON& entry = record.absolute.emplace_back();
    entry.id = part->gameObject().name();
    entry.destroyed = part->destroyed() ? 1 : 0;
  }
  record.items.reserve(level.collectableItems.size());
  for (const ItemSystem::CollectableItem* item : level.collectableItems) {
    const glm::vec3 position = item->transform().position();
    record.items.push_back(
        {static_cast<int>(item->type), 0, position.x, position.y, position.z, item->transform().eulerAngles().y});
  }
  if (const SellObject* sell = level.TryGetInteractionObject<SellObject>()) {
    record.sellObject.id = sell->gameObject().name();
    for (const ItemSystem::CollectableItem* item : sell->MoneyItems()) {
      record.sellObject.items.push_back({.type = static_cast<int>(item->type), .value = item->sellValue});
    }
  }
  for (const InteractionObject* station : level.InteractionObjects()) {
    if (station->BaseUnlockPrice() <= 0 && station->Unlocked) continue;
    ObjectJSON& entry = record.stations.emplace_back();
    entry.id = station->gameObject().name();
    entry.unlocked = station->Unlocked;
    entry.active = station->Active;
    entry.paid = std::max(0, station->BaseUnlockPrice() - station->UnlockPrice());
  }
  captured = Fingerprint(level);
  return record;
}

void LevelStateSaver::Restore(Level& level, const LevelJSON& saved) {
  std::string misfit;
  std::string fixes;
  RestorePieces(level, saved, misfit, fixes);
  RestoreLooseItems(level, saved, fixes);
  RestoreSellPointMoney(level, saved, fixes);
  RestoreStations(level, saved, misfit, fixes);
  level.introShowed = saved.intro != 0 ? 1 : 0;
  level.outroShowed = saved.outro != 0 ? 1 : 0;
  if (!misfit.empty()) {
    engine::Log::Warning("GameCore : LoadLevel : saved state {} does not fit this level ({}); restored what fits",
                         saved.id, misfit);
  }
  if (!fixes.empty()) {
    engine::Log::Warning("GameCore : LoadLevel : saved state {} holds {}; brought into range", saved.id, fixes);
  }
  captured = Fingerprint(level);
}

void LevelStateSaver::RestorePieces(Level& level, const LevelJSON& saved, std::string& misfit, std::string& fixes) {
  const std::size_t partialCount = std::min(saved.partial.size(), level.partialDestructible.size());
  if (saved.partial.size() != level.partialDestructible.size()) misfit = "partial parts";
  int removed = 0;
  for (std::size_t i = 0; i < partialCount; ++i) {
    const std::vector<int>& states = saved.partial[i].pieceStates;
    const auto& pieces = level.partialDestructible[i]->destructiblePieces();
    if (states.size() != pieces.size() && misfit.empty()) misfit = "pieces of " + saved.partial[i].id;
    for (std::size_t j = 0; j < std::min(states.size(), pieces.size()); ++j) {
      const int state = PieceState(states[j], fixes);
      removed += state;
      pieces[j]->SetState(state);
    }
  }
  if (saved.absolute.size() != level.absoluteDestructible.size() && misfit.empty()) misfit = "absolute parts";
  for (std::size_t k = 0; k < std::min(saved.absolute.size(), level.absoluteDestructible.size()); ++k) {
    const int state = PieceState(saved.absolute[k].destroyed, fixes);
    removed += state;
    level.absoluteDestructible[k]->SetState(state);
  }
  // Each restored piece counts once, so the count cannot pass the level's pieces.
  level.removedPiecesCount = std::min(level.removedPiecesCount + removed, level.totalPiecesCount);
}

void LevelStateSaver::RestoreLooseItems(Level& level, const LevelJSON& saved, std::string& fixes) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  if (!pools) return;
  level.collectableItems.reserve(level.collectableItems.size() + saved.items.size());
  for (const ItemJSON& entry : saved.items) {
    if (!KnownCollectable(entry.type)) {
      Note(fixes, "items of unknown types (left out)");
      continue;
    }
    ItemSystem::CollectableItem* item = pools->GetCollectable(static_cast<CollectableType>(entry.type));
    if (!item) continue;
    item->transform().SetPosition({entry.x, entry.y, entry.z});
    item->transform().SetRotation(engine::Euler(0, entry.angle, 0));
    item->EnableCollider(true, false);
    item->gameObject().SetActive(true);
    item->transform().SetLocalScale(glm::vec3(engine::Random::Range(0.5f, 1.0f)));
    item->InitializeNoAnimation();
    level.AddLooseItem(*item);
  }
}

void LevelStateSaver::RestoreSellPointMoney(Level& level, const LevelJSON& saved, std::string& fixes) {
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  SellObject* sell = level.TryGetInteractionObject<SellObject>();
  if (!pools || !sell) return;
  for (const ItemJSON& entry : saved.sellObject.items) {
    if (!KnownCollectable(entry.type) || entry.value < 0) {
      Note(fixes, "sell point items of unknown types or negative values (left out)");
      continue;
    }
    ItemSystem::CollectableItem* item = pools->GetCollectable(static_cast<CollectableType>(entry.type));
    if (!item) continue;
    item->sellValue = entry.value;
    sell->SetItem(*item);
  }
}

void LevelStateSaver::RestoreStations(Level& level, const LevelJSON& saved, std::string& misfit, std::string& fixes) {
  for (const ObjectJSON& entry : saved.stations) {
    const auto& stations = level.InteractionObjects();
    const auto found = std::find_if(stations.begin(), stations.end(), [&entry](const InteractionObject* station) {
      return station->gameObject().name() == entry.id;
    });
    if (found == stations.end()) {
      if (misfit.empty()) misfit = "station " + entry.id;
      continue;
    }
    InteractionObject& station = **found;
    if (entry.paid < 0 || entry.paid > station.BaseUnlockPrice()) Note(fixes, "station payments beyond their price");
    station.RestorePurchase(entry.unlocked, std::clamp(entry.paid, 0, station.BaseUnlockPrice()));
  }
}
