// CDoorPolice (game type 50): a door of crossing bars over pins. Bars ("mutex" 1; their first
// look's width their length, "position" their middle, "rotate" their start angle) are dragged
// with the button held; with "type_no_demo" a release where the bar was taken turns it by an
// eighth ("user_sound_rotate", else "user_sound_place"; "press_sound" as it is taken; looks 1
// idle, 2 under the pointer, 3 held). A pin ("mutex" 2; its first look's middle its centre,
// half its smaller side its radius) is covered when the straight line through some bar passes
// within its radius; covered pins are drawn again over the bars. On a release with every pin
// covered and every bar crossing another, the door opens: the effect "accept_particle" plays at
// "arroy_pos" and the game is won once more than "steam_time" seconds have passed. The covered
// pins are found again whenever a bar moves or turns and at a restore. No start delay, nothing
// under a dialog; the hint button is set every frame. Saved: every element's first look name,
// place and angle as "level_sprite" items (a save while the door opens finishes the wait).
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CDoorPolice : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kOpened = 10;
    static constexpr int kBar = 1;
    static constexpr int kPin = 2;

    CDoorPolice();

    bool LoadDescription(const char* path) override;
    // Every element in look 1 at its start and its "rotate", nothing held, phase 0, no pin
    // covered; the effect and the solved flag as they stand.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    bool IsMidMove() override { return m_Phase == kOpened && !m_Solved; }
    void KeepState(TStateKeeper& keep) override;
    void DrawExtras() override;
    // "bars": kind=bars, open, solved, busy, phase, held (its index, -1 for none), turns
    // ("type_no_demo"), covered (pins covered), pins, bK=INDEX,X,Y,MRAD,LENGTH per bar (its
    // middle on the design screen, its angle in milliradians), nK=X,Y,R per pin (its centre on
    // the design screen, its radius), bars and pinrows.
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsBar(const TSpriteStates& e) { return e.mutex == kBar; }
    static bool IsPin(const TSpriteStates& e) { return e.mutex == kPin; }

    // The first bar in element order under the design point, its turn undone; -1 for none.
    int FindBarAt(const engVector& point);
    // The pins the line of some bar passes within their radius of, each once, in order found.
    void UpdateCoveredPins();
    // Every pin covered and every bar's segment crossing another's.
    bool IsOpen() const;
    // The two segments cross (their ends included); parallel ones never do.
    static bool SegmentsCross(engVector a, engVector b, engVector c, engVector d);
    // A bar's two ends (field units); both its place without a look.
    static void BarEnds(const TSpriteStates& bar, engVector& a, engVector& b);

    int Phase() const { return m_Phase; }
    int Held() const { return m_Held; }
    const std::vector<int>& CoveredPins() const { return m_Covered; }
    float OpenTime() const { return m_OpenTime; }

private:
    void Release(TSpriteStates& bar);

    int m_Phase = kPlaying;
    int m_Held = -1;
    int m_LastHovered = -1;
    engVector m_LastMouse;
    engVector m_GrabPosition;
    int m_PinCount = 0;
    std::vector<int> m_Covered;
    float m_OpenTime = 0.0f;
    TOwnedEmitter m_OpenEffect;
};
