/*
 * Shows notices as clones of templates on the current screen, at once or later. A Post call first
 * tries the matching Add call; kWait normally puts the notice on a waiting list that Update tries
 * again, while kShown and kDropped settle it. ShowClone makes, fills and opens the clone and files
 * it in a slot. From there the popup passes through Hide, an optional slide and CloseNow into
 * m_Closing, and is deleted by the next Update or by CloseAll. Start sets the slot caps and
 * subscribes to scene events; Stop has to run while the dispatcher still exists.
 */
#include "hud/notices/CNotificationQueue.h"

#include "data/TGameParams.h"
#include "engine/engMotion.h"
#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "hud/notices/CAchievementDialog.h"
#include "hud/notices/CNoticePopup.h"
#include "hud/notices/CPetObtainDialog.h"
#include "hud/notices/CResourceObtainDialog.h"
#include "hud/notices/CUniversalAchievementDialog.h"
#include "scenes/CSceneManager.h"
#include "shell/CEventDispatcher.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cstdio>

CNotificationQueue g_NotificationQueue;

namespace
{
constexpr int kMainSlot = 0;
constexpr int kResourceSlot = 1;
constexpr int kSceneCreatedEvent = 23;
constexpr int kMainMenuScene = 1;

int CurrentSceneType()
{
    return g_SceneManager.GetSceneType();
}

void OnSceneCreatedEvent(uintptr_t, void* listener)
{
    // A missing argument reads as 0, which is not the main menu's type, so OnSceneCreated then
    // does nothing.
    const char* argument = g_EventDispatcher.GetArgument(0);
    static_cast<CNotificationQueue*>(listener)->OnSceneCreated(argument ? engParseInt<int>(argument) : 0);
}

// The slid-home event of a shown popup: it has slid out and closes now.
void OnSlidHome(uintptr_t source, void* listener)
{
    // The event carries only an address, so the popup is searched for among the shown ones; one
    // already closed is not found. CloseNow changes the list being walked, hence the immediate
    // return.
    auto* queue = static_cast<CNotificationQueue*>(listener);
    for (auto& [key, slot] : queue->m_Slots)
        for (CNoticePopup* popup : slot.shown)
            if (reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(popup)) == source)
                return queue->CloseNow(popup);
}

// A nonzero deltaSecond decides that a popup slides in and out. ShowClone, Hide and
// OnPopupDestroyed all ask this, so the value must not change while the popup lives, or its slide
// subscription would not be matched by a removal.
bool HasSlideOffset(const CBaseGui* popup)
{
    return popup->deltaSecond.x != 0.0f || popup->deltaSecond.y != 0.0f;
}

// The cast to CBaseGui goes first because the address serves as the event's source key;
// subscribing, unsubscribing and the comparison in OnSlidHome have to use the same base address.
uintptr_t SourceOf(CNoticePopup* popup)
{
    return reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(popup));
}

template <class T>
bool EraseFirst(std::vector<T*>& list, const T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
} // namespace

CNotificationQueue::CNotificationQueue() : m_Gui(&g_GuiManager), m_SceneType(&CurrentSceneType)
{
    // Both slots are created here because Update serves each waiting list while it visits the slot
    // of that key; without the entry the list would never be tried.
    m_Slots[kMainSlot];
    m_Slots[kResourceSlot];
}

CNotificationQueue::~CNotificationQueue()
{
    // Popups may outlive the queue, and their destructor calls OnPopupDestroyed through this
    // pointer, so it is cleared in the shown and the closing ones.
    for (auto& [key, slot] : m_Slots)
        for (CNoticePopup* popup : slot.shown)
            popup->queue = nullptr;
    for (CNoticePopup* popup : m_Closing)
        popup->queue = nullptr;
    // The dispatcher is left alone: at exit it may be gone before the queue (Stop leaves it).
}

void CNotificationQueue::Start()
{
    // A parameter of 0 means two popups at a time. The caps are read again on each call, but the
    // subscription is made once until Stop.
    m_Slots[kMainSlot].cap = g_GameParams.achiev_max_visible_on_screen != 0 ? g_GameParams.achiev_max_visible_on_screen : 2;
    m_Slots[kResourceSlot].cap = 1;
    if (m_Subscribed)
        return;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, kSceneCreatedEvent, EVENT_ANY_SOURCE, this, &OnSceneCreatedEvent, false);
    m_Subscribed = true;
}

