// CGamePaint (game type 67): a picture painted with a brush. Elements by "mutex": 0 the
// background (never touched), -1 a brush, 1 to 99 paint pots (the number is the colour), 100
// and up the areas to paint ("need_state" the colour each must show); others only play their
// "press_sound" when touched. Every element shows the look at its frame: a brush's look 0 is the
// clean brush, look k the brush loaded with colour k; an area's look k is the area in colour k.
// A press on a brush takes it up (its "press_sound"); it then follows the pointer, the cursor
// hidden, and each press touches the last element its test picture overlaps ("mask2_spt", else
// its look; a clean brush tests its look 1): a pot loads the brush, an area takes the brush's
// colour, a press on nothing puts the brush down at its "need_position", clean, and judges the
// picture. With "type_no_demo" the last brush is taken up by the first drawing, is never put
// down and every stroke on an area judges. Input waits 700 ms after each load; nothing runs
// under a dialog. Saved: each element's "position", never read back (a restore starts
// unpainted). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

class CSprite;

class CGamePaint : public CTemplateMiniGame
{
public:
    static constexpr int kBackground = 0;
    static constexpr int kBrush = -1;
    static constexpr int kFirstPot = 1;
    static constexpr int kLastPot = 99;
    static constexpr int kFirstArea = 100;

    static constexpr int kNoBrush = 0;
    static constexpr int kCarrying = 5;

    // Overlap of the brush's and the touched element's pictures: alpha above this in both.
    static constexpr float kTouchThreshold = 0.2f;

    CGamePaint();
    ~CGamePaint() override;

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void Render() override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    bool IsMidMove() override;
    void KeepState(TStateKeeper& keep) override;

    // The last element with a nonzero "mutex" under the design point; -1 for none.
    int FindElementAt(const engVector& point);
    // The element the brush touches; -1 for none (no brush, a frame outside its looks, a clean
    // brush without look 1 and without "mask2_spt").
    int FindTouched(int brush);
    bool AllAreasPainted() const;

    int Phase() const { return m_Phase; }
    int Brush() const { return m_Carry.Carried(); }

    // "paint": kind=paint, open, ready, solved, phase, brush (the index in hand, -1 none),
    // bykind ("type_no_demo"), mouse=X,Y (the pointer of the last open frame), tip=X,Y (the middle of the brush's test picture in hand, design),
    // per element eK=INDEX,MUTEX,CX,CY,FRAME,NEED,LOOKS,HX,HY (where a click reaches it, its
    // frame, "need_state", number of looks, and for a brush the middle of its test picture at
    // its "need_position"; else 0,0) and count.
    void DeclareReport(TReportSheet& sheet) override;

private:
    // The picture a touch is judged by: "mask2_spt", else the look at the frame (look 1 for a
    // clean brush); null when there is none.
    CSprite* TestPicture(const TSpriteStates& e, bool brush) const;
    void TakeUp(int brush, const engVector& pointer);
    void PutDown(bool home);
    bool IsCursorOverCoveringControl() const;
    void HideCursor();
    void ShowCursor();
    engVector PictureMiddle(const TSpriteStates& e, const engVector& at, bool brush) const;

    int m_Phase = kNoBrush;
    TCarry m_Carry;
    bool m_CursorHidden = false;
    // The pointer of the last open frame (the report's).
    engVector m_LastMouse;
};
