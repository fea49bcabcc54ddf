#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// String and int values kept in one JSON object file, written whole and atomically on Flush.
// A damaged file is logged and read as empty; it is not overwritten but set aside as
// "<name>.corrupt-<unix time>.json" by the next Flush, which then writes a fresh file. A file that
// cannot be read at all (a folder or device in its place, above 1 MiB, an I/O error) is logged
// and never written: the store runs empty in memory.
// Values of other kinds found in the file are kept and written back untouched.
class Preferences {
 public:
  // Loads the file; a missing one is an empty store.
  explicit Preferences(std::filesystem::path file);

  // The store of prefs.json in the current engine's persistent data folder (the run's without an
  // engine), loaded on first use. When the folder changes, unsaved values go to the old file and
  // the new folder's file is loaded.
  static Preferences& Shared();
  // The store of prefs.json in `folder` (the default folder when empty), kept in `store`.
  static Preferences& InFolder(std::unique_ptr<Preferences>& store, const std::filesystem::path& folder);

  const std::filesystem::path& file() const { return file_; }

  bool HasKey(std::string_view key) const;
  // The stored value, or the fallback when the key is missing or holds another kind of value.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file if anything changed since it was last written. False (after logging) when it
  // could not be written; the values stay unsaved and the next Flush tries again.
  bool Flush();
  bool hasUnsavedChanges() const { return dirty_; }

 private:
  void Load();
  bool SetDamagedFileAside();
  const nlohmann::json* Find(std::string_view key) const;

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
  bool dirty_ = false;
  bool damaged_ = false;
  bool unreadable_ = false;
};

}  // namespace engine
