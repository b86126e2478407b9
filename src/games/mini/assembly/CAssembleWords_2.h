// CAssembleWords_2 (game type 207): a row of letters put in order under a sliding frame. The
// letters ("mutex" 100) stand right on their "need_position" or "need_position2"; the frame
// (id 999, gliding at "speed" / 10) covers two neighbouring places; buttons ("mutex" 200)
// slide it left (id 201) or right (202) or exchange the two letters under it (203). The
// description's "height_segment" and "width_segment" mark a gap in the row: sliding right
// from the place before "height_segment" and left from the place before "width_segment" skips
// a place. Solved once an exchange leaves every letter right. Looks by state index: buttons 1
// idle, 2 under the pointer; letters 1 wrong, 2 right. A click is the button going down, once
// 700 ms of game time have passed since each load; the hint button is set once the delay is
// behind, also while a dialog is open. Nothing is saved: a restored game starts from its loaded
// layout. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CAssembleWords_2 : public CTemplateMiniGame
{
public:
    enum EPhase
    {
        kPlay,
        kSliding,
        kFinished,
    };
    static constexpr int kLetterMutex = 100;
    static constexpr int kButtonMutex = 200;
    static constexpr int kLeftId = 201;
    static constexpr int kRightId = 202;
    static constexpr int kExchangeId = 203;
    static constexpr int kFrameId = 999;

    struct TPlace
    {
        float x = 0.0f;
        int id = 0; // the letter standing there
    };

    CAssembleWords_2();

    // A click on a button: a slide or an exchange; the frame's glide.
    void Step(const TMiniInput& input, float dt) override;
    // Only the buttons hover.
    bool HoversByRole(const TSpriteStates& element) override { return IsButton(element); }
    // The row as loaded, the frame on the first places.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;

    static bool IsLetter(const TSpriteStates& element) { return element.mutex == kLetterMutex; }
    static bool IsButton(const TSpriteStates& element) { return element.mutex == kButtonMutex; }
    static bool StandsRight(const TSpriteStates& letter);
    // Letters right show state 2, the others 1; true when every letter stands right.
    bool ApplyPlacementTest();
    void BuildPlaces();
    // The cursor a slide left (-1) or right (+1) reaches: one place on, two across the gap,
    // never outside the first to the last but one place.
    int SlideTarget(int way) const;
    // The letters under the frame change places.
    void Exchange();

    EPhase m_Phase = kPlay;
    std::vector<TPlace> m_Places;
    int m_Cursor = 0;
    // The frame's element index; -1 for none.
    int m_FrameIndex = -1;
    engVector m_FrameTarget;
    float m_FrameSpeed = 0.1f;

    // "steps": kind=frame, ready, phase, cursor, slots=ID:X:NEED:NEED2+... (each place's letter,
    // the place's x and the letter's right places' x, field units, rounded; "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ReportLayout();
};
