#include "editor/EditorWindows.h"

#include "editor/CEditor.h"
#include "editor/CObjectEditSession.h"

#include "scenes/CWorldObject.h"
#include "platform/ImGuiSeam.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace
{
constexpr char kMenuId[] = "##editor_menu";
constexpr char kSelectId[] = "Dialog##select_object";
constexpr char kMessageId[] = "##editor_message";

struct TObjectDialogFields
{
    char addIndex[8] = "";
    char deleteIndex[8] = "";
};
TObjectDialogFields s_Fields;
bool s_OpenSelect = false;

void DrawMenu(CEditor& editor)
{
    if (editor.TakeMenuRequest())
        ImGui::OpenPopup(kMenuId);
    if (!ImGui::BeginPopup(kMenuId))
        return;
    const engVector at = editor.MenuPosition();
    if (ImGui::MenuItem("Создать объект"))
        editor.RunCommand(kCmdCreateObject, at);
    if (ImGui::MenuItem("Редактировать объект", nullptr, false, editor.GetSelected() && !editor.IsObjectDialogOpen()))
        editor.RunCommand(kCmdEditObject, at);
    if (ImGui::MenuItem("Выбрать объект"))
        s_OpenSelect = true;
    ImGui::MenuItem("Создать спрайт", nullptr, false, false);
    ImGui::MenuItem("Редактирование спрайтов", nullptr, false, false);
    if (ImGui::BeginMenu("Режим"))
    {
        if (ImGui::MenuItem("Редактор", nullptr, editor.GetMode() == EditorMode::Editor))
            editor.RunCommand(kCmdModeEditor, at);
        if (ImGui::MenuItem("Игра", nullptr, editor.GetMode() == EditorMode::Game))
            editor.RunCommand(kCmdModeGame, at);
        ImGui::EndMenu();
    }
    if (ImGui::MenuItem("Экспорт"))
        editor.RunCommand(kCmdExport, at);
    ImGui::EndPopup();
}

void DrawSelectDialog(CEditor& editor)
{
    if (s_OpenSelect)
    {
        ImGui::OpenPopup(kSelectId);
        s_OpenSelect = false;
    }
    if (!ImGui::BeginPopupModal(kSelectId, nullptr, ImGuiWindowFlags_AlwaysAutoResize))
        return;
    const std::vector<std::string> names = editor.ObjectNames();
    const std::string shown = editor.GetSelected() ? editor.GetSelected()->GetName() : std::string();
    ImGui::TextUnformatted("Объекты");
    if (ImGui::BeginCombo("##objects", shown.c_str()))
    {
        for (size_t i = 0; i < names.size(); ++i)
        {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(names[i].c_str(), names[i] == shown))
                editor.SelectByName(names[i]);
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    if (ImGui::Button("OK"))
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
}

void DrawObjectDialog(CEditor& editor)
{
    CObjectEditSession* session = editor.Session();
    if (!session)
        return;
    bool open = true;
    ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Dialog##object", &open))
    {
        ImGui::TextUnformatted(session->Object().GetName().c_str());
        if (ImGui::Button("Добавить стейт"))
        {
            session->AddState(s_Fields.addIndex);
            s_Fields.addIndex[0] = '\0';
        }
        ImGui::SameLine();
        ImGui::InputText("##add_index", s_Fields.addIndex, sizeof s_Fields.addIndex);
        if (ImGui::Button("Удалить стейт"))
        {
            session->DeleteState(s_Fields.deleteIndex);
            s_Fields.deleteIndex[0] = '\0';
        }
        ImGui::SameLine();
        ImGui::InputText("##delete_index", s_Fields.deleteIndex, sizeof s_Fields.deleteIndex);
        int state = session->Object().currentState;
        if (ImGui::InputInt("State", &state))
            session->SetState(state);
        if (ImGui::Button("Итерация"))
            session->Iterate();
        ImGui::Separator();
        if (ImGui::Button("OK"))
        {
            ImGui::End();
            editor.CloseObjectDialog(true);
            return;
        }
        ImGui::SameLine();
        if (ImGui::Button("Cancel"))
            open = false;
    }
    ImGui::End();
    if (!open)
        editor.CloseObjectDialog(false);
}

// The one message box: the editor's last message until OK.
void DrawMessage(CEditor& editor)
{
    if (!editor.Message().empty() && !ImGui::IsPopupOpen(kMessageId))
        ImGui::OpenPopup(kMessageId);
    if (!ImGui::BeginPopupModal(kMessageId, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar))
        return;
    ImGui::TextUnformatted(editor.Message().c_str());
    if (ImGui::Button("OK"))
    {
        editor.ClearMessage();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}
} // namespace

void InstallEditorWindows(bool on) { ImGuiSeamSetFrame(on ? &DrawEditorWindows : nullptr); }

void DrawEditorWindows()
{
    CEditor* editor = CEditor::Current();
    if (!editor)
        return;
    DrawMenu(*editor);
    DrawSelectDialog(*editor);
    DrawObjectDialog(*editor);
    DrawMessage(*editor);
}
