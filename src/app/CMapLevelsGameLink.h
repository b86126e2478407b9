// The program's answers to the level map (the running game, its hint search, the game change:
// movies stopped, mini windows closed, the requested game set, the next fade from black) and
// the pages of the map panel's end comics. With GAME_REPORT_LEVEL_MAP set, each game change
// writes "level_map_report request game=N from=M" on standard error. Installed with the
// control classes of the layers above gui/.
#pragma once

#include "map/levels/IMapLevelsGame.h"

class CMapLevelsGameLink final : public IMapLevelsGame
{
public:
    int RunningGameNumber() override;
    bool HasHintTarget(int game) override;
    // The controller's pending tasks of that game (the live scene or the stored one).
    bool HasExtraFor(int game, int subLocation) override;
    void RequestGame(int game) override;

    static void Install();
    static void Uninstall();

    bool reportRequests = false;
};
