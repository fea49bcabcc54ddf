#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "game/data/secure_data.h"
#include "game/data/values_data.h"

// Money, bought upgrade levels and the resource values.
class PlayerData : public SecureData {
 public:
  static constexpr const char* PLAYER_DATA_KEY = "PLAYER_DATA";

  int money = 0;
  int health = -1;
  int energy = -1;
  int moveSpeedLevel = 0;
  int explosiveLevel = 0;
  int explosiveGrade = 0;
  int explosiveCapacityLevel = 0;
  int collectorLevel = 0;
  int collectorGrade = 0;
  int collectorCapacityLevel = 0;
  ValuesData valuesData;

  // Written, but started afresh at each launch: the file's own stamps, health and energy.
  static constexpr std::string_view kNotRestored[] = {"dataVersion", "health", "energy", "savePoint"};

  // The container of `name`, added all-zero when missing.
  ValueContainer& GetValue(std::string_view name);
  // The first key, in dictionary order, whose game is above 0; ("", nullptr) when none is.
  std::pair<std::string, ValueContainer*> GetTopValue() const;
  // Sum of game over all keys: the collector's current fill.
  int GetTotalValues() const;
  const ValuesDictionary& GetValues() const { return values; }
  void ResetStateValues();
  void RemoveStateValues();
  void SaveValues() { valuesData.SaveData(values); }
  void LoadValues();

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    SecureData::Members(self, visit);
    visit("money", self.money);
    visit("health", self.health);
    visit("energy", self.energy);
    visit("moveSpeedLevel", self.moveSpeedLevel);
    visit("explosiveLevel", self.explosiveLevel);
    visit("explosiveGrade", self.explosiveGrade);
    visit("explosiveCapacityLevel", self.explosiveCapacityLevel);
    visit("collectorLevel", self.collectorLevel);
    visit("collectorGrade", self.collectorGrade);
    visit("collectorCapacityLevel", self.collectorCapacityLevel);
    visit("valuesData", self.valuesData);
    SecureData::SavePointMember(self, visit);
  }

 private:
  ValuesDictionary values;  // never stored; valuesData is its stored form
};
