// CBaseGame: the hand-over of found objects to the current player's inventory and their
// flights into the inventory panel, the palette or a control.
#include "games/CBaseGame.h"

#include "games/GamePanels.h"
#include "hud/inventory/CInventory.h"
#include "hud/inventory/CMultiElement.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "gui/CBaseGui.h"
#include "gui/IGuiGameLink.h"
#include "media/CScaleFadeEffect.h"
#include "media/CSpriteEffectCurveFly.h"
#include "data/THidingObjectDesc.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "shell/CEventDispatcher.h"
#include "engine/CSprite.h"
#include "engine/engParse.h"


namespace
{
constexpr int kObjectEventArrived = 3;
constexpr int kGameEventKind = 1;
constexpr int kGameEventLanded = 3;

// The two codes are checked in one place, because the recorded kind, the number stored with an
// entry and the number given to a panel element all depend on this answer.
bool IsXoGameType(int type)
{
    return type == 43 || type == 157;
}

// Returns a pointer into the current profile, or null when there is none. Callers test it each
// time and skip only the recording.
TSaveLocation* CurrentSave()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? &profile->m_SaveLocation : nullptr;
}

// A match by type wins over a match by name, so a name that equals another object's type resolves
// to that other object.
THidingObjectDesc* FindItemDesc(const std::string& name)
{
    if (THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(name))
        return desc;
    return g_WorldObjectRegistry.FindDescByName(name);
}

// (hot spot - half size) of the sprite.
engVector CentreShift(const CSprite* sprite)
{
    // For an 80 by 60 sprite with its hot spot at (50, 30) the shift is (10, 0); a hot spot in the
    // middle gives (0, 0). The sprite is dereferenced at once, so it must not be null.
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return engVector(ax - sprite->GetRegionWidth() / 2.0f, ay - sprite->GetRegionHeight() / 2.0f);
}

// The state's sprite at the index clamped to the last state, else the description's sprite.
CSprite* StateSprite(const THidingObjectDesc* desc, int stateIndex)
{
    // With three states, index 5 is clamped to 2. A negative index, an empty state list or a state
    // whose sprite is not found falls through to the description's sprite.
    if (stateIndex >= 0 && !desc->states.empty())
    {
        const size_t index = static_cast<size_t>(stateIndex) < desc->states.size() ? static_cast<size_t>(stateIndex)
                                                                                     : desc->states.size() - 1;
        if (CSprite* sprite = g_WorldObjectRegistry.FindSprite(desc->states[index].sprite))
            return sprite;
    }
    return g_WorldObjectRegistry.FindSprite(desc->sprite);
}

