// The helper board's link with the hidden-object scene beside it: the linked scene game, the
// lamps, the reward step every "max_count" cleared layers, the help button, the toolbar, the
// layers brought in line with the scene at each restore, and the completion of the scene by a
// solved helper when it closes.
#include "games/GameFactory.h"
#include "games/HelperHelpDialog.h"
#include "games/match3/helper/CGameMatch3FromHidden.h"

#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GamePanels.h"
#include "games/hidden/CFindObject.h"
#include "games/hidden/hints/HintButton.h"
#include "games/match3/helper/CGameMatch3FromHidden_internal.h"
#include "games/mini/scene/CRevertXO.h"
#include "gui/CAnimObject.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "hud/inventory/CMultiElement.h"
#include "media/CParticleManager.h"
#include "profiles/CProfileManager.h"
#include "shell/CResourceManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CEventDispatcher.h"

#include <algorithm>
#include <sstream>

using namespace match3_helper;

namespace
{
// How long the full row stays lit, counted down by UpdateLamps.
constexpr float kLastLampSeconds = 0.5f;

// A game without a description counts as no item scene. The result decides whether a reward works
// through the inventory panel or through the find list.
bool IsItemScene(const CBaseGame& game)
{
    return game.m_Desc && (game.m_Desc->game_type == 43 || game.m_Desc->game_type == 157);
}

// A null menu is looked up by name first. The result is null when either the menu or the child is
// absent, so callers have to test it.
CBaseGui* RightMenuChild(CBaseGui* rightMenu, const char* name)
{
    if (!rightMenu)
        rightMenu = g_GuiManager.FindControl(2, "right_menu");
    return rightMenu ? rightMenu->FindChild(name) : nullptr;
}

// A random cell of the board, row first, then column.
int RandomCellIndex(int width, int height)
{
    // The index runs from 0 to width * height - 1: on a board 8 wide, row 2 and column 3 give 19.
    // Callers index m_HelperCells with it unchecked, so the board must hold width * height cells.
    const int row = RandomInt(0, height - 1);
    const int column = RandomInt(0, width - 1);
    return column + row * width;
}
} // namespace

// The link stays null in free play, or when the main game is not a CFindObject. The reward step,
// the synchronisation and the destructor all test it before using the scene.
void CGameMatch3FromHidden::LinkScene()
{
    m_LinkedGame = nullptr;
    if (m_Desc && m_Desc->free_play_game)
        return;
    m_LinkedGame = dynamic_cast<CFindObject*>(g_MainGame);
    // The helper may itself be the main game, and must not reward or complete itself.
    if (m_LinkedGame == static_cast<CBaseGame*>(this))
        m_LinkedGame = nullptr;
}

bool CGameMatch3FromHidden::Init()
{
    CFieldMiniGame::Init();
    m_HelpButton = RightMenuChild(m_RightMenu, "ButtonHelperGameHelp");
    if (m_HelpButton)
    {
        if (!m_Words.points.empty())
        {
            // Only a CAnimObject can be moved here; another kind of control keeps its place and is
            // still shown and subscribed.
            if (auto* anim = dynamic_cast<CAnimObject*>(m_HelpButton))
                anim->MoveTo(m_Words.points.front().x, m_Words.points.front().y);
        }
        m_HelpButton->SetVisible(true);
        // The subscription is keyed by the button's address and hands this object back as a raw
        // pointer, so the destructor has to remove the listener before the object goes.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(m_HelpButton),
                                    this, &CGameMatch3FromHidden::OnHelpClicked, true);
    }
    return true;
}

void CGameMatch3FromHidden::OnHelpClicked(uintptr_t, void* listener)
{
    if (listener)
        static_cast<CGameMatch3FromHidden*>(listener)->OpenHelpDialog();
}

void CGameMatch3FromHidden::OpenHelpDialog()
{
    OpenHelperHelpDialog("spt_match3");
}

