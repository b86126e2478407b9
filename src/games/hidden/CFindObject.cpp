#include "games/hidden/CFindObject.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/WorldObjectNames.h"
#include "gui/CGuiManager.h"
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"

#include <algorithm>

namespace
{
constexpr int kLeftButton = 1;
constexpr int kHiddenObjectScreen = 2;
} // namespace

void CFindObject::Start(TGame* desc)
{
    CBaseGame::Start(desc);
    m_FindList.clear();
    m_ObjectUnderCursor = nullptr;
    if (m_Desc && !m_Desc->path.empty() && !LoadSceneFile(m_Desc->path.c_str(), nullptr, this))
        EngineLog("CFindObject: cannot read the scene %s", m_Desc->path.c_str());
}

bool CFindObject::RestoreFromSave(TSaveSubLocation& record, bool)
{
    if (!m_Desc)
        return false;
    const auto saved = record.m_GameStates.find(m_Desc->n);
    if (saved == record.m_GameStates.end() || saved->second.empty())
        return false;
    g_WorldObjectRegistry.ReleaseGameObjects(this);
    m_ObjectUnderCursor = nullptr;
    if (!LoadSceneFromText(saved->second.c_str(), this))
    {
        EngineLog("CFindObject: the stored scene of game %d cannot be read; the game starts anew", m_Desc->n);
        LoadSceneFile(m_Desc->path.c_str(), nullptr, this);
        return false;
    }
    return true;
}

void CFindObject::Init()
{
    m_FindList.clear();
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            if (object->GetCurrentMode() != ACTION_TO_INVENTORY)
                continue;
            const std::string name = object->GetName();
            if (!name.empty() && std::find(m_FindList.begin(), m_FindList.end(), name) == m_FindList.end())
                m_FindList.push_back(name);
        }
    }
}

void CFindObject::Update(float dt)
{
    CBaseGame::Update(dt);
    EngineRef engine;
    const bool pressed = engine && engine->Input_WasKeyPressed(kLeftButton);
    UpdatePointer(GetDesignMousePos(), pressed);
}

void CFindObject::UpdatePointer(const engVector& mouse, bool leftPressed)
{
    m_LastMouse = mouse;
    m_ObjectUnderCursor = g_WorldObjectRegistry.GetObjectAt(mouse.x, mouse.y, this);
    if (!leftPressed || !m_ObjectUnderCursor || IsCursorOverGui())
        return;
    if (m_ObjectUnderCursor->enabled && !m_ObjectUnderCursor->IsBusy())
        ClickObject(m_ObjectUnderCursor);
}

void CFindObject::ClickObject(CWorldObject* object)
{
    if (!object)
        return;
    const int mode = object->GetCurrentMode();
    if (mode == ACTION_MOVIE_PLAY)
    {
        // A one-shot movie that already ran lets the object move on.
        if (object->StartModeMovie())
            object->IterateState(-1);
        return;
    }
    if (mode == ACTION_TO_INVENTORY)
    {
        if (object == m_ObjectUnderCursor)
            m_ObjectUnderCursor = nullptr;
        ActionForObjects(object);
        return;
    }
    ActionForObjects(object);
    object->IterateState(-1);
}

void CFindObject::ActionForObjects(CWorldObject* object)
{
    if (!object)
        return;
    switch (object->GetCurrentMode())
    {
    case ACTION_TO_INVENTORY:
        m_NameSet.insert(object->GetName());
        // Last: the release may end in the object's removal.
        g_WorldObjectRegistry.ReleaseObject(object, false);
        break;
    case ACTION_MOVIE_PLAY:
        object->StartModeMovie();
        break;
    default:
        break;
    }
}

bool CFindObject::IsFinished()
{
    if (m_Finished)
        return true;
    if (m_FindList.empty())
        return false;
    return std::all_of(m_FindList.begin(), m_FindList.end(), [this](const std::string& name) { return IsFound(name); });
}

bool CFindObject::IsCursorOverGui()
{
    return g_GuiManager.IsPointOverControl(m_LastMouse.x, m_LastMouse.y, kHiddenObjectScreen, -1, nullptr);
}

int CFindObject::FindListIndex(const CWorldObject* object) const
{
    if (!object)
        return -1;
    const auto it = std::find(m_FindList.begin(), m_FindList.end(), object->GetName());
    return it == m_FindList.end() ? -1 : static_cast<int>(it - m_FindList.begin());
}
