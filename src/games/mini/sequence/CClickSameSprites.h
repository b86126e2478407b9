// CClickSameSprites (game type 190): pick three cards that belong together. Cards are the
// elements of "mutex" 100; those of one "sequence" belong together (a "sequence" of 0 goes with
// any). Three picked cards of one kind vanish ("sound_win"); a pick that does not fit the cards
// picked before plays "sound_lose" and the picks stay shown for "max_time_limit" seconds, or
// until the next click, then drop. Solved once no card is left. A particle effect "fire_anim"
// runs at "fire_position" behind the cards. A click is the button going down, after 700 ms of
// each load. Card looks by state index: 1 idle, 2 under the mouse, 3 picked. Saved as the ids of
// the removed cards. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClickEdge.h"

#include <set>

class CClickSameSprites : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllRemoved = 10;
    static constexpr int kCardMutex = 100;
    static constexpr uint32_t kInputDelayMs = 700;

    // The selection in element-list order.
    struct TByIndex
    {
        bool operator()(const TSpriteStates* a, const TSpriteStates* b) const;
    };

    CClickSameSprites() = default;
    ~CClickSameSprites() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    bool IsSolved() override { return m_Solved; }
    // Every card back on the board and idle, no selection, playing.
    void Reset() override;
    char* Serialize() override;
    // Hides the listed cards; the selection starts empty.
    bool Deserialize(const char* text) override;
    // The template's load, the selection dropped, the effect made once per game.
    bool LoadDescription(const char* path) override;
    uint32_t StartDelayMs() override { return kInputDelayMs; }

    // The topmost shown element with a nonzero "mutex" under the point; null when none.
    TSpriteStates* FindCardAtPoint(const engVector& point);
    // A click on the element; false for a pick that does not fit the selection.
    bool PickCard(TSpriteStates* element);
    bool IsSelectionOneGroup() const;
    void DropSelection();
    bool AreAllCardsRemoved();

    int m_Phase = kPlaying;
    TSpriteStates* m_Hovered = nullptr;
    float m_WrongTimer = 0.0f;
    std::set<TSpriteStates*, TByIndex> m_Selection;
    bool m_WrongPick = false;
    int m_Emitter = -1;
    TClickEdge m_Click{EClickEdge::Press};

private:
    // Logs a deal that cannot be played out: no cards, or a kind not in whole threes.
    void ReportUnsolvableDeal();
    // A restored board without cards left plays no further: it ends as the last three would.
    void EndIfAllRemoved();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