// Steps 1 to 6 of the recording shared by the inventory and the palette hand-over; null when
// nothing is recorded. `isNew` tells whether the entry was made now.
THidingObjectDesc* RecordItem(const char* operation, const std::string& name, CBaseGame* game, int stateIndex,
                              bool useStateSprite, CSprite* override, bool pending, bool countIt, bool mainGameExtra,
                              bool* isNew, CSprite** flying)
{
    AddActionLog(std::string(operation) + " obj_name:" + name);
    *isNew = false;
    *flying = nullptr;
    if (name.empty())
        return nullptr;
    THidingObjectDesc* desc = FindItemDesc(name);
    if (!desc)
        return nullptr;
    // Saves, panel elements and flights are keyed by the type, even when the caller passed the
    // object's name.
    const std::string& item = desc->type;
    if (auto* inventory = dynamic_cast<CInventory*>(FindInventoryPanel()))
    {
        // Only a fully closed inventory is told to open; one in another state is left as it is.
        if (inventory->GetOpenState() == CInventory::OpenClosed)
            inventory->SetOpenState(CInventory::OpenOpeningForFlight);
    }
    const int kind = CBaseGame::InventoryKindOf(game);
    // Without a profile nothing is stored, yet the description and the sprite are still returned,
    // so the flight can take place with isNew false.
    if (TSaveLocation* save = CurrentSave())
    {
        TInventoryList& list = save->GetInventory(g_CurrentPlayer).m_Items;
        if (TInventoryItem* entry = list.FindItem(item))
        {
            if (countIt)
            {
                // A find with its own sprite that is still pending is parked in extraCount, and
                // FinishProcessToInventory moves it over on landing. A count of 2 becomes 2 plus 1
                // extra here, then 3 plus 0 extra when the flight lands.
                if (override && pending)
                    ++entry->extraCount;
                else
                    ++entry->count;
            }
        }
        else
        {
            // Stays -1 unless the caller asks for the number and the main game is of one of the
            // two special types; AddToInventory asks for it, AddToPalette does not.
            int extra = -1;
            if (mainGameExtra && g_MainGame && g_MainGame->m_Desc && IsXoGameType(g_MainGame->m_Desc->game_type))
                extra = g_MainGame->m_Desc->n;
            list.AddItem(item, -1, 1, kind, extra);
            *isNew = true;
        }
        // A global object is entered for the other player as well: player 0 pairs with 1, and any
        // other value pairs with 0. This copy goes straight to count, since a landing settles
        // extraCount for the current player only.
        if (desc->global_inventory_object)
        {
            TInventoryList& other = save->GetInventory(g_CurrentPlayer == 0 ? 1 : 0).m_Items;
            if (TInventoryItem* entry = other.FindItem(item))
                ++entry->count;
            else
                other.AddItem(item, -1, 1, kind, -1);
        }
    }
    // The override sprite beats the state sprite, which beats the icon. A state lookup that finds
    // nothing does not return to the icon, so the result can be null and callers must test it.
    CSprite* sprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon);
    if (useStateSprite)
        sprite = StateSprite(desc, stateIndex);
    if (override)
        sprite = override;
    *flying = sprite;
    return desc;
}
} // namespace

// Works with a null game: the main game's type is asked first, then the game itself, and 0 is the
// answer when neither is there.
int CBaseGame::InventoryKindOf(CBaseGame* game)
{
    if (g_MainGame && g_MainGame->m_Desc && IsXoGameType(g_MainGame->m_Desc->game_type))
        return 2;
    return game ? game->GetInventoryKind() : 0;
}

// Repeats the main game test because it can be called without going through InventoryKindOf. While
// the main game has a special type, other games report 2 as well, whatever their own type.
int CBaseGame::GetInventoryKind() const
{
    if (g_MainGame && g_MainGame->m_Desc && IsXoGameType(g_MainGame->m_Desc->game_type))
        return 2;
    if (!m_Desc)
        return 0;
    if (m_Desc->game_type == 14)
        return 1;
    return IsXoGameType(m_Desc->game_type) ? 2 : 0;
}

