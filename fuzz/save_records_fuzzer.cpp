// Feeds arbitrary text to the three save-record readers. Whatever they accept must write back to a
// text that reads as the same record, so a save that loads is never changed by the next write.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/data/level_data.h"
#include "game/data/player_data.h"
#include "game/data/record_json.h"
#include "game/data/user_data.h"

namespace {

template <class T>
void CheckReader(std::string_view text) {
  const ParsedRecord<T> parsed = ParseRecord<T>(text);
  if (!parsed.record) {
    if (parsed.error.empty()) std::abort();  // a refusal always says why
    return;
  }
  const std::string written = ToJson(*parsed.record);
  const ParsedRecord<T> again = ParseRecord<T>(written);
  if (!again.record || ToJson(*again.record) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReader<UserData>(text);
  CheckReader<PlayerData>(text);
  CheckReader<LevelData>(text);
  return 0;
}
