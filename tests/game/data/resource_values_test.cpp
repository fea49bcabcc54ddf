/*
 * Checks the arithmetic of the per-resource counters and how PlayerData stores them. The first
 * tests drive a single ValueContainer through its setters and its saved copies. The next ones go
 * through PlayerData, which hands out containers by key. The last ones load JSON, where LoadValues
 * has to follow ParseRecord before the stored entries show up as live containers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/data/player_data.h"
#include "game/data/record_json.h"

namespace {

// A plain copy of the four counters, so that one EXPECT_EQ compares them together and a failure
// prints them by name. State is not part of it and is checked separately.
struct Counters {
  int game, level, total, shop;
};
Counters Of(const ValueContainer& c) { return {c.Game(), c.Level(), c.Total(), c.Shop()}; }
bool operator==(const Counters& a, const Counters& b) {
  return a.game == b.game && a.level == b.level && a.total == b.total && a.shop == b.shop;
}
void PrintTo(const Counters& c, std::ostream* os) {
  *os << "{game " << c.game << ", level " << c.level << ", total " << c.total << ", shop " << c.shop << "}";
}

TEST(ValueContainer, PropertySettersKeepTheRunningCounters) {
  ValueContainer c;
  c.Game(1);
  c.Game(2);  // collecting 1 wood twice: the new value itself is added, not the change
  EXPECT_EQ(Of(c), (Counters{2, 3, 3, 0}));
  // Level(10) moves total from 3 to 10, not to 13, while Shop(4) then lifts it from 10 to 14.
  // Total, SetGame and SetShop change their own counter and nothing else.
  c.Level(10);
  EXPECT_EQ(Of(c), (Counters{2, 10, 10, 0}));
  c.Shop(4);
  EXPECT_EQ(Of(c), (Counters{2, 10, 14, 4}));
  c.Total(1);
  EXPECT_EQ(Of(c), (Counters{2, 10, 1, 4}));
  c.SetGame(7);
  c.SetShop(0);
  EXPECT_EQ(Of(c), (Counters{7, 10, 1, 0}));
}

TEST(ValueContainer, SnapshotOperations) {
  ValueContainer c;
  c.Game(3);
  c.Shop(2);
  c.SaveValues();
  // Clear leaves shop at 2 and does not touch the saved copies, which is why the next restore
  // brings back 3, 3 and 5.
  c.Clear();
  EXPECT_EQ(Of(c), (Counters{0, 0, 0, 2}));
  c.SetValuesFromSaving();
  EXPECT_EQ(Of(c), (Counters{3, 3, 5, 2}));
  auto clone = c.Clone();
  c.Start();  // level and game back to zero; the saved copies follow total and shop
  c.SetValuesFromSaving();
  EXPECT_EQ(Of(c), (Counters{0, 0, 5, 2}));
  EXPECT_EQ(Of(*clone), (Counters{3, 3, 5, 2}));
  // Restoring right after Restart shows what it did to the saved copies: game is 0 there, but
  // level is still 3, unlike after Start.
  clone->Restart();
  clone->SetValuesFromSaving();
  EXPECT_EQ(Of(*clone), (Counters{0, 3, 5, 2}));
}

TEST(ValueContainer, ArithmeticWrapsLikeThirtyTwoBitIntegers) {
  ValueContainer c;
  c.Total(INT_MAX);
  // Game(1) adds 1 to a total of INT_MAX. Overflow of a plain int is undefined in C++, so a change
  // to the setter has to keep the wrap well defined.
  c.Game(1);
  EXPECT_EQ(c.Total(), INT_MIN);
}

TEST(PlayerValues, GetValueAddsAZeroContainerAndTopValueIsTheFirstCarriedKey) {
  PlayerData player;
  player.GetValue("Wood");
  EXPECT_EQ(player.GetValues().size(), 1u);
  EXPECT_EQ(player.GetTotalValues(), 0);
  EXPECT_EQ(player.GetTopValue(), (std::pair<std::string, ValueContainer*>{"", nullptr}));

  PlayerData carrying;
  carrying.GetValue("Stone").Game(1);
  carrying.GetValue("Wood").Game(4);
  // Stone wins with 1 against Wood's 4: top means the first key with something carried, not the
  // largest amount.
  EXPECT_EQ(carrying.GetTopValue().first, "Stone");
  EXPECT_EQ(carrying.GetTotalValues(), 5);
  carrying.GetValue("Stone").Game(0);
  EXPECT_EQ(carrying.GetTopValue().first, "Wood");
}

TEST(PlayerValues, RemoveStateValuesTakesTheStateOnlyWhereGameCoversIt) {
  PlayerData player;
  ValueContainer& wood = player.GetValue("Wood");
  wood.Game(3);
  wood.State(5);
  // The wood reference is used again after this call adds an entry, so containers must stay at
  // their address when the collection grows.
  ValueContainer& stone = player.GetValue("Stone");
  stone.Game(6);
  stone.State(2);
  player.RemoveStateValues();
  EXPECT_EQ(Of(wood), (Counters{3, 3, 3, 0}));
  // The reduced amount goes through the Game setter: 6 - 2 = 4 becomes game, and 4 is added to
  // level and total, giving 10. Wood has 3 against a state of 5 and is left alone.
  EXPECT_EQ(Of(stone), (Counters{4, 10, 10, 0}));
  player.ResetStateValues();
  EXPECT_EQ(wood.State(), 0);
}

PlayerData Loaded(const char* text) {
  auto parsed = ParseRecord<PlayerData>(text);
  // ASSERT_TRUE can't be used in a function that returns a value, so a failed parse is recorded
  // and an empty player stands in for the record.
  EXPECT_TRUE(parsed.record) << parsed.error;
  PlayerData player = std::move(parsed.record).value_or(PlayerData{});
  player.LoadValues();
  return player;
}

TEST(StoredValues, TheFirstEntryOfAKeyWins) {
  PlayerData player = Loaded(
      R"({"valuesData":{"values":[{"key":"Wood","container":{"savedGame":4}},{"key":"Metal","container":{"savedGame":1}},)"
      R"({"key":"Wood","container":{"savedGame":9}}]}})");
  EXPECT_EQ(player.GetValue("Wood").Game(), 4);
  EXPECT_EQ(player.GetValues().size(), 2u);
  EXPECT_EQ(player.GetValues().begin()->first, "Wood");
}

TEST(StoredValues, SnapshotsListEachKeyOnceWithTheLatestValuesAcrossRestarts) {
  PlayerData player = Loaded(
      R"({"valuesData":{"values":[{"key":"Wood","container":{"savedGame":4}},{"key":"Wood","container":{"savedGame":9}}]}})");
  // Wood starts from the first entry, 4, and reaches 7 after three rounds; Stone ends at 3. Saving
  // in every round would expose a snapshot that appends entries instead of replacing them.
  for (int save = 1; save <= 3; ++save) {
    player.GetValue("Wood").Game(player.GetValue("Wood").Game() + 1);
    player.GetValue("Stone").Game(save);
    player.SaveValues();
  }
  ASSERT_EQ(player.valuesData.values.size(), 2u);  // older duplicates are dropped, they were never read
  PlayerData restarted = Loaded(ToJson(player).c_str());
  EXPECT_EQ(restarted.GetValue("Wood").Game(), 7);
  EXPECT_EQ(restarted.GetValue("Stone").Game(), 3);
  EXPECT_EQ(restarted.GetValues().size(), 2u);
}

}  // namespace
