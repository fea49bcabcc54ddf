#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/record_json.h"

// Copies a record's members from one record to another by the record's own member list (the one
// reading and writing use), but for those named in `notRestored`: a member added to the list is
// copied with the rest, and no second list can forget it.
template <JsonRecord T>
void CopyMembers(const T& from, T& to, std::span<const std::string_view> notRestored) {
  std::vector<const void*> sources;
  T::Members(from, [&](const char*, const auto& member) { sources.push_back(&member); });
  std::size_t next = 0;
  T::Members(to, [&](const char* name, auto& member) {
    using Member = std::remove_reference_t<decltype(member)>;
    const Member& source = *static_cast<const Member*>(sources[next++]);
    if (std::find(notRestored.begin(), notRestored.end(), name) == notRestored.end()) member = source;
  });
}
