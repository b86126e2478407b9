/*
 * Draws the modal box where a name and a file path are typed, and turns them into a registered
 * texture. Draw runs once per frame and calls Accept on OK or Enter; Accept checks the fields,
 * opens the image and hands it to the registry. A failure leaves its text in m_Message, which Draw
 * shows as a box over the dialog, and the fields keep their values for another try.
 */
#include "editor/CTextureDialog.h"

#include "editor/EditorItemRects.h"
#include "editor/EditorMessageBox.h"
#include "editor/EditorTextureRegistry.h"

#include "shell/GameFolderPath.h"
#include "engine/EngineRef.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace
{
constexpr char kTextureDialogId[] = "Create Texture##texture_dialog";
} // namespace

CTextureDialog::CTextureDialog(EditorTextureRegistry& textures) : m_Textures(textures) {}

bool CTextureDialog::Refuse(const char* message, const char* why)
{
    m_Message = message;
    EngineLog("Editor: the texture %s (%s) is not loaded: %s", name.c_str(), path.c_str(), why);
    return false;
}

bool CTextureDialog::Accept()
{
    if (name.empty())
        return Refuse("Введите имя!", "no name");
    if (!path.empty() && !IsGameFolderPath(path))
        return Refuse("Файл должен лежать в папке игры!", "the path leads outside the game's folder");
    EngineRef engine;
    // A missing engine gives the same null as an image that does not open, so both end in the same
    // message.
    TEngineTexture* texture = engine ? engine->Texture_Open(path.c_str(), 0, false) : nullptr;
    if (!texture)
        return Refuse("Не удалось загузить текстуру!", "the image does not open");
    // Add takes over the texture's reference on either outcome and releases it when it refuses, so
    // a release here would be one too many.
    if (std::string refusal = m_Textures.Add(name, path, texture); !refusal.empty())
    {
        m_Message = refusal; // the registry logged why
        return false;
    }
    m_Created = name;
    return true;
}

CTextureDialog::Result CTextureDialog::Draw()
{
    // m_Opened is never reset, so one object shows its dialog once; after a close, BeginPopupModal
    // fails and Draw keeps returning Closed.
    if (!m_Opened)
    {
        ImGui::OpenPopup(kTextureDialogId);
        m_Opened = true;
    }
    bool open = true;
    ImGui::SetNextWindowPos(ImVec2(80, 120), ImGuiCond_Appearing);
    if (!ImGui::BeginPopupModal(kTextureDialogId, &open, ImGuiWindowFlags_AlwaysAutoResize))
        return Result::Closed;
    Result result = Result::Open;
    if (ImGui::BeginTable("##fields", 2, ImGuiTableFlags_SizingFixedFit))
    {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("Name Texture");
        ImGui::TableSetColumnIndex(1);
        ImGui::SetNextItemWidth(320);
        ImGui::InputText("##name", &name);
        NoteEditorLabel("texture", "Name Texture");
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("Path Texture");
        ImGui::TableSetColumnIndex(1);
        ImGui::SetNextItemWidth(320);
        ImGui::InputText("##path", &path);
        NoteEditorLabel("texture", "Path Texture");
        ImGui::SameLine();
        // The press is kept in a variable because NoteEditorLabel records the last drawn item and
        // so must directly follow the button.
        const bool browse = ImGui::Button("...");
        NoteEditorLabel("texture", "...");
        if (browse)
            m_Browser.Open();
        ImGui::EndTable();
    }
    // OK is the default button: Enter takes it; Escape cancels (the browser or a box over it takes
    // its own keys).
    const bool front = !m_Browser.IsOpen() && m_Message.empty();
    const bool ok = ImGui::Button("OK");
    NoteEditorLabel("texture", "OK");
    if ((ok || (front && DialogEnterPressed())) && Accept())
        result = Result::Created;
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel");
    NoteEditorLabel("texture", "Cancel");
    if (cancel || (front && DialogEscapePressed()))
        open = false;

    // The browser and the message box are drawn before EndPopup, which nests them in this popup
    // and puts them above it.
    std::string chosen;
    if (m_Browser.Draw(chosen))
        path = chosen;
    if (!m_Browser.IsOpen() && EditorMessageBox(m_Message))
        m_Message.clear();

    // A result still Open here means the dialog was cancelled; Created wins if both happen in one
    // frame.
    if (result != Result::Open || !open)
    {
        ImGui::CloseCurrentPopup();
        if (result == Result::Open)
            result = Result::Closed;
    }
    ImGui::EndPopup();
    return result;
}
