#pragma once

#include <string>
#include <vector>

// The level list, in play order: file names under assets/levels/. Location n (1-based) is entry
// n - 1, and the list's length is where the location counter wraps.
struct LevelsDataSO {
  std::vector<std::string> Levels;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("Levels", self.Levels);
  }
};
