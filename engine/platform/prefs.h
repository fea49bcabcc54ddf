#pragma once

#include <string>
#include <string_view>

namespace engine {

// The persistent key-value preference store: string and int values in prefs.json of the persistent
// data folder, read on first use and written (atomically) when flushed. A damaged file is kept aside
// and the store starts empty.
class Prefs {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key);  // "" when absent or not a string
  static int GetInt(std::string_view key);             // 0 when absent or not an int
  static bool HasKey(std::string_view key);
  static bool Flush();
};

}  // namespace engine
