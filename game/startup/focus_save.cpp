/*
 * Turns a loss of focus into one `SaveData` call, skipped when no `GameData` exists.
 */
#include "game/startup/focus_save.h"

#include "game/data/game_data.h"

void FocusSave::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) return;
  if (GameData* data = GameData::Instance()) data->SaveData();
}
