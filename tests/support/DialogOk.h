// A solver's click on the OK of a dialog of the play screen, found by the dialog's name through
// the test hook's "control" answer.
#pragma once

#include "support/GameSolvers.h"

#include <string>

// Clicks the OK when it takes a click now; false (nothing clicked) for an empty name, "-", or an
// OK not shown.
bool ClickDialogOk(IGameController& game, const std::string& name);
// The OK of that dialog takes a click now.
bool DialogOkShown(IGameController& game, const std::string& name);
