/*
 * Looks up a dialog's OK button through the game's answer and clicks it, without waiting or
 * retrying.
 */
#include "support/DialogOk.h"

bool DialogOkShown(IGameController& game, const std::string& name)
{
    return !name.empty() && name != "-" && game.Ask("control", name + "/button_ok").Int("hit") == 1;
}

bool ClickDialogOk(IGameController& game, const std::string& name)
{
    if (name.empty() || name == "-")
        return false;
    // The hit and the click position come from the same answer, so they agree.
    const TSolverAnswer at = game.Ask("control", name + "/button_ok");
    if (at.Int("hit") != 1)
        return false;
    game.Click(static_cast<float>(at.Int("sx")), static_cast<float>(at.Int("sy")));
    return true;
}
