// The program's answers to the level map: the running game of the game-flow controller, its
// hint search, and the game change the map asks for (movies stopped, mini windows closed, the
// running game's requested game set, the next fade from black). Nothing waits as an extra in
// any game yet. With GAME_REPORT_LEVEL_MAP set (end-to-end tests), each game change writes
// "level_map_report request game=N from=M" on standard error. Installed with the control
// classes of the layers above gui/.
#pragma once

#include "map/levels/IMapLevelsGame.h"

class CMapLevelsGameLink final : public IMapLevelsGame
{
public:
    int RunningGameNumber() override;
    bool HasHintTarget(int game) override;
    void RequestGame(int game) override;

    static void Install();
    static void Uninstall();

    bool reportRequests = false;
};
