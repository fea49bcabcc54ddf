#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"

namespace {

constexpr const char* kDefaultUser =
    R"({"dataVersion":0,"level":1,"location":1,"questionIndex":0,"questionIndexObstacle":0,"bestScore":0,)"
    R"("attempt":0,"sound":true,"music":true,"soundVolume":1.0,"musicVolume":1.0,"vibration":true,)"
    R"("levelStartTime":"","tutorialStartTime":"","savePoint":{"serial":0,"user":0,"player":0,"level":0}})";
constexpr const char* kDefaultPlayer =
    R"({"dataVersion":0,"money":0,"health":-1,"energy":-1,"moveSpeedLevel":0,"explosiveLevel":0,)"
    R"("explosiveGrade":0,"explosiveCapacityLevel":0,"collectorLevel":0,"collectorGrade":0,)"
    R"("collectorCapacityLevel":0,"valuesData":{"values":[]},"savePoint":{"serial":0,"user":0,"player":0,"level":0}})";
constexpr const char* kDefaultLevel =
    R"({"dataVersion":0,"railroadLevel":0,"trainLevel":0,"trainWagons":0,"tutorial":0,"level":{"id":"",)"
    R"("intro":0,"outro":0,"sellObject":{"id":"","unlocked":false,"active":false,"items":[],"paid":0},)"
    R"("partial":[],"absolute":[],"items":[],"stations":[]},"savePoint":{"serial":0,"user":0,"player":0,"level":0}})";

TEST(RecordFormat, NewRecordsAreWrittenAsCompactOneLineObjectsInMemberOrder) {
  EXPECT_EQ(ToJson(UserData{}), kDefaultUser);
  EXPECT_EQ(ToJson(PlayerData{}), kDefaultPlayer);
  EXPECT_EQ(ToJson(LevelData{}), kDefaultLevel);
}

TEST(RecordFormat, FloatsAreWrittenAsTheShortestTextThatReadsBackTheSameFloat) {
  UserData user;
  user.soundVolume = 0.1f;
  user.musicVolume = 0.35f;
  const std::string text = ToJson(user);
  // The comma after 0.35 is part of the search on purpose: it proves that the number ends there. A
  // float widened to double would print as 0.3499999940395355 or similar and would not match.
  EXPECT_NE(text.find(R"("soundVolume":0.1,"musicVolume":0.35,)"), std::string::npos) << text;
  const auto back = ParseRecord<UserData>(text);
  ASSERT_TRUE(back.record);
  EXPECT_EQ(back.record->soundVolume, 0.1f);
}

// Comparing the second ToJson with the first covers every member that gets written, without
// listing them. The two direct checks on the parsed record add what text equality alone can't
// show: that the values landed in the right members.
TEST(RecordFormat, LevelStateRoundTripsExactly) {
  LevelData level;
  level.tutorial = 4;
  level.level.id = "level_3";
  level.level.intro = 1;
  level.level.sellObject.id = "SellPoint";
  level.level.sellObject.items = {ItemJSON{1, 7, 0, 0, 0, 0}, ItemJSON{1, 12, 0, 0, 0, 0}};
  level.level.partial = {DestructibleJSON{"Roof", 0, {1, 0, 1}}};
  level.level.absolute = {DestructibleJSON{"Wall", 1, {}}, DestructibleJSON{"Door", 0, {}}};
  // ItemJSON is filled by position, and the fifth value is the z checked below. All four fractions
  // have exact binary forms, so the comparison with == is sound.
  level.level.items = {ItemJSON{3, 0, 1.5f, 0.25f, -2.75f, 270.5f}};
  const std::string text = ToJson(level);
  const auto back = ParseRecord<LevelData>(text);
  ASSERT_TRUE(back.record) << back.error;
  EXPECT_EQ(ToJson(*back.record), text);
  EXPECT_EQ(back.record->level.partial.at(0).pieceStates, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(back.record->level.items.at(0).z, -2.75f);
}

// A missing member takes the record's own default, not zero: location comes back as 1, vibration
// as true and soundVolume as 1.0 although the text mentions none of them.
TEST(RecordFormat, AnOlderFileIsReadMemberByMemberWithDefaultsForWhatIsMissing) {
  const auto user = ParseRecord<UserData>(R"({"level":7,"sound":false})");
  ASSERT_TRUE(user.record) << user.error;
  EXPECT_EQ(user.record->level, 7);
  EXPECT_FALSE(user.record->sound);
  EXPECT_EQ(user.record->location, 1);
  EXPECT_TRUE(user.record->vibration);
  EXPECT_EQ(user.record->soundVolume, 1.0f);

  // The same rule holds inside nested objects and list elements, so a partial entry with nothing
  // but an id gets destroyed 0 and no piece states.
  const auto level = ParseRecord<LevelData>(R"({"tutorial":2,"level":{"id":"level_1","partial":[{"id":"Roof"}]}})");
  ASSERT_TRUE(level.record) << level.error;
  EXPECT_EQ(level.record->level.partial.at(0).destroyed, 0);
  EXPECT_TRUE(level.record->level.partial.at(0).pieceStates.empty());
  EXPECT_TRUE(level.record->level.sellObject.items.empty());
}

TEST(RecordFormat, UnknownMembersAreIgnored) {
  const auto player = ParseRecord<PlayerData>(
      R"({"money":40,"gems":9,"valuesData":{"values":[],"extra":[1,2]},"nested":{"deep":{"x":1}}})");
  ASSERT_TRUE(player.record) << player.error;
  EXPECT_EQ(player.record->money, 40);
  // An unknown member is dropped on reading, not carried along, so loading a record and saving it
  // again loses it.
  EXPECT_EQ(ToJson(*player.record).find("gems"), std::string::npos);
}

TEST(RecordFormat, IntegralNumbersAreAcceptedForFloatMembers) {
  // Zero is used because it differs from the default of 1.0; a reader that skipped the integer and
  // kept the default would fail here.
  const auto user = ParseRecord<UserData>(R"({"soundVolume":0,"musicVolume":1})");
  ASSERT_TRUE(user.record) << user.error;
  EXPECT_EQ(user.record->soundVolume, 0.0f);
}

// One refused text and a fragment of the error it must give. GoogleTest finds PrintTo through the
// type and uses it to print the parameter; without it the struct would show up as raw bytes.
struct DamagedText {
  friend void PrintTo(const DamagedText& c, std::ostream* out) { *out << "names " << c.errorMentions; }
  const char* text;
  const char* errorMentions;
};

class DamagedRecordText : public ::testing::TestWithParam<DamagedText> {};

TEST_P(DamagedRecordText, IsRejectedWithTheMemberNamed) {
  const auto parsed = ParseRecord<LevelData>(GetParam().text);
  EXPECT_FALSE(parsed.record);
  // Only a fragment is looked for, so the message may say more around it, but the path to the
  // member has to be spelled exactly.
  EXPECT_NE(parsed.error.find(GetParam().errorMentions), std::string::npos) << parsed.error;
}

// Several cases sit just past a limit. 4294967296 is 2^32, which would become 0 if cut to 32 bits,
// and 1e300 fits a double but not a float. A null is refused, not treated as a missing member, and
// list positions in the path count from zero, so the true in [1,true] is reported as
// pieceStates[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordText,
    ::testing::Values(DamagedText{"", "not valid JSON"}, DamagedText{R"({"tutorial":3)", "not valid JSON"},
                      DamagedText{"[1,2]", "the top level should be an object"},
                      DamagedText{R"({"tutorial":"3"})", "tutorial should be a 32-bit integer"},
                      DamagedText{R"({"tutorial":2.5})", "tutorial should be a 32-bit integer"},
                      DamagedText{R"({"tutorial":4294967296})", "tutorial should be a 32-bit integer"},
                      DamagedText{R"({"tutorial":null})", "tutorial should be a 32-bit integer"},
                      DamagedText{R"({"level":[]})", "level should be an object"},
                      DamagedText{R"({"level":{"id":5}})", "level.id should be a string"},
                      DamagedText{R"({"level":{"partial":[{"pieceStates":[1,true]}]}})",
                                  "level.partial[0].pieceStates[1] should be a 32-bit integer"},
                      DamagedText{R"({"level":{"items":[{"x":1e300}]}})", "level.items[0].x should be a finite"},
                      DamagedText{R"({"level":{"sellObject":{"unlocked":1}}})",
                                  "level.sellObject.unlocked should be true or false"}));

TEST(RecordFormat, ResourceValuesWriteOnlyTheirSavedCopies) {
  PlayerData player;
  ValueContainer& wood = player.GetValue("Wood");
  wood.Game(3);
  wood.State(2);
  player.SaveValues();
  EXPECT_NE(
      ToJson(player).find(
          R"("valuesData":{"values":[{"key":"Wood","container":{"savedGame":3,"savedLevel":3,"savedTotal":3,"savedShop":0}}]})"),
      std::string::npos)
      << ToJson(player);
}

}  // namespace
