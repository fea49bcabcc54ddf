#pragma once

#include "game/data/save_point.h"

// Base of the three save records: the version stamped into every written file, and the save point
// the file belongs to (written last, after every member of the record).
struct SecureData {
  int dataVersion = 0;
  SavePointJSON savePoint;

  // Every record lists its stored members, in file order, to a visitor (see record_json.h): these
  // first, its own next, and the save point last.
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("dataVersion", self.dataVersion);
  }
  template <class Self, class Visit>
  static void SavePointMember(Self& self, Visit&& visit) {
    visit("savePoint", self.savePoint);
  }
};
