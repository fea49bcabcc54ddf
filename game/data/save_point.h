#pragma once

#include <array>
#include <optional>

// Which save a record file belongs to. The three records are saved together as one save point: the
// records changed since the last one are written stamped with a new serial and with the serials
// all three have on disk once this save point is whole. The copy of each record from before its
// last write is kept beside it, so a set a kill cut short can be told apart and passed over.
struct SavePointJSON {
  int serial = 0;  // the save point that wrote this file; 0 in files from before save points
  int user = 0;    // the serials of the user, player and level records in that save point
  int player = 0;
  int level = 0;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("serial", self.serial);
    visit("user", self.user);
    visit("player", self.player);
    visit("level", self.level);
  }
};

// The records of a save point, in the order a save point writes them.
enum class SaveRecord { User, Player, Level };
inline constexpr int kSaveRecordCount = 3;

inline int& SerialOf(SavePointJSON& point, SaveRecord record) {
  return record == SaveRecord::User ? point.user : record == SaveRecord::Player ? point.player : point.level;
}
inline int SerialOf(const SavePointJSON& point, SaveRecord record) {
  return SerialOf(const_cast<SavePointJSON&>(point), record);
}

// What one record's files gave: the stamp of its file, and that of the copy kept from before the
// file's last write. No stamp for the file: it is missing or damaged (a new record takes its place,
// whatever the set) or cannot be read; no stamp for the copy: there is none that can be used.
struct RecordStamps {
  std::optional<SavePointJSON> file;
  std::optional<SavePointJSON> previous;
};

struct SavePointChoice {
  std::array<bool, kSaveRecordCount> usePrevious{};  // per record: its kept copy instead of its file
  bool agreed = true;                                // false: no set agrees; the files are taken as they are
  int serial = 0;                                    // the save point loaded (0: none, or files from before)
  int nextSerial = 1;                                // above every serial on disk
};

// The newest set of the records' files and kept copies that agrees: the newest file of the set lists
// the serials of the others. A file without a save point (serial 0: from before save points, or
// put there by hand) is taken as it is and agrees with anything.
SavePointChoice ChooseSavePoint(const std::array<RecordStamps, kSaveRecordCount>& records);
