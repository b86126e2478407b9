// CCatchNumber (game type 124): stop every numbered token inside the zone of its number. Tokens
// ("mutex" 101 to 199) run up and down between their "min_height" and "max_height" at their
// "speed", without pause, from the moment the description is loaded; each starts toward its top
// or its bottom at random. A token's "first_state" is its number, its "vector_int" the "mutex"
// values of its zones, its "sequence" the "mutex" of its strip. A zone lights (state 3) while
// its token's y lies in [its "min_height", its "max_height"). The token's strip sprite is cut
// from the top as the token moves down, its lower edge kept in place; the strips get their
// first rectangle and hot spot back when the game goes. A stop button ("mutex" 200, its
// "sequence" naming the token) stops its token on the release of the mouse button, and starts
// it again on the next. Won once every token stands still and none stands in a zone of another
// number. Looks by state index: 1 normal, 2 under the mouse, 3 pressed or lit. Input opens
// once more than 100 ms of game time have passed since the load. Nothing of the play is saved.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <cstdint>
#include <map>
#include <vector>

class CSprite;

class CCatchNumber : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 1;
    static constexpr int kTokenMutexFirst = 101;
    static constexpr int kTokenMutexLast = 199;
    static constexpr int kButtonMutex = 200;

    // A token's run (the token by its element index): whether it moves and where to.
    struct TTokenRun
    {
        int token = -1;
        bool running = true;
        engVector target;
    };
    // A strip sprite's region and hot spot before the first cut.
    struct TStripOriginal
    {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float anchorX = 0.0f;
        float anchorY = 0.0f;
    };

    CCatchNumber();
    // Every cut strip sprite back as it was.
    ~CCatchNumber() override;

    // Every element in state 1 at its start position, playing; the tokens keep their runs (a
    // stopped token stays stopped while its button shows state 1).
    void ResetPlay() override;
    // The template's load, then every token running toward its top or bottom at random.
    bool LoadDescription(const char* path) override;
    // Input: a button's release stops or starts its token. Every frame, dialog or delay: the
    // running tokens move.
    void Step(const TMiniInput& input, float dt) override;

    static bool IsToken(const TSpriteStates& element);
    TTokenRun* RunOf(const TSpriteStates* token);
    // Every token stopped, none in a zone (the first of its zones that holds it) of another number.
    bool IsWinTestPassed();
    // The y of the token lies in the zone's range.
    static bool IsInZone(const TSpriteStates& token, const TSpriteStates& zone);
    // Cuts the token's strip sprite to its y: y0 + d, height h0 - d, with d = y - "min_height"
    // held within [0, h0].
    void CutStrip(const TSpriteStates& token);
    // Every sprite cut so far gets its first region and hot spot back.
    void RestoreStrips();

    int m_Phase = kPlaying;
    // In element order.
    std::vector<TTokenRun> m_Runs;
    std::map<CSprite*, TStripOriginal> m_Strips;

private:
    void MoveToken(TTokenRun& run, float dt);
    void CheckRoles();

public:
    // "timing": kind=numbers, the phase, level=1, the timing elements (DeclareTimingElements):
    // tokens 't' (running while they move) and buttons 'b'; each element's way from its
    // "min_height" to its "max_height".
    void DeclareReport(TReportSheet& sheet) override;
};
