/*
 * Answers the GUI's requests by asking the global managers at the moment of the call, so results
 * follow the current profile, scene and game. World-object methods turn the handle into a
 * CWorldObject through From and fall back to null, 0 or an empty value when that gives none. The
 * link's own state is the map of control records. Install sets up this link, the movie link, the
 * scene world link and the action services together, and Uninstall resets the same four.
 */
#include "app/CGuiGameLink.h"

#include "app/CCursorTable.h"
#include "app/CDebugInfo.h"
#include "app/CMovieGameLink.h"
#include "flow/CGameControlCenter.h"
#include "games/hidden/hints/HintText.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/CActionHolder.h"
#include "gui/CGuiManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"
#include "scenes/CBaseScene.h"
#include "scenes/CSceneManager.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "gui/GuiIds.h"
// tutorial
#include "games/hidden/tutorial/CTutorialManager.h"
#include "scenes/TTutorialEvents.h"
#include "gui/CBaseGui.h"
#include "shell/CResourceManager.h"

namespace
{
CGuiGameLink s_GuiGameLink;
CMovieGameLink s_MovieLink;

// Callback for the action lists. It only marks the movie finished and does not remove it here; an
// unknown name does nothing.
void StopLiveMovie(const std::string& movieName)
{
    if (CLayeredMovie* movie = g_MovieManager.FindMovie(movieName))
        movie->MarkFinished();
}
} // namespace

void CGuiGameLink::ShowHintText(const std::string& text)
{
    ::ShowHintText(text);
}

void CGuiGameLink::CloseHintText(int result) { ::CloseHintText(result); }

CBaseGui* CGuiGameLink::FindGameGui(const std::string& name)
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, name.c_str());
}

// Null means only that there is no current profile; otherwise the record is created on first
// request. The pointer stays valid while other records are added, because std::map does not move
// its nodes. It ends if the record or its profile's map is erased.
CPropertyGuiControl* CGuiGameLink::GuiControlRecord(const std::string& controlName)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return nullptr;
    auto& map = records[profile->GetName()];
    auto it = map.find(controlName);
    if (it == map.end())
    {
        // The record carries its own key as its name, so it can be identified apart from the map.
        CPropertyGuiControl record;
        record.name = controlName;
        it = map.emplace(controlName, record).first;
    }
    return &it->second;
}

bool CGuiGameLink::HasCurrentProfile()
{
    return g_ProfileManager.GetCurrentProfile() != nullptr;
}

bool CGuiGameLink::IsWideScreen()
{
    return IsWideScreenStretched();
}

int CGuiGameLink::ResourceCount(const std::string& name)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Without a profile the count is 0, the same as owning none.
    return profile ? profile->m_SaveLocation.GetResourceCount(name) : 0;
}

void CGuiGameLink::SetDragSprite(CSprite* sprite, const engVector& offset)
{
    // The offset is set first, so the table never holds the new sprite with the previous sprite's
    // offset.
    g_CursorTable.SetDragOffset(&offset);
    g_CursorTable.SetDragSprite(sprite);
}

void CGuiGameLink::HideCursor()
{
    g_CursorTable.SetCurrentCursor(-1);
}

void CGuiGameLink::SetCurrentCursorByName(const std::string& cursorName)
{
    const int index = g_CursorTable.FindCursor(cursorName);
    // FindCursor returns -1 for an unknown name, and SetCurrentCursor takes -1 as "no cursor".
    // Without this test a wrong name would hide the cursor instead of leaving it unchanged.
    if (index >= 0)
        g_CursorTable.SetCurrentCursor(index);
}

CSprite* CGuiGameLink::FindLocationSprite(const std::string& spriteName)
{
    CBaseScene* scene = g_SceneManager.GetScene();
    // Sprites come from the current scene's resources, so the same name can give another sprite,
    // or none, after a scene change.
    if (!scene || !scene->m_Resources || spriteName.empty())
        return nullptr;
    return scene->m_Resources->ObtainSprite(spriteName.c_str());
}

uint64_t CGuiGameLink::TextBoxDebugFlags()
{
    // Two conditions apply: the control-info mode must be on, and flags must exist for control
    // type 2. A text entry with "name|rect" gives 2 | 4 = 6.
    if ((g_DebugInfo.modeFlags & CDebugInfo::MODE_CTRL_INFO) == 0)
        return 0;
    // find is used rather than operator[], so that asking does not add an empty entry to the map.
    const auto flags = g_DebugInfo.controlInfoFlags.find(2); // the "text" kind
    return flags == g_DebugInfo.controlInfoFlags.end() ? 0 : flags->second;
}

CBitmapFont* CGuiGameLink::DebugFont()
{
    return g_DebugInfo.font;
}

bool CGuiGameLink::SendToWorldObject(const std::string& name, const Msg& message)
{
    CWorldObject* object = g_WorldObjectRegistry.FindObjectByName(name);
    if (!object)
        return false;
    // The handler's own result is dropped: true tells the caller that the object exists, not that
    // it acted on the message. SendToGameFlow differs, as it returns true only when the controller
    // reports a nonzero result.
    object->HandleMessage(&message);
    return true;
}

