// The "layers" answer of the layered picture games to the end-to-end tests' hook
// (CBaseGame::ReportForTests). Game thread only.
#pragma once

#include <array>
#include <functional>
#include <string>

class CLayeredMiniGame;
struct TSpriteStates;

// "kind=KIND layer=L phase=P busy=B" + `head` + " count=N eK=..." + `tail` (see app/TestHook.h):
// busy while input waits, and with `busyOffIdle` also while the phase is not idle; `columns`
// gives the four numbers A B C D the game tells of each element (none: zeros).
std::string ReportLayeredGame(CLayeredMiniGame& game, const char* kind, bool busyOffIdle, const std::string& head,
                              const std::function<std::array<long, 4>(TSpriteStates&)>& columns, const std::string& tail);