// Records the item first and then sends its picture to the panel. The save therefore changes at
// once, while the panel element is added or updated only when FinishProcessToInventory lands the
// flight.
void CBaseGame::AddToInventory(const std::string& name, CBaseGame* game, const engVector* start, int stateIndex,
                               bool useStateSprite, CSprite* sprite, void*, bool pending, bool countIt, int)
{
    bool isNew = false;
    CSprite* flying = nullptr;
    THidingObjectDesc* desc = RecordItem("CBaseGame::AddToInventory", name, game, stateIndex, useStateSprite, sprite,
                                         pending, countIt, true, &isNew, &flying);
    if (!desc)
        return;
    // The record is already made at this point, so a missing panel or sprite costs only the
    // flight; the toolbar is still told below.
    CMultiElement* panel = FindInventoryPanel();
    if (flying && panel && (start || true))
    {
        engVector from = start ? *start : engVector();
        if (start)
        {
            // Turns a start given for the middle of the picture into the position of its hot spot.
            const engVector shift = CentreShift(flying);
            from.x += shift.x;
            from.y += shift.y;
        }
        const std::string& item = desc->type;
        int index = panel->FindElementIndex(item);
        // An item without a panel element is aimed at the index just past the last one, and that
        // slot is reserved under its type until the element exists.
        if (index < 0)
        {
            index = panel->GetElementCount();
            panel->reservedSlots.push_back(CMultiElement::TReservedSlot{item, index});
        }
        const int first = panel->GetFirstVisible();
        const int visible = panel->GetMaxVisible();
        // Brings the slot into view before its position is read. With first 4, index 2 scrolls by
        // -2; with first 0 and 5 visible, index 6 scrolls by 2, making it the last visible slot. A
        // visible count of 0 skips the forward scroll.
        if (index < first)
            panel->Scroll(index - first);
        else if (visible > 0 && index >= first + visible)
            panel->Scroll(index - first - visible + 1);
        engVector target;
        // The board layout aims at the element's position relative to the panel. The other layout
        // aims at the middle of the slot: a slot at (100, 500) with segments of 80 by 60 gives
        // (140, 530).
        if (g_MainGame && g_MainGame->UsesBoardLayout())
        {
            const engVector element = panel->GetElementPosition(item, true);
            const engVector own = panel->GetPosition(true);
            target = engVector(element.x - own.x, element.y - own.y);
        }
        else
        {
            const engVector slot = panel->GetSlotPosition(index, true);
            target = engVector(slot.x + panel->GetSegmentWidth() / 2.0f, slot.y + panel->GetSegmentHeight() / 2.0f);
        }
        if (!desc->sprite_icon.empty())
        {
            const engVector shift = CentreShift(flying);
            target.x += shift.x;
            target.y += shift.y;
        }
        // The description's particle name replaces the default trail when it is set.
        const std::string trail = desc->accept_particle.empty() ? std::string("get_object") : desc->accept_particle;
        auto* flight = new CSpriteEffectCurveFly(flying, from, target, 100.0f, trail.c_str());
        flight->SetInventorySlot(index, true);
        // FinishProcessToInventory reads these fields on landing: addToPanel decides whether panel
        // and counts change, name is the key, and addAsNewElement chooses between adding an
        // element and updating one.
        flight->addToPanel = countIt;
        flight->name = item;
        flight->addAsNewElement = isNew;
        flight->x = from.x;
        flight->y = from.y;
        // A flight of g_AddlyGame is handed to the main game when there is one. The landing must
        // then be called for that owner, because it searches the owner's m_Flights.
        CBaseGame* owner = game && game == g_AddlyGame && g_MainGame ? g_MainGame : game;
        // AddFlight passes ownership to the game's list; with no game to hold it, the flight has
        // to be deleted here.
        if (owner)
            owner->AddFlight(flight);
        else
            delete flight;
    }
    if (auto* toolbar = dynamic_cast<CToolbarPanel*>(FindToolbarPanel()))
        toolbar->OnAddToInventory();
}

// Shares the recording with AddToInventory but flies to the palette control, and gives the flight
// to the passed game itself without redirecting it to the main game.
void CBaseGame::AddToPalette(const std::string& name, CBaseGame* game, const engVector* start, int stateIndex,
                             bool useStateSprite, CSprite* sprite, const float* duration, bool pending, bool countIt,
                             bool showSprite)
{
    bool isNew = false;
    CSprite* flying = nullptr;
    THidingObjectDesc* desc = RecordItem("CBaseGame::AddToPalette", name, game, stateIndex, useStateSprite, sprite,
                                         pending, countIt, false, &isNew, &flying);
    if (!desc)
        return;
    if (isNew && sprite && pending && countIt)
    {
        if (TSaveLocation* save = CurrentSave())
        {
            if (TInventoryItem* entry = save->GetInventory(g_CurrentPlayer).m_Items.FindItem(desc->type))
                ++entry->extraCount;
        }
    }
    // The effect needs a game to own it, so without one only the record remains.
    if (!flying || !game)
        return;
    // Half the sprite's size is added to the palette's position: a 64 by 64 sprite and a palette
    // at (20, 600) give (52, 632). Without a palette the target stays at (32, 32).
    engVector target(flying->GetRegionWidth() / 2.0f, flying->GetRegionHeight() / 2.0f);
    if (CBaseGui* palette = GuiGameLink().FindGameGui("main_palette"))
    {
        const engVector at = palette->GetPosition(true);
        target.x += at.x;
        target.y += at.y;
    }
    const std::string trail = desc->accept_particle.empty() ? std::string("find_object") : desc->accept_particle;
    const float seconds = duration ? *duration : 1.4f;
    // With showSprite false the effect gets a null sprite but keeps the trail, the target and the
    // duration.
    auto* effect = new CScaleFadeEffect(showSprite ? flying : nullptr, 1.35f, seconds, trail.c_str(), game, &target,
                                        10.0f, 255.0f, 0.0f, 0.0f, true, 50.0f, 1.35f, true);
    effect->name = desc->type;
    effect->addToPanel = countIt;
    effect->addAsNewElement = isNew;
    // The start is taken as given, without the centre shift that AddToInventory applies.
    if (start)
    {
        effect->x = start->x;
        effect->y = start->y;
    }
    game->AddFlight(effect);
}

