/*
 * Draws up to four modal windows, each present only while its model pointer is set. An Open call
 * first runs CloseAll, then creates its model and stores the popup id. The next Draw opens that
 * popup and runs the four drawing methods, which return at once without a model. Closing a window
 * drops its model, so model and popup must end together. Iterated objects change at once through
 * AddIterated and RemoveIterated, which tell the property list through ListChanged; the tag window
 * does so when it closes.
 */
#include "editor/CEditorSideWindows.h"

#include "editor/CEditor.h"
#include "editor/EditorItemRects.h"
#include "editor/PropertyRows.h"

#include "gui/CMovieManager.h"
#include "shell/CLocalizationTable.h"
#include "data/TActivateObj.h"
#include "engine/EngineRef.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace
{
// Dear ImGui shows the part before "##" as the title and hashes the whole string as the id, so
// OpenPopup and BeginPopupModal must get the same constant.
constexpr char kScriptId[] = "Редактирование скрипта##script";
constexpr char kTagsId[] = "Добавить теги в список##tags";
constexpr char kDialogTextId[] = "Edit Dialog##dialog_text";
constexpr char kIterateId[] = "Edit Iterate Object##iterate";

const ImVec4 kMessageColour(1.0f, 0.45f, 0.35f, 1.0f);

void ShowMessage(const std::string& message)
{
    // The message goes through "%s" because a percent sign in it would otherwise be read as a
    // format.
    if (!message.empty())
        ImGui::TextColored(kMessageColour, "%s", message.c_str());
}

// The second font of the atlas is the fixed-width one when the seam loaded it.
ImFont* FixedFont()
{
    ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    // On null the caller keeps the current font and must skip PopFont as well as PushFont.
    return fonts && fonts->Fonts.Size > 1 ? fonts->Fonts[1] : nullptr;
}

// A list of keys with click-to-toggle selection, in a bordered child of 210 x 450.
template <class IsSelected, class SetSelected>
void KeyList(const char* id, const char* caption, const std::vector<std::string>& keys, IsSelected isSelected,
             SetSelected setSelected)
{
    // The group makes the caption and list one item, so that SameLine after it places the next
    // column beside both.
    ImGui::BeginGroup();
    ImGui::TextUnformatted(caption);
    if (ImGui::BeginChild(id, ImVec2(210, 450), true, ImGuiWindowFlags_HorizontalScrollbar))
    {
        for (size_t i = 0; i < keys.size(); ++i)
        {
            // The index serves as the id, so equal or empty keys still get separate rows.
            // setSelected should change only the selection, since the loop is walking keys.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(keys[i].c_str(), isSelected(i)))
                setSelected(i, !isSelected(i));
            ImGui::PopID();
        }
    }
    // EndChild is due even when BeginChild returned false, unlike EndPopup, which is due only
    // after true.
    ImGui::EndChild();
    ImGui::EndGroup();
}
} // namespace

CEditorSideWindows& EditorSideWindows()
{
    static CEditorSideWindows windows;
    return windows;
}

void CEditorSideWindows::OpenScript(const std::string& path, const std::string& movieToReload)
{
    // CloseAll has to come first, because it also clears the movie name and the pending popup set
    // below.
    CloseAll();
    m_Script = std::make_unique<CScriptEditor>();
    m_Script->Open(path);
    m_MovieToReload = movieToReload;
    m_PendingPopup = kScriptId;
}

void CEditorSideWindows::OpenTags()
{
    CloseAll();
    m_Tags = std::make_unique<CTagsDialog>(CEditor::EditableTags(), EditorPropertyKeys());
    m_PendingPopup = kTagsId;
}

void CEditorSideWindows::OpenDialogText(const std::string& path)
{
    CloseAll();
    m_DialogText = std::make_unique<CDialogTextEditor>(g_LocalizationTable);
    m_DialogText->Open(path);
    m_PendingPopup = kDialogTextId;
}

void CEditorSideWindows::OpenIterate(std::vector<TActivateObj>* list)
{
    CloseAll();
    // A null list still closes whatever was open, but opens nothing.
    if (!list)
        return;
    m_Iterate = std::make_unique<CIterateObjectsDialog>(list, CIterateObjectsDialog::KnownDescriptionNames());
    // The two input texts belong to this class and not to the dialog, so they would otherwise
    // carry over from the last state edited.
    m_IterateName.clear();
    m_IterateNumber.clear();
    m_PendingPopup = kIterateId;
}