void CNotificationQueue::Stop()
{
    g_EventDispatcher.RemoveListener(this);
    m_Subscribed = false;
}

CInterface* CNotificationQueue::ScreenOf(int index) const
{
    if (!m_Gui || index < 0 || index >= GUI_SCREEN_COUNT)
        return nullptr;
    return m_Gui->screens[index];
}

int CNotificationQueue::ShownCount() const
{
    int n = 0;
    for (const auto& [key, slot] : m_Slots)
        n += static_cast<int>(slot.shown.size());
    return n;
}

bool CNotificationQueue::IsShown(const CNoticePopup* popup) const
{
    for (const auto& [key, slot] : m_Slots)
        if (std::find(slot.shown.begin(), slot.shown.end(), popup) != slot.shown.end())
            return true;
    return false;
}

// Clones the template of the current screen into the slot. It returns kWait when there is no GUI,
// screen or template, so the notice can be tried again on another screen, and kDropped when the
// clone is not made or does not open. The caller checks the slot's room beforehand.
CNotificationQueue::Result CNotificationQueue::ShowClone(int slotKey, const char* templateName, bool stacked,
                                                         const std::function<void(CNoticePopup*)>& fill,
                                                         CNoticePopup** shown)
{
    if (!m_Gui)
        return Result::kWait;
    const int screenIndex = m_Gui->currentScreen;
    CInterface* screen = ScreenOf(screenIndex);
    auto* source = dynamic_cast<CNoticePopup*>(m_Gui->FindControl(screenIndex, templateName));
    if (!screen || !source)
        return Result::kWait;
    Slot& slot = m_Slots[slotKey];
    char cloneName[256];
    // The index grows with each attempt and is not reused when a popup closes, so clones of one
    // slot get different names, such as "achiev_dialog_3" and then "achiev_dialog_4".
    std::snprintf(cloneName, sizeof cloneName, "%s_%d", templateName, slot.nextIndex);
    CNoticePopup* popup = source->CloneAs(cloneName);
    ++slot.nextIndex;
    if (!popup)
        return Result::kDropped;
    // The clone copies the template's flag, and while that is set neither Update nor Render does
    // anything.
    popup->isTemplate = false;
    popup->hiding = false;
    popup->elapsed = 0.0f;
    popup->queue = this;
    popup->screenIndex = screenIndex;
    screen->controls.push_back(popup);
    if (HasSlideOffset(popup))
    {
        // Subscribed per popup with its address as source, before the slide starts;
        // OnPopupDestroyed removes it again.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_SLIDE_HOME_ARRIVED, SourceOf(popup), this, &OnSlidHome, true);
        popup->StartSlide(true, false);
    }
    else if (stacked)
    {
        const int n = static_cast<int>(slot.shown.size());
        // With a start of 100, an offset of 10 and a height of 80, the third popup (n = 2) lands
        // at 100 + 2 * 90 = 280. The new popup's own height stands for those above it.
        const float y = g_GameParams.achiev_dlg_pos.y + static_cast<float>(n * (g_GameParams.achiev_dlg_y_offset + popup->height));
        popup->MoveTo(g_GameParams.achiev_dlg_pos.x, y);
    }
    else
    {
        popup->MoveTo(source->GetPos().x, source->GetPos().y);
    }
    // Content goes in before OpenDialog, so the popup opens with its final texts and pictures.
    fill(popup);
    popup->OpenDialog();
    if (popup->state != CXDialog::kOpening && popup->state != CXDialog::kOpen)
    {
        // A clone that did not open would hold its place in the slot for good.
        CNoticePopup::Log("Notification: the notice \"%s\" did not open and is dropped", popup->name.c_str());
        // The popup is in the screen's control list but not yet in slot.shown, so DeletePopup is
        // enough to undo the steps above.
        DeletePopup(popup);
        return Result::kDropped;
    }
    slot.shown.push_back(popup);
    if (shown)
        *shown = popup;
    return Result::kShown;
}