// The helper's own animations, buttons and effects are released in every case. The scene is
// completed last, and only by a solved helper.
CGameMatch3FromHidden::~CGameMatch3FromHidden()
{
    g_EventDispatcher.RemoveListener(this);
    SetHintButtonState(0);
    DestroyAnim(&m_HintAnim);
    for (TMatch3HelperCell& cell : m_HelperCells)
    {
        for (int* id : {&cell.chip.idleAnim, &cell.chip.removalAnim, &cell.chip.landingAnim, &cell.chip.selectedAnim,
                        &cell.layerClearAnim})
            DestroyAnim(id);
    }
    m_HelperCells.clear();
    // Found again: the screen may have let the button go before the helper closes.
    if (CBaseGui* help = RightMenuChild(nullptr, "ButtonHelperGameHelp"))
        help->SetVisible(false);
    if (CBaseGui* toHelper = RightMenuChild(nullptr, "ButtonSwitchToHelperMatch3"))
        toHelper->SetVisible(true);
    if (CBaseGui* toScene = RightMenuChild(nullptr, "ButtonSwitchToHiddenGame"))
        toScene->SetVisible(false);
    if (CBaseGui* toolbar = FindToolbarPanel())
        toolbar->SetEnabled(true);
    for (int& handle : m_Effects)
        g_ParticleManager.DestroyEmitter(&handle);
    m_Effects.clear();
    // The linked scene must still be the main game. The pointer is compared before anything is
    // called through it, as the scene may have been replaced while the helper was open.
    if (!m_LinkedGame || !m_Solved || g_MainGame != static_cast<CBaseGame*>(m_LinkedGame))
        return;
    m_LinkedGame->SetFinished(true);
    if (m_LinkedGame->m_ListBox)
    {
        m_LinkedGame->CompleteAllObjects();
        m_LinkedGame->RemoveFindListObjects();
        m_LinkedGame->m_ListBox->Clear();
    }
    if (IsItemScene(*m_LinkedGame))
    {
        if (CMultiElement* panel = FindInventoryPanel())
        {
            // Elements are taken from the front until the count reaches zero, so no index goes
            // stale as the list shrinks.
            while (panel->GetElementCount() > 0)
                panel->RemoveElementAt(0);
        }
    }
    m_LinkedGame->FinishPendingMoves();
}

// State 1 is the unlit state that AdvanceLamps searches for. A lamp with fewer than two sprites
// has no such state and is left alone.
void CGameMatch3FromHidden::TurnLampsOff()
{
    for (TSpriteStates* lamp : m_Lamps)
    {
        if (lamp->statesSprites.size() >= 2)
            SetElementState(lamp, 1);
    }
}

// Lights the first unlit lamp in list order. When none is unlit, the first pass turns the row off
// and the second lights it from the start again. The limit of two passes also ends the search when
// there are no lamps at all.
void CGameMatch3FromHidden::AdvanceLamps()
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (size_t i = 0; i < m_Lamps.size(); ++i)
        {
            TSpriteStates* lamp = m_Lamps[i];
            if (lamp->currentState != 1 || lamp->statesSprites.size() < 2)
                continue;
            // State 3 is the lit look and needs a fourth sprite.
            if (lamp->statesSprites.size() >= 4)
                SetElementState(lamp, 3);
            // Lighting the last lamp starts the countdown, so the full row is seen for a moment
            // before it goes dark.
            if (i + 1 == m_Lamps.size())
            {
                m_LampTimerOn = true;
                m_LampTimer = kLastLampSeconds;
            }
            return;
        }
        TurnLampsOff();
    }
}

void CGameMatch3FromHidden::UpdateLamps(float dt)
{
    if (!m_LampTimerOn)
        return;
    m_LampTimer -= dt;
    if (m_LampTimer < 0.0f)
    {
        TurnLampsOff();
        m_LampTimerOn = false;
    }
}

void CGameMatch3FromHidden::RenderLamps(uint32_t colour)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (const TSpriteStates* lamp : m_Lamps)
    {
        const int state = lamp->currentState;
        // The state is checked against the sprite list before it is used as an index; a lamp that
        // is hidden or out of range is not drawn.
        if (!lamp->visible || state < 0 || state >= static_cast<int>(lamp->statesSprites.size()))
            continue;
        if (CSprite* look = lamp->statesSprites[static_cast<size_t>(state)])
            DrawSpriteTinted(look, origin.x + lamp->position.x, origin.y + lamp->position.y, 0.0f, 1.0f, 1.0f, colour);
    }
}

