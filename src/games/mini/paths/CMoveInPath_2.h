// CMoveInPath_2 (game type 149): handles that drive sliders. While the button is held on a
// handle ("mutex" 10, its number by "sequence") the handle turns at its "speed" (radians a
// second) and every slider ("mutex" 20) linked to that number glides along its track (the first
// two "Points") at its own rate, never past the track's ends. A slider's "neighbors" links it:
// "handle,rate|handle,rate" (design units a second towards the second point; negative back),
// blanks anywhere, a later piece for one handle replacing an earlier one. It starts at "brush"
// percent of its track. The button's release, anywhere, wins when every slider lies within
// "min_length" of its "need_position". Looks: handles 1 idle, 2 under the pointer, 3 held;
// sliders 1 away, 2 at the goal (or under the pointer). Input 700 ms after the load. Saved: the
// position and angle of every element, three floats each. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <map>
#include <string>
#include <vector>

class CMoveInPath_2 : public CTemplateMiniGame
{
public:
    static constexpr int kHandleMutex = 10;
    static constexpr int kSliderMutex = 20;

    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;

    static constexpr int kLookIdle = 1;
    static constexpr int kLookLit = 2;
    static constexpr int kLookHeld = 3;

    CMoveInPath_2();

    bool IsSolved() override { return m_State == kWon; }
    bool LoadDescription(const char* path) override;
    // The start layout back: the sliders at their start places, idle, the handles at their
    // loaded angles.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    static bool IsHandle(const TSpriteStates& e) { return e.mutex == kHandleMutex; }
    static bool IsSlider(const TSpriteStates& e) { return e.mutex == kSliderMutex; }
    // A slider's link text read: handle number to rate.
    static std::map<int, float> ParseLinks(const std::string& text);
    // The slider at its start place ("brush" percent of its track); nothing without a track.
    static void PlaceSlider(TSpriteStates& slider);
    static bool IsAtGoal(const TSpriteStates& slider);

    int State() const { return m_State; }
    int HeldHandle() const { return m_Held; }
    const std::map<int, float>& LinksOf(int index) const;
    // "sliders": "state=S held=H count=N eK=INDEX,ID,MUTEX,X,Y,AX,AY,GX,GY,TOL,LINKS" per element
    // (X, Y a design point where a click reaches it, -1 for none; AX, AY its position and GX, GY
    // its goal, design units; TOL its "min_length"; LINKS a slider's "HANDLE:RATE+...", a
    // handle's number, "-" for none).
    void DeclareReport(TReportSheet& sheet) override;

private:
    // Turns the handle at `index` by dt and glides its sliders.
    void Turn(int index, float dt);

    int m_State = kPlaying;
    int m_Held = -1;
    // By element index: a slider's links.
    std::vector<std::map<int, float>> m_Links;
};