// Writes nothing to the save itself; it only builds the flight from the object to the control.
void CBaseGame::FlyToControl(CBaseGui* control, CWorldObject* object, CBaseGame* game, const float* duration)
{
    if (!control || !object)
        return;
    THidingObjectDesc* desc = object->GetDesc();
    if (!desc)
        return;
    // The icon is preferred, then the object's own sprite, then that of its current state. If none
    // is found, there is no flight.
    CSprite* sprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon);
    if (!sprite)
        sprite = g_WorldObjectRegistry.FindSprite(desc->sprite);
    TStateHidingObjDesc* state = object->GetCurrentStateDesc();
    if (!sprite && state)
        sprite = g_WorldObjectRegistry.FindSprite(state->sprite);
    if (!sprite)
        return;
    const engVector at = control->GetPosition(true);
    // Aims at the control's middle, moved by the right menu's position if the game has one: a 40
    // by 40 control at (10, 20) and a menu at (900, 0) give (930, 40).
    engVector target(at.x + control->width / 2.0f, at.y + control->height / 2.0f);
    if (game && game->m_RightMenu)
    {
        const engVector menu = game->m_RightMenu->GetPosition(true);
        target.x += menu.x;
        target.y += menu.y;
    }
    float grow = 1.35f;
    if (state && !state->mode_param2.empty())
        grow = engParseFloat(state->mode_param2).value;
    const std::string trail = desc->accept_particle.empty() ? std::string("get_note") : desc->accept_particle;
    auto* effect = new CScaleFadeEffect(sprite, grow, duration ? *duration : 1.4f, trail.c_str(), game, &target,
                                        10.0f, 255.0f, 0.0f, 0.0f, true, 50.0f, 1.35f, true);
    const engVector from = object->GetPos();
    effect->x = from.x;
    effect->y = from.y;
    effect->name = desc->type;
    effect->addToPanel = true;
    // The main game takes the flight whenever it exists, even if another game was passed in.
    CBaseGame* owner = g_MainGame ? g_MainGame : game;
    if (owner)
        owner->AddFlight(effect);
    else
        delete effect;
}

