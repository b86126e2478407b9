// CHiddenObject: the stage machine of the staged hidden-object game, its image box and the
// toolbar lookups that the HUD shares.
#include "games/GameFactory.h"
#include "games/hidden/variants/CHiddenObject.h"

#include "games/GamePanels.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "gui/CGuiManager.h"
#include "gui/CImageBox.h"
#include "gui/IGuiGameLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "data/Msg.h"
#include "data/THidingObjectDesc.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/ShellHelpers.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Game time between the end of the last stage and the win.
constexpr float kWinDelaySeconds = 1.0f;
// Each object is played at most this many states onwards by ForceComplete.
constexpr int kMaxForcedSteps = 64;

// The toolbar is looked up on each call and no pointer is kept, so the finders built on this
// return null while the panel or the child is missing.
CBaseGui* ToolbarChild(const char* name)
{
    CBaseGui* toolbar = FindToolbarPanel();
    return toolbar ? toolbar->FindChild(name) : nullptr;
}

// Reads a float parameter; false (and a log line) for text that is no number.
bool ReadFloat(const std::string& name, const std::string& text, float* out)
{
    const TEngParsedFloat parsed = engParseFloat(text);
    if (!parsed.ok)
    {
        EngineLog("CHiddenObject: the parameter %s \"%s\" is no number; the image box keeps its value", name.c_str(),
                  text.c_str());
        return false;
    }
    *out = parsed.value;
    return true;
}
} // namespace

CBaseGui* FindToolbarLockButton()
{
    return ToolbarChild("LockBtn");
}

CBaseGui* FindDescriptionPanel()
{
    return ToolbarChild("desc_panel");
}

CBaseGui* FindPlaceDescription()
{
    CBaseGui* panel = FindDescriptionPanel();
    return panel ? panel->FindChild("place_desc") : nullptr;
}

CHiddenObject::~CHiddenObject()
{
    // The box is looked up again: the screen may have gone before the game.
    if (auto* box = dynamic_cast<CImageBox*>(FindHudControl(GetGameParam("imagebox"))); box && box == m_ImageBox)
    {
        box->SetVisible(false);
        box->SetEnabled(false);
        box->ClearItems();
        // Only Init saves the settings. A box that LoadStage found later has none saved, and
        // writing the member defaults would overwrite its real ones.
        if (m_ImageBoxSaved)
        {
            box->SetItemOffset(m_SavedItemSpacing);
            box->SetItemSpeed(m_SavedItemSpeed);
            box->SetMaxItems(m_SavedMaxItems);
        }
    }
    m_ImageBox = nullptr;
    RestoreListLayout();
    if (CToolbarPanel* toolbar = CToolbarPanel::Find(); toolbar && toolbar->locked)
        toolbar->OpenPanelUnlocked(CToolbarPanel::PanelInventory, false);
    if (CBaseGui* lock = FindToolbarLockButton())
        lock->SetVisible(true);
    // The subscription holds a raw pointer to this game, so it must end before the object does.
    g_EventDispatcher.RemoveListener(this);
}

// Stage 1 is "finds" and stage 2 is "finds2"; the name "finds1" is never built.
std::string CHiddenObject::StageParameter(int stage)
{
    if (stage <= 1)
        return "finds";
    return "finds" + std::to_string(stage);
}

CBaseGui* CHiddenObject::FindHudControl(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // A control on the play screen wins over one of the same name inside the toolbar.
    if (CBaseGui* control = GuiGameLink().FindGameGui(name))
        return control;
    CBaseGui* toolbar = FindToolbarPanel();
    return toolbar ? toolbar->FindDescendantByName(name) : nullptr;
}

