#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_copy.h"
#include "game/data/user_data.h"

namespace {

// Every member of a record copied from a file holding something other than the defaults in each:
// the members the record does not restore keep the defaults, every other one is the file's.
template <class T>
void ExpectStoredMembersCopied(const char* file) {
  const auto parsed = ParseRecord<T>(file);
  ASSERT_TRUE(parsed.record) << parsed.error;
  T live;
  CopyMembers(*parsed.record, live, T::kNotRestored);
  const nlohmann::json from = nlohmann::json::parse(ToJson(*parsed.record));
  const nlohmann::json defaults = nlohmann::json::parse(ToJson(T{}));
  const nlohmann::json copied = nlohmann::json::parse(ToJson(live));
  for (const auto& [name, value] : from.items()) {
    ASSERT_NE(value, defaults[name]) << name << ": the fixture should change every member";
    const bool restored =
        std::find(std::begin(T::kNotRestored), std::end(T::kNotRestored), name) == std::end(T::kNotRestored);
    EXPECT_EQ(copied[name], restored ? value : defaults[name]) << name;
  }
}

TEST(RecordCopy, EveryStoredMemberIsTakenAndTheOthersKeepTheirDefaults) {
  ExpectStoredMembersCopied<UserData>(
      R"({"dataVersion":3,"level":6,"location":2,"questionIndex":5,"questionIndexObstacle":4,"bestScore":9,)"
      R"("attempt":2,"sound":false,"music":false,"soundVolume":0.5,"musicVolume":0.25,"vibration":false,)"
      R"("levelStartTime":"1766470000","tutorialStartTime":"1766460000",)"
      R"("savePoint":{"serial":7,"user":7,"player":6,"level":6}})");
  ExpectStoredMembersCopied<PlayerData>(
      R"({"dataVersion":2,"money":40,"health":3,"energy":2,"moveSpeedLevel":1,"explosiveLevel":2,)"
      R"("explosiveGrade":1,"explosiveCapacityLevel":3,"collectorLevel":4,"collectorGrade":2,)"
      R"("collectorCapacityLevel":5,"valuesData":{"values":[{"key":"Wood","game":3,"total":8}]},)"
      R"("savePoint":{"serial":7,"user":7,"player":7,"level":7}})");
  ExpectStoredMembersCopied<LevelData>(
      R"({"dataVersion":1,"railroadLevel":1,"trainLevel":2,"trainWagons":3,"tutorial":4,)"
      R"("level":{"id":"level_2","intro":1},"savePoint":{"serial":7,"user":7,"player":7,"level":7}})");
}

}  // namespace
