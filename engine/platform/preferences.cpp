#include "engine/platform/preferences.h"

#include <chrono>
#include <limits>
#include <memory>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/keep_aside.h"
#include "engine/platform/persistent_data.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSharedFileName = "prefs.json";

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) { Load(); }

// The caller's pointer owns the store, so a returned reference is valid only until a call with
// another folder replaces it.
Preferences& Preferences::InFolder(std::unique_ptr<Preferences>& store, const fs::path& folder) {
  const fs::path file = (folder.empty() ? ResolvePersistentDataPath(std::nullopt) : folder) / kSharedFileName;
  if (store == nullptr || store->file() != file) {
    // Destroying a store saves nothing, so the old one has to be flushed before it is replaced.
    if (store != nullptr) store->Flush();
    store = std::make_unique<Preferences>(file);
  }
  return *store;
}

Preferences& Preferences::Shared() {
  if (Engine* current = Engine::CurrentOrNull()) return PersistentData::Of(*current).preferences();
  static std::unique_ptr<Preferences> outside;
  return InFolder(outside, PersistentDataPath());
}

void Preferences::Load() {
  // A store of a few settings; anything near this size is not one.
  constexpr std::size_t kReadLimit = std::size_t{1} << 20;
  FileRead read = ReadRegularFile(file_, kReadLimit);
  if (read.status == ReadStatus::Missing) return;
  if (!read.ok()) {
    unreadable_ = true;
    Log::Error("Preferences : Load : {} cannot be read ({}); starting empty and leaving the file as it is",
               file_.string(), read.reason);
    return;
  }
  nlohmann::json parsed = nlohmann::json::parse(read.bytes, nullptr, false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  damaged_ = true;
  Log::Error("Preferences : Load : {} is damaged ({}); starting empty, the file is set aside at the next save",
             file_.string(), parsed.is_discarded() ? "it is not valid JSON" : "it is not a JSON object");
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return std::string(fallback);
  if (!value->is_string()) {
    Log::Warning("Preferences : GetString : \"{}\" holds {}, not a string", key, value->type_name());
    return std::string(fallback);
  }
  return value->get<std::string>();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (value->is_number_integer()) {
    const auto number = value->get<std::int64_t>();
    // 3000000000 fits 64 bits but not an int, so it ends at the warning and the fallback instead
    // of being cut down.
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  Log::Warning("Preferences : GetInt : \"{}\" holds {}, not an int", key, value->dump());
  return fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  dirty_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
  // Erasing an absent key removes nothing and so causes no write.
  if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_ = nlohmann::json::object();
}

bool Preferences::Flush() {
  if (!dirty_) return true;
  if (unreadable_) return false;
  if (damaged_ && !SetDamagedFileAside()) return false;
  if (!WriteFileAtomic(file_, values_.dump())) return false;
  dirty_ = false;
  return true;
}

bool Preferences::SetDamagedFileAside() {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  const auto aside = KeepAsideDamagedFile(file_, now.count());
  std::error_code error;
  if (!aside && fs::exists(file_, error)) {
    Log::Error("Preferences : Flush : cannot set the damaged {} aside; not overwriting it", file_.string());
    return false;
  }
  if (aside) Log::Warning("Preferences : Flush : the damaged file was kept as {}", aside->string());
  damaged_ = false;
  return true;
}

// The pointer leads into values_, so use it before the next change to the store.
const nlohmann::json* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &*found : nullptr;
}

}  // namespace engine
