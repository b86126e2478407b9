// CMagicCircles (game type 23): rotating rings. Every element is a ring ("angles" positions on
// the full turn, "first_angle" the position at start) that the player turns by dragging around
// its centre (the element's "position"); a released ring glides to the nearest position. Solved
// when every ring from the second on stands "need_delta_first_angle" of its own steps from the
// first ring. Rings are compared by their step indices, so that angles kept to two decimals
// still match. Saved state: every ring's angle. Game thread only.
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

    CMagicCircles() = default;
    // Stops the looping sound at once.
    ~CMagicCircles() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    // Sets every ring to its place in the solution; true when the game was solved already.
    bool ShowSolved() override;
    // Every ring back to its first position; nothing held, not solved.
    void Reset() override;
    // Every ring's angle, in list order.
    char* Serialize() override;
    // The angles read are taken for as many rings as both have; false (nothing changed) for a
    // bad text or an angle that is not a finite number.
    bool Deserialize(const char* text) override;
    // The template's load, then every ring at its "first_angle"; true.
    bool LoadDescription(const char* path) override;
    bool IsSolved() override;
    // Subclasses whose rings turn a partner (the list index in "mutex") by the opposite amount.
    virtual bool TurnsPartnerRing() { return false; }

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

    // Turns the held ring by the mouse's movement `d` (previous - current) at `mouse`.
    void TurnByMouse(const engVector& d, const engVector& mouse);
    // The partner of a ring, or null.
    TSpriteStates* PartnerOf(const TSpriteStates& ring);
    float& TargetOf(const TSpriteStates& ring);

    engVector m_LastMouse;
    bool m_SolvedLatch = false;
    float m_EffectTimer = 0.0f;
    int m_TurnState = kIdle;
    TSoundDesc m_TurnSound;
    // The snap target of every ring, by list index.
    std::vector<float> m_Targets;

private:
    void PlaceRingsAtStart();
    void QuantiseAll();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
