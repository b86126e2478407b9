// The program's answers to the journal's collection and all-games dialogs: the running game of
// the game-flow controller takes a replayed collection game or a chosen game, the extras' starter
// plays a collection's replay from the main menu, and the controller opens a chosen mini-game in
// a mini window. Installed with the control classes of the layers
// above gui/.
#pragma once

class CJournalGameLink
{
public:
    static void Install();
    static void Uninstall();
};
