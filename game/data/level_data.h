#pragma once

#include <string_view>

#include "game/data/level_json.h"
#include "game/data/secure_data.h"

// Tutorial progress and the saved state of the current level.
struct LevelData : SecureData {
  static constexpr const char* LEVEL_DATA_KEY = "LEVEL_DATA";

  int railroadLevel = 0;
  int trainLevel = 0;
  int trainWagons = 0;
  int tutorial = 0;
  LevelJSON level;

  // Written, but started afresh at each launch: the file's own stamps.
  static constexpr std::string_view kNotRestored[] = {"dataVersion", "savePoint"};

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    SecureData::Members(self, visit);
    visit("railroadLevel", self.railroadLevel);
    visit("trainLevel", self.trainLevel);
    visit("trainWagons", self.trainWagons);
    visit("tutorial", self.tutorial);
    visit("level", self.level);
    SecureData::SavePointMember(self, visit);
  }
};
