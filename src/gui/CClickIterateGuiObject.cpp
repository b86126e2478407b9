#include "gui/CClickIterateGuiObject.h"

#include "gui/IGuiGameLink.h"
#include "shell/ShellHelpers.h"
#include "engine/engParse.h"


namespace
{
constexpr float kCheckPeriod = 0.1f;
} // namespace

void CClickIterateGuiObject::Init()
{
    CButton::Init();
    checkTimer = 0.0f;
    targets.clear();
    std::vector<std::string> items;
    SplitString(items, GetParam("iterate_objects"), " ");
    for (const std::string& item : items)
    {
        std::vector<std::string> pieces;
        SplitString(pieces, item, ",");
        if (pieces.size() < 2 || pieces[0].empty())
            continue;
        targets.push_back(TIterateTarget{pieces[0], engParseInt<int>(pieces[1].c_str())});
    }
}

IWorldObject* CClickIterateGuiObject::FindTargetObject()
{
    IGuiGameLink& link = GuiGameLink();
    // Empty outside hidden-object play and without a running game.
    for (IWorldObject* object : link.RunningGameObjects())
    {
        const std::string objectName = link.WorldObjectName(object);
        if (objectName.empty())
            continue;
        const int current = link.WorldObjectStateIndex(object);
        for (const TIterateTarget& target : targets)
            if (target.objectName == objectName && target.state == current)
                return object;
    }
    return nullptr;
}

void CClickIterateGuiObject::Click()
{
    CButton::Click();
    if (IWorldObject* object = FindTargetObject())
        GuiGameLink().AdvanceWorldObject(object);
}

void CClickIterateGuiObject::Update(float dt)
{
    CButton::Update(dt);
    checkTimer -= dt;
    if (checkTimer >= 0.0f)
        return;
    checkTimer = kCheckPeriod;
    if (visible)
        SetEnabled(FindTargetObject() != nullptr);
    else if (GuiGameLink().ResourceCount(uniqueName) != 0)
        SetVisible(true);
}
