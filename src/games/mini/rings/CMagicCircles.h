// CMagicCircles (game type 23): rotating rings. Every element is a ring ("angles" positions on
// the full turn, "first_angle" the position at start) that the player turns by dragging around
// its centre (the element's "position"); a released ring glides to the nearest position. Solved
// when every ring from the second on stands "need_delta_first_angle" of its own steps from the
// first ring. Rings are compared by their step indices, so that angles kept to two decimals
// still match. The rings' pressed looks by mode run beneath (StepPressLooks), over the field.
// Saved state: every ring's angle. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include "data/TSoundDesc.h"

#include <vector>

class CMagicCircles : public CTemplateMiniGame
{
public:
    enum ETurn
    {
        kIdle = 0,
        kSnapping = 1,
        kTurning = 2,
    };

    CMagicCircles();
    // A subclass's rings on the base game's row under its own name.
    explicit CMagicCircles(const TMiniGameRow& row);
    static TMiniGameRow RowAs(const char* name);
    // Stops the looping sound at once.
    ~CMagicCircles() override;

    // Sets every ring to its place in the solution; true when the game was solved already.
    bool ShowSolved() override;
    // The start layout, every ring plain at its first position; nothing held, not solved.
    void ResetPlay() override;
    // The template's load, then every ring at its "first_angle".
    bool LoadDescription(const char* path) override;
    // Once solved (latched) the success effect alone plays; until then a held button grabs the
    // ring under the pointer, which turns with the pointer and snaps when let go; then the
    // rings' pressed looks.
    void Step(const TMiniInput& input, float dt) override;
    // Every ring's angle, in list order; read, as many as both have, a ring off its positions
    // put on its nearest; a text with an angle that is no number is refused whole.
    void KeepState(TStateKeeper& keep) override;
    // The success effect.
    void DrawExtras() override;
    bool IsSolved() override;
    // Subclasses whose rings turn a partner (the list index in "mutex") by the opposite amount.
    virtual bool TurnsPartnerRing() { return false; }
    // A ring the pointer cannot grab (a subclass's ring without its partner).
    virtual bool IsRingInert(const TSpriteStates&) { return false; }

    // The step of a ring: 2 pi / "angles" ("angles" below 1 counts as 1).
    static float RingStep(const TSpriteStates& ring);
    static int RingSteps(const TSpriteStates& ring);
    // The position index a ring shows.
    static int RingIndex(const TSpriteStates& ring);
    // The nearest position of the ring's angle, unwrapped (2 pi stays 2 pi); halfway goes up.
    static float SnapTarget(const TSpriteStates& ring);
    // The angle of the ring's nearest position, kept to two decimals.
    static float QuantisedAngle(const TSpriteStates& ring);
    // Within 0.01 of 2 pi counts as 0.
    static float NormaliseAngle(float angle);

    // The ring turned or snapping; null for none.
    TSpriteStates* HeldRing() { return ElementAt(m_Held); }
    // Turns the held ring by the mouse's movement `d` (previous - current) at `mouse`.
    void TurnByMouse(const engVector& d, const engVector& mouse);
    // The partner of a ring (the ring itself when it names its own index), or null.
    TSpriteStates* PartnerOf(const TSpriteStates& ring);
    float& TargetOf(const TSpriteStates& ring);

    engVector m_LastPointer;
    bool m_SolvedLatch = false;
    float m_EffectTimer = 0.0f;
    int m_TurnState = kIdle;
    // The ring turned or snapping, by index; -1 for none.
    int m_Held = -1;
    TSoundDesc m_TurnSound;
    // The snap target of every ring, by list index.
    std::vector<float> m_Targets;

private:
    void PlaceRingsAtStart();
    void QuantiseAll();

public:
    // "elements" (ReportTemplateElements, kind "rings"), then "turn=T" (the turn state).
    std::string ReportForTests(const std::string& question) override;
};
