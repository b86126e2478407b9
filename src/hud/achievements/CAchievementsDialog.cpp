/*
 * Shows the player's achievements either as a scrolling list or as group pictures plus one page at
 * a time; Init picks the list when both scroll arrows exist. OpenDialog rebuilds the earned list
 * and the rows or pages, which hold pointers into the global achievement table. List layout and
 * scrolling write positions into those table entries, and drawing and hit testing read them back.
 * Closing takes two steps: CloseNow starts a fade, and the black event then brings OnBlack, which
 * closes the base dialog.
 */
#include "hud/achievements/CAchievementsDialog.h"

#include "extras/CAchievementTable.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"
#include "scenes/CSceneManager.h"
#include "gui/CToolTip.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"
#include "shell/GameEvents.h"

#include <algorithm>

namespace
{
// Distance per unit of dt: a step of 0.016 moves the rows by 16.
constexpr float kScrollSpeed = 1000.0f;

// The listener must have been registered as a CAchievementsDialog pointer: a cast from void*
// cannot correct the address of a base class part.
CAchievementsDialog* AsAchievementsDialog(void* listener)
{
    return static_cast<CAchievementsDialog*>(listener);
}

// The sprite a list entry shows: "sprite" when earned or without "sprite_not_recieved".
CSprite* ShownSprite(const TAchievementEntry& entry, bool earned)
{
    return earned || !entry.spriteNotReceived ? entry.sprite : entry.spriteNotReceived;
}

// A row without a picture has height 0, so the next row is set off by its own offset alone.
float ShownHeight(const TAchievementEntry& entry, bool earned)
{
    const CSprite* sprite = ShownSprite(entry, earned);
    return sprite ? sprite->GetRegionHeight() : 0.0f;
}

void EnableControl(CBaseGui* control, bool enabled)
{
    if (control)
        control->SetEnabled(enabled);
}

bool HasProfile()
{
    return g_ProfileManager.GetCurrentProfile() != nullptr;
}

// One hook for all dialogs of this class; null until SetMenuUnlock is called, so OnBlack tests it.
void (*g_MenuUnlock)() = nullptr;
} // namespace

void CAchievementsDialog::SetMenuUnlock(void (*unlock)())
{
    g_MenuUnlock = unlock;
}

CAchievementsDialog::CAchievementsDialog()
{
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

// The callbacks hold a raw pointer to this dialog, so the dispatcher has to drop them before the
// object goes.
CAchievementsDialog::~CAchievementsDialog()
{
    g_EventDispatcher.RemoveListener(this);
}

// Of this class's own members only the mode and the list rectangle are taken over. The tool tip is
// a child that Init looks up in its own dialog, and the rows and earned entries are rebuilt by
// OpenDialog.
CAchievementsDialog::CAchievementsDialog(const CAchievementsDialog& other)
    : CXDialog(other), CBlackBlender(other), listMode(other.listMode), listX(other.listX), listY(other.listY),
      listWidth(other.listWidth), listHeight(other.listHeight)
{
}

void CAchievementsDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    toolTip = dynamic_cast<CToolTip*>(FindChild("tool_tip"));
    // The source is the address of the CBlackBlender part, which can differ from the dialog's
    // address as the class has several bases. The listener stays the dialog pointer that the
    // callback casts back.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK, reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)),
                                this, [](uintptr_t, void* l) { AsAchievementsDialog(l)->OnBlack(); }, false);
    // A missing child is skipped, so a layout needs only the arrows of its own mode.
    auto subscribe = [this](const char* childName, EventCallback callback) {
        if (CBaseGui* child = FindChild(childName))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(child), this, callback,
                                        false);
    };
    subscribe("btn_arrow_prev_achievement", [](uintptr_t, void* l) { AsAchievementsDialog(l)->PreviousPage(); });
    subscribe("btn_arrow_next_achievement", [](uintptr_t, void* l) { AsAchievementsDialog(l)->NextPage(); });
    // Both arrows are needed for list mode; with just one of them the dialog stays paged.
    if (FindChild("btn_arrow_up") && FindChild("btn_arrow_down"))
    {
        listMode = true;
        subscribe("btn_arrow_up", [](uintptr_t, void* l) { AsAchievementsDialog(l)->ScrollUp(); });
        subscribe("btn_arrow_down", [](uintptr_t, void* l) { AsAchievementsDialog(l)->ScrollDown(); });
        auto number = [this](const char* param) { return static_cast<float>(engParseInt<int>(GetParam(param).c_str())); };
        listX = number("achievements_list_pos_x");
        listY = number("achievements_list_pos_y");
        listWidth = number("achievements_list_size_x");
        listHeight = number("achievements_list_size_y");
    }
}

void CAchievementsDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    CBlackBlender::Reset();
    // Sprites are resolved before BuildList because the row heights come from them, and the earned
    // list is collected before either mode sorts entries by it.
    g_AchievementTable.ResolveSprites();
    earnedList = CollectEarnedAchievements();
    // HitTest takes its list branch only when groupItems and pageItems are both empty; BuildList
    // clears the other one.
    groupItems.clear();
    // A scroll cut short by closing would otherwise go on moving the newly placed rows.
    scrolling = false;
    if (listMode)
        BuildList();
    else
    {
        SelectAchievementItems(g_AchievementTable.m_Entries, earnedList, &groupItems, &pageItems);
        // The arrows are derived from the page number and the page count, so both are set first.
        currentPage = 0;
        RefreshPageArrows();
    }
    SetRenderPriority(80);
}

void CAchievementsDialog::CloseNow(int)
{
    // Only the first close starts the fade; the dialog closes when the screen is black.
    if (blenderState == 1)
        return;
    CBlackBlender::Start(false, false, false);
}

void CAchievementsDialog::OnBlack()
{
    // The qualified call reaches the base class; a plain CloseNow would come back to the override
    // above, which only deals with the fade.
    CXDialog::CloseNow(1);
    if (g_MenuUnlock && g_SceneManager.GetSceneType() == SCENE_MAIN_MENU)
        g_MenuUnlock();
}

bool CAchievementsDialog::IsEarned(const TAchievementEntry* entry) const
{
    return std::find(earnedList.begin(), earnedList.end(), entry) != earnedList.end();
}

// ---- paged mode ----------------------------------------------------------------------------

void CAchievementsDialog::PreviousPage()
{
    currentPage = std::max(currentPage - 1, 0);
    RefreshPageArrows();
}

void CAchievementsDialog::NextPage()
{
    const int pages = static_cast<int>(pageItems.size());
    // Without pages the upper limit would be -1 and would push currentPage below zero.
    if (pages > 0)
        currentPage = std::min(currentPage + 1, pages - 1);
    RefreshPageArrows();
}

// With 3 pages, page 0 disables the previous arrow and page 2 the next one, as 2 + 1 equals the
// count.
void CAchievementsDialog::RefreshPageArrows()
{
    EnableControl(FindChild("btn_arrow_prev_achievement"), currentPage != 0);
    EnableControl(FindChild("btn_arrow_next_achievement"), currentPage + 1 != static_cast<int>(pageItems.size()));
}

// ---- list mode -----------------------------------------------------------------------------

void CAchievementsDialog::BuildList()
{
    listEntries.clear();
    pageItems.clear();
    // Two passes put the earned entries first and keep table order within each part.
    for (bool earnedPart : {true, false})
        for (TAchievementEntry& entry : g_AchievementTable.m_Entries)
            if (IsEarned(&entry) == earnedPart)
                listEntries.emplace_back(earnedPart, &entry);
    // Offsets add up from row to row, and y also grows by each height. With listY 100, y offsets
    // of 10 and heights of 50, the rows start at 110 and 170.
    float x = listX;
    float y = listY;
    for (auto& [earned, entry] : listEntries)
    {
        x += entry->positionOffset.x;
        y += entry->positionOffset.y;
        entry->position = engVector(x, y);
        y += ShownHeight(*entry, earned);
    }
    topIndex = 0;
    EnableControl(FindChild("btn_arrow_up"), true);
    EnableControl(FindChild("btn_arrow_down"), false);
}

