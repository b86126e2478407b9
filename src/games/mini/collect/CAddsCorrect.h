// CAddsCorrect (game type 22): drop the wanted element. The icon of one element chosen at random
// shows; the player picks an element up (a new press on it), carries it (its "drop_spt" follows
// the cursor) and drops it with another press on the target area, the opaque pixels of
// "mask_boiler" drawn with its hot spot at the field position. The right element counts, a wrong
// one sets the count back to 0; "max_count" right drops in a row win. Fire and steam effects
// play throughout; the elements' looks by mode light and press on the same new press. The game
// keeps no saved state. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

class CAddsCorrect : public CTemplateMiniGame
{
public:
    enum EEffect
    {
        kEffectIdle = 0,
        kEffectRight = 1,
        kEffectWrong = 2,
        kEffectRunning = 3,
    };
    enum ECarry
    {
        kCarryNone = 0,
        kCarrying = 1,
        kDropped = 2,
    };

    CAddsCorrect();

    // The field's Init only (not the word game's), then the opening click is not the game's.
    bool Init() override;
    // The layout as loaded, nothing carried, the effects interrupted; the count and the wanted
    // element stay.
    void ResetPlay() override;
    // The cursor, the effects, the carry and the drop, then the elements' pressed looks.
    void Step(const TMiniInput& input, float dt) override;
    // The wanted element's icon and the four effects, under the elements.
    void DrawBeneath() override;
    // The carried element's drop picture at the pointer.
    void DrawExtras() override;
    // The template's load, the four emitters made anew, the first wanted element.
    bool LoadDescription(const char* path) override;
    // "max_count" right drops in a row; never without a description.
    bool IsSolved() override { return m_RightCount >= m_Words.max_count; }

    // The target area holds the design point.
    bool IsOnTarget(const engVector& point) const;
    // A new wanted element at random (-1 when there is none).
    void ChooseWanted();

    TOwnedEmitter m_FireEmitter;
    TOwnedEmitter m_IdleEmitter;
    TOwnedEmitter m_RightEmitter;
    TOwnedEmitter m_WrongEmitter;
    float m_EffectTimer = 0.0f;
    int m_Wanted = -1;
    int m_RightCount = 0;
    // The carried element's index; -1 for none.
    int m_Carried = -1;
    int m_EffectState = kEffectIdle;
    int m_CarryState = kCarryNone;

public:
    // "elements": the kit's answer (ReportTemplateElements), kind=drop, then wanted, tx and ty
    // (a point of the target), carry (the carry state) and right (the right drops in a row).
    std::string ReportForTests(const std::string& question) override;
};
