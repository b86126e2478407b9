// CCollectLayers7 (game type 245): jump and catch. Items come out of three sources (the kinds of
// "mutex" 100, 200, 300, hidden templates) at random intervals ("ints": six values, a
// (shortest, longest) pair of milliseconds per source; otherwise 1 to 3 s) and drift left,
// animating through their "States" every "timer" seconds. A press anywhere makes the jumper
// (id 501) leap to its "need_position" and fall back to its start at twice the speed; an item
// its collision sprite ("mask_spt") touches on the way up is caught and turns the counter
// ("mutex" 400, started on its last state) named by the item kind's "paint" one state down.
// Won when every counter is down (state 1 or 0) and the jumper has landed. Input waits 700 ms
// after each reset. Saves nothing: a restored game starts afresh. Game thread only.
#pragma once

#include "games/mini/layered/CLayeredMiniGame.h"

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
        TSpriteStates* kind = nullptr;
        float frameTimer = 0.0f;
        int frame = 0;
        engVector position;
    };

    CCollectLayers7();
    ~CCollectLayers7() override = default;

    int Update(float dt) override;
    void Render() override;
    void Reset() override;
    char* Serialize() override;
    bool Deserialize(const char* text) override;
    bool LoadDescription(const char* path) override;

    TSpriteStates* FindElementAtPoint(const engVector& point) override;
    // The source's next wait drawn and, from its kinds, a new item.
    void SpawnFromSource(int source);
    bool AreAllCountersDown();
    bool IsFalling() const { return m_Jumper && m_Jumper->accept_good_state; }

    uint32_t m_Channel = 0;
    TSpriteStates* m_Jumper = nullptr;
    std::list<TItem> m_Items;
    float m_SourceTimers[kSources] = {0.0f, 0.0f, 0.0f};
    std::vector<TSpriteStates*> m_Sources[kSources];

private:
    void UpdateItems(float dt);
    void UpdateLeap(float dt);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
