#include "game/data/settings_utils.h"

#include "engine/platform/keep_aside.h"
#include "engine/platform/preferences.h"
#include "game/data/unix_clock.h"

std::filesystem::path SettingsUtils::StorageFolder() { return engine::PersistentDataPath() / storageFolder; }

std::filesystem::path SettingsUtils::PathOf(std::string_view dataKey) {
  return StorageFolder() / (std::string(dataKey) + ".json");
}

std::filesystem::path SettingsUtils::PreviousPathOf(std::string_view dataKey) {
  return StorageFolder() / (std::string(dataKey) + ".previous.json");
}

void SettingsUtils::KeepPrevious(engine::FileBatch& batch, std::string_view dataKey) {
  batch.KeepCopy(PathOf(dataKey), PreviousPathOf(dataKey));
}

std::optional<std::filesystem::path> SettingsUtils::KeepAside(std::string_view dataKey) {
  return engine::KeepAsideDamagedFile(PathOf(dataKey), UnixClock::Now());
}

void SettingsUtils::SaveToPref(std::string_view key, std::string_view value) {
  engine::Preferences::Shared().SetString(key, value);
  // Flushing at once means callers need no flush of their own.
  engine::Preferences::Shared().Flush();
}

void SettingsUtils::SaveToPref(std::string_view key, int value) {
  engine::Preferences::Shared().SetInt(key, value);
  engine::Preferences::Shared().Flush();
}

std::string SettingsUtils::GetStringFromPrefs(std::string_view key) {
  return engine::Preferences::Shared().GetString(key);
}

int SettingsUtils::GetIntFromPrefs(std::string_view key) { return engine::Preferences::Shared().GetInt(key); }