// On true the flight is erased and deleted, so the caller must not touch it again. On false it is
// neither removed nor deleted, and both callers in this class then drop it themselves.
bool CBaseGame::FinishProcessToInventory(CBaseGame* game, CSpriteEffect* flight)
{
    if (!game || !flight)
        return false;
    const std::string item = flight->name;
    AddActionLog("CBaseGame::FinishProcessToInventory obj_name:" + item);
    // Sent before the panel is looked up, so the arrival is reported even when there is no panel
    // to land in.
    g_WorldObjectRegistry.SendObjectEvent(kObjectEventArrived, item, std::string());
    CMultiElement* panel = FindInventoryPanel();
    if (!panel)
        return false;
    // Starting at -1 leaves this flight out of the count: three flights of the same item give 2
    // others. A flight that is not in the list would give -1, which is raised to 0.
    int others = -1;
    for (CSpriteEffect* other : game->m_Flights)
    {
        if (other->name == item)
            ++others;
    }
    if (others < 0)
        others = 0;
    // A flight made with countIt false changes neither the panel nor the counts; it is only
    // removed below.
    if (flight->addToPanel)
    {
        if (flight->addAsNewElement)
        {
            THidingObjectDesc* desc = FindItemDesc(item);
            const int slot = desc && g_GameParams.inventory_type == 2 ? desc->inventory_slot : -1;
            const int number = game->m_Desc && IsXoGameType(game->m_Desc->game_type) ? game->m_Desc->n : -1;
            panel->AddObjectElement(item, 1, slot, others, true, number);
        }
        else
        {
            panel->UpdateObjectElement(item, 1, others, true);
        }
        if (TSaveLocation* save = CurrentSave())
        {
            if (TInventoryItem* entry = save->GetInventory(g_CurrentPlayer).m_Items.FindItem(item))
            {
                // Moves one pending find into the real count, the counterpart of the extraCount
                // step in RecordItem.
                if (entry->extraCount > 0)
                {
                    --entry->extraCount;
                    ++entry->count;
                }
            }
        }
    }
    // The pointer leaves the list before the object is deleted, so the list never holds a dead
    // flight. The erase invalidates the iterator, hence the break.
    for (auto it = game->m_Flights.begin(); it != game->m_Flights.end(); ++it)
    {
        if (*it == flight)
        {
            game->m_Flights.erase(it);
            break;
        }
    }
    delete flight;
    // The panel is refreshed once the last flight is down, not after each one.
    if (game->m_Flights.empty())
        panel->RefreshState();
    g_EventDispatcher.Send(kGameEventKind, kGameEventLanded, reinterpret_cast<uintptr_t>(&game->m_Flights));
    return true;
}

void CBaseGame::FinishProcessToInventory()
{
    // Lands each flight; without an inventory panel the flight is dropped, its arrival still
    // sent, so that nothing waits for it.
    while (!m_Flights.empty())
    {
        CSpriteEffect* flight = m_Flights.front();
        // The event sent during the call may have changed the list, so the front is compared again
        // before it is dropped. The comparison uses the pointer alone and does not read the
        // flight.
        if (!FinishProcessToInventory(this, flight) && !m_Flights.empty() && m_Flights.front() == flight)
        {
            m_Flights.erase(m_Flights.begin());
            delete flight;
        }
    }
}

// Discards flights without landing them: no event is sent, the panel is untouched, and finds
// parked in extraCount stay there.
void CBaseGame::ClearFlights()
{
    while (!m_Flights.empty())
    {
        CSpriteEffect* flight = m_Flights.back();
        m_Flights.pop_back();
        delete flight;
    }
}

// The list owns what is added here; landing or ClearFlights deletes it. Null is ignored.
void CBaseGame::AddFlight(CSpriteEffect* flight)
{
    if (flight)
        m_Flights.push_back(flight);
}

// Lands just the first flight with this name; further ones of the same item keep flying.
void CBaseGame::CompletePendingFlight(const std::string& name)
{
    for (CSpriteEffect* flight : m_Flights)
    {
        if (flight->name == name)
        {
            if (!FinishProcessToInventory(this, flight))
            {
                for (auto it = m_Flights.begin(); it != m_Flights.end(); ++it)
                {
                    if (*it == flight)
                    {
                        m_Flights.erase(it);
                        delete flight;
                        break;
                    }
                }
            }
            // The list was changed inside the loop over it, so the loop must not continue.
            return;
        }
    }
}

// The name is used as it is, without the description lookup, so it has to be the type under which
// the item was recorded. The save and the panel are handled independently; either may be missing.
void CBaseGame::RemoveFromInventory(const std::string& name)
{
    if (TSaveLocation* save = CurrentSave())
        save->GetInventory(g_CurrentPlayer).m_Items.RemoveItem(name, true);
    if (CMultiElement* panel = FindInventoryPanel())
        panel->RemoveElement(name);
}