CNotificationQueue::Result CNotificationQueue::AddAchievementPopup(const TAchievementEntry* record, CNoticePopup** shown)
{
    if (!record)
        return Result::kDropped;
    Slot& slot = m_Slots[kMainSlot];
    if (static_cast<int>(slot.shown.size()) >= slot.cap)
        return Result::kWait;
    const int sceneType = m_SceneType ? m_SceneType() : 0;
    // A scene type of 0 fits any scene. A record bound to type 3 waits while the current type is
    // 1, even if the slot has room.
    if (record->showInSceneType != 0 && record->showInSceneType != sceneType)
        return Result::kWait;
    return ShowClone(kMainSlot, "achiev_dialog", true,
                     [record](CNoticePopup* p) {
                         if (auto* a = dynamic_cast<CAchievementDialog*>(p))
                             a->SetAchievement(record);
                     },
                     shown);
}

CNotificationQueue::Result CNotificationQueue::AddUniversalPopup(const std::string& name, int number)
{
    Slot& slot = m_Slots[kMainSlot];
    if (static_cast<int>(slot.shown.size()) >= slot.cap)
        return Result::kWait;
    return ShowClone(kMainSlot, "UniversalAchievementDialog", true,
                     [&](CNoticePopup* p) {
                         if (auto* u = dynamic_cast<CUniversalAchievementDialog*>(p))
                             u->SetContent(name, number);
                     },
                     nullptr);
}

CNotificationQueue::Result CNotificationQueue::AddPetPopup(const std::string& name)
{
    // A pet notice waits until both slots are empty, not just for room below the cap. A popup
    // sliding out still counts as shown until CloseNow.
    if (ShownCount() > 0)
        return Result::kWait;
    return ShowClone(kMainSlot, "PetObtainDialog", true,
                     [&](CNoticePopup* p) {
                         if (auto* pet = dynamic_cast<CPetObtainDialog*>(p))
                             pet->SetPetName(name);
                     },
                     nullptr);
}

CNotificationQueue::Result CNotificationQueue::AddResourcePopup(const std::string& name, int count)
{
    // Stricter than the slot's cap: a popup in the main slot holds back a resource notice too.
    if (ShownCount() > 0)
        return Result::kWait;
    return ShowClone(kResourceSlot, "ResourceObtainDialog", false,
                     [&](CNoticePopup* p) {
                         if (auto* r = dynamic_cast<CResourceObtainDialog*>(p))
                             r->SetResource(name, count);
                     },
                     nullptr);
}

CNoticePopup* CNotificationQueue::PostAchievement(const std::string& name)
{
    const TAchievementEntry* record = g_AchievementTable.FindAchievement(name);
    if (!record)
    {
        CNoticePopup::Log("Notification: no achievement \"%s\" in the table", name.c_str());
        return nullptr;
    }
    return PostAchievement(record);
}

CNoticePopup* CNotificationQueue::PostAchievement(const TAchievementEntry* record)
{
    if (!record)
        return nullptr;
    CNoticePopup* shown = nullptr;
    // The name is queued instead of the record, and Update looks it up again. The manager is told
    // below in every case, whether the notice is shown, waiting or dropped.
    if (AddAchievementPopup(record, &shown) == Result::kWait)
        m_MainQueue.push_back(QueueEntry{Kind::kAchievement, record->name, 0});
    g_AchievementManager.OnAchievementPosted();
    return shown;
}

void CNotificationQueue::PostPet(const std::string& name)
{
    if (AddPetPopup(name) == Result::kWait)
        m_MainQueue.push_back(QueueEntry{Kind::kPet, name, 0});
}

void CNotificationQueue::PostUniversal(const std::string& name, int number)
{
    if (number < 1 || number > 9)
    {
        CNoticePopup::Log("Notification: the notice \"%s\" has the number %d, outside 1 to 9; it shows without a button",
                          name.c_str(), number);
        // Replaced before the first try, so a notice shown at once and one taken from the queue
        // later carry the same number; 12, for example, becomes 0.
        number = 0;
    }
    if (AddUniversalPopup(name, number) == Result::kWait)
        m_MainQueue.push_back(QueueEntry{Kind::kUniversal, name, number});
}

