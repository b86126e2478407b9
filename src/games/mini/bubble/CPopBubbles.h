// CPopBubbles (game type 232): a field of bubbles over several levels. The level element ("id"
// equal to the level number, from 1) gives the field's shape by its "mask_spt" and the number of
// bubbles by its "paint"; bubbles of the kinds ("mutex" 20, drawn with their look 1) fill it at
// random places. A press held on the launcher ("id" 11) charges it, an aim line (the look of
// element 31) stretching to the pointer; the release sends it toward the release point at its
// "speed", slowing as it arrives, popping the first bubble it touches in a frame and stopping
// at the edge of the shape. The shots counter ("id" 41) shows the shots left plus one from its
// "paint"; the last shot landing starts the game over. The last bubble of a level scrolls the
// background ("mutex" 1) up by 800 at "states_interpolation_speed" / 10 and fills the next
// level; a level without an element or bubbles ends the game, won. Everything is placed, hit
// and drawn at the field origin plus its field position. A missing launcher, mask, kind or
// counter is logged once a load and its steps skipped; speeds not above 0 are logged and
// replaced. No start delay; nothing runs under a
// dialog. Saved: the level number. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CLayeredMovie;
class CSprite;

class CPopBubbles : public CTemplateMiniGame
{
public:
    static constexpr int kReady = 0;
    static constexpr int kCharging = 2;
    static constexpr int kFilling = 3;
    static constexpr int kFlying = 4;
    static constexpr int kScrolling = 5;
    static constexpr int kWon = 10;
    static constexpr int kLauncherId = 11;
    static constexpr int kAimLineId = 31;
    static constexpr int kCounterId = 41;
    static constexpr int kKindMutex = 20;
    static constexpr int kLayerMutex = 1;
    static constexpr float kLevelScroll = 800.0f;
    static constexpr float kArrived = 10.0f;
    // Used for a launcher "speed" or a "states_interpolation_speed" that is not above 0.
    static constexpr float kLaunchFallback = 400.0f;
    static constexpr float kScrollFallback = 10.0f;

    // A bubble: its kind (element index) and its place in field units.
    struct TBubble
    {
        int kind = -1;
        engVector at;
    };

    CPopBubbles();
    ~CPopBubbles() override;

    // The template's load, the launcher and its movie, the level, the kinds, the aim line, the
    // counter; filling.
    bool LoadDescription(const char* path) override;
    // The start layout back, level 1, no bubble, filling, the counter full.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The level; read, the background scrolled to it (a level past the last one: won).
    void KeepState(TStateKeeper& keep) override;
    // A save waits for a scroll to end, so that it keeps the level scrolled to.
    bool IsMidMove() override { return m_State == kScrolling; }
    // The aim line's place in the drawing is the aim's (stretched to the pointer while
    // charging); the launcher's movie over the launcher.
    // The game's drawing, clipped to its window: the background scrolls through it.
    void Render() override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    TSpriteStates* Launcher() { return GetElementById(kLauncherId); }
    TSpriteStates* Level() { return GetElementById(m_Level); }
    // The level's bubbles placed while it has fewer than its "paint", as far as points fall in
    // its shape this frame.
    void Fill();
    // Every level before the current one scrolled away.
    void StartAtLevel();

    int m_State = kFilling;
    int m_Level = 1;
    std::vector<int> m_Kinds;
    std::vector<TBubble> m_Bubbles;
    // Field units.
    engVector m_Aim;
    CSprite* m_AimSprite = nullptr;
    int m_AimLine = -1;
    CLayeredMovie* m_Movie = nullptr;
    float m_LaunchSpeed = kLaunchFallback;
    float m_ScrollSpeed = kScrollFallback;

private:
    void Fly(float dt);
    void Scroll(float dt);
    void PlaceMovie(const engVector& at);
    void CheckRoles(bool loaded);
    void DrawAim();
    void DrawLauncherMovie(int index);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
