/*
 * Lets a user place scene objects with the mouse and submit location data from a dialog, all
 * through controls of the play screen. Init finds the controls, lays out the panel and subscribes
 * two static handlers, which get the object back through the listener pointer. Update shows what
 * lies under the cursor. A dropped list row creates a sprite object, and an accepted dialog starts
 * a location load. Release undoes the binding and must run before the controls go away, because
 * their raw pointers are kept.
 */
#include "scenes/CSceneEditMode.h"

#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/LocationLoader.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "data/THidingObjectDesc.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"
#include "engine/engDesignMouse.h"
#include "platform/SaturateCast.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <cwchar>
#include <string>

namespace
{
// The in-game interface.
// Control events: a dialog closed by its accepting action, a row dropped out of a list.
constexpr int32_t kListDropEvent = LISTBOX_EVENT_DROP;
// IsPointOverControl tests every control whose type differs from this one.
constexpr int32_t kNoExcludedType = -1;

// Events identify their sender by the control's address as a number. Subscriptions and handlers
// both use this conversion, so their values can be compared.
uintptr_t SourceOf(const void* control)
{
    return reinterpret_cast<uintptr_t>(control);
}

void Show(CBaseGui* control, bool shown)
{
    // Lookup results are passed in directly, so a control the interface lacks is simply ignored.
    if (!control)
        return;
    control->SetEnabled(shown);
    control->SetVisible(shown);
}

// The list the edit mode fills: the child "list_comp" of the panel, else the screen's own.
CBaseListBox* EditList(CBaseGui* rightMenu)
{
    CBaseGui* list = rightMenu ? rightMenu->FindChild("list_comp") : nullptr;
    if (!list)
        list = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, "list_comp");
    // The cast gives null when nothing was found or when the control is no list box; callers test
    // for that.
    return dynamic_cast<CBaseListBox*>(list);
}
} // namespace

CSceneEditMode::~CSceneEditMode()
{
    // The dispatcher was given this object's address as listener, so it must forget it before the
    // memory goes.
    g_EventDispatcher.RemoveListener(this);
}

void CSceneEditMode::Init()
{
    // A second Init may meet a rebuilt interface: nothing of the first binding is kept.
    Release();
    right_menu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu");
    if (!right_menu)
        return;
    ShowEditControls(false);
    status_text = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "intersect_obj");
    save_dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "save_scene_dialog"));
    // With no dialog the source is 0; OnSaveAccepted then returns at once, since it needs
    // save_dialog.
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, SourceOf(save_dialog), this,
                                &CSceneEditMode::OnSaveAccepted, true);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, kListDropEvent, SourceOf(EditList(right_menu)), this,
                                &CSceneEditMode::OnListItemClicked, true);
}

void CSceneEditMode::ShowEditControls(bool)
{
    Show(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "MainBackGround"), false);
    Show(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "list_comp"), false);
    Show(right_menu, true);
    CBaseListBox* list = EditList(right_menu);
    if (!list)
        return;
    // Init may run more than once, and clearing first keeps the list at one row instead of adding
    // another each time.
    list->Clear();
    list->inputAllowed = true;
    if (CBaseListBox* linked = list->GetChildList())
        linked->SetEnabledLinked(true);
    list->AddItem(L"Editing Mode", 0);
}

void CSceneEditMode::Release()
{
    // Removes both subscriptions in one call. The controls belong to the GUI, so the pointers are
    // dropped without deleting anything.
    g_EventDispatcher.RemoveListener(this);
    status_text = nullptr;
    save_dialog = nullptr;
    right_menu = nullptr;
}

void CSceneEditMode::FormatStatus(const char* objectName, float x, float y, wchar_t* out, int capacity)
{
    if (!out || capacity <= 0)
        return;
    if (!objectName)
    {
        std::swprintf(out, static_cast<size_t>(capacity), L"Non intersect");
        return;
    }
    // For "lamp" at 120, 45 the text reads "Intersect with lamp pos: X: 120 Y: 45". The name is
    // widened first because %ls needs wide characters, and the saturating cast keeps huge
    // coordinates within int.
    std::wstring name;
    Utf8ToWide(objectName, &name);
    std::swprintf(out, static_cast<size_t>(capacity), L"Intersect with %ls pos: X: %d Y: %d", name.c_str(),
                  SaturateCast<int>(x), SaturateCast<int>(y));
    // A text that does not fit leaves the buffer unterminated on some C libraries.
    out[capacity - 1] = L'\0';
}

void CSceneEditMode::Update(float)
{
    const engVector mouse = GetDesignMousePos();
    CWorldObject* object = g_WorldObjectRegistry.GetObjectAt(mouse.x, mouse.y, WorldObjectHost().CurrentGame());
    if (!status_text)
        return;
    wchar_t text[512];
    if (object)
    {
        const THidingObjectDesc* desc = object->GetDesc();
        const engVector pos = object->GetPos();
        // An object without description passes an empty name, not null, so the line still reports
        // an intersection and its position.
        FormatStatus(desc ? desc->name.c_str() : "", pos.x, pos.y, text, 512);
    }
    else
    {
        FormatStatus(nullptr, 0.0f, 0.0f, text, 512);
    }
    status_text->SetText(std::wstring(text));
}

void CSceneEditMode::OnListItemClicked(uintptr_t source, void* listener)
{
    auto* self = static_cast<CSceneEditMode*>(listener);
    const engVector mouse = GetDesignMousePos();
    // A row dropped over any control of the play screen is ignored; only a drop on the open scene
    // places an object.
    if (!self || g_GuiManager.IsPointOverControl(mouse.x, mouse.y, GUI_SCREEN_PLAY, kNoExcludedType, nullptr))
        return;
    CBaseListBox* list = EditList(self->right_menu);
    // The list is looked up again, and its eventElement is used only if that list sent the event.
    const CListBoxBaseElement* item = list && SourceOf(list) == source ? list->eventElement : nullptr;
    if (!item || item->name.empty())
        return;
    g_WorldObjectRegistry.CreateSpriteObjectAt(item->name.c_str(), mouse.x, mouse.y, WorldObjectHost().CurrentGame());
}

void CSceneEditMode::OnSaveAccepted(uintptr_t source, void* listener)
{
    auto* self = static_cast<CSceneEditMode*>(listener);
    CXDialog* dialog = self ? self->save_dialog : nullptr;
    if (!dialog || SourceOf(dialog) != source)
        return;
    CBaseGui* fields[3] = {dialog->FindChild("edit_template"), dialog->FindChild("edit_template2"),
                           dialog->FindChild("edit_template3")};
    std::string texts[3];
    // All three fields must exist and hold text, otherwise nothing is loaded. The third is read as
    // a whole number, so "7" reaches LoadLocation as 7.
    for (int i = 0; i < 3; ++i)
    {
        if (!fields[i])
            return;
        WideToUtf8(fields[i]->GetText(), &texts[i]);
    }
    if (texts[0].empty() || texts[1].empty() || texts[2].empty())
        return;
    LoadLocation(0, texts[0], texts[1], engParseInt<int>(texts[2].c_str()), nullptr);
}
