/*
 * Keeps one store for the whole process and sends every access through Values(), which loads the
 * file when the path differs from the one last read. Setters change memory only, and Flush writes
 * on each call, changed or not. Flush before switching folders, because a reload replaces the
 * values in memory.
 */
#include "engine/platform/prefs.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/keep_aside.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Store {
  std::filesystem::path file;  // the file the values were read from
  // Ordered JSON keeps keys in insertion order, so a rewrite does not reshuffle the file.
  Json values = Json::object();
};

std::filesystem::path PrefsFile() { return PersistentDataPath() / "prefs.json"; }

// Re-reads when the persistent folder changed since the last use.
Json& Values() {
  static Store store;
  const std::filesystem::path file = PrefsFile();
  if (store.file == file && !store.file.empty()) return store.values;
  // Recorded before reading, so a missing or damaged file is not tried again on every access.
  store.file = file;
  store.values = Json::object();
  if (const auto text = ReadFile(file)) {
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
      store.values = std::move(parsed);
    } else {
      const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
      // The move happens at load, before any Flush can write to the same name.
      const auto aside = KeepAsideDamagedFile(file, now);
      Log::Error("Prefs : Load : damaged {} {}", file.string(),
                 aside ? "kept aside as " + aside->filename().string() : std::string("left in place"));
    }
  }
  return store.values;
}

}  // namespace

void Prefs::SetString(std::string_view key, std::string_view value) { Values()[std::string(key)] = value; }

void Prefs::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }

std::string Prefs::GetString(std::string_view key) {
  const Json& values = Values();
  const auto found = values.find(key);
  return found != values.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int Prefs::GetInt(std::string_view key) {
  const Json& values = Values();
  const auto found = values.find(key);
  // Only integers count: 2.5, "2" and, by the range check below, 3000000000 all read as 0.
  if (found == values.end() || !found->is_number_integer()) return 0;
  const auto v = found->get<std::int64_t>();
  return v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max() ? 0 : static_cast<int>(v);
}

bool Prefs::HasKey(std::string_view key) { return Values().contains(key); }

bool Prefs::Flush() {
  // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
  // throw; -1 keeps the output on one line.
  return WriteFileAtomic(PrefsFile(), Values().dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace));
}

}  // namespace engine