// The count is refreshed first because the reward test reads it. With a max_count of 3, going from
// 7 layered cells to 6 gives a reward and going from 8 to 7 does not; reaching 0 always gives one.
void CGameMatch3FromHidden::OnLayerCleared()
{
    const bool suppressed = m_LinkedGame && !m_LinkedGame->GetGameParam("no_linked_helper_minigame").empty();
    CountLayeredCells();
    if (suppressed)
        return;
    AdvanceLamps();
    const unsigned perStep = static_cast<unsigned>(m_Words.max_count);
    // A step of zero rewards each cleared layer, and testing it first avoids a division by zero.
    if (perStep == 0 || static_cast<unsigned>(m_LayeredCount) % perStep == 0)
        RewardLinkedGame();
}

// Returns the first panel item marked for automatic use. An empty or unknown name ends the whole
// search instead of being skipped, so marked items after it are not reached.
const THidingObjectDesc* CGameMatch3FromHidden::FindAutofindItemObject() const
{
    CMultiElement* panel = FindInventoryPanel();
    if (!panel)
        return nullptr;
    for (int i = 0; i < panel->GetElementCount(); ++i)
    {
        const std::string name = panel->GetElementName(i);
        if (name.empty())
            return nullptr;
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByName(name);
        if (!desc)
            return nullptr;
        if (desc->match3_autofind_delete_object)
            return desc;
    }
    return nullptr;
}

// Plays the use of an item: its linked objects advance, then the first object that accepts it
// acts, then it leaves the inventory. The caller must have checked that a scene is linked. The
// result tells whether an object accepted the item.
bool CGameMatch3FromHidden::UseItemForPlayer(const THidingObjectDesc& item)
{
    CFindObject* scene = m_LinkedGame;
    // The linked objects of the state the item is held in.
    int stateIndex = 0;
    if (TInventoryList* inventory = CFindObject::PlayerInventory())
    {
        if (const TInventoryItem* entry = inventory->FindItem(item.name))
            stateIndex = entry->value;
    }
    if (!item.states.empty())
    {
        // An index outside the list is pulled to its nearest end: with three states, 5 becomes 2
        // and -1 becomes 0. An item missing from the inventory uses state 0.
        const TStateHidingObjDesc& state =
            item.states[static_cast<size_t>(std::clamp(stateIndex, 0, static_cast<int>(item.states.size()) - 1))];
        std::stringstream names(state.linked_objects);
        for (std::string name; std::getline(names, name, ';');)
        {
            if (CWorldObject* linked = name.empty() ? nullptr : g_WorldObjectRegistry.FindObjectByName(name, g_MainGame))
                scene->AdvanceObjectWithLinked(linked);
        }
    }
    scene->TestIterateObjects();
    if (g_MainGame)
        g_MainGame->FinishPendingMoves();
    scene->TestIterateObjects();

    bool used = false;
    CWorldObject* taker = nullptr;
    const TItemUse* use = nullptr;
    // The search stops at the first object with a use for this item, so the order of the fields
    // and their objects decides when several would accept it.
    for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        for (CWorldObject* object : field.m_Objects)
        {
            if ((use = object->FindItemUse(item.name)) != nullptr)
            {
                taker = object;
                break;
            }
        }
        if (taker)
            break;
    }
    if (taker)
    {
        // Copied: the object's next state may drop the entry.
        const TItemUse entry = *use;
        scene->ActionForObjects(taker);
        // The action may have removed the object from the registry, so the pointer is looked up
        // there before it is used again.
        if (g_WorldObjectRegistry.IsRegistered(taker))
            taker->IterateState(-1);
        for (const auto& [object, game] : entry.pairs)
            AddIteratedObjectForGame(game, object, 0);
        scene->TestIterateObjects();
        if (!g_WorldObjectRegistry.m_Fields.empty())
        {
            scene->AutoAdvanceSceneObjects(false);
            if (g_MainGame)
                g_MainGame->FinishPendingMoves();
        }
        used = true;
    }
    // The item is removed even when no object accepted it, so a reward uses it up either way.
    scene->RemoveFromInventory(item.name);
    scene->TestIterateObjects();
    return used;
}