// Moves the rows up by one, bringing later ones into view. Only the target row and the speed are
// set here; ScrollStep does the moving, and further clicks are ignored until it has finished.
void CAchievementsDialog::ScrollUp()
{
    if (scrolling || listEntries.empty())
        return;
    const auto& [earned, last] = listEntries.back();
    const float bottom = last->position.y + ShownHeight(*last, earned);
    // With listY 100 and listHeight 300, a last row ending at 399 refuses the scroll and one
    // ending at 400 still allows it.
    if (bottom < listY + listHeight)
        return;
    ++topIndex;
    scrollSpeed = -kScrollSpeed;
    scrolling = true;
}

// The reverse of ScrollUp: brings back the row before the top one, and stops at the first row.
void CAchievementsDialog::ScrollDown()
{
    if (scrolling || listEntries.empty() || topIndex == 0)
        return;
    --topIndex;
    scrollSpeed = kScrollSpeed;
    scrolling = true;
}

void CAchievementsDialog::ScrollStep(float dt)
{
    // The target may lie past the last row, and indexing with it would read outside the vector.
    if (topIndex < 0 || topIndex >= static_cast<int>(listEntries.size()))
    {
        scrolling = false;
        return;
    }
    for (auto& item : listEntries)
        item.second->position.y += dt * scrollSpeed;
    const TAchievementEntry* top = listEntries[static_cast<size_t>(topIndex)].second;
    // Taking the row's own offset off again gives the start of its slot, which rests at listY.
    // With listY 100, a slot at 160 and steps of 16, it passes 144, 128 and 112 and stops at 96.
    const float topY = top->position.y - top->positionOffset.y;
    if ((scrollSpeed >= 0.0f && topY >= listY) || (scrollSpeed < 0.0f && topY <= listY))
        scrolling = false;
    if (scrolling)
        return;
    // Takes back the overshoot, 4 in that example, from every row alike, so the gaps stay and
    // repeated scrolls do not drift. topY is a copy, so moving the top row inside the loop does
    // not change the correction.
    for (auto& item : listEntries)
        item.second->position.y += listY - topY;
    EnableControl(FindChild("btn_arrow_down"), topIndex > 0);
    const auto& [earned, last] = listEntries.back();
    const CSprite* lastSprite = ShownSprite(*last, earned);
    // With listY 100 and listHeight 300, a last row ending at 401 disables the button and one
    // ending at 402 leaves it enabled.
    EnableControl(FindChild("btn_arrow_up"),
               !(lastSprite && last->position.y + lastSprite->GetRegionHeight() < listY + listHeight + 2.0f));
}

// Must use the same rectangle and design size as the clipping in RenderList.
TWindowClip CAchievementsDialog::ListClipRect() const
{
    return DesignRectToCurrentWindow(listX, listY, listWidth, listHeight, g_GameParams.DesignWidth,
                                     g_GameParams.DesignHeight, IsWideScreenStretched());
}

// ---- hit test and tool tip -----------------------------------------------------------------

TAchievementEntry* CAchievementsDialog::HitTest(float x, float y)
{
    if (groupItems.empty() && pageItems.empty())
    {
        // Rows scrolled out of the list are clipped away: a point outside the list hits none.
        if (listMode && (x < listX || y < listY || x >= listX + listWidth || y >= listY + listHeight))
            return nullptr;
        // Where pictures overlap, an earned entry wins over the others.
        for (TAchievementEntry* entry : earnedList)
            if (AchievementUnderPoint(*entry, x, y))
                return entry;
        for (TAchievementEntry& entry : g_AchievementTable.m_Entries)
            if (AchievementUnderPoint(entry, x, y))
                return &entry;
        return nullptr;
    }
    // The page is tested before the groups because RenderPaged draws it over them.
    if (currentPage >= 0 && currentPage < static_cast<int>(pageItems.size()) &&
        AchievementUnderPoint(*pageItems[static_cast<size_t>(currentPage)].entry, x, y))
        return pageItems[static_cast<size_t>(currentPage)].entry;
    for (const TAchievementItem& item : groupItems)
        if (AchievementUnderPoint(*item.entry, x, y))
            return item.entry;
    return nullptr;
}

