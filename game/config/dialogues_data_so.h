#pragma once

#include <string>
#include <vector>

// The intro dialogues; each level's intro plays the next entry, cycling through the list.
struct DialoguesDataSO {
  struct Data {
    std::vector<std::string> quotesA;  // the house owner's lines
    std::vector<std::string> quotesB;  // the player's replies

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
      visit("quotesA", self.quotesA);
      visit("quotesB", self.quotesB);
    }
  };

  std::vector<Data> Quotes;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("Quotes", self.Quotes);
  }
};
