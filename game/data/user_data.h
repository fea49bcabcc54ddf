#pragma once

#include <string>
#include <string_view>

#include "game/data/secure_data.h"

// Mission counters, attempts, settings and timing stamps.
struct UserData : SecureData {
  static constexpr const char* USER_DATA_KEY = "USER_DATA";

  // A member missing from a file keeps the default given here, so changing a default also changes
  // what older files load as.
  int level = 1;
  int location = 1;
  int questionIndex = 0;
  int questionIndexObstacle = 0;
  int bestScore = 0;
  int attempt = 0;
  bool sound = true;
  bool music = true;
  float soundVolume = 1;
  float musicVolume = 1;
  bool vibration = true;
  // Both stamps hold Unix seconds as decimal text; empty means that no timing is running.
  std::string levelStartTime;
  std::string tutorialStartTime;

  // Written, but started afresh at each launch: the file's own stamps and the question counters.
  static constexpr std::string_view kNotRestored[] = {"dataVersion", "questionIndex", "questionIndexObstacle",
                                                      "savePoint"};

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    SecureData::Members(self, visit);
    visit("level", self.level);
    visit("location", self.location);
    visit("questionIndex", self.questionIndex);
    visit("questionIndexObstacle", self.questionIndexObstacle);
    visit("bestScore", self.bestScore);
    visit("attempt", self.attempt);
    visit("sound", self.sound);
    visit("music", self.music);
    visit("soundVolume", self.soundVolume);
    visit("musicVolume", self.musicVolume);
    visit("vibration", self.vibration);
    visit("levelStartTime", self.levelStartTime);
    visit("tutorialStartTime", self.tutorialStartTime);
    SecureData::SavePointMember(self, visit);
  }
};
