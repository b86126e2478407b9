// The program's link from the scripted movies to the game: a movie's start and end reach the
// world objects waiting for them through the registry, and the controller's leaving to the
// menu counts as leaving with a save unless the run does not save. There is no play GUI to
// hide, no notification shown and no scene zoom today, so those answers stay "nothing there".
// Installed with the GUI link (CGuiGameLink::Install).
#pragma once

#include "gui/IMovieGameLink.h"

class CMovieGameLink final : public IMovieGameLink
{
public:
    void SendObjectEvent(int kind, const std::string& movieName) override;
    bool IsLeavingWithSave() override;
};
