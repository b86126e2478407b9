// A game made alone from its description, as the game-flow controller makes one (restored from
// a record when it takes it, else started; then initialised), run in the program's frame loop
// in place of the scenes, and destroyed as a closing window destroys it: for the sweeps over
// the game types on the null backends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CBaseGame;
struct TGame;
struct TSaveSubLocation;

// Made, its parameters given, restored from `record` when it takes it (else started), and
// initialised; null when the factory has no such type. `took` tells whether the record was taken.
CBaseGame* MakeLoneGame(TGame& desc, TSaveSubLocation* record, bool* took = nullptr);
// Its world objects released and the game destroyed; the main game's pointer cleared if it
// was the main game.
void DropLoneGame(CBaseGame* game);

// While it lives, the program's frame and render callbacks update and draw `game` alone
// (nothing while it is null); the callbacks before it come back at its end.
class TLoneFrames
{
public:
    TLoneFrames();
    ~TLoneFrames();
    TLoneFrames(const TLoneFrames&) = delete;
    TLoneFrames& operator=(const TLoneFrames&) = delete;
    static inline CBaseGame* game = nullptr;
    // The game drawn as its mini window draws it: its underlay, effects and foreground after it,
    // its particle effects inside its window.
    static inline bool drawsAsItsWindow = false;
    static constexpr uint32_t kFrameMs = 40;
    // Told at each render once the game has drawn, before its open dialog is drawn over it.
    static inline std::function<void()> gameDrawn;

private:
    using Callback = bool (*)();
    Callback m_Frame;
    Callback m_Render;
};

// The record as the save file writes it.
std::vector<uint8_t> SavedBytes(const TSaveSubLocation& record);
// The record with the numbers of the scene's fields taken out of its texts: the registry gives
// a field its number anew at each opening.
TSaveSubLocation WithoutFieldNumbers(TSaveSubLocation record);
// A demo game of each type, read as the program reads the location records: the first of the
// location list, or with `galleryFirst` the gallery's first where it has one.
std::map<int, TGame> DemoGameByType(bool galleryFirst);
// Types whose restored state saves other bytes than they stored when they are left in the
// middle of a move: the pop-up and the flying targets save where their moving elements are,
// which a restore does not take back (they start their flights again); a match-3 board saved
// while a stone falls restores with other stones.
const std::set<int>& TypesRestoringOtherBytes();
// Types never won nor finished, by their rule (the notepad): played once their solver has
// played them through.
const std::set<int>& TypesNeverWon();

// The pointer as the null window's events: a design point turned into window pixels, and the
// left button pressed or released where the pointer is.
struct TNullWindowPointer
{
    int px = 0;
    int py = 0;
    void MoveTo(float x, float y);
    void Button(bool down) const;
};

// A controller's wait: `step` (one frame) up to `frames` times until `done` holds, `poke` before
// every tenth frame; whether `done` holds at the end.
bool StepUntil(int frames, const std::function<bool()>& done, const std::function<void()>& poke,
               const std::function<void()>& step);