// The text " key #3 | |lamp" gives "key" and "lamp".
std::vector<std::string> CHiddenObject::StageNames(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    std::vector<std::string> names;
    for (std::string& piece : pieces)
    {
        // The count is cut off before trimming, so that the blank in "key #3" goes too. Without a
        // '#', find gives npos and substr keeps the whole piece.
        piece = piece.substr(0, piece.find('#'));
        piece.erase(0, piece.find_first_not_of(" \t"));
        // For a blank piece the line above has already erased everything; find_last_not_of then
        // gives npos, and npos + 1 wraps to 0, which is a valid position in an empty string.
        piece.erase(piece.find_last_not_of(" \t") + 1);
        if (!piece.empty())
            names.push_back(piece);
    }
    return names;
}

// "key#3|lamp" is 4 items with counts and 2 without; blank pieces count nothing.
int CHiddenObject::StageItemCount(const std::string& text, bool withCounts)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, "|");
    long long items = 0;
    for (const std::string& piece : pieces)
    {
        if (piece.find_first_not_of(" \t") == std::string::npos)
            continue;
        const size_t hash = piece.find('#');
        if (!withCounts || hash == std::string::npos)
        {
            ++items;
            continue;
        }
        const TEngParsedInt count = engParseInteger(piece.substr(hash + 1), 10, 0, 1000000);
        // A count that is unreadable or overflows makes the piece one item, so "key#x" counts 1,
        // while "key#0" counts 0.
        items += count.digits && !count.overflowed ? count.value : 1;
    }
    // The sum is kept in a long long and capped, so the cast to int cannot overflow.
    return static_cast<int>(std::min<long long>(items, 1000000000));
}

void CHiddenObject::SendToToolbar(int code)
{
    if (CBaseGui* toolbar = FindToolbarPanel())
    {
        const Msg message(code);
        toolbar->HandleMessage(&message);
    }
}

// An object with three states is done from index 2 on. The size is cast to int before the
// subtraction, so an empty state list gives -1 and not a huge unsigned number. A null object or
// one without a description is not in its last state.
bool CHiddenObject::IsInLastState(const CWorldObject* object) const
{
    auto* live = const_cast<CWorldObject*>(object);
    const THidingObjectDesc* desc = live ? live->GetDesc() : nullptr;
    return desc && live->currentState >= static_cast<int>(desc->states.size()) - 1;
}

CWorldObject* CHiddenObject::FindStageObject(const std::string& name)
{
    return g_WorldObjectRegistry.FindObjectByName(name, this);
}

bool CHiddenObject::Init()
{
    const bool ready = CFindObject::Init();
    m_ImageBox = dynamic_cast<CImageBox*>(FindHudControl(GetGameParam("imagebox")));
    if (m_ImageBox)
    {
        // The box's own settings are taken before any parameter is applied, because the destructor
        // writes them back.
        m_ImageBoxSaved = true;
        m_SavedItemSpacing = m_ImageBox->itemSpacing;
        m_SavedItemSpeed = m_ImageBox->itemSpeed;
        m_SavedMaxItems = m_ImageBox->maxItems;
        float value = 0.0f;
        if (const std::string speed = GetGameParam("speed_image"); !speed.empty() && ReadFloat("speed_image", speed, &value))
            m_ImageBox->SetItemSpeed(value);
        if (const std::string offset = GetGameParam("offset_image"); !offset.empty() && ReadFloat("offset_image", offset, &value))
            m_ImageBox->SetItemOffset(value);
        if (!GetGameParam("max_image").empty())
            m_ImageBox->SetMaxItems(GetGameParamInt("max_image"));
    }
    else if (!GetGameParam("imagebox").empty())
        EngineLog("CHiddenObject: no image box \"%s\"; the stages show no pictures", GetGameParam("imagebox").c_str());
    SendToToolbar(IM_SHOWDESCRIPTION);
    m_Phase = PhasePlaying;
    // Must be 0 before LoadStage, which counts itself: after the first stage it is 1, and
    // NextStage goes on with "finds2".
    m_StagesLoaded = 0;
    m_DoneTime = 0.0f;
    LoadStage("finds");
    // A repeated Init must not add a second listener for the same game.
    if (!m_Subscribed)
    {
        // Only this game's own (1, 11) ends it: the scene game sends one whenever a stage's
        // objects are all gone.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_FINISHED, reinterpret_cast<uintptr_t>(this), this,
                                    [](uintptr_t, void* game) { static_cast<CHiddenObject*>(game)->OnGameCompleted(); },
                                    false);
        m_Subscribed = true;
    }
    if (CBaseGui* lock = FindToolbarLockButton())
        lock->SetVisible(false);
    m_CompletionSent = false;
    return ready;
}

