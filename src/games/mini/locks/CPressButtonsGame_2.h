// CPressButtonsGame_2 (game type 143): each level first shows a sequence of lights (lit, held
// 0.6 s, faded out, one after the other); then the player presses buttons ("mutex" 100 to 120)
// in the level's answer order, compared through the kit's code entry. A wrong press opens the
// play screen's "WrongDialog" (when it has one) and the level's show runs again once it is
// closed; a right run raises the level, fades in the buttons whose "sequence" is the new level
// and shows its sequence. The last level done wins; "sound_win" plays with the solved flag.
// Sequences come from "random_objects": "kind|level|values", kind 0 the show (lights by
// "mutex"), kind 1 the answer (buttons by "mutex"). Lights ("mutex" 1 to 20) start clear; an
// element not fully opaque takes no pointer. Presses on the press, more than 500 ms after the
// load. Saved as one point (level, 0): one past the last level once won, which restores won.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCodeEntry.h"
#include "games/framework/TScreenDialog.h"

#include <map>

class CPressButtonsGame_2 : public CTemplateMiniGame
{
public:
    static constexpr int kStartShow = 0;
    static constexpr int kReveal = 3;
    static constexpr int kShowing = 5;
    static constexpr int kPlayersTurn = 8;
    static constexpr int kWrongDialog = 9;
    static constexpr int kWon = 10;
    static constexpr int kLastLightMutex = 20;
    static constexpr int kFirstButtonMutex = 100;
    static constexpr int kLastButtonMutex = 120;
    static constexpr float kLightHold = 0.6f;
    static constexpr float kLightSpeed = 500.0f;
    static constexpr float kRevealSpeed = 250.0f;

    CPressButtonsGame_2();

    bool LoadDescription(const char* path) override;
    // The elements as loaded (lights and later buttons clear), level 1, the show from its start;
    // the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsPickable(const TSpriteStates& e) override { return e.alpha == 255.0f; }
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    static bool IsButton(const TSpriteStates& e) { return e.mutex >= kFirstButtonMutex && e.mutex <= kLastButtonMutex; }
    int State() const { return m_State; }
    int Level() const { return m_Level; }
    int Levels() const { return static_cast<int>(m_Show.size()); }
    const std::vector<int>& ShowOf(int level) const;
    const std::vector<int>& AnswerOf(int level) const;

    // "pieces" (LockReport.h; busy under the start delay and whenever it is not the player's
    // turn) with level, answer (the level's buttons by "mutex", in order), pressed (how many of
    // them are pressed) and state.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void ReadSequences();
    // Level 1, its show to start.
    void FirstLevel();
    void StartShow();
    // The next light of the show from `m_Index` on that names an element; false at its end.
    bool TakeLight();
    void Show(float dt);
    void Press(const TMiniInput& input);
    void Reveal(float dt);
    void ShowButtonsUpTo(int level);

    std::map<int, std::vector<int>> m_Show;
    std::map<int, std::vector<int>> m_Answer;
    float m_LightTimer = 0.0f;
    int m_Level = 1;
    size_t m_Index = 0;
    int m_Light = -1;
    bool m_Lighting = false;
    int m_State = kStartShow;
    int m_Over = -1;
    TCodeEntry m_Entry{ECodeMiss::Clears};
    TScreenDialog m_WrongDialog;
};