void CAchievementsDialog::UpdateToolTip()
{
    if (!toolTip)
        return;
    const engVector mouse = GetDesignMousePos();
    ShowAchievementToolTip(toolTip, HitTest(mouse.x, mouse.y), mouse);
}

void CAchievementsDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    // The tip is placed before the scroll step, so it is tested against the row positions of the
    // previous step.
    UpdateToolTip();
    if (listMode && scrolling)
        ScrollStep(dt);
}

// ---- drawing -------------------------------------------------------------------------------

void CAchievementsDialog::Render()
{
    CXDialog::Render();
    if (listMode)
        RenderList();
    else
        RenderPaged();
    // Drawn last so that the fade covers the list or pages and the tool tip.
    CBlackBlender::Render();
}

void CAchievementsDialog::RenderPaged()
{
    // An item not earned and without its own picture draws nothing here, while list mode falls
    // back to the earned picture.
    for (const TAchievementItem& item : groupItems)
        DrawAchievementSprite(item.earned ? item.entry->sprite : item.entry->spriteNotReceived, item.entry->position);
    if (currentPage >= 0 && currentPage < static_cast<int>(pageItems.size()))
    {
        const TAchievementItem& item = pageItems[static_cast<size_t>(currentPage)];
        DrawAchievementSprite(item.earned ? item.entry->sprite : item.entry->spriteNotReceived, item.entry->position);
    }
    if (toolTip && toolTip->IsVisible(false))
        toolTip->Render();
}

namespace
{
// The text child moved by the entry's position, given the font, colour and text, drawn and moved
// back; nothing without a font.
void DrawEntryText(CBaseGui* child, const TAchievementEntry& entry, const std::string& font, const std::string& color,
                   const std::wstring& text)
{
    if (!child || font.empty())
        return;
    // One child serves all rows, so its position is put back after each. Left at 115 after a row
    // at 110, a child from y 5 would start the next row from 115. An empty colour keeps the one
    // the child already has.
    const engVector saved = child->GetPos();
    child->SetPos(saved.x + entry.position.x, saved.y + entry.position.y);
    child->SetFont(font);
    if (!color.empty())
        child->SetColorText(color);
    child->SetText(text);
    child->Render();
    child->SetPos(saved.x, saved.y);
}
} // namespace

void CAchievementsDialog::RenderList()
{
    const bool clipped = HasProfile();
    if (clipped)
    {
        ClipToDesignRect(listX, listY, listWidth, listHeight, g_GameParams.DesignWidth, g_GameParams.DesignHeight,
                         IsWideScreenStretched());
    }
    CBaseGui* nameText = FindChild("desc_name_text");
    CBaseGui* descText = FindChild("desc_text");
    for (const auto& [earned, entry] : listEntries)
    {
        // A locked entry without its own picture uses the earned one with the top colour byte set
        // to 0x80 and the rest kept: 0xFFFFFFFF becomes 0x80FFFFFF.
        if (earned)
            DrawAchievementSprite(entry->sprite, entry->position);
        else if (entry->spriteNotReceived)
            DrawAchievementSprite(entry->spriteNotReceived, entry->position);
        else if (entry->sprite)
            DrawAchievementSprite(entry->sprite, entry->position, (entry->sprite->GetColor() & 0x00FFFFFFu) | 0x80000000u);
        CSprite* icon = earned ? entry->spriteIcon : entry->spriteIconNotReceived;
        DrawAchievementSprite(icon, engVector(entry->position.x + entry->iconOffset.x, entry->position.y + entry->iconOffset.y));
        DrawEntryText(nameText, *entry, earned ? entry->descNameUnlockedFont : entry->descNameLockedFont,
                      earned ? entry->descNameUnlockedFontColor : entry->descNameLockedFontColor, entry->descName);
        DrawEntryText(descText, *entry, earned ? entry->descUnlockedFont : entry->descLockedFont,
                      earned ? entry->descUnlockedFontColor : entry->descLockedFontColor, entry->desc);
    }
    // Lifted before the tool tip is drawn, so the tip may reach outside the list.
    ResetClipToWindow();
    if (toolTip && toolTip->IsVisible(false))
        toolTip->Render();
}
