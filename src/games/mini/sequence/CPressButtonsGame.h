// CPressButtonsGame (game type 21): repeat the sequence. The game first shows a sequence of
// element presses ("words": element indices in list order, separated by blanks); then the player
// presses elements, and the game is solved as soon as the player's latest presses, as many as the
// sequence is long, equal it. A full-length wrong attempt flashes the "mask_spt" overlay, plays
// "user_particle1", may open the dialog "steam_def_anim" of the play screen and shows the
// sequence again; "type_no_demo" plays no demonstration and punishes nothing. The game keeps no
// saved state. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>
#include <vector>

class CPressButtonsGame : public CTemplateMiniGame
{
public:
    enum EState
    {
        kWaiting = 0,
        kInput = 1,
        kDemonstration = 2,
        kWrongFlash = 3,
    };

    CPressButtonsGame();
    // A game on this one playing by a row of its own (its log lines, its gates and drawing).
    explicit CPressButtonsGame(const TMiniGameRow& row);

    // The field's Init only (and the click that opened the game is not the game's).
    bool Init() override;
    // The demonstration and the flash, then the buttons' looks and the player's presses.
    void Step(const TMiniInput& input, float dt) override;
    // The game's two effects at "user_particle_fx_delta".
    void DrawExtras() override;
    // The layout as loaded; waiting again, no presses.
    void ResetPlay() override;
    // The template's load, then the sequence from "words".
    bool LoadDescription(const char* path) override;
    // The latest presses equal the sequence.
    bool IsSolved() override;
    // Presses count only in the input state.
    bool IsInputEnabled() const { return m_State == kInput; }

    // The demonstration presses the element of the sequence's entry at `position`.
    void HighlightElement(int position);
    // "words" as the sequence: each piece between blanks read like atoi.
    static std::vector<int> ParseSequence(const std::string& words);

    std::vector<int> m_Sequence;
    std::vector<int> m_Presses;
    int m_DemoPosition = 0;
    float m_DemoStepTimer = 0.0f;
    float m_PauseTimer = 0.0f;
    float m_EffectTimer = 0.0f;
    int m_State = kInput;
    int m_FlashPhase = 0;

protected:
    void PlayPressSound(const TSpriteStates& element);
    void StopGameEffects(bool immediately);
    // Whether the element's look plays at all this frame (default every element): one left out
    // neither lights nor counts a press, and keeps its mode.
    virtual bool TakesPart(int) const { return true; }
    // Whether the element lights under the pointer, and so can be pressed (default: in the
    // input state).
    virtual bool Hovers(const TSpriteStates&) { return true; }
    // The player's press of element `index`, ended: one of the latest presses, then the win,
    // or a complete wrong attempt's flash, effect and dialog; the press sound either way.
    virtual void CountPress(int index);

private:
    // The buttons' looks by mode for one frame (StepPressLook): outside the input state a button
    // does not light and the held button keeps no press, so that the demonstration's presses
    // end by their time; a press that ends in the input state counts (CountPress).
    void StepButtonLooks(const TMiniInput& input, float dt);

public:
    // "elements": the kit's answer (ReportTemplateElements), kind=press, then seq (the
    // sequence, "a+b+c"), phase (the state) and presses (how many are held).
    std::string ReportForTests(const std::string& question) override;
};
