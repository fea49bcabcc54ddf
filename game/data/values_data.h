#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/value_container.h"

// Resource values by key ("Stone", "Wood", "Metal"), in the order the keys were first added.
// Containers are shared with the stored list, so a snapshot refreshes the entry that is read back.
class ValuesDictionary {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<ValueContainer>>;

  ValueContainer* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  ValueContainer& Add(std::string key, std::shared_ptr<ValueContainer> container);
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

struct ValueContainerJSON {
  std::string key;
  std::shared_ptr<ValueContainer> container = std::make_shared<ValueContainer>();

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("key", self.key);
    visit("container", *self.container);
  }
};

// The stored form of the resource values. A key may appear more than once; its first entry counts.
struct ValuesData {
  std::vector<ValueContainerJSON> values;

  // Snapshot: refreshes every container's saved copies and lists each key once. Keys already listed
  // keep their first entry, which is the one read back, so later duplicates are never stored.
  void SaveData(const ValuesDictionary& dictionary);
  // Fills the dictionary from the list; for each key the first entry wins, keys already present stay.
  void LoadData(ValuesDictionary& dictionary) const;

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("values", self.values);
  }
};
