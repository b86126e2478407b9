// The hint box: a box that opens by itself during hidden-object play. Twice a second it
// looks for a target, one of its box objects that a world object's current state points
// to ("iterate_gui_item") and that is shown and enabled; a closed box opens toward it (its
// hint particle shows at the target), and a box it opened closes once no target is left.
// A box opened by message, button or hover is never closed by this rule. Game thread only.
#pragma once

#include "gui/CBox.h"

class IWorldObject;

class CHintBox : public CBox
{
public:
    CHintBox() = default;

    // The box's input pass, then the self-opening rule.
    void UpdateInput(float dt) override;
    // The target for the running game; null outside hidden-object play.
    CBaseGui* GetHintTarget() override;
    // A hint box again (the rule and its timer come along).
    CBaseGui* CreateCopy() const override { return new CHintBox(*this); }
    // The first box object named by the current state of one of the objects that is
    // visible with its parents and enabled; null when none.
    virtual CBaseGui* FindTargetForObjects(const std::vector<IWorldObject*>& worldObjects);

    bool ruleEnabled = true; // the self-opening rule runs only while set
    float hintTimer = 0.5f;
    float hintPeriod = 0.5f;
};
