#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

#include "game/data/save_point.h"

namespace {

// A record file's stamp: written in save point `serial`, which held the user, player and level
// records at the serials given.
SavePointJSON Stamp(int serial, int user, int player, int level) { return {serial, user, player, level}; }

struct Case {
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
  const char* name;
  std::array<RecordStamps, kSaveRecordCount> records;  // user, player, level
  std::array<bool, kSaveRecordCount> usePrevious;
  int serial;
  int nextSerial;
};

class SavePointChoiceTest : public ::testing::TestWithParam<Case> {};

TEST_P(SavePointChoiceTest, TakesTheNewestSetThatAgrees) {
  const SavePointChoice choice = ChooseSavePoint(GetParam().records);
  EXPECT_TRUE(choice.agreed);
  EXPECT_EQ(choice.usePrevious, GetParam().usePrevious);
  EXPECT_EQ(choice.serial, GetParam().serial);
  EXPECT_EQ(choice.nextSerial, GetParam().nextSerial);
}

// Save point 5 writes all three records after save point 4 did; a kill can stop it after any write.
const SavePointJSON kUser4 = Stamp(4, 4, 4, 4), kPlayer4 = Stamp(4, 4, 4, 4), kLevel4 = Stamp(4, 4, 4, 4);
const SavePointJSON kAll5 = Stamp(5, 5, 5, 5);

INSTANTIATE_TEST_SUITE_P(
    Cases, SavePointChoiceTest,
    ::testing::Values(
        Case{"WholeSave", {{{kAll5, kUser4}, {kAll5, kPlayer4}, {kAll5, kLevel4}}}, {false, false, false}, 5, 6},
        Case{"CutAfterTheUserRecord",
             {{{kAll5, kUser4}, {kPlayer4, std::nullopt}, {kLevel4, std::nullopt}}},
             {true, false, false},
             4,
             6},
        // The money picked up is in the player file, the pile it came from still in the level file.
        Case{"CutAfterThePlayerRecord",
             {{{kAll5, kUser4}, {kAll5, kPlayer4}, {kLevel4, std::nullopt}}},
             {true, true, false},
             4,
             6},
        // Save point 5 wrote the user record alone; save point 6 (player and level) was cut short.
        Case{"CutAfterASaveOfOneRecord",
             {{{Stamp(5, 5, 4, 4), kUser4}, {Stamp(6, 5, 6, 6), kPlayer4}, {kLevel4, std::nullopt}}},
             {false, true, false},
             5,
             7},
        // Save point 5 failed after the user record (a full disk); save point 6 rewrote the others
        // and was cut short: the user file of 5 belongs to no whole save, its kept copy to 4.
        Case{"CutShortTwice",
             {{{Stamp(5, 5, 5, 5), kUser4}, {Stamp(6, 5, 6, 6), kPlayer4}, {kLevel4, std::nullopt}}},
             {true, true, false},
             4,
             7},
        Case{
            "FilesFromBeforeSavePoints",
            {{{Stamp(0, 0, 0, 0), std::nullopt}, {Stamp(0, 0, 0, 0), std::nullopt}, {Stamp(0, 0, 0, 0), std::nullopt}}},
            {false, false, false},
            0,
            1},
        // A file put back by hand (no save point) is taken as it is beside the others.
        Case{"AHandMadeFileBesideSavedOnes",
             {{{Stamp(0, 0, 0, 0), kUser4}, {kAll5, kPlayer4}, {kAll5, kLevel4}}},
             {false, false, false},
             5,
             6},
        // A missing record starts new, whatever the others say.
        Case{"AMissingRecord", {{{}, {kAll5, kPlayer4}, {kAll5, kLevel4}}}, {false, false, false}, 5, 6},
        // The next serial passes a kept copy newer than every file (its file was damaged).
        Case{"AKeptCopyNewerThanTheFiles",
             {{{kUser4, std::nullopt}, {kPlayer4, std::nullopt}, {std::nullopt, Stamp(9, 9, 9, 9)}}},
             {false, false, false},
             4,
             10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavePointChoice, FilesThatBelongToNoOneSaveAreTakenAsTheyAre) {
  const SavePointChoice choice = ChooseSavePoint(
      {{{Stamp(7, 7, 7, 7), std::nullopt}, {Stamp(3, 3, 3, 3), std::nullopt}, {kLevel4, std::nullopt}}});
  EXPECT_FALSE(choice.agreed);
  EXPECT_EQ(choice.usePrevious, (std::array<bool, kSaveRecordCount>{}));
  EXPECT_EQ(choice.nextSerial, 8);
}

}  // namespace
