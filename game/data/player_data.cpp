/*
 * Finds, sums and adjusts the resource counters the player holds in memory. LoadValues fills the
 * dictionary from valuesData, and changes made here reach that stored form only through
 * SaveValues.
 */
#include "game/data/player_data.h"

#include <cstdint>

#include "engine/core/log.h"

ValueContainer& PlayerData::GetValue(std::string_view name) {
  if (ValueContainer* found = values.Find(name)) return *found;
  // The container sits behind a shared pointer, so the returned reference survives later additions
  // to the dictionary.
  return values.Add(std::string(name), std::make_shared<ValueContainer>());
}

std::pair<std::string, ValueContainer*> PlayerData::GetTopValue() const {
  for (const auto& [key, container] : values) {
    if (container->Game() > 0) return {key, container.get()};
  }
  return {std::string(), nullptr};
}

int PlayerData::GetTotalValues() const {
  std::uint32_t sum = 0;  // wraps like the counters themselves
  for (const auto& entry : values) sum += static_cast<std::uint32_t>(entry.second->Game());
  return static_cast<int>(sum);
}

void PlayerData::ResetStateValues() {
  for (const auto& entry : values) entry.second->State(0);
}

void PlayerData::RemoveStateValues() {
  for (const auto& entry : values) {
    ValueContainer& container = *entry.second;
    // With game 7 and state 3, game becomes 4; with game 2 and state 3 it is left alone.
    if (container.Game() >= container.State()) {
      container.Game(static_cast<int>(static_cast<std::uint32_t>(container.Game()) -
                                      static_cast<std::uint32_t>(container.State())));
    }
  }
}

void PlayerData::LoadValues() {
  engine::Log::Info("PlayerData : LoadValues :");
  valuesData.LoadData(values);
}
