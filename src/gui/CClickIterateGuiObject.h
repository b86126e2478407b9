// A button that advances a listed world object of the running game when clicked. It is
// enabled only while one of its "iterate_objects" ("name,state name,state ...") is in the
// listed state, and hidden until the profile holds the resource of its unique name.
// Game thread only.
#pragma once

#include "gui/CButton.h"

#include <string>
#include <vector>

class IWorldObject;

struct TIterateTarget
{
    std::string objectName;
    int state = 0;
};

class CClickIterateGuiObject : public CButton
{
public:
    CClickIterateGuiObject() = default;

    void Init() override;
    // Every 0.1 s: a visible button is enabled exactly while a target exists; a hidden
    // one is shown once the resource is held.
    void Update(float dt) override;
    // The button's click, then the running game's action and the next state of the first
    // target found.
    void Click() override;
    CBaseGui* CreateCopy() const override { return new CClickIterateGuiObject(*this); }

    // The first object of the running game (in its order) that is a target in its listed
    // state; null outside play.
    IWorldObject* FindTargetObject();

    float checkTimer = 0.0f;
    std::vector<TIterateTarget> targets;
};
