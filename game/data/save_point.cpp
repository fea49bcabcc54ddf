#include "game/data/save_point.h"

#include <algorithm>
#include <limits>

namespace {

constexpr SaveRecord kRecords[] = {SaveRecord::User, SaveRecord::Player, SaveRecord::Level};

// The stamp a record contributes to a combination; nothing for a record that takes a new one, or
// whose file has no save point (written before save points, or by hand), which is taken as it is.
const SavePointJSON* Pick(const RecordStamps& record, bool previous) {
  if (!record.file || record.file->serial == 0) return nullptr;
  return previous ? (record.previous ? &*record.previous : nullptr) : &*record.file;
}

bool Agrees(const std::array<const SavePointJSON*, kSaveRecordCount>& set, int& newest) {
  const SavePointJSON* head = nullptr;
  for (const SavePointJSON* stamp : set) {
    if (stamp && (!head || stamp->serial > head->serial)) head = stamp;
  }
  newest = head ? head->serial : 0;
  if (!head || head->serial == 0) return true;
  for (int i = 0; i < kSaveRecordCount; ++i) {
    if (set[i] && set[i]->serial != 0 && set[i]->serial != SerialOf(*head, kRecords[i])) return false;
  }
  return true;
}

}  // namespace

SavePointChoice ChooseSavePoint(const std::array<RecordStamps, kSaveRecordCount>& records) {
  SavePointChoice choice;
  int highest = 0;
  for (const RecordStamps& record : records) {
    if (record.file) highest = std::max(highest, record.file->serial);
    if (record.previous) highest = std::max(highest, record.previous->serial);
  }
  choice.nextSerial = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;

  // Eight combinations at most; the files alone come first, so they win a tie.
  int best = -1;
  for (unsigned mask = 0; mask < (1u << kSaveRecordCount); ++mask) {
    std::array<const SavePointJSON*, kSaveRecordCount> set{};
    bool possible = true;
    for (int i = 0; i < kSaveRecordCount; ++i) {
      const bool previous = (mask >> i) & 1u;
      set[i] = Pick(records[i], previous);
      if (previous && !set[i]) possible = false;
    }
    int newest = 0;
    if (!possible || !Agrees(set, newest) || newest <= best) continue;
    best = newest;
    choice.serial = newest;
    for (int i = 0; i < kSaveRecordCount; ++i) choice.usePrevious[i] = (mask >> i) & 1u;
  }
  if (best < 0) {
    choice.agreed = false;
    choice.usePrevious = {};
    for (const RecordStamps& record : records) {
      if (record.file) choice.serial = std::max(choice.serial, record.file->serial);
    }
  }
  return choice;
}
