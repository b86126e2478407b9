/*
 * Loads the cursor sprites and the main font into one table and chooses which sprite the widget
 * list shows as the pointer. Init fills the table and creates the widget list, SetCurrentCursor
 * picks a sprite by index and hands it to that list, and Release drops both.
 */
#include "app/CCursorTable.h"

#include "shell/CResourceManager.h"
#include "gui/CGuiManager.h"
#include "journal/story/CDialogsDialog.h"
#include "engine/CWidgetList.h"
#include "profiles/CProfileManager.h"
#include "gui/GuiIds.h"

CCursorTable g_CursorTable;

// The position in this array is the cursor index used throughout, so reordering names changes what
// callers' numbers select.
const char* const CURSOR_NAMES[CURSOR_COUNT] = {
    "spt_cursor_default",     "spt_cursor_custom",   "spt_default_line", "spt_cursor_link",
    "spt_cursor_shot",        "spt_cursor_transition", "spt_cursor_hand", "spt_cursor_lupa",
    "spt_cursor_hand-finger", "spt_cursor_lupa-shest", "spt_cursor_arrow-shest", "spt_cursor_01",
    "spt_cursor_02",          "spt_cursor_03",       "spt_cursor_arrow_question", "spt_cursor_05",
    "spt_cursor_06",          "spt_cursor_07",       "spt_cursor_08",    "spt_cursor_09",
    "spt_cursor_10",
};

namespace
{
constexpr char MAIN_FONT[] = "fnt_main";
// Entry 0 holds the font and Init leaves entry 1 alone, so cursor 3 sits in entry 5.
constexpr int FIRST_CURSOR_ENTRY = 2;

bool CustomCursorOff()
{
    // Without a current profile the custom cursor counts as on.
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile && !profile->m_Settings.custom_cursor;
}

// True while the conversation dialog of the play screen is shown and the pointer is over
// none of its buttons.
bool ConversationDialogIdle()
{
    auto* conversation = dynamic_cast<CDialogsDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "dialog_dialogs"));
    return conversation && conversation->IsVisible() && !conversation->IsPointerOverButton();
}
} // namespace

CCursorTable::~CCursorTable()
{
    delete m_widgets;
}

bool CCursorTable::Init(CResourceManager* manager)
{
    g_MainResources = manager;
    if (!manager)
        return false;
    for (int i = 0; i < CURSOR_COUNT; ++i)
    {
        TCursorEntry& e = m_entries[FIRST_CURSOR_ENTRY + i];
        e.resource = manager->ObtainSprite(CURSOR_NAMES[i]);
        e.name = CURSOR_NAMES[i];
        e.flag = true;
    }
    m_entries[0].resource = manager->ObtainFont(MAIN_FONT);
    m_entries[0].name = MAIN_FONT;
    m_entries[0].flag = true;
    // A repeated Init replaces the earlier widget list instead of leaking it.
    delete m_widgets;
    m_widgets = new CWidgetList();
    m_widgets->SetFocus(0);
    m_widgets->Enter();
    return true;
}

CSprite* CCursorTable::CursorSprite(int index) const
{
    if (index < 0 || index >= CURSOR_COUNT)
        return nullptr;
    return static_cast<CSprite*>(m_entries[FIRST_CURSOR_ENTRY + index].resource);
}

void CCursorTable::SetCurrentCursor(int index)
{
    // While `locked` is set the cursor stays as it is. Index -1 is let through and means no cursor
    // sprite.
    if (locked || index < -1 || index >= CURSOR_COUNT)
        return;
    if (CustomCursorOff() && index == 0)
        index = 1;
    if (index == -1)
    {
        m_currentSprite = nullptr;
    }
    else
    {
        // An idle conversation overrides any index but -1, and m_currentIndex then records 0, not
        // the number asked for.
        if (ConversationDialogIdle())
            index = 0;
        m_currentSprite = CursorSprite(index);
    }
    if (m_widgets)
        m_widgets->SetCursorSprite(m_currentSprite);
    m_currentIndex = index;
}

int CCursorTable::FindCursor(const std::string& name) const
{
    if (name.empty())
        return -1;
    for (int i = 0; i < CURSOR_COUNT; ++i)
    {
        // The match is exact. An unknown name gives -1, which SetCurrentCursor would take as no
        // sprite.
        if (name == CURSOR_NAMES[i])
            return i;
    }
    return -1;
}

CSprite* CCursorTable::SetDragSprite(CSprite* sprite)
{
    // The return value is the sprite just set, not the previous one.
    m_dragSprite = sprite;
    return sprite;
}

void CCursorTable::SetDragOffset(const engVector* offset)
{
    if (offset)
        m_dragOffset = *offset;
}

void CCursorTable::Release()
{
    delete m_widgets;
    // Cleared so that the destructor does not delete the list a second time. The entries' sprites
    // and font are only forgotten here, not deleted.
    m_widgets = nullptr;
    for (TCursorEntry& e : m_entries)
        e.resource = nullptr;
    m_currentSprite = nullptr;
}
