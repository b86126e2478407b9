// CAnimWorldObject: a world object drawn by the animation manager. For each bind of its
// description's "animation_descs" it makes the animation instances of the bind's two lists
// (shared by animation name within one build); the last bind named "idle", "selected",
// "over_artefact" or "over" gives the instances drawn. The animations run after an optional
// start delay. It is never hit by a click. Game thread only.
#pragma once

#include "scenes/CWorldObject.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CAnimWorldObject : public CWorldObject
{
public:
    CAnimWorldObject() = default;
    // Destroys the instances of the animation sets.
    ~CAnimWorldObject() override;

    // False for null, and when no bind gives an instance to draw.
    bool Init(THidingObjectDesc* desc) override;
    float GetSavedValue() override { return m_SavedValue; }
    float GetStartDelay() override { return m_StartDelay; }
    // Nothing: the animations need no finishing.
    void FinishPendingActions() override {}
    void Render() override;
    // The base update, then the start delay or the drawn animation, then the attached emitter.
    void Update(float dt) override;
    void SetStartDelay(float seconds) override { m_StartDelay = seconds; }
    void SetSavedValue(float value) override { m_SavedValue = value; }
    bool HitTest(float, float) override { return false; }

    virtual bool IsAnimationRunning() { return true; }
    virtual float GetScale() { return scale; }
    // Releases the sets, then makes the instances of every bind; nothing without description.
    virtual void BuildAnimations();
    // Destroys each instance of the sets once (unloading) and empties them; the drawn ids stay.
    virtual void ReleaseAnimations();

    // Starts the grow-in: the next draws grow scale and alpha from 0 to full.
    void StartAppear()
    {
        animFlag = true;
        alpha = 0.0f;
        scale = 0.0f;
    }

    // Draws with the frames cut by percentages of their declared regions on the sides the
    // direction's signs select (x > 0 the left side, x < 0 the right, y > 0 the bottom, y < 0
    // the top; a component within 0.01 leaves its axis whole), then restores the regions. The
    // frame grid steps by the cut width, so it cuts multi-frame strips from the first cell on.
    void RenderClipped(float cutPercentX, float cutPercentY, engVector direction);

    // Two id lists per state name: from the bind's "states" and from its "states_second".
    using AnimSet = std::pair<std::vector<int>, std::vector<int>>;

    bool m_DelayTicking = false;
    int m_AnimPhase = 0; // 0 the start delay runs, 1 the animations run
    float m_SavedValue = 0.0f;
    float m_StartDelay = 0.0f;
    std::map<std::string, AnimSet> m_AnimSets;
    int m_CurrentAnim = -1;
    int m_CurrentAnim2 = -1;
};
