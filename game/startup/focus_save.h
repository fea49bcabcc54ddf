#pragma once

#include "engine/core/component.h"

// Writes all save records when the application loses focus (ending a run counts as that).
class FocusSave : public engine::Component {
 public:
  void OnApplicationFocus(bool hasFocus) override;
};
