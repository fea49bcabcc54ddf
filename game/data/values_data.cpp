/*
 * Keeps resource containers in insertion order and converts them to and from the stored list.
 * Dictionary and list share containers, so saving a container's values also refreshes its listed
 * entry.
 */
#include "game/data/values_data.h"

#include <algorithm>

ValueContainer* ValuesDictionary::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (entry.first == key) return entry.second.get();
  }
  return nullptr;
}

ValueContainer& ValuesDictionary::Add(std::string key, std::shared_ptr<ValueContainer> container) {
  entries_.emplace_back(std::move(key), std::move(container));
  return *entries_.back().second;
}

namespace {

bool ListsKeyBefore(const std::vector<ValueContainerJSON>& values, std::size_t end, const std::string& key) {
  return std::any_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(end),
                     [&](const ValueContainerJSON& entry) { return entry.key == key; });
}

}  // namespace

void ValuesData::SaveData(const ValuesDictionary& dictionary) {
  for (const auto& [key, container] : dictionary) {
    container->SaveValues();
    // Appended after the entries already listed, so those stay first: a list of Stone with a
    // dictionary of Stone and Wood becomes Stone, Stone, Wood, then shrinks to Stone, Wood.
    values.push_back(ValueContainerJSON{key, container});
  }
  // Only the first entry of a key is ever read back; dropping the rest keeps the file from growing
  // with every save and changes nothing that is loaded.
  std::vector<ValueContainerJSON> firstOfEachKey;
  firstOfEachKey.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!ListsKeyBefore(values, i, values[i].key)) firstOfEachKey.push_back(values[i]);
  }
  values = std::move(firstOfEachKey);
}

void ValuesData::LoadData(ValuesDictionary& dictionary) const {
  for (const ValueContainerJSON& entry : values) {
    // Skipping before the restore leaves the live counters of a key already present untouched.
    if (dictionary.Contains(entry.key)) continue;
    entry.container->SetValuesFromSaving();
    // Shares the container instead of copying it, which is what lets a later SaveData update this
    // entry.
    dictionary.Add(entry.key, entry.container);
  }
}
