#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files.h"
#include "game/data/record_json.h"

// What reading a record file found.
template <class T>
struct RecordFile {
  enum class Status { Missing, Damaged, Loaded };
  Status status = Status::Missing;
  std::optional<T> record;  // when Loaded
  std::string error;        // when Damaged: what is wrong with the text
};

// File and preference operations under the data manager.
class SettingsUtils {
 public:
  static constexpr std::string_view storageFolder = "data";

  // <persistent data folder>/data/<dataKey>.json
  static std::filesystem::path PathOf(std::string_view dataKey);

  // Replaces the file's whole content atomically; false (logged) when it could not be written,
  // in which case the old file is intact.
  template <JsonRecord T>
  static bool Save(std::string_view dataKey, const T& data) {
    return engine::WriteFileAtomic(PathOf(dataKey), ToJson(data));
  }

  template <JsonRecord T>
  static RecordFile<T> Load(std::string_view dataKey) {
    const auto text = engine::ReadFile(PathOf(dataKey));
    if (!text) return {};
    ParsedRecord<T> parsed = ParseRecord<T>(*text);
    if (!parsed.record) return {RecordFile<T>::Status::Damaged, std::nullopt, std::move(parsed.error)};
    return {RecordFile<T>::Status::Loaded, std::move(parsed.record), {}};
  }

  // Moves a damaged record file aside as <dataKey>.corrupt-<unix time>.json; its new path, or nothing.
  static std::optional<std::filesystem::path> KeepAside(std::string_view dataKey);

  static void SaveToPref(std::string_view key, std::string_view value);
  static void SaveToPref(std::string_view key, int value);
  static std::string GetStringFromPrefs(std::string_view key);
  static int GetIntFromPrefs(std::string_view key);
};