void CEditorSideWindows::CloseAll()
{
    m_Script.reset();
    m_MovieToReload.clear();
    m_Tags.reset();
    m_DialogText.reset();
    m_Iterate.reset();
    // A popup id left here would make the next Draw open a popup that has no model. ListChanged is
    // not called, so the handler does not run for a plain CloseAll.
    m_PendingPopup = nullptr;
}

bool CEditorSideWindows::AnyOpen() const { return m_Script || m_Tags || m_DialogText || m_Iterate; }

void CEditorSideWindows::ListChanged()
{
    // Calling an empty std::function throws, so having no handler is allowed here.
    if (m_ListChanged)
        m_ListChanged();
}

bool CEditorSideWindows::AddIterated(const std::string& name, const std::string& number)
{
    if (!m_Iterate || !m_Iterate->Add(name, number))
        return false;
    // Appending may move the vector's storage, which leaves pointers into it dangling; the handler
    // must therefore run before the property rows are used again.
    ListChanged();
    return true;
}

bool CEditorSideWindows::RemoveIterated(const std::string& name, const std::string& number)
{
    if (!m_Iterate || !m_Iterate->Remove(name, number))
        return false;
    ListChanged();
    return true;
}

void CEditorSideWindows::Draw()
{
    // Popup ids depend on the id stack, and the Open calls come from inside other windows. Opening
    // here gives OpenPopup the same stack as the BeginPopupModal calls below. The id is cleared so
    // that the popup opens once and can then stay closed.
    if (m_PendingPopup)
    {
        ImGui::OpenPopup(m_PendingPopup);
        m_PendingPopup = nullptr;
    }
    DrawScript();
    DrawTags();
    DrawDialogText();
    DrawIterate();
}

void CEditorSideWindows::DrawScript()
{
    if (!m_Script)
        return;
    bool open = true;
    ImGui::SetNextWindowSize(ImVec2(780, 560), ImGuiCond_Appearing);
    if (!ImGui::BeginPopupModal(kScriptId, &open))
    {
        m_Script.reset(); // closed by the box
        return;
    }
    ImGui::TextUnformatted(m_Script->Path().c_str());
    ShowMessage(m_Script->Message());
    ImFont* fixed = FixedFont();
    if (fixed)
        ImGui::PushFont(fixed);
    // A text that cannot be saved can still be read and copied.
    const ImGuiInputTextFlags flags = m_Script->CanSave() ? ImGuiInputTextFlags_None : ImGuiInputTextFlags_ReadOnly;
    // The negative sizes count from the right and bottom edges: full width, with one row left free
    // for the buttons.
    ImGui::InputTextMultiline("##script_text", &m_Script->Text(), ImVec2(-1.0f, -ImGui::GetFrameHeightWithSpacing()),
                              flags);
    NoteEditorItem("script_text");
    if (fixed)
        ImGui::PopFont();
    bool close = !open;
    if (!m_Script->CanSave())
        ImGui::BeginDisabled();
    const bool save = ImGui::Button("Save");
    NoteEditorItem("script_save");
    if (save)
    {
        const CScriptEditor::SaveResult result = m_Script->Save();
        // The movie reads its declaration again only after a real write. If that fails, it is
        // logged and the window still closes, since the text is already on disk.
        if (result == CScriptEditor::SaveResult::Saved && !m_MovieToReload.empty() &&
            !g_MovieManager.ReloadDeclaration(m_MovieToReload))
            EngineLog("Editor: the movie \"%s\" was saved but does not read back", m_MovieToReload.c_str());
        // An empty text writes nothing and ends the window like a save; a failed save stays open.
        close = close || result == CScriptEditor::SaveResult::Saved || result == CScriptEditor::SaveResult::EmptyText;
    }
    if (!m_Script->CanSave())
        ImGui::EndDisabled();
    // Cancel stands after EndDisabled, so it works even when saving is not possible.
    ImGui::SameLine();
    if (ImGui::Button("Cancel"))
        close = true;
    if (close)
    {
        // CloseCurrentPopup works only between BeginPopupModal and EndPopup. The model goes last
        // because the code above reads it up to this point.
        ImGui::CloseCurrentPopup();
        m_Script.reset();
        m_MovieToReload.clear();
    }
    ImGui::EndPopup();
}

