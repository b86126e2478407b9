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
constexpr int kHiddenObjectScreen = 2;
} // namespace

CFindObject::CFindObject() = default;
CFindObject::~CFindObject() = default;

void CFindObject::UpdateSceneSlide(float) {}
void CFindObject::StartSceneSlide() {}
bool CFindObject::OnObjectFound(CWorldObject*, bool, TSaveSubLocation*, bool) { return false; }
void CFindObject::CountFoundType(const std::string&) {}
void CFindObject::CountFoundObject(CWorldObject*) {}
void CFindObject::RestoreFindListView() {}
bool CFindObject::IsWon() { return m_Completed; }
void CFindObject::Render() {}
void CFindObject::SetSecondsLeft(int) {}
void CFindObject::SaveState(TSaveSubLocation& record) { CBaseGame::SaveState(record); }
void CFindObject::SaveReturnState(TSaveSubLocation&) {}
void CFindObject::RebindObjects() {}
std::string CFindObject::GetProgressText() const { return std::string(); }
void CFindObject::FadeOutHints(float) {}
void CFindObject::CancelPendingAction() {}
bool CFindObject::IsInFinds(const THidingObjectDesc*) const { return false; }
bool CFindObject::CanOpenPanels() { return true; }
bool CFindObject::IsDragActive() const { return false; }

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

bool CFindObject::Init()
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
    return true;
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
