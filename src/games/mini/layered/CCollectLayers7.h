// CCollectLayers7 (game type 245): jump and catch. Items come out of three sources (the kinds of
// "mutex" 100, 200, 300, hidden templates) at random intervals ("ints": six values, a
// (shortest, longest) pair of milliseconds per source, a reversed pair waiting the shorter one;
// otherwise 1 to 3 s) and drift left, animating through their "States" every "timer" seconds.
// A press anywhere makes the jumper (id 501) leap to its "need_position" and fall back to its
// start at twice the speed; an item its collision sprite ("mask_spt") touches on the way up is
// caught and turns the counter ("mutex" 400, started on its last state) named by the item kind's
// "paint" one state down. Won when every counter is down (state 1 or 0) and the jumper has
// landed. Its row: the button going down, 700 ms of game time after each reset before a press
// counts, nothing at all under a dialog. Saves nothing: a restored game starts afresh. Game
// thread only.
#pragma once

#include "games/mini/layered/CLayeredMiniGame.h"

#include <cstdint>
#include <list>
#include <vector>

class CCollectLayers7 : public CLayeredMiniGame
{
public:
    static constexpr int kLeaping = 5;
    static constexpr int kJumperId = 501;
    static constexpr int kCounter = 400;
    static constexpr int kSources = 3;
    // Items are gone once they reach this x.
    static constexpr float kGoneX = -100.0f;

    struct TItem
    {
        // The element index of the item's kind.
        int kind = -1;
        float frameTimer = 0.0f;
        int frame = 0;
        engVector position;
    };

    // A source's wait between two items, from "ints" at load: the shortest, and the span of the
    // random part above it (0: none). Milliseconds, wide enough for any pair of ints.
    struct TWait
    {
        int64_t shortestMs = 0;
        int64_t spanMs = 0;
    };

    CCollectLayers7();
    ~CCollectLayers7() override = default;

    void Step(const TMiniInput& input, float dt) override;
    // Clipped to the window: pieces jump across its left edge.
    void Render() override;

    void ResetPlay() override;
    // Saving silences the background sound; the text is an empty list.
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;

    // The jumper first, then every other element; the flying items after the jumper.
    void ComposeDrawOrder(std::vector<int>& order) override;
    bool LookOf(int index, TElementLook& look);
    void DrawBeneath() override;
    // The look; the flying items over the jumper.
    void DrawElement(int index) override;

    // Every item gone and the sources' waits at 0; the kinds hidden (the sources' lists taken
    // from them) and the counters on their last states; the phase idle.
    void SetUpSources();
    // The source's next wait drawn and, from its kinds, a new item.
    void SpawnFromSource(int source);
    bool AreAllCountersDown();
    TSpriteStates* Jumper() { return ElementAt(m_Jumper); }
    bool IsFalling() { return Jumper() && Jumper()->accept_good_state; }

    uint32_t m_Channel = 0;
    // The jumper's element index; -1 for none.
    int m_Jumper = -1;
    std::list<TItem> m_Items;
    float m_SourceTimers[kSources] = {0.0f, 0.0f, 0.0f};
    // The element indices of each source's kinds.
    std::vector<int> m_Sources[kSources];
    // The waits "ints" gives each source; none unless it holds exactly six values.
    bool m_PairedWaits = false;
    TWait m_Waits[kSources];

private:
    void StepItems(float dt);
    void StepLeap(float dt);
    void DrawItems();
    void StopBackground();

public:
    // "layers" of kind jump, with items=N and iK=X,Y for each item on its way (on the design
    // screen).
    void DeclareReport(TReportSheet& sheet) override;
};
