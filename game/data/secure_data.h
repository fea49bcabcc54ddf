#pragma once

// Base of the three save records: the version stamped into every written file.
struct SecureData {
  int dataVersion = 0;

  // Every record lists its stored members, in file order, to a visitor (see record_json.h).
  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("dataVersion", self.dataVersion);
  }
};
