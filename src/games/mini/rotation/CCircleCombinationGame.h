// CCircleCombinationGame (game type 86): up to four rings ("mutex" 1 to 4) carry numbers on their
// sectors ("neighbors", "3|1|4"; "angles" becomes their count). A press on a ring grabs it, the
// pointer's sweep about its centre turns it, and the release settles it on the nearer sector
// (from the fraction's first decimal 5) at "coeff_swap" / 10 rad a second. Each sum of
// "random_objects" ("ringA|degA|ringB|degB|sum") holds when the numbers ring A and ring B show
// at those angles add up to it; the lights ("mutex" 6 to 9, look 2 lit, 1 unlit) show how many
// hold, in list order. All holding: after "wait_demo_step" s the game is won. Every load and
// Reset scrambles the rings until no sum holds (at most kScrambleTries tries, then the last is
// kept, logged). A ring without numbers stays fixed (logged). Looks of a ring: 1 normal, 2 under
// the pointer, 3 grabbed. Sounds: the ring's "user_sound1" while dragged, "user_sound2" settled;
// the description's "user_sound1" when more sums hold, "user_sound2" at the win. Only rings and
// lights are drawn. Saved: per ring ("mutex", settled angle). The hint button is left alone.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <optional>
#include <vector>

class CCircleCombinationGame : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kDragging = 2;
    static constexpr int kSettling = 7;
    static constexpr int kAllHold = 10;
    static constexpr int kScrambleTries = 1000;

    struct TEntry
    {
        int ringA = 0;
        float angleA = 0.0f;
        int ringB = 0;
        float angleB = 0.0f;
        int sum = 0;
    };

    CCircleCombinationGame();

    bool LoadDescription(const char* path) override;
    // A new scramble; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    bool HoversByRole(const TSpriteStates& element) override { return IsRing(element); }
    bool IsMidMove() override { return m_State == kDragging || m_State == kSettling; }
    void KeepState(TStateKeeper& keep) override;
    bool DrawOrder(std::vector<int>& order) override;
    void DrawElement(int index) override;

    static bool IsRing(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 4; }
    static bool IsLight(const TSpriteStates& e) { return e.mutex >= 6 && e.mutex <= 9; }
    // The number ring `ring` (a position in m_Rings) shows at the angle; none for a ring without
    // numbers.
    std::optional<int> ValueAt(size_t ring, float offset) const;
    // The satisfied sums, counted into m_Correct.
    void CountCorrect();
    // The first m_Correct lights lit, the others not.
    void UpdateLights();

    int m_State = kIdle;
    // The rings' element indices in list order, and each one's numbers.
    std::vector<int> m_Rings;
    std::vector<std::vector<int>> m_Numbers;
    std::vector<TEntry> m_Entries;
    int m_Correct = 0;
    // The ring dragged or settling (a position in m_Rings); -1 for none.
    int m_Dragged = -1;
    engVector m_LastMouse;
    float m_WinElapsed = 0.0f;
    float m_SettleSpeed = 1.0f;
    float m_WinDelay = 0.0f;

    // "numberrings": kind=numberrings, open, solved, state, correct, sums ("A,DEG_A,B,DEG_B,SUM" joined by
    // "+", angles in radians, - for none), eK per ring: INDEX,MUTEX,X,Y (its centre),
    // CLICKX,CLICKY (an opaque point of its turned look),ANGLE (radians),NUMBERS (joined by "/").
    void DeclareReport(TReportSheet& sheet) override;

private:
    void SetupRings(bool speak);
    // The dragged ring let go: its angle wrapped and its sector chosen.
    void Release(TSpriteStates& ring);
    // The settled ring at rest: the sums counted.
    void Arrive(TSpriteStates& ring, bool sounds);
    TSpriteStates* DraggedRing();
};
