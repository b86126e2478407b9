// CShield_2 (game type 253): sliders on straight tracks. Each slider ("mutex" 100) runs from
// where it is loaded (its start) to its "need_position" (the end), set at "first_state" percent
// of the way at the load and at Reset. Held over a slider, the button takes it; while held over
// it, each move of the pointer slides it by the move's length, toward the end when the pointer
// went right (down, for a track whose end lies straight below its start), else toward the
// start, never onto either end. At the release "press_sound" plays again and the layout is
// judged: won when every slider stands within "divide_min_lim" percent of its "need_state".
// Sliders are drawn first, under the clip window "border_local_position" (left, top, design)
// by "dynamic_border_local_position" (width, height), hidden or not; the shown others after
// them, unclipped. Any other nonzero "mutex" lights under the pointer (looks 1 idle, 2 under it).
// Input waits 700 ms after the load; nothing runs under a dialog. Bad tracks (no length, or
// laid out right to left or bottom to top, which no drag can move) and a clip window without
// area are logged at the load. Saved: an empty integer list, never read back. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include "engine/engDesignToWindow.h"

class CShield_2 : public CTemplateMiniGame
{
public:
    static constexpr int kSlider = 100;

    static constexpr int kIdle = 0;
    static constexpr int kHeld = 5;
    static constexpr int kWon = 10;

    CShield_2();

    // The template's load, then every slider at its "first_state" setting; the play from its start.
    bool LoadDescription(const char* path) override;
    // The start layout (every slider at its "first_state" setting); idle, nothing held.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Sliders first (they share the clip), then the others, each in list order.
    bool DrawOrder(std::vector<int>& order) override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    int Latch() const { return m_Latch; }
    // The slider taken by the last grab; -1 for none.
    int Dragged() const { return m_Dragged; }
    // Its setting: the distance from its start in percent of its track (a track of no length
    // counts as 1 long).
    static float SettingOf(const TSpriteStates& slider);
    // Every slider within "divide_min_lim" of its "need_state" (also with none).
    bool AreSlidersSet() const;
    // The clip window of the sliders in window pixels, for a W x H window showing the design
    // screen (the letterbox mapping, wide or not).
    static TWindowClip SliderClip(float left, float top, float width, float height, float windowW, float windowH,
                                  bool wideScreen);
    // The clip window on the engine's window as it is (also while a mini window shows, which is
    // drawn on that same window), as the sliders are drawn under it.
    TWindowClip ClipOnWindow() const;

    // "shield": kind=shield, open, ready, solved, latch, dragged, tolerance ("divide_min_lim"),
    // then per slider sK=INDEX,CX,CY,PX,PY,SX,SY,EX,EY,NEED,SETTING (where a press reaches it,
    // its place, its start and its end on the screen, its goal and setting in percent).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void PlaceSliders();
    void BeginPlay();
    void DragStep(TSpriteStates& slider, const engVector& mouse);

    int m_Latch = kIdle;
    int m_Dragged = -1;
    engVector m_LastMouse{9999.0f, 9999.0f};
    // The sliders' clip is set (DrawElement); it ends before the first other element.
    bool m_Clipped = false;
    // The clip window has an area (checked at the load).
    bool m_ClipUsable = false;
};