bool CGuiGameLink::SendToGameFlow(const Msg& message)
{
    CGameControlCenter* controller = CurrentGameControlCenter();
    return controller && controller->HandleMessage(message) != 0;
}

std::vector<Msg>* CGuiGameLink::CurrentStateMessages(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    TStateHidingObjDesc* state = object ? object->GetCurrentStateDesc() : nullptr;
    // Points at the list inside the state description itself, so a change made through it changes
    // the description.
    return state ? &state->messages : nullptr;
}

void CGuiGameLink::SendObjectEvent(int kind, const std::string& name)
{
    g_WorldObjectRegistry.SendObjectEvent(kind, name, std::string());
}

// tutorial
bool CGuiGameLink::IsControlAllowed(CBaseGui* control)
{
    return g_TutorialManager.IsControlAllowed(control);
}

void CGuiGameLink::NotifyTutorialButtonClick(CBaseGui* control)
{
    if (!control)
        return;
    // Scripts name buttons by their layout name; a unique name is recorded as well.
    if (!control->name.empty())
        ::NotifyTutorialButtonClick(control->name);
    // The comparison prevents a double report: a button whose two names are equal is reported
    // once, while one named "ok" with the unique name "ok_2" is reported under both.
    if (!control->uniqueName.empty() && control->uniqueName != control->name)
        ::NotifyTutorialButtonClick(control->uniqueName);
}

bool CGuiGameLink::IsObjectMoviePlaying()
{
    return WorldObjectHost().IsAnyMoviePlaying();
}

IWorldObject* CGuiGameLink::FindWorldObject(const std::string& objectName)
{
    return objectName.empty() ? nullptr : g_WorldObjectRegistry.FindObjectByName(objectName);
}

std::string CGuiGameLink::WorldObjectName(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->GetName() : std::string();
}

int CGuiGameLink::WorldObjectStateIndex(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    // State 0 is also the answer for a missing object, so a caller that must tell them apart has
    // to check the handle first.
    return object ? object->currentState : 0;
}

const TStateHidingObjDesc* CGuiGameLink::WorldObjectStateDesc(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->GetCurrentStateDesc() : nullptr;
}

const THidingObjectDesc* CGuiGameLink::WorldObjectDesc(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->GetDesc() : nullptr;
}

std::vector<IWorldObject*> CGuiGameLink::RunningGameObjects()
{
    IWorldObjectHost& host = WorldObjectHost();
    // One game is chosen, not both: while a mini window game runs, the objects of the current game
    // are left out.
    IRunningGame* game = host.MiniWindowGame();
    if (!game)
        game = host.CurrentGame();
    std::vector<IWorldObject*> objects;
    if (!game)
        return objects;
    for (const auto& field : g_WorldObjectRegistry.m_Fields)
    {
        // Fields are matched by their owner game, and the objects of all matching fields are
        // joined into one list.
        if (field.second.m_OwnerGame == game)
            objects.insert(objects.end(), field.second.m_Objects.begin(), field.second.m_Objects.end());
    }
    return objects;
}

CSprite* CGuiGameLink::WorldObjectSprite(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->GetCurrentSprite() : nullptr;
}

engVector CGuiGameLink::WorldObjectPos(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->GetPos() : engVector();
}

void CGuiGameLink::AdvanceWorldObject(IWorldObject* handle)
{
    CWorldObject* const object = CWorldObject::From(handle);
    if (!object)
        return;
    IWorldObjectHost& host = WorldObjectHost();
    // The action runs before the state advances. Without a current game the action is skipped but
    // the state still advances.
    if (IRunningGame* game = host.CurrentGame())
        host.ActionForObjects(game, object);
    // The action may have taken the object out of play.
    if (g_WorldObjectRegistry.IsRegistered(object))
        object->IterateState(-1);
}

const SpecificDialog* CGuiGameLink::FindSpecificDialog(IWorldObject* handle, const std::string& name)
{
    CWorldObject* const object = CWorldObject::From(handle);
    return object ? object->FindSpecificDialog(name) : nullptr;
}

void CGuiGameLink::OpenSpecificDialog(IWorldObject* handle, const std::string& name)
{
    CWorldObject* const object = CWorldObject::From(handle);
    if (object)
        object->OpenSpecificDialog(name);
}

void CGuiGameLink::Install()
{
    SetGuiGameLink(&s_GuiGameLink);
    SetMovieGameLink(&s_MovieLink);
    CSceneWorldLink::Install();
    // Only stopMovie is filled in; the other members keep the defaults of TActionServices.
    TActionServices services;
    services.stopMovie = &StopLiveMovie;
    CActionHolder::SetServices(services);
}

void CGuiGameLink::Uninstall()
{
    SetGuiGameLink(nullptr);
    SetMovieGameLink(nullptr);
    CSceneWorldLink::Uninstall();
    // A default TActionServices replaces the one that held StopLiveMovie, so the action lists no
    // longer reach the movies through it.
    CActionHolder::SetServices(TActionServices());
}
