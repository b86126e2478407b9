#include "editor/EditorWindows.h"

#include "editor/CEditor.h"
#include "editor/CEditorSideWindows.h"
#include "editor/EditorItemRects.h"
#include "editor/CObjectEditSession.h"
#include "editor/CSpriteDialog.h"
#include "editor/EditorMessageBox.h"
#include "editor/EditorNameLists.h"
#include "editor/PropertyRows.h"

#include "scenes/CWorldObject.h"
#include "gui/CMovieManager.h"
#include "data/TActivateObj.h"
#include "data/THidingObjectDesc.h"
#include "platform/ImGuiSeam.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr char kMenuId[] = "##editor_menu";
constexpr char kSelectId[] = "Dialog##select_object";

struct TObjectDialogFields
{
    char addIndex[8] = "";
    char deleteIndex[8] = "";
    bool allSprites = false; // the sprite lists also offer the location's sprites
    bool shown = false;      // drawn in the last frame
};
TObjectDialogFields s_Fields;
bool s_OpenSelect = false;

// The property list: its rows, rebuilt only when the edited description or its state count
// changes or a value was committed, and the row being edited in place.
struct TPropertyList
{
    std::vector<TPropertyRow> rows;
    std::vector<TEditorItemRect> rects; // where each row's value cell was drawn
    const THidingObjectDesc* builtFor = nullptr;
    size_t builtStates = 0;
    bool dirty = true;
    int editing = -1;
    int selected = -1; // the row "Открыть скрипт" opens
    bool focus = false;
    char text[1024] = "";
    std::vector<std::string> choices; // the open drop-down's entries, gathered when it opened
};
TPropertyList s_List;

// The list's colours: keys white on red, values blue on green.
const ImU32 kKeyBack = IM_COL32(255, 0, 0, 255);
const ImU32 kKeyText = IM_COL32(255, 255, 255, 255);
const ImU32 kValueBack = IM_COL32(0, 255, 0, 255);
const ImU32 kValueText = IM_COL32(0, 0, 255, 255);

std::string ShownLabel(const std::string& label)
{
    std::string shown;
    for (char c : label)
        shown += c == '\x01' ? std::string("  ") : std::string(1, c);
    return shown;
}

void Commit(CEditor& editor, THidingObjectDesc& desc, const TPropertyRow& row, const std::string& text)
{
    // The object's own name goes through the editor, which refuses one another object has.
    if (row.value == &desc.name)
        editor.RenameObject(desc, text);
    else
        CommitPropertyEdit(row, text, [&](const std::string& name) { return editor.ResolveSprite(name); });
    s_List.editing = -1;
    s_List.dirty = true;
    if (row.kind == PropertyKind::TextOrFile)
    {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
        if (lower.find(".xml") != std::string::npos)
            EditorSideWindows().OpenDialogText(text);
    }
}

// "Открыть скрипт": the file behind the selected row, a movie's declared file or a path itself.
void OpenScriptOfSelectedRow()
{
    if (s_List.selected < 0 || s_List.selected >= static_cast<int>(s_List.rows.size()))
        return;
    const TPropertyRow& row = s_List.rows[static_cast<size_t>(s_List.selected)];
    const std::string value = PropertyValueText(row);
    if (row.kind == PropertyKind::Movie)
    {
        const std::string path = g_MovieManager.GetMovieFile(value);
        if (!path.empty())
            EditorSideWindows().OpenScript(path, value);
    }
    else if (row.kind == PropertyKind::TextOrFile)
        EditorSideWindows().OpenScript(value);
}

