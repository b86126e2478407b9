// CFileBrowser: the editor's open-file window. It lists one folder of the game's folder at a
// time (folders first, then files, each sorted ignoring case; names starting with "." left
// out), is entered by a double click and left by "..", and never goes above the game's folder.
// What it gives back is a path relative to the game's folder with "/" between the parts, as
// the game's data name their files. Listing happens when the folder changes, not per frame.
// Game thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CFileBrowser
{
public:
    struct TEntry
    {
        std::string name;
        bool folder = false;
    };

    // `root` is the game's folder; empty means the working folder.
    explicit CFileBrowser(std::filesystem::path root = std::filesystem::path());

    // Opens the window on the game's folder.
    void Open();
    void Close() { m_Open = false; }
    bool IsOpen() const { return m_Open; }

    // The folder shown, relative ("" for the game's folder).
    const std::string& Folder() const { return m_Folder; }
    const std::vector<TEntry>& Entries() const { return m_Entries; }
    // Into a listed folder; false (nothing changes) when none of that name is listed.
    bool Enter(const std::string& name);
    // One folder up; false in the game's folder.
    bool Up();
    // The relative path of a listed file; empty when no file of that name is listed.
    std::string PathOf(const std::string& name) const;

    // Dear ImGui, inside the window or popup that opened it: while open, the browser as a modal
    // popup over it. True in the frame a file was chosen (by a double click or "Open"), with its
    // relative path in `chosen`; the browser is closed then.
    bool Draw(std::string& chosen);

private:
    void List();

    std::filesystem::path m_Root;
    std::string m_Folder;
    std::vector<TEntry> m_Entries;
    std::string m_Selected;
    bool m_Open = false;
    bool m_OpenPopup = false;
};