void CNotificationQueue::PostResource(const std::string& name, int count)
{
    // ShowClone would answer kWait for a missing template; this check keeps resource notices from
    // piling up on a screen that has none.
    if (!m_Gui || !m_Gui->FindControl(m_Gui->currentScreen, "ResourceObtainDialog"))
        return;
    if (AddResourcePopup(name, count) != Result::kWait)
        return;
    // A newer resource notice pushes out the one on screen and waits for its place. The list is
    // copied because Hide can close a popup at once and so erase it from slot.shown.
    const std::vector<CNoticePopup*> shown = m_Slots[kResourceSlot].shown;
    for (CNoticePopup* popup : shown)
        Hide(popup);
    m_ResourceQueue.push_back(ResourceEntry{name, count});
}

void CNotificationQueue::Update(float)
{
    // Closed popups are deleted here, outside their own Update and event handlers, before slots
    // move or new clones appear.
    DeleteClosed();
    for (auto& [key, slot] : m_Slots)
    {
        if (slot.rearrange)
            CloseUp(slot);
        if (key == kMainSlot)
        {
            for (size_t i = 0; i < m_MainQueue.size();)
            {
                // A copy stays valid if the queue changes while the notice opens; the size check
                // before the erase covers a queue emptied meanwhile, as HideAll does.
                const QueueEntry entry = m_MainQueue[i];
                Result result = Result::kWait;
                switch (entry.kind)
                {
                case Kind::kAchievement:
                {
                    const TAchievementEntry* record = g_AchievementTable.FindAchievement(entry.name);
                    result = record ? AddAchievementPopup(record) : Result::kDropped;
                    break;
                }
                case Kind::kUniversal:
                    result = AddUniversalPopup(entry.name, entry.number);
                    break;
                case Kind::kPet:
                    result = AddPetPopup(entry.name);
                    break;
                }
                // A waiting entry does not block those behind it: an achievement bound to another
                // scene stays while a later notice is shown.
                if (result == Result::kWait)
                    ++i;
                else if (i < m_MainQueue.size())
                    m_MainQueue.erase(m_MainQueue.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        else if (key == kResourceSlot)
        {
            for (size_t i = 0; i < m_ResourceQueue.size();)
            {
                const ResourceEntry entry = m_ResourceQueue[i];
                if (AddResourcePopup(entry.name, entry.count) == Result::kWait)
                    ++i;
                else if (i < m_ResourceQueue.size())
                    m_ResourceQueue.erase(m_ResourceQueue.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
}

// Moves the popups of a slot up into gaps left by closed ones, one step per Update. With heights
// of 80, an offset of 10 and a start of 100, popups left at 190 and 280 head for 100 and 190.
void CNotificationQueue::CloseUp(Slot& slot)
{
    float target = g_GameParams.achiev_dlg_pos.y;
    bool moving = false;
    for (CNoticePopup* popup : slot.shown)
    {
        engVector pos = popup->GetPos();
        // Popups move only upward; one already at or above its target stays put.
        if (target < pos.y)
        {
            // The call stands left of the "or" so that each popup moves even when an earlier one
            // has already set the flag.
            moving = MoveValueTowardWithStep(pos.y, target, m_RearrangeSpeed) || moving;
            popup->MoveTo(pos.x, pos.y);
        }
        // Each popup's own height is added, so notices of different heights keep the same gap.
        target += static_cast<float>(g_GameParams.achiev_dlg_y_offset + popup->height);
    }
    slot.rearrange = moving;
}

void CNotificationQueue::Hide(CNoticePopup* popup)
{
    // Popups already in m_Closing are no longer shown, so a repeated call has no effect on them.
    if (!popup || !IsShown(popup))
        return;
    popup->hiding = true;
    if (HasSlideOffset(popup))
        popup->StartSlide(false, false);
    else
        CloseNow(popup);
}

// Ends the popup on screen and moves it from its slot to m_Closing. It does not delete it, because
// the call can come from the popup's own Update by way of Hide, which still uses the object
// afterwards.
void CNotificationQueue::CloseNow(CNoticePopup* popup)
{
    if (!popup || !IsShown(popup))
        return;
    popup->CloseNow(0);
    for (auto& [key, slot] : m_Slots)
    {
        slot.rearrange = true;
        if (EraseFirst(slot.shown, popup))
            break;
    }
    if (std::find(m_Closing.begin(), m_Closing.end(), popup) == m_Closing.end())
        m_Closing.push_back(popup);
}

void CNotificationQueue::OnPopupDestroyed(CNoticePopup* popup)
{
    if (HasSlideOffset(popup))
    {
        g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_SLIDE_HOME_ARRIVED, SourceOf(popup), this, &OnSlidHome);
        // A later popup may get the same address, so the removal is applied now and not left
        // pending under that key.
        g_EventDispatcher.ApplyPendingRemovals();
    }
    for (auto& [key, slot] : m_Slots)
        if (EraseFirst(slot.shown, popup))
            break;
    // Covers a popup deleted by someone else while it waits in m_Closing; DeleteClosed takes its
    // popups out beforehand.
    EraseFirst(m_Closing, popup);
}

void CNotificationQueue::DeletePopup(CNoticePopup* popup)
{
    if (CInterface* screen = ScreenOf(popup->screenIndex))
    {
        EraseFirst(screen->controls, static_cast<CBaseGui*>(popup));
        // The children's screen was filed in that screen when the clone was made.
        if (popup->childInterfaceId != -1)
        {
            // The entry goes only if it still holds this popup's screen, since the id could by now
            // stand for another one. This has to precede DestroyChildren, while the child screen
            // can still be compared.
            auto it = screen->childScreens.find(popup->childInterfaceId);
            if (it != screen->childScreens.end() && it->second == popup->GetChildInterface())
                screen->childScreens.erase(it);
        }
    }
    popup->DestroyChildren();
    delete popup;
}

void CNotificationQueue::DeleteClosed()
{
    while (!m_Closing.empty())
    {
        CNoticePopup* popup = m_Closing.front();
        // Taken out before the delete, because the destructor calls OnPopupDestroyed, which edits
        // the same list; for that reason the loop holds no iterator.
        m_Closing.erase(m_Closing.begin());
        DeletePopup(popup);
    }
}

void CNotificationQueue::HideAll()
{
    for (auto& [key, slot] : m_Slots)
    {
        // Hide closes popups without a slide offset at once and erases them from slot.shown, so
        // the loop walks a copy.
        const std::vector<CNoticePopup*> shown = slot.shown;
        for (CNoticePopup* popup : shown)
            Hide(popup);
    }
    m_MainQueue.clear();
    m_ResourceQueue.clear();
}

// Unlike HideAll, this skips the slide and deletes the popups before returning, so it must not be
// called from a popup's own method or handler.
void CNotificationQueue::CloseAll()
{
    for (auto& [key, slot] : m_Slots)
    {
        const std::vector<CNoticePopup*> shown = slot.shown;
        for (CNoticePopup* popup : shown)
            CloseNow(popup);
    }
    m_MainQueue.clear();
    m_ResourceQueue.clear();
    DeleteClosed();
}

bool CNotificationQueue::IsMouseOverPopup()
{
    for (auto& [key, slot] : m_Slots)
        for (CNoticePopup* popup : slot.shown)
            if (popup->IsMouseOver(false))
                return true;
    return false;
}

void CNotificationQueue::OnSceneCreated(int sceneType)
{
    if (sceneType != kMainMenuScene)
        return;
    m_ResourceQueue.clear();
    // On entering the main menu, waiting pet and universal notices are dropped, as are
    // achievements that fit any scene or are gone from the table. Achievements bound to a scene
    // type stay queued, and popups already shown are not touched.
    std::erase_if(m_MainQueue, [](const QueueEntry& entry) {
        if (entry.kind != Kind::kAchievement)
            return true;
        const TAchievementEntry* record = g_AchievementTable.FindAchievement(entry.name);
        return !record || record->showInSceneType == 0;
    });
}