void DrawPropertyList(CEditor& editor, THidingObjectDesc& desc)
{
    if (s_List.dirty || s_List.builtFor != &desc || s_List.builtStates != desc.states.size())
    {
        s_List.rows = BuildPropertyRows(desc, CEditor::Tags());
        s_List.rects.assign(s_List.rows.size(), TEditorItemRect());
        s_List.builtFor = &desc;
        s_List.builtStates = desc.states.size();
        s_List.dirty = false;
        if (s_List.editing >= static_cast<int>(s_List.rows.size()))
            s_List.editing = -1;
        if (s_List.selected >= static_cast<int>(s_List.rows.size()))
            s_List.selected = -1;
    }
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY;
    if (!ImGui::BeginTable("##properties", 2, flags, ImVec2(640, 550)))
        return;
    ImGui::TableSetupColumn("Tags", ImGuiTableColumnFlags_WidthFixed, 210);
    ImGui::TableSetupColumn("Value", ImGuiTableColumnFlags_WidthFixed, 410);
    ImGui::TableSetupScrollFreeze(0, 1);
    ImGui::TableHeadersRow();
    for (int i = 0; i < static_cast<int>(s_List.rows.size()); ++i)
    {
        const TPropertyRow& row = s_List.rows[static_cast<size_t>(i)];
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::TableSetBgColor(ImGuiTableBgTarget_CellBg, kKeyBack);
        ImGui::PushStyleColor(ImGuiCol_Text, kKeyText);
        ImGui::TextUnformatted(ShownLabel(row.label).c_str());
        ImGui::PopStyleColor();
        ImGui::TableSetColumnIndex(1);
        ImGui::TableSetBgColor(ImGuiTableBgTarget_CellBg, kValueBack);
        ImGui::PushID(i);
        const std::string value = PropertyValueText(row);
        if (s_List.editing == i)
        {
            const std::vector<std::string>& choices = s_List.choices;
            ImGui::SetNextItemWidth(-1);
            if (!choices.empty())
            {
                // The drop-down list hangs under the cell, as wide as the value column.
                ImGui::PushStyleColor(ImGuiCol_Text, kValueText);
                ImGui::TextUnformatted(value.c_str());
                ImGui::PopStyleColor();
                if (s_List.focus)
                {
                    ImGui::OpenPopup("##choices");
                    s_List.focus = false;
                }
                ImGui::SetNextWindowPos(ImVec2(ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y));
                ImGui::SetNextWindowSizeConstraints(ImVec2(410, 0), ImVec2(410, 200));
                if (ImGui::BeginPopup("##choices"))
                {
                    for (size_t c = 0; c < choices.size(); ++c)
                    {
                        ImGui::PushID(static_cast<int>(c));
                        const bool chosen = ImGui::Selectable(choices[c].empty() ? " " : choices[c].c_str(), choices[c] == value);
                        NoteEditorLabel("choices", choices[c].c_str());
                        // Also by its place, for a list whose names the caller does not know.
                        char place[24];
                        std::snprintf(place, sizeof place, "#%zu", c);
                        NoteEditorLabel("choices", place);
                        if (chosen)
                            Commit(editor, desc, row, choices[c]);
                        ImGui::PopID();
                    }
                    ImGui::EndPopup();
                }
                else
                    s_List.editing = -1;
            }
            else
            {
                if (s_List.focus)
                {
                    ImGui::SetKeyboardFocusHere();
                    s_List.focus = false;
                }
                // Enter commits, and so does leaving the box: there is no cancel, as in the list
                // the dialog replaces.
                const bool entered = ImGui::InputText("##edit", s_List.text, sizeof s_List.text,
                                                      ImGuiInputTextFlags_EnterReturnsTrue);
                NoteEditorItem("row_edit");
                if (entered || ImGui::IsItemDeactivated())
                    Commit(editor, desc, row, s_List.text);
            }
        }
        else
        {
            ImGui::PushStyleColor(ImGuiCol_Text, kValueText);
            const bool clicked = ImGui::Selectable(value.empty() ? " " : value.c_str(), s_List.selected == i,
                                                   ImGuiSelectableFlags_AllowDoubleClick);
            ImGui::PopStyleColor();
            if (clicked)
                s_List.selected = i;
            if (clicked && ImGui::IsMouseDoubleClicked(0))
            {
                if (row.kind == PropertyKind::ObjectList && row.value)
                    EditorSideWindows().OpenIterate(static_cast<std::vector<TActivateObj>*>(row.value));
                else if (row.value && row.kind != PropertyKind::Header && row.kind != PropertyKind::StateHeader)
                {
                    s_List.editing = i;
                    s_List.focus = true;
                    s_List.choices = PropertyChoices(row.kind, editor.SpriteRegistry(), s_Fields.allSprites);
                    std::strncpy(s_List.text, value.c_str(), sizeof s_List.text - 1);
                    s_List.text[sizeof s_List.text - 1] = '\0';
                }
            }
        }
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        s_List.rects[static_cast<size_t>(i)] = TEditorItemRect{min.x, min.y, max.x, max.y, ImGui::IsItemVisible()};
        ImGui::PopID();
    }
    ImGui::EndTable();
    NoteEditorItem("object_properties");
}

