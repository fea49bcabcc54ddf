#pragma once

#include <string>
#include <vector>

// The saved state of the current level: what is destroyed, what lies around, what waits at the sell point.

struct ItemJSON {
  int type = 0;   // a CollectableType value
  int value = 0;  // sell value of a money item at the sell point, else 0
  float x = 0;
  float y = 0;
  float z = 0;
  float angle = 0;  // degrees about the vertical axis

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("type", self.type);
    visit("value", self.value);
    visit("x", self.x);
    visit("y", self.y);
    visit("z", self.z);
    visit("angle", self.angle);
  }
};

// A station: the sell point with its money items, or a station that is bought coin by coin.
struct ObjectJSON {
  std::string id;
  bool unlocked = false;
  bool active = false;
  std::vector<ItemJSON> items;
  int paid = 0;  // coins paid towards a locked station's price

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("unlocked", self.unlocked);
    visit("active", self.active);
    visit("items", self.items);
    visit("paid", self.paid);
  }
};

struct DestructibleJSON {
  std::string id;
  int destroyed = 0;             // wholly destructible parts
  std::vector<int> pieceStates;  // partially destructible parts, one per piece

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("destroyed", self.destroyed);
    visit("pieceStates", self.pieceStates);
  }
};

struct LevelJSON {
  std::string id;  // "level_<mission>"; empty when no state is saved
  int intro = 0;
  int outro = 0;
  ObjectJSON sellObject;
  std::vector<DestructibleJSON> partial;
  std::vector<DestructibleJSON> absolute;
  std::vector<ItemJSON> items;
  std::vector<ObjectJSON> stations;  // the stations sold for money: bought, or how much is paid

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("id", self.id);
    visit("intro", self.intro);
    visit("outro", self.outro);
    visit("sellObject", self.sellObject);
    visit("partial", self.partial);
    visit("absolute", self.absolute);
    visit("items", self.items);
    visit("stations", self.stations);
  }
};