void CEditorSideWindows::DrawTags()
{
    if (!m_Tags)
        return;
    bool open = true;
    if (!ImGui::BeginPopupModal(kTagsId, &open, ImGuiWindowFlags_AlwaysAutoResize))
    {
        // The popup has been closed, so the property list is told now, once for the whole choice
        // and not for each key moved.
        m_Tags.reset();
        ListChanged();
        return;
    }
    CTagsDialog& tags = *m_Tags;
    KeyList("##hidden", "Не добавленные теги", tags.Hidden(), [&](size_t i) { return tags.IsHiddenSelected(i); },
            [&](size_t i, bool on) { tags.SelectHidden(i, on); });
    ImGui::SameLine();
    ImGui::BeginGroup();
    // The spacer lowers the arrow buttons to about the middle of the 450 high lists. They act
    // between the two KeyList calls, so keys move while neither list is being walked.
    ImGui::Dummy(ImVec2(0, 200));
    if (ImGui::Button("->", ImVec2(30, 0)))
        tags.AddSelected();
    NoteEditorItem("tags_add");
    if (ImGui::Button("<-", ImVec2(30, 0)))
        tags.RemoveSelected();
    ImGui::EndGroup();
    ImGui::SameLine();
    KeyList("##shown", "Мои теги", tags.Shown(), [&](size_t i) { return tags.IsShownSelected(i); },
            [&](size_t i, bool on) { tags.SelectShown(i, on); });
    if (!open)
    {
        ImGui::CloseCurrentPopup();
        m_Tags.reset();
        ListChanged();
    }
    ImGui::EndPopup();
}

void CEditorSideWindows::DrawDialogText()
{
    if (!m_DialogText)
        return;
    bool open = true;
    if (!ImGui::BeginPopupModal(kDialogTextId, &open, ImGuiWindowFlags_AlwaysAutoResize))
    {
        m_DialogText.reset();
        return;
    }
    CDialogTextEditor& dialog = *m_DialogText;
    ShowMessage(dialog.Message());
    const std::vector<std::string>& tokens = dialog.Tokens();
    // A negative index means that no token is chosen; it must not reach tokens, and the box then
    // shows an empty preview.
    const char* chosen = dialog.Chosen() >= 0 ? tokens[static_cast<size_t>(dialog.Chosen())].c_str() : "";
    ImGui::SetNextItemWidth(400);
    if (ImGui::BeginCombo("Token", chosen))
    {
        for (size_t i = 0; i < tokens.size(); ++i)
        {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(tokens[i].c_str(), static_cast<int>(i) == dialog.Chosen()))
                dialog.Choose(static_cast<int>(i));
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::TextUnformatted("Text");
    ImGui::InputTextMultiline("##dialog_text", &dialog.Text(), ImVec2(460, 160));
    NoteEditorItem("dialog_text");
    bool close = !open;
    const bool ok = ImGui::Button("OK");
    NoteEditorItem("dialog_text_ok");
    // Without a chosen token there is nothing to accept, so OK just closes. When Accept returns
    // false the window stays open with the text as typed.
    if (ok && (dialog.Chosen() < 0 || dialog.Accept()))
        close = true;
    ImGui::SameLine();
    if (ImGui::Button("Cancel"))
        close = true;
    if (close)
    {
        ImGui::CloseCurrentPopup();
        m_DialogText.reset();
    }
    ImGui::EndPopup();
}

void CEditorSideWindows::DrawIterate()
{
    if (!m_Iterate)
        return;
    bool open = true;
    if (!ImGui::BeginPopupModal(kIterateId, &open, ImGuiWindowFlags_AlwaysAutoResize))
    {
        m_Iterate.reset();
        return;
    }
    CIterateObjectsDialog& dialog = *m_Iterate;
    ImGui::TextUnformatted("Объекты");
    ImGui::SetNextItemWidth(260);
    ImGui::InputText("##object_name", &m_IterateName);
    NoteEditorItem("iterate_name");
    ImGui::SameLine();
    // The combo is only an arrow beside the text box: picking a name copies it into m_IterateName,
    // and a name that is not offered can still be typed.
    if (ImGui::BeginCombo("##object_names", nullptr, ImGuiComboFlags_NoPreview))
    {
        for (size_t i = 0; i < dialog.Names().size(); ++i)
        {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(dialog.Names()[i].c_str(), dialog.Names()[i] == m_IterateName))
                m_IterateName = dialog.Names()[i];
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::TextUnformatted("Номер игры");
    ImGui::SetNextItemWidth(120);
    ImGui::InputText("##game_number", &m_IterateNumber);
    NoteEditorItem("iterate_number");
    // The result is not needed: with an empty name or number nothing changes, and the window stays
    // open for further entries either way.
    if (ImGui::Button("Добавить объект"))
        AddIterated(m_IterateName, m_IterateNumber);
    NoteEditorItem("iterate_add");
    ImGui::SameLine();
    if (ImGui::Button("Удалить объект"))
        RemoveIterated(m_IterateName, m_IterateNumber);
    if (!open)
    {
        ImGui::CloseCurrentPopup();
        m_Iterate.reset();
    }
    ImGui::EndPopup();
}