// A menu entry, noted under its label for the test hook.
bool MenuEntry(const char* label, bool selected = false, bool enabled = true)
{
    const bool chosen = ImGui::MenuItem(label, nullptr, selected, enabled);
    NoteEditorLabel("menu", label);
    return chosen;
}

// A button of the object dialog, noted under its label.
bool DialogButton(const char* label)
{
    const bool pressed = ImGui::Button(label);
    NoteEditorLabel("object", label);
    return pressed;
}

void DrawMenu(CEditor& editor)
{
    if (editor.TakeMenuRequest())
        ImGui::OpenPopup(kMenuId);
    if (!ImGui::BeginPopup(kMenuId))
        return;
    const engVector at = editor.MenuPosition();
    if (MenuEntry("Создать объект"))
        editor.RunCommand(kCmdCreateObject, at);
    if (MenuEntry("Редактировать объект", false, editor.GetSelected() && !editor.IsObjectDialogOpen()))
        editor.RunCommand(kCmdEditObject, at);
    if (MenuEntry("Выбрать объект"))
        s_OpenSelect = true;
    if (MenuEntry("Создать спрайт"))
        editor.RunCommand(kCmdCreateSprite, at);
    if (MenuEntry("Редактирование спрайтов"))
        editor.RunCommand(kCmdEditSprites, at);
    const bool modes = ImGui::BeginMenu("Режим");
    NoteEditorLabel("menu", "Режим");
    if (modes)
    {
        if (MenuEntry("Редактор", editor.GetMode() == EditorMode::Editor))
            editor.RunCommand(kCmdModeEditor, at);
        if (MenuEntry("Игра", editor.GetMode() == EditorMode::Game))
            editor.RunCommand(kCmdModeGame, at);
        ImGui::EndMenu();
    }
    if (MenuEntry("Экспорт"))
        editor.RunCommand(kCmdExport, at);
    NoteEditorItem("menu_export");
    // Escape closes the menu, as it closes a system context menu.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

void DrawSelectDialog(CEditor& editor)
{
    if (s_OpenSelect)
    {
        ImGui::OpenPopup(kSelectId);
        s_OpenSelect = false;
    }
    // OK and the close box end it; a choice in the list has selected already.
    bool open = true;
    if (!ImGui::BeginPopupModal(kSelectId, &open, ImGuiWindowFlags_AlwaysAutoResize))
        return;
    const std::vector<std::string> names = editor.ObjectNames();
    const std::string shown = editor.GetSelected() ? editor.GetSelected()->GetName() : std::string();
    ImGui::TextUnformatted("Объекты");
    const bool listed = ImGui::BeginCombo("##objects", shown.c_str());
    NoteEditorLabel("select", "objects");
    if (listed)
    {
        for (size_t i = 0; i < names.size(); ++i)
        {
            ImGui::PushID(static_cast<int>(i));
            const bool chosen = ImGui::Selectable(names[i].c_str(), names[i] == shown);
            NoteEditorLabel("select", names[i].c_str());
            if (chosen)
                editor.SelectByName(names[i]);
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    const bool ok = ImGui::Button("OK");
    NoteEditorLabel("select", "OK");
    if (ok)
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

// A closed dialog gives up the focus at once: the keys that follow its OK or Cancel before the
// next frame are the scene's again, not held by a window that is no longer drawn. The next
// dialog takes the focus when it shows.
void LeaveKeysToTheScene()
{
    ImGui::SetWindowFocus(nullptr);
    s_Fields.shown = false;
}

void DrawObjectDialog(CEditor& editor)
{
    CObjectEditSession* session = editor.Session();
    if (!session)
    {
        // The rows point into the description that went with the session; the next dialog
        // builds its own, whatever address its description has.
        s_List.dirty = true;
        s_Fields.shown = false;
        return;
    }
    bool open = true;
    ImGui::SetNextWindowSize(ImVec2(680, 0), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos(ImVec2(60, 4), ImGuiCond_FirstUseEver); // whole on a 768-pixel screen
    if (!s_Fields.shown)
        ImGui::SetNextWindowFocus(); // a new dialog takes the keyboard
    s_Fields.shown = true;
    if (ImGui::Begin("Dialog##object", &open))
    {
        ImGui::TextUnformatted(session->Object().GetName().c_str());
        if (DialogButton("Добавить стейт"))
        {
            session->AddState(s_Fields.addIndex);
            s_Fields.addIndex[0] = '\0';
        }
        ImGui::SameLine();
        ImGui::InputText("##add_index", s_Fields.addIndex, sizeof s_Fields.addIndex);
        NoteEditorLabel("object", "add_index");
        if (DialogButton("Удалить стейт"))
        {
            session->DeleteState(s_Fields.deleteIndex);
            s_Fields.deleteIndex[0] = '\0';
        }
        ImGui::SameLine();
        ImGui::InputText("##delete_index", s_Fields.deleteIndex, sizeof s_Fields.deleteIndex);
        NoteEditorLabel("object", "delete_index");
        int state = session->Object().currentState;
        const bool stateChanged = ImGui::InputInt("State", &state);
        NoteEditorLabel("object", "State");
        if (stateChanged)
            session->SetState(state);
        if (DialogButton("Итерация"))
            session->Iterate();
        ImGui::SameLine();
        if (DialogButton("Добавить теги"))
            EditorSideWindows().OpenTags();
        NoteEditorItem("object_tags");
        ImGui::SameLine();
        if (DialogButton("Открыть скрипт"))
            OpenScriptOfSelectedRow();
        NoteEditorItem("object_script");
        ImGui::SameLine();
        if (DialogButton("Создать спрайт"))
            CSpriteDialog::Request(CSpriteDialog::Mode::Create);
        ImGui::SameLine();
        ImGui::Checkbox("Все спрайты", &s_Fields.allSprites);
        NoteEditorItem("object_all_sprites");
        NoteEditorLabel("object", "Все спрайты");
        if (THidingObjectDesc* desc = session->Desc())
            DrawPropertyList(editor, *desc);
        ImGui::Separator();
        // OK is the default button: Enter takes it, Escape cancels, unless a box is being edited.
        const bool enter = DialogEnterPressed();
        if (DialogEscapePressed())
            open = false;
        const bool ok = DialogButton("OK");
        NoteEditorItem("object_ok");
        if (ok || enter)
        {
            ImGui::End();
            s_List.editing = -1;
            editor.CloseObjectDialog(true);
            LeaveKeysToTheScene();
            return;
        }
        ImGui::SameLine();
        if (DialogButton("Cancel"))
            open = false;
    }
    ImGui::End();
    if (!open)
    {
        s_List.editing = -1;
        s_List.dirty = true;
        editor.CloseObjectDialog(false);
        LeaveKeysToTheScene();
    }
}

} // namespace

void InstallEditorWindows(bool on)
{
    s_Fields.shown = false;
    EditorSideWindows().CloseAll();
    EditorSideWindows().SetListChanged([] { s_List.dirty = true; });
    ImGuiSeamSetFrame(on ? &DrawEditorWindows : nullptr);
    if (!on)
        CSpriteDialog::Forget();
}

void DrawEditorWindows()
{
    CEditor* editor = CEditor::Current();
    if (!editor)
        return;
    BeginEditorItemFrame();
    DrawMenu(*editor);
    DrawSelectDialog(*editor);
    DrawObjectDialog(*editor);
    // The side windows belong to the object dialog: they go with it.
    if (!editor->Session())
        EditorSideWindows().CloseAll();
    EditorSideWindows().Draw();
    // A message of the sprite dialogs shows over them; the editor's own once they are closed.
    if (!CSpriteDialog::DrawRequested(*editor) && EditorMessageBox(editor->Message()))
        editor->ClearMessage();
}

bool FindPropertyRowRect(const std::string& key, TEditorItemRect* out)
{
    CEditor* editor = CEditor::Current();
    if (!editor || !editor->Session() || s_List.builtFor != editor->Session()->Desc())
        return false;
    for (size_t i = 0; i < s_List.rows.size() && i < s_List.rects.size(); ++i)
    {
        if (s_List.rows[i].key == key)
        {
            if (out)
                *out = s_List.rects[i];
            return true;
        }
    }
    return false;
}
