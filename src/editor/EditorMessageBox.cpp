#include "editor/EditorMessageBox.h"

#include "editor/EditorItemRects.h"

#include <imgui.h>

namespace
{
constexpr char kMessageId[] = "##editor_message";
constexpr char kQuestionId[] = "##editor_question";
constexpr ImGuiWindowFlags kBoxFlags = ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar;

// A key that went down while the box was already shown (not the one that made it appear).
bool BoxKeyPressed(ImGuiKey key)
{
    return !ImGui::IsWindowAppearing() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

// Opens the popup while wanted, closes it when no longer; true while it is drawn.
bool BeginEditorBox(const char* id, bool wanted)
{
    if (wanted && !ImGui::IsPopupOpen(id))
        ImGui::OpenPopup(id);
    if (!ImGui::BeginPopupModal(id, nullptr, kBoxFlags))
        return false;
    if (!wanted)
    {
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return false;
    }
    return true;
}
} // namespace

namespace
{
bool DialogKeyPressed(ImGuiKey key)
{
    return !ImGui::GetIO().WantTextInput && !ImGui::IsWindowAppearing() &&
           ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
           ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}
} // namespace

bool DialogEnterPressed()
{
    return DialogKeyPressed(ImGuiKey_Enter);
}

bool DialogEscapePressed()
{
    return DialogKeyPressed(ImGuiKey_Escape);
}

bool EditorMessageBox(const std::string& text)
{
    if (!BeginEditorBox(kMessageId, !text.empty()))
        return false;
    ImGui::TextUnformatted(text.c_str());
    // A box with OK alone takes Escape as OK, as a system message box does.
    const bool pressed = ImGui::Button("OK");
    NoteEditorLabel("message", "OK");
    const bool ok = pressed || BoxKeyPressed(ImGuiKey_Enter) || BoxKeyPressed(ImGuiKey_Escape);
    if (ok)
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return ok;
}

EditorAnswer EditorQuestionBox(const std::string& question, bool asking)
{
    if (!BeginEditorBox(kQuestionId, asking))
        return EditorAnswer::None;
    ImGui::TextUnformatted(question.c_str());
    EditorAnswer answer = EditorAnswer::None;
    const bool yes = ImGui::Button("Да");
    NoteEditorLabel("question", "Да");
    if (yes || BoxKeyPressed(ImGuiKey_Enter))
        answer = EditorAnswer::Yes;
    ImGui::SameLine();
    const bool no = ImGui::Button("Нет");
    NoteEditorLabel("question", "Нет");
    if (no || BoxKeyPressed(ImGuiKey_Escape))
        answer = EditorAnswer::No;
    if (answer != EditorAnswer::None)
        ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return answer;
}