// Returns true only when an item was accepted by an object. A scene without items has its find
// list checked instead and gives false.
bool CGameMatch3FromHidden::RewardLinkedGame()
{
    if (!m_LinkedGame)
        return false;
    if (!IsItemScene(*m_LinkedGame))
    {
        if (g_MainGame)
            g_MainGame->CheckFindList();
        return false;
    }
    bool used = false;
    CMultiElement* panel = FindInventoryPanel();
    if (panel)
    {
        if (CurrentProfile())
        {
            if (const THidingObjectDesc* item = FindAutofindItemObject())
                used = UseItemForPlayer(*item);
            // Runs whether or not an item was found, so the scene can move on without one.
            m_LinkedGame->AutoAdvanceSceneObjects(true);
        }
        // Found again: the item's use may have rebuilt the panel.
        if ((panel = FindInventoryPanel()) != nullptr)
            panel->RefreshState();
    }
    if (g_MainGame)
        g_MainGame->FinishPendingMoves();
    return used;
}

// Bares random cells until the layers left match what the scene still needs, then relights the
// lamps for the current step. With a max_count of 3, five objects listed and two found, 9 layered
// cells should remain, so a board with 14 loses 5.
void CGameMatch3FromHidden::SynchroniseWithScene()
{
    if (!m_LinkedGame || !CurrentProfile() || m_HelperCells.empty())
        return;
    CountLayeredCells();
    const int n = m_Words.max_count;
    long long total = 0;
    long long stillToFind = 0;
    for (const TFindEntry& entry : m_LinkedGame->m_PlainFinds)
    {
        total += entry.count;
        const auto found = m_LinkedGame->m_FoundCounts.find(entry.name);
        // Clamped per entry, so one found more often than asked does not lower the need of
        // another.
        stillToFind += std::max(entry.count - (found != m_LinkedGame->m_FoundCounts.end() ? found->second : 0), 0);
    }
    long long wanted = 0;
    const int type = m_LinkedGame->m_Desc ? m_LinkedGame->m_Desc->game_type : 0;
    const int width = m_Words.width;
    const int height = m_Words.height;
    if (type == 43 || type == 157)
    {
        CMultiElement* panel = FindInventoryPanel();
        const int strings = m_Words.gun_default_strings;
        if (!panel)
        {
            wanted = 0;
        }
        else if (strings != 0)
        {
            const auto* items = dynamic_cast<const CRevertXO*>(m_LinkedGame);
            total = strings;
            // With 10 strings, 4 used items and a max_count of 3, 18 layered cells are kept. A
            // scene that is not a CRevertXO counts as having used none.
            wanted = m_LayeredCount - static_cast<long long>(n) * (strings - (items ? items->m_UsedItems : 0));
        }
        else
        {
            wanted = m_LayeredCount - static_cast<long long>(n) * panel->GetElementCount();
            // Too few layered cells for the items held: random bare cells take a layer.
            while (wanted < 0 && CountLayeredCells() < static_cast<int>(m_HelperCells.size()))
            {
                TMatch3HelperCell& cell = m_HelperCells[static_cast<size_t>(RandomCellIndex(width, height))];
                if (cell.layers != 0)
                    continue;
                cell.layers = 1;
                ++wanted;
            }
        }
    }
    else
    {
        // This total only feeds the lamp count below; the layers to remove still come from the
        // objects left to find.
        if (type == 2000)
            total = m_LinkedGame->GetListSize();
        // Each reward step finds one object: the layers cover the objects still to find.
        wanted = m_LayeredCount - static_cast<long long>(n) * stillToFind;
    }
    // Without this cap the loop below could look forever for a layered cell on a bare board. A
    // negative value removes nothing.
    wanted = std::min<long long>(wanted, CountLayeredCells());
    while (wanted > 0)
    {
        TMatch3HelperCell& cell = m_HelperCells[static_cast<size_t>(RandomCellIndex(width, height))];
        if (cell.layers == 0)
            continue;
        cell.layers = 0;
        --wanted;
    }
    CountLayeredCells();
    if (n > 0)
    {
        // The lamps show the cells cleared since the last reward. With a max_count of 3, a total
        // of 5 and 7 cells layered, 15 - 7 = 8 are cleared, and 8 % 3 lights two lamps.
        const unsigned lamps =
            static_cast<unsigned>(static_cast<long long>(n) * total - m_LayeredCount) % static_cast<unsigned>(n);
        for (unsigned k = 0; k < lamps; ++k)
            AdvanceLamps();
    }
}

DEFINE_GAME_CREATOR(CGameMatch3FromHidden)
