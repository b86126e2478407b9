#include "games/mini/scene/CRevertXO.h"

#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/GamePanels.h"
#include "hud/inventory/CMultiElement.h"
#include "gui/CBaseGui.h"
#include "data/TGame.h"
#include "data/TInventoryList.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <vector>

namespace
{
// The inventory kind of the items the item-placing games hand out.
constexpr int kRevertXoItemKind = 2;

CBaseGui* RevertXoInventoryTitle()
{
    CMultiElement* panel = FindInventoryPanel();
    return panel ? panel->FindChild("title") : nullptr;
}

// The scene reads its own clicks and item use; the kit's frame holds it under a modal dialog. No
// field step, start delay or hint of the kit's.
constexpr TMiniGameRow kRevertXoRow = {
    .name = "CRevertXO",
    .field = EFieldStep::Never,
    .step = EStepGate::WhenOpen,
    .hint = EHintStep::Never,
};
} // namespace

CRevertXO::CRevertXO() : m_Frame(&kRevertXoRow) {}

CRevertXO::~CRevertXO()
{
    // Emptying the inventory sends item events: nothing may reach this game any more.
    g_EventDispatcher.RemoveListener(this);
    if (g_SavingDisabled)
        ClearPlayerInventory();
    if (m_TitleChanged)
    {
        if (CBaseGui* title = RevertXoInventoryTitle())
            title->SetText(m_PreviousTitle);
    }
}

void CRevertXO::ClearPlayerInventory()
{
    if (TInventoryList* inventory = PlayerInventory())
        inventory->items.clear();
    if (CMultiElement* panel = FindInventoryPanel())
        panel->RefreshState();
}

bool CRevertXO::Init()
{
    if (g_SavingDisabled)
        ClearPlayerInventory();
    CFindObject::Init();
    if (!m_Subscribed)
    {
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ITEM_GONE, EVENT_ANY_SOURCE, this,
                                    [](uintptr_t, void* game) { ++static_cast<CRevertXO*>(game)->m_UsedItems; }, true);
        m_Subscribed = true;
    }
    const std::string token = GetGameParam("inventory_title");
    if (!token.empty())
    {
        if (CBaseGui* title = RevertXoInventoryTitle())
        {
            if (!m_TitleChanged)
                m_PreviousTitle = title->GetText();
            m_TitleChanged = true;
            title->SetText(g_LocalizationTable.GetText(token.c_str()));
        }
    }
    return true;
}

void CRevertXO::Start(TGame* desc)
{
    CFindObject::Start(desc);
    m_CompletionState = 0;
    m_FreshStart = true;
}

bool CRevertXO::RestoreFromSave(TSaveSubLocation& record, bool asReturn)
{
    const bool restored = CFindObject::RestoreFromSave(record, asReturn);
    if (restored)
        m_FreshStart = false;
    return restored;
}

void CRevertXO::BuildFindList()
{
    // The inventory keeps what a restored game had given and used; only a fresh start gives.
    if (!m_FreshStart)
        return;
    m_FreshStart = false;
    TInventoryList* inventory = PlayerInventory();
    if (!inventory)
        return;
    const int game = GetGameNumber();
    // A game started anew takes back what its earlier start gave, so that nothing doubles.
    inventory->items.erase(std::remove_if(inventory->items.begin(), inventory->items.end(),
                                          [game](const TInventoryItem& item) {
                                              return item.value == kRevertXoItemKind && item.extraValue == game;
                                          }),
                           inventory->items.end());
    for (const std::vector<TFindEntry>* list : {&m_StarredFinds, &m_PlainFinds})
        for (const TFindEntry& entry : *list)
            inventory->AddItem(entry.name, -1, 1, kRevertXoItemKind, game);
    if (CMultiElement* panel = FindInventoryPanel())
        panel->RefreshState();
}

bool CRevertXO::IsPlacingDone()
{
    CMultiElement* panel = FindInventoryPanel();
    return panel && panel->GetElementCount() == 0;
}

int CRevertXO::Update(float dt)
{
    m_Frame.RunOnEngine<IGame>(*this, dt, GetDesignMousePos());
    return 0;
}

void CRevertXO::FrameStep(const TMiniInput&, float dt)
{
    CFindObject::Update(dt);
    m_Completed = false;
    m_Finished = false;
    // The frame the state becomes 10 counts no time.
    if (m_CompletionState == 10)
        m_CompletionDelay.Advance(dt);
    if (m_CompletionState == 0 && IsPlacingDone())
    {
        m_CompletionState = 10;
        m_CompletionDelay.Start(EStartDelay::MoreThan, kCompletionDelayMs);
    }
    if (m_CompletionState == 10 && m_CompletionDelay.IsOpen())
    {
        m_Completed = true;
        m_Finished = true;
    }
}

DEFINE_GAME_CREATOR(CRevertXO)
