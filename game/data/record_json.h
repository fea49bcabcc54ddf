#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save-file format: one compact JSON object per record, members in declaration order, floats
// written as the shortest text that reads back the same float. Reading takes each known member that
// is present, keeps the default of a new record for each one that is missing, ignores members the
// record does not have, and rejects the whole text when a member has the wrong type.

template <class T>
concept JsonRecord = requires(T& record) { T::Members(record, [](const char*, auto&) {}); };

namespace record_json {

// Floats as float, so 0.1f is written "0.1", not the digits of its double widening.
using WriteJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;
using ReadJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                      double>;

template <JsonRecord T>
WriteJson ToObject(const T& record);

inline WriteJson ToValue(int v) { return v; }
inline WriteJson ToValue(float v) { return v; }
inline WriteJson ToValue(bool v) { return v; }
inline WriteJson ToValue(const std::string& v) { return v; }
template <JsonRecord T>
WriteJson ToValue(const T& record) {
  return ToObject(record);
}
template <class T>
WriteJson ToValue(const std::vector<T>& list) {
  WriteJson array = WriteJson::array();
  for (const T& item : list) array.push_back(ToValue(item));
  return array;
}

template <JsonRecord T>
WriteJson ToObject(const T& record) {
  WriteJson object = WriteJson::object();
  T::Members(record, [&](const char* name, const auto& member) { object[name] = ToValue(member); });
  return object;
}

// Reads members into a record; the first type error found is kept, with the member's path.
class Reader {
 public:
  std::optional<std::string> error;

  template <JsonRecord T>
  void ReadObject(const ReadJson& json, T& record, const std::string& path) {
    if (!json.is_object()) return Fail(path, "an object");
    T::Members(record, [&](const char* name, auto& member) {
      if (error) return;
      const auto found = json.find(name);
      if (found != json.end()) Read(*found, member, path.empty() ? name : path + "." + name);
    });
  }

 private:
  void Fail(const std::string& path, std::string_view expected) {
    if (!error) error = (path.empty() ? std::string("the file") : path) + " should be " + std::string(expected);
  }

  void Read(const ReadJson& json, int& out, const std::string& path) {
    if (json.is_number_integer()) {
      const std::int64_t v = json.is_number_unsigned() && json.get<std::uint64_t>() >
                                                             std::uint64_t(std::numeric_limits<std::int64_t>::max())
                                 ? std::numeric_limits<std::int64_t>::max()
                                 : json.get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return;
      }
    }
    Fail(path, "a 32-bit integer");
  }
  void Read(const ReadJson& json, float& out, const std::string& path) {
    if (json.is_number()) {
      const double v = json.get<double>();
      if (std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max())) {
        out = static_cast<float>(v);
        return;
      }
    }
    Fail(path, "a finite number");
  }
  void Read(const ReadJson& json, bool& out, const std::string& path) {
    if (!json.is_boolean()) return Fail(path, "true or false");
    out = json.get<bool>();
  }
  void Read(const ReadJson& json, std::string& out, const std::string& path) {
    if (!json.is_string()) return Fail(path, "a string");
    out = json.get_ref<const std::string&>();
  }
  template <JsonRecord T>
  void Read(const ReadJson& json, T& record, const std::string& path) {
    record = T{};
    ReadObject(json, record, path);
  }
  template <class T>
  void Read(const ReadJson& json, std::vector<T>& out, const std::string& path) {
    if (!json.is_array()) return Fail(path, "an array");
    out.clear();
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size() && !error; ++i) {
      out.emplace_back();
      Read(json[i], out.back(), path + "[" + std::to_string(i) + "]");
    }
  }
};

}  // namespace record_json

// The record as one compact line of JSON.
template <JsonRecord T>
std::string ToJson(const T& record) {
  // Invalid UTF-8 in a string is replaced rather than thrown on: a save must always be written.
  return record_json::ToObject(record).dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// The outcome of reading a record's text: the record, or why the text is not one.
template <class T>
struct ParsedRecord {
  std::optional<T> record;
  std::string error;
};

template <JsonRecord T>
ParsedRecord<T> ParseRecord(std::string_view text) {
  const auto json = record_json::ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return {std::nullopt, "not valid JSON"};
  T record;
  record_json::Reader reader;
  reader.ReadObject(json, record, "");
  if (reader.error) return {std::nullopt, *reader.error};
  return {std::move(record), {}};
}