// Replaces the pending names with those of the given parameter and sets up either the image box or
// the toolbar list. It runs from Init for the first stage and from NextStage for the others.
void CHiddenObject::LoadStage(const char* parameter)
{
    m_StageName = parameter ? parameter : "";
    const std::string value = GetGameParam(m_StageName);
    m_PendingNames = StageNames(value);
    if (m_PendingNames.empty())
        EngineLog("CHiddenObject: game_n=%d stage %s names no object; the next stage follows", GetGameNumber(),
                  m_StageName.c_str());
    // Tried again for each stage while no box is known, as the screen may not have had it during
    // Init.
    if (!m_ImageBox)
        m_ImageBox = dynamic_cast<CImageBox*>(FindHudControl(GetGameParam("imagebox")));
    // For "finds2" this reads "finds2_type": empty text selects pictures and "object_list" the
    // find list, while other text keeps the mode of the stage before.
    const std::string type = GetGameParam(m_StageName + "_type");
    if (type.empty())
        m_ListMode = ModeImages;
    else if (type == "object_list")
        m_ListMode = ModeFindList;

    if (m_ListMode == ModeFindList)
    {
        SendToToolbar(IM_SHOWLISTITEMS);
        ApplyListLayout();
        ParseFindList(value);
    }
    else
    {
        // The lines of an earlier list stage must not hold this stage back.
        CBaseGame::m_FindList.clear();
        m_PlainFinds.clear();
        m_StarredFinds.clear();
        m_ListLines = 0;
        RefreshFindList();
        SendToToolbar(IM_SHOWDESCRIPTION);
        if (m_ImageBox)
        {
            m_ImageBox->SetVisible(true);
            m_ImageBox->SetEnabled(true);
            m_ImageBox->ClearItems();
            for (const std::string& name : m_PendingNames)
            {
                CWorldObject* object = FindStageObject(name);
                // An object already in its last state gets no picture, but its name stays pending
                // until WalkPendingNames drops it as found.
                if (object && !IsInLastState(object))
                    m_ImageBox->AddObject(object);
            }
            m_ImageBox->ArrangeItems();
        }
    }
    ++m_StagesLoaded;
}

bool CHiddenObject::NextStage()
{
    // With a count of 3, stages 2 and 3 are loaded by two calls and the third returns false. A
    // count of 0 or 1 leaves "finds" as the only stage.
    const int stages = GetGameParamInt("finds_stage_count");
    if (stages == 0 || m_StagesLoaded >= stages)
        return false;
    LoadStage(StageParameter(m_StagesLoaded + 1).c_str());
    return true;
}

std::string CHiddenObject::GetNextObjectName()
{
    for (const std::string& name : m_PendingNames)
    {
        CWorldObject* object = FindStageObject(name);
        if (object && !IsInLastState(object))
            return name;
    }
    // The later stages are read straight from their parameters, so asking for a name does not load
    // a stage.
    const int stages = GetGameParamInt("finds_stage_count");
    for (int stage = m_StagesLoaded + 1; stage <= stages; ++stage)
    {
        for (const std::string& name : StageNames(GetGameParam(StageParameter(stage))))
        {
            CWorldObject* object = FindStageObject(name);
            if (object && !IsInLastState(object))
                return name;
        }
    }
    return std::string();
}

