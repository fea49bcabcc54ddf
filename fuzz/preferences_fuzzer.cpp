// Feeds arbitrary bytes to the preference store as its file. Whatever was in it, the store answers
// every question, a value set afterwards survives a flush and a reload, the values of other keys
// that were readable stay readable and unchanged, and a damaged file is set aside, never lost.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "fuzz_support.h"

namespace {
namespace fs = std::filesystem;

struct Readable {
  std::string key;
  bool isString;
  std::string text;
  int number;
};

// The keys a valid file holds, with the value each reads as (strings and ints only).
std::vector<Readable> ReadableValues(std::string_view text, const engine::Preferences& store) {
  std::vector<Readable> values;
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) return values;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (it->is_string()) values.push_back({it.key(), true, store.GetString(it.key(), "<fallback>"), 0});
    if (it->is_number_integer()) values.push_back({it.key(), false, "", store.GetInt(it.key(), -17)});
  }
  return values;
}

std::size_t FilesIn(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietLog quiet;
  static const FuzzFolder folder("preferences");
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const fs::path file = folder.path() / "prefs.json";
  for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
  if (!engine::WriteFileAtomic(file, text)) std::abort();

  std::vector<Readable> before;
  {
    engine::Preferences store(file);
    before = ReadableValues(text, store);
    store.GetString("");
    store.GetInt("");
    store.SetInt("fuzz.written", 7);
    if (!store.Flush()) std::abort();
  }
  // A file that did not load as an object is kept beside the new one.
  const bool loaded = nlohmann::json::parse(text, nullptr, false).is_object();
  if (FilesIn(folder.path()) != (loaded ? 1u : 2u)) std::abort();

  const engine::Preferences reloaded(file);
  if (reloaded.GetInt("fuzz.written") != 7) std::abort();
  for (const Readable& value : before) {
    if (value.key == "fuzz.written") continue;
    if (value.isString && reloaded.GetString(value.key, "<fallback>") != value.text) std::abort();
    if (!value.isString && reloaded.GetInt(value.key, -17) != value.number) std::abort();
  }
  return 0;
}
