// CTemplateMiniGame: the base of the data-driven mini-games. Its "TWordsDesc" description lists
// the elements ("Sprites_Desc_States"), each with sprite lists for five looks, an id, a mutex
// (a group number) and a position relative to the field origin (the "Puzzle" grid's position).
// The template resolves the elements' sprites at every load, keeps an id map, runs a default
// input machine (hover and clicks with cross-faded looks), short particle effects on elements,
// draws the elements, stores IsSolved in the solved flag every update (unless the description
// asks for a check button), and saves and restores through Serialize / Deserialize. A game
// defines IsSolved and steers the machine through the hooks. Game thread only.
#pragma once

#include "games/framework/CFindWords.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/TFixedStep.h"
#include "games/framework/TStartLayout.h"

#include <list>
#include <map>
#include <string>
#include <utility>

struct TSpriteStates;

// The values of an element's mode and prevMode.
enum ElementMode : int
{
    kElementNormal = 0,
    kElementOver = 1,
    kElementPressed = 2,
    kElementFinished = 3,
    kElementLatched = 5,
    kElementError = 6,
};

class CTemplateMiniGame : public CFindWords
{
public:
    CTemplateMiniGame() = default;
    // Destroys the two game emitters, the "particle_effect" emitter and the elements' emitters.
    ~CTemplateMiniGame() override;

    int Update(float dt) override;
    void Render() override;
    bool IsFinished() override { return m_Solved; }
    bool IsWon() override { return m_Solved; }
    bool GetBackImage(CSprite** sprite, engVector* point) override;
    void SaveState(TSaveSubLocation& record) override;
    // Load -> Deserialize -> solved = IsSolvedPlayable (whatever the read gave); the read's
    // answer.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool ResetsSolvedOnOpen() override { return m_Words.CheckButtonNeed; }
    // The word game's load, the element resolve (also when the load failed) and the over-back
    // picture; the load's answer. The emitters of an earlier load are freed first.
    bool LoadDescription(const char* path) override;
    // Start layout back: the description as loaded (elements and bound members), effects gone.
    void Reset() override;
    // The template keeps no cells: nothing to deal.
    void InitCells() override {}

    // The hooks, in their order.
    virtual bool IsSolved() = 0;
    virtual void CheckSolved();
    virtual TSpriteStates* HitTestElement(const engVector& point, TSpriteStates* element);
    virtual void UpdateGame(float dt);
    virtual void SetElementCursor(TSpriteStates* element);
    virtual void OnElementReleased(int) {}
    virtual bool IsElementClickable(TSpriteStates*) { return true; }
    virtual bool IsInputEnabled() { return true; }
    virtual bool CanActivateElement(TSpriteStates*) { return true; }
    virtual bool CanHoverElement(TSpriteStates*) { return true; }
    virtual bool UsesSmoothMoves() { return false; }
    virtual bool OnElementClick(int) { return false; }
    virtual bool IsExclusiveInput() { return false; }
    virtual bool ShouldDrawElement(TSpriteStates*) { return true; }
    virtual bool IsElementDrawn(int) { return true; }
    virtual TSpriteStates* SetElementState(TSpriteStates* element, unsigned state);
    // Milliseconds after each load during which the game ignores input (0: none).
    virtual uint32_t StartDelayMs() { return 0; }
    // Games that move by a fixed amount per update or square the frame time: UpdateGame then
    // runs in whole steps of 1/60 s (the remainder carried to the next frame), so that the game
    // plays the same at any frame rate.
    virtual bool UsesFixedSteps() { return false; }

    // Load and effects.
    void ResolveElements();
    bool StartElementEffect(const engVector& point, TSpriteStates* element);
    bool StartElementHighlight(const engVector& point, TSpriteStates* element);
    // Frees every element's emitters and the running effects.
    void StopElementEffects();

    // Element helpers.
    std::vector<TSpriteStates>& Elements() { return m_Words.Sprites_Desc_States; }
    TSpriteStates* GetElementById(int id);
    TSpriteStates* FindElementByMutex(int value);
    CSprite* GetCurrentSprite(TSpriteStates* element);
    void ShowElementDialog(TSpriteStates* element);
    static engVector RotatePointAround(const engVector& centre, const engVector& point, float angle);
    static float GetVectorAngle(const engVector& v);
    int PickElementIndexAtMouse();
    // The topmost element under the point with each element's own rotation undone: the point is
    // turned about the element's position by its angle before the element's unturned test.
    // With `numberedOnly` elements whose "mutex" is 0 (scenery) are passed over.
    TSpriteStates* FindElementAtRotated(const engVector& point, bool numberedOnly = false);
    // The sprite of a look (mode) at the element's frame; null for a mode without a look.
    CSprite* SpriteOfMode(const TSpriteStates& element, int mode) const;
    // The sprite a hit test of the element uses at its frame (its mask first); null when none.
    CSprite* HitSprite(const TSpriteStates& element) const;
    // The sprite placed at `place` (its anchor subtracted) is opaque under the point: the point
    // lies in the sprite's region and the region's pixel of the texture there is opaque.
    static bool IsOpaqueAt(CSprite* sprite, const engVector& place, const engVector& point);
    // Loose: "position" at least "min_length" from "need_position".
    static bool IsLoose(const TSpriteStates& element);
    // The start delay of the last load has passed.
    bool IsStartDelayOver() const { return m_StartDelay.HasPassed(); }
    // The last load read the description (a game without one must not count as won).
    bool IsDescriptionLoaded() const { return m_DescriptionLoaded; }
    // The game's own test, for a description read and holding elements: an empty or unread one
    // is never won, whatever its rule says of no elements. Every solved flag is set from it.
    bool IsSolvedPlayable();

    TSpriteStates* m_HeldElement = nullptr;
    TSpriteStates* m_SecondElement = nullptr;
    float m_OverlayAlpha = 0.0f;
    float m_EffectDuration = 0.0f;
    std::string m_Text;
    int m_Ints[10] = {0, 0, 0, 0, 0, 256, 0, 0, 0, -1};
    bool m_ButtonWasHeld = false;
    engVector m_LastHitPoint;
    engVector m_SparePoint;
    TSpriteStates* m_SpareElement = nullptr;
    std::map<int, TSpriteStates*> m_IdMap;
    // (emitter handle, seconds left)
    std::list<std::pair<int, float>> m_RunningEffects;
    CSprite* m_MaskBoilerSprite = nullptr;
    TMiniGameDelay m_StartDelay;
    TStartLayout<TWordsDesc> m_StartLayout;
    TFixedStep m_FixedStep;

protected:
    bool m_DescriptionLoaded = false;
    void RebuildIdMap();
    void DestroyGameEmitters();

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
