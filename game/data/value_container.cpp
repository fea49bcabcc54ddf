#include "game/data/value_container.h"

#include <cstdint>

namespace {

int WrapAdd(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
int WrapSub(int a, int b) { return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); }

}  // namespace

void ValueContainer::Game(int v) {
  game = v;
  level = WrapAdd(level, v);
  total = WrapAdd(total, v);
}

void ValueContainer::Level(int v) {
  // Needs the old level, so it runs before the assignment: total 10 and level 4 become 12 and 6
  // after Level(6).
  total = WrapAdd(total, WrapSub(v, level));
  level = v;
}

void ValueContainer::Shop(int v) {
  total = WrapAdd(total, WrapSub(v, shop));
  shop = v;
}

void ValueContainer::Start() {
  level = 0;
  game = 0;
  savedGame = 0;
  savedLevel = 0;
  savedTotal = total;
  savedShop = shop;
}

void ValueContainer::Restart() {
  game = 0;
  savedGame = 0;
}

void ValueContainer::Clear() {
  level = 0;
  total = 0;
  game = 0;
}

void ValueContainer::SaveValues() {
  savedGame = game;
  savedLevel = level;
  savedTotal = total;
  savedShop = shop;
}

void ValueContainer::SetValuesFromSaving() {
  // Assigns the fields directly, because the setters would add to level and total again.
  game = savedGame;
  level = savedLevel;
  total = savedTotal;
  shop = savedShop;
}
