#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON for plain records that list their members to a visitor, in declaration order:
//   template <class Self, class Visit> static void Members(Self& self, Visit&& visit) {
//     visit("name", self.name); ...
//   }
// Members may be int, float, bool, std::string, other such records, or vectors of these.
// Writing keeps member order and writes floats as the shortest text that reads back the same
// float. Reading checks every member's type and names the first wrong one by its path.

template <class T>
concept JsonMembers = requires(T& record) {
  T::Members(record, [](const char*, auto&) {});
};

namespace member_json {

// Floats as float, so 0.1f is written "0.1", not the digits of its double widening.
using WriteJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using ReadJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double>;

template <JsonMembers T>
WriteJson ToObject(const T& record);

inline WriteJson ToValue(int v) { return v; }
inline WriteJson ToValue(float v) { return v; }
inline WriteJson ToValue(bool v) { return v; }
inline WriteJson ToValue(const std::string& v) { return v; }
template <JsonMembers T>
WriteJson ToValue(const T& record) {
  return ToObject(record);
}
template <class T>
WriteJson ToValue(const std::vector<T>& list) {
  WriteJson array = WriteJson::array();
  for (const T& item : list) array.push_back(ToValue(item));
  return array;
}

template <JsonMembers T>
WriteJson ToObject(const T& record) {
  WriteJson object = WriteJson::object();
  T::Members(record, [&](const char* name, const auto& member) { object[name] = ToValue(member); });
  return object;
}

// One compact line; invalid UTF-8 in a string is replaced rather than thrown on.
template <JsonMembers T>
std::string Dump(const T& record) {
  return ToObject(record).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

struct ReadRules {
  bool membersRequired = false;          // else a missing member keeps its default
  bool unknownMembersAreErrors = false;  // else they are ignored
};

// Reads members into a record; the first problem found is kept, with the member's path.
class Reader {
 public:
  explicit Reader(ReadRules rules) : rules_(rules) {}

  std::optional<std::string> error;

  template <JsonMembers T>
  void ReadObject(const ReadJson& json, T& record, const std::string& path) {
    if (!json.is_object()) return Fail(path, "should be an object");
    std::size_t known = 0;
    T::Members(record, [&](const char* name, auto& member) {
      if (error) return;
      const std::string memberPath = path.empty() ? name : path + "." + name;
      const auto found = json.find(name);
      if (found != json.end()) {
        ++known;
        Read(*found, member, memberPath);
      } else if (rules_.membersRequired) {
        Fail(memberPath, "is missing");
      }
    });
    if (!error && rules_.unknownMembersAreErrors && known != json.size()) ReportUnknown(json, record, path);
  }

 private:
  void Fail(const std::string& path, std::string_view problem) {
    if (!error) error = (path.empty() ? std::string("the top level") : path) + " " + std::string(problem);
  }

  template <JsonMembers T>
  void ReportUnknown(const ReadJson& json, T& record, const std::string& path) {
    for (auto it = json.begin(); it != json.end(); ++it) {
      const std::string& name = it.key();
      bool isMember = false;
      T::Members(record, [&](const char* member, auto&) { isMember = isMember || name == member; });
      if (!isMember) return Fail(path.empty() ? name : path + "." + name, "is not a known member");
    }
  }

  void Read(const ReadJson& json, int& out, const std::string& path) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (json.is_number_unsigned() && json.get<std::uint64_t>() <= std::uint64_t(kMax)) {
      out = static_cast<int>(json.get<std::uint64_t>());
    } else if (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= kMin &&
               json.get<std::int64_t>() <= kMax) {
      out = static_cast<int>(json.get<std::int64_t>());
    } else {
      Fail(path, "should be a 32-bit integer");
    }
  }
  void Read(const ReadJson& json, float& out, const std::string& path) {
    const double v = json.is_number() ? json.get<double>() : NAN;
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) {
      return Fail(path, "should be a finite number");
    }
    out = static_cast<float>(v);
  }
  void Read(const ReadJson& json, bool& out, const std::string& path) {
    if (!json.is_boolean()) return Fail(path, "should be true or false");
    out = json.get<bool>();
  }
  void Read(const ReadJson& json, std::string& out, const std::string& path) {
    if (!json.is_string()) return Fail(path, "should be a string");
    out = json.get_ref<const std::string&>();
  }
  template <JsonMembers T>
  void Read(const ReadJson& json, T& record, const std::string& path) {
    record = T{};
    ReadObject(json, record, path);
  }
  template <class T>
  void Read(const ReadJson& json, std::vector<T>& out, const std::string& path) {
    if (!json.is_array()) return Fail(path, "should be an array");
    out.clear();
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size() && !error; ++i) {
      out.emplace_back();
      Read(json[i], out.back(), path + "[" + std::to_string(i) + "]");
    }
  }

  ReadRules rules_;
};

// The outcome of reading a text: the record, or why the text is not one.
template <class T>
struct Parsed {
  std::optional<T> record;
  std::string error;
};

template <JsonMembers T>
Parsed<T> Parse(std::string_view text, ReadRules rules) {
  const auto json = ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return {std::nullopt, "not valid JSON"};
  T record;
  Reader reader(rules);
  reader.ReadObject(json, record, "");
  if (reader.error) return {std::nullopt, *reader.error};
  return {std::move(record), {}};
}

}  // namespace member_json
