#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/file_writer.h"
#include "engine/platform/files.h"
#include "game/data/record_json.h"

// What reading a record file found. Unreadable is not missing: something is there that this run
// cannot read (permission, an I/O error, a folder, a device, a file far too large) and must not replace.
template <class T>
struct RecordFile {
  enum class Status { Missing, Unreadable, Damaged, Loaded };
  Status status = Status::Missing;
  std::optional<T> record;  // when Loaded
  std::string error;        // when Unreadable or Damaged: why
};

// File and preference operations under the data manager.
class SettingsUtils {
 public:
  static constexpr std::string_view storageFolder = "data";
  // No record comes near this; a larger file is refused unread.
  static constexpr std::size_t recordReadLimit = std::size_t{32} << 20;

  // <persistent data folder>/data/<dataKey>.json
  static std::filesystem::path PathOf(std::string_view dataKey);
  // <persistent data folder>/data/<dataKey>.previous.json: the record as it was before its last write.
  static std::filesystem::path PreviousPathOf(std::string_view dataKey);
  // <persistent data folder>/data
  static std::filesystem::path StorageFolder();

  // Adds to the batch the replacement of the file's whole content, done atomically: should it fail
  // (logged), the old file is intact and the batch's later steps are not done.
  template <JsonRecord T>
  static void Save(engine::FileBatch& batch, std::string_view dataKey, const T& data) {
    batch.Write(PathOf(dataKey)) = ToJson(data);
  }

  template <JsonRecord T>
  static RecordFile<T> Load(std::string_view dataKey) {
    return LoadFrom<T>(PathOf(dataKey));
  }
  template <JsonRecord T>
  static RecordFile<T> LoadPrevious(std::string_view dataKey) {
    return LoadFrom<T>(PreviousPathOf(dataKey));
  }
  // Adds to the batch the keeping of the record's file as its previous copy, before the file is
  // written again.
  static void KeepPrevious(engine::FileBatch& batch, std::string_view dataKey);

  // Moves a damaged record file aside as <dataKey>.corrupt-<unix time>.json; its new path, or nothing.
  static std::optional<std::filesystem::path> KeepAside(std::string_view dataKey);

  static void SaveToPref(std::string_view key, std::string_view value);
  static void SaveToPref(std::string_view key, int value);
  static std::string GetStringFromPrefs(std::string_view key);
  static int GetIntFromPrefs(std::string_view key);

 private:
  template <JsonRecord T>
  static RecordFile<T> LoadFrom(const std::filesystem::path& path) {
    engine::FileRead read = engine::ReadRegularFile(path, recordReadLimit);
    if (read.status == engine::ReadStatus::Missing) return {};
    if (!read.ok()) return {RecordFile<T>::Status::Unreadable, std::nullopt, std::move(read.reason)};
    ParsedRecord<T> parsed = ParseRecord<T>(read.bytes);
    if (!parsed.record) return {RecordFile<T>::Status::Damaged, std::nullopt, std::move(parsed.error)};
    return {RecordFile<T>::Status::Loaded, std::move(parsed.record), {}};
  }
};