int CHiddenObject::Update(float dt)
{
    if (IsModalDialogOpen())
        return 0;
    const int before = m_ImageBox ? m_ImageBox->SumItemCounts() : 0;
    const int result = CFindObject::Update(dt);
    // The events follow from the drop in the total during the base step: from 5 to 3 sends the
    // pair twice, and a total that stays or grows sends none.
    const int after = m_ImageBox ? m_ImageBox->SumItemCounts() : 0;
    for (int unit = after; unit < before; ++unit)
    {
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND, EVENT_ANY_SOURCE);
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE);
    }
    // The scene game's own completion rules never end this game.
    if (m_Phase != PhaseDone || m_DoneTime <= kWinDelaySeconds)
    {
        m_Completed = false;
        m_Finished = false;
    }
    return result;
}

// Drops the names whose objects vanished or reached their last state, and shows the description of
// a remaining one. The walk ends at an object whose text is already on show or was just set, so
// names behind it wait for a later call. The index moves on only past a name that stays, since an
// erase brings the next name to the same place.
void CHiddenObject::WalkPendingNames()
{
    CBaseGui* place = FindPlaceDescription();
    bool vanished = false;
    for (size_t i = 0; i < m_PendingNames.size();)
    {
        const std::string name = m_PendingNames[i];
        CWorldObject* object = FindStageObject(name);
        // An object that left the scene is taken off the list and out of the box without a found
        // event.
        if (!object)
        {
            if (m_ImageBox)
                m_ImageBox->RemoveObject(name, false);
            m_PendingNames.erase(m_PendingNames.begin() + static_cast<long>(i));
            vanished = true;
            continue;
        }
        if (IsInLastState(object))
        {
            TImageBoxItem* item = m_ImageBox ? m_ImageBox->FindItem(name) : nullptr;
            if (item)
            {
                // One event for each unit of the picture, so an item with count 3 sends three. The
                // count is read before RemoveObject takes the item out of the box.
                for (int unit = item->GetCount(); unit > 0; --unit)
                    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND, EVENT_ANY_SOURCE);
                m_ImageBox->RemoveObject(name, false);
            }
            else
            {
                g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND, EVENT_ANY_SOURCE);
                g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_FOUND_AFTER, EVENT_ANY_SOURCE);
            }
            if (place)
                place->SetText(std::wstring());
            m_PendingNames.erase(m_PendingNames.begin() + static_cast<long>(i));
            continue;
        }
        if (place && object->GetDesc())
        {
            const std::wstring text = g_LocalizationTable.GetText(object->GetDesc()->name_desc.c_str());
            if (place->GetText() == text)
                break;
            if (!text.empty())
            {
                place->SetText(text);
                break;
            }
        }
        ++i;
    }
    // The text on show may belong to the object that vanished; a later walk can fill it again.
    if (vanished && place)
        place->SetText(std::wstring());
}

void CHiddenObject::UpdateAlways(float dt)
{
    if (IsModalDialogOpen())
        return;
    CFindObject::UpdateAlways(dt);
    if (m_Phase == PhasePlaying)
    {
        // The base step above may have set these by its own rules, and a stage that is still
        // running must not count as a win.
        m_Completed = false;
        m_Finished = false;
        WalkPendingNames();
        // In list mode the stage also waits for the toolbar's lines, even when no name is pending.
        const bool linesLeft = m_ListMode == ModeFindList && m_ListLines > 0;
        if (!m_PendingNames.empty() || linesLeft)
            return;
        if (m_ImageBox && !m_ImageBox->GetItems().empty())
            return;
        // At most one stage is loaded per call, and its names are first walked on the next one.
        // The delay likewise starts with the call after the phase changes.
        if (!NextStage())
        {
            m_Phase = PhaseDone;
            m_DoneTime = 0.0f;
        }
        return;
    }
    if (CBaseGui* place = FindPlaceDescription())
        place->SetText(std::wstring());
    m_DoneTime += dt;
    // The delay must be exceeded, not just reached: with steps of 0.25 s the fourth call gives 1.0
    // and the fifth, at 1.25, wins.
    if (m_DoneTime > kWinDelaySeconds)
    {
        m_Completed = true;
        m_Finished = true;
    }
    // Sent once, on the first call in the done phase and so normally before the delay is over.
    // This game's own listener then returns at once, because the phase is already PhaseDone.
    if (!m_CompletionSent)
    {
        m_CompletionSent = true;
        g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_HIDDEN_FINISHED, reinterpret_cast<uintptr_t>(this));
    }
}

