#pragma once

#include <string>
#include <string_view>

#include "game/json/member_json.h"

// The save-file format: one compact JSON object per record, members in declaration order. Reading
// takes each member that is present, keeps the default of a new record for each one that is
// missing (files of older versions), ignores members the record does not have, and rejects the
// whole text when a member has the wrong type: such a file counts as damaged.

template <class T>
concept JsonRecord = JsonMembers<T>;

template <class T>
using ParsedRecord = member_json::Parsed<T>;

template <JsonRecord T>
std::string ToJson(const T& record) {
  return member_json::Dump(record);
}

template <JsonRecord T>
ParsedRecord<T> ParseRecord(std::string_view text) {
  return member_json::Parse<T>(text, member_json::ReadRules{});
}
