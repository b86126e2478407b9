/*
 * Keeps a relative folder and its sorted entries, and lists again through List whenever Open,
 * Enter or Up changes the folder. Draw shows the entries, remembers the one step the user asked
 * for and carries it out after the last row. Enter and PathOf accept only names found in the
 * current entries, so a path is built up from listed names alone. The folder is empty at the root
 * and otherwise has no slash at either end.
 */
#include "editor/CFileBrowser.h"

#include "editor/EditorItemRects.h"

#include "shell/GameFolderPath.h"
#include "engine/EngineRef.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace
{
constexpr char kBrowserPopupId[] = "Open##file_browser";

// Names that differ only in case count as equal. The casts matter because tolower is undefined for
// negative char values other than EOF, which bytes above 127 can be.
bool BrowserNameLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

std::string BrowserPath(const std::string& folder, const std::string& name)
{
    // An empty folder adds no slash: "" and "a.txt" give "a.txt", "data" and "a.txt" give
    // "data/a.txt".
    return folder.empty() ? name : folder + "/" + name;
}
} // namespace

CFileBrowser::CFileBrowser(std::filesystem::path root) : m_Root(std::move(root))
{
    if (m_Root.empty())
        m_Root = ".";
}

void CFileBrowser::Open()
{
    m_Folder.clear();
    m_Open = true;
    // Only a flag is set, because OpenPopup has to run in Draw, under the same id stack as
    // BeginPopupModal.
    m_OpenPopup = true;
    List();
}

void CFileBrowser::List()
{
    m_Entries.clear();
    // The selection is a name from the old folder, so it goes with the old entries.
    m_Selected.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(m_Root / m_Folder, error);
    // A folder that cannot be opened shows as empty and stays the current one; below the root,
    // ".." still leads out of it.
    if (error)
    {
        EngineLog("Editor: the folder \"%s\" cannot be listed: %s", m_Folder.c_str(), error.message().c_str());
        return;
    }
    for (const std::filesystem::directory_entry& entry : it)
    {
        const std::string name = entry.path().filename().string();
        // Names refused by IsGameFolderPath are never listed, and so can be neither entered nor
        // chosen.
        if (name.empty() || name.front() == '.' || !IsGameFolderPath(name))
            continue;
        // With an error code the queries return false instead of throwing, so an entry whose kind
        // cannot be read is skipped, as is anything that is neither folder nor regular file.
        std::error_code kindError;
        // Links count as what they point to: the game's folder may be made of links.
        const bool folder = entry.is_directory(kindError);
        if (!folder && !entry.is_regular_file(kindError))
            continue;
        m_Entries.push_back({name, folder});
    }
    std::sort(m_Entries.begin(), m_Entries.end(), [](const TEntry& a, const TEntry& b) {
        if (a.folder != b.folder)
            return a.folder;
        return BrowserNameLess(a.name, b.name);
    });
}

bool CFileBrowser::Enter(const std::string& name)
{
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [&](const TEntry& entry) { return entry.folder && entry.name == name; });
    if (it == m_Entries.end())
        return false;
    m_Folder = BrowserPath(m_Folder, name);
    List();
    return true;
}

bool CFileBrowser::Up()
{
    if (m_Folder.empty())
        return false;
    const size_t slash = m_Folder.rfind('/');
    // Cuts the last part: "a/b/c" becomes "a/b", and "a", which has no slash, becomes the empty
    // root folder.
    m_Folder = slash == std::string::npos ? std::string() : m_Folder.substr(0, slash);
    List();
    return true;
}

std::string CFileBrowser::PathOf(const std::string& name) const
{
    const auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                                 [&](const TEntry& entry) { return !entry.folder && entry.name == name; });
    return it == m_Entries.end() ? std::string() : BrowserPath(m_Folder, name);
}

bool CFileBrowser::Draw(std::string& chosen)
{
    if (!m_Open)
        return false;
    if (m_OpenPopup)
    {
        ImGui::OpenPopup(kBrowserPopupId);
        m_OpenPopup = false;
    }
    bool open = true;
    ImGui::SetNextWindowPos(ImVec2(120, 160), ImGuiCond_Appearing);
    // False means that the popup is no longer open. The flag follows it, and EndPopup must not be
    // called.
    if (!ImGui::BeginPopupModal(kBrowserPopupId, &open, ImGuiWindowFlags_AlwaysAutoResize))
    {
        m_Open = false;
        return false;
    }
    ImGui::TextUnformatted(("/" + m_Folder).c_str());
    // What the row asks for is done after the list is drawn, since it changes the list.
    enum class Step { None, Up, Enter, Choose } step = Step::None;
    // The target is a copy, because List clears the entries while Enter is running.
    std::string target;
    if (ImGui::BeginChild("##entries", ImVec2(480, 320), true))
    {
        if (!m_Folder.empty())
        {
            // With AllowDoubleClick the row reports both clicks: the first only selects, the
            // second triggers the step.
            const bool up = ImGui::Selectable("..", false, ImGuiSelectableFlags_AllowDoubleClick);
            NoteEditorLabel("browser", "..");
            if (up && ImGui::IsMouseDoubleClicked(0))
                step = Step::Up;
        }
        for (const TEntry& entry : m_Entries)
        {
            const std::string shown = entry.folder ? entry.name + "/" : entry.name;
            const bool picked = ImGui::Selectable(shown.c_str(), entry.name == m_Selected, ImGuiSelectableFlags_AllowDoubleClick);
            NoteEditorLabel("browser", shown.c_str());
            if (picked)
            {
                m_Selected = entry.name;
                if (ImGui::IsMouseDoubleClicked(0))
                {
                    step = entry.folder ? Step::Enter : Step::Choose;
                    target = entry.name;
                }
            }
        }
    }
    ImGui::EndChild();
    const bool opened = ImGui::Button("Open");
    NoteEditorLabel("browser", "Open");
    // The button does for the selected row what a double click does; without a selection it does
    // nothing.
    if (opened && !m_Selected.empty())
    {
        target = m_Selected;
        const bool folder = std::any_of(m_Entries.begin(), m_Entries.end(),
                                        [&](const TEntry& entry) { return entry.folder && entry.name == target; });
        step = folder ? Step::Enter : Step::Choose;
    }
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel");
    NoteEditorLabel("browser", "Cancel");
    if (cancel)
        open = false;

    bool picked = false;
    if (step == Step::Up)
        Up();
    else if (step == Step::Enter)
        Enter(target);
    else if (step == Step::Choose)
    {
        // PathOf gives an empty string if the name is not a listed file; the browser then stays
        // open and reports no choice.
        chosen = PathOf(target);
        picked = !chosen.empty();
        open = !picked;
    }
    if (!open)
    {
        m_Open = false;
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
    return picked;
}