// Arriving during play, the event ends the game whatever stages are left. In the done phase it
// must not reset m_DoneTime, or the win would be put off.
void CHiddenObject::OnGameCompleted()
{
    if (m_Phase == PhaseDone)
        return;
    m_Phase = PhaseDone;
    m_DoneTime = 0.0f;
}

// If "finds" held three names and "finds2" holds two with one still pending, the result is 3 + (2
// - 1) = 4. Stages before the current one count in full, as a stage is loaded only when the last
// is done.
int CHiddenObject::GetDoneCount()
{
    int done = 0;
    for (int stage = 1; stage < m_StagesLoaded; ++stage)
        done += StageItemCount(GetGameParam(StageParameter(stage)), false);
    if (m_StagesLoaded == 0)
        return done;
    const std::string value = GetGameParam(m_StageName);
    const std::string type = GetGameParam(m_StageName + "_type");
    const int items = StageItemCount(value, false);
    if (type == "object_list")
        done += std::max(0, items - m_ListLines);
    else if (type.empty())
        done += std::max(0, items - static_cast<int>(m_PendingNames.size()));
    return done;
}

void CHiddenObject::RemoveFromInventory(const std::string& name)
{
    CFindObject::RemoveFromInventory(name);
    if (m_ImageBox && std::find(m_PendingNames.begin(), m_PendingNames.end(), name) != m_PendingNames.end())
        m_ImageBox->RemoveObject(name, false);
}

// With "a#2|b" in "finds" and "c#2|d" in "finds2" the total is 2 + 3 = 5.
int CHiddenObject::GetListSize()
{
    int total = StageItemCount(GetGameParam("finds"), false);
    const int stages = GetGameParamInt("finds_stage_count");
    for (int stage = 2; stage <= stages; ++stage)
        total += StageItemCount(GetGameParam(StageParameter(stage)), true);
    return total;
}

void CHiddenObject::OnCompleted()
{
    m_Completed = false;
    m_Finished = false;
}

bool CHiddenObject::ForceComplete()
{
    // With saving disabled the objects are left as they are and only the phase jumps to its end.
    if (g_SavingDisabled)
    {
        m_Phase = PhaseDone;
        m_DoneTime = 0.0f;
        return true;
    }
    do
    {
        // Runs from the back, so an erase does not shift the names still to come; testing before
        // the decrement ends the loop at 0 without wrapping the unsigned index.
        for (size_t i = m_PendingNames.size(); i-- > 0;)
        {
            CWorldObject* object = FindStageObject(m_PendingNames[i]);
            for (int step = 0; object && !IsInLastState(object) && step < kMaxForcedSteps; ++step)
            {
                ActionForObjects(object);
                object->IterateState(-1);
                // The action or the state change may have removed the object, so it is looked up
                // again before the next step. The step limit ends the loop for an object that
                // never settles in its last state.
                object = FindStageObject(m_PendingNames[i]);
            }
            m_PendingNames.erase(m_PendingNames.begin() + static_cast<long>(i));
        }
    } while (NextStage());
    // The phase is not set here: UpdateAlways moves to PhaseDone once it finds nothing left to
    // wait for.
    return true;
}

DEFINE_GAME_CREATOR(CHiddenObject)
