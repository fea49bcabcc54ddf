#pragma once

#include "game/ui/ui_screen.h"

// The screen over play: it adds nothing to opening and closing.
class UIGameScreen : public UIScreen {};
