// CScriptEditor: the text behind the script window. It reads one script file of the game's
// folder whole, keeps its text with "\n" line ends for editing, and writes it back to that same
// file only: the file's own line ends ("\r\n" or "\n") and exactly one final line end, through
// a temporary file, so a failed save leaves the old file whole. Text that is not UTF-8 opens
// read-only rather than be repaired on save. No window code; game thread only.
#pragma once

#include <string>

class CScriptEditor
{
public:
    enum class SaveResult
    {
        Saved,
        EmptyText,   // nothing to write; the file is kept
        NotOpened,   // no file was read by this editor
        ReadOnly,    // the file is not UTF-8 text
        WriteFailed, // the old file is kept
    };

    // Reads the file at a data path (relative to the game's folder, any letter case). False,
    // with a message and a log line, for no path, a path leaving the folder, a missing file or
    // one that cannot be read; the editor is then empty and cannot save.
    bool Open(const std::string& path);

    std::string& Text() { return m_Text; }
    const std::string& Path() const { return m_Path; }
    bool CanSave() const { return m_Opened && !m_ReadOnly; }
    // What the last Open or Save has to tell the developer; empty when all went well.
    const std::string& Message() const { return m_Message; }

    // Writes the text back to the file it was read from (see the header's note).
    SaveResult Save();

    // True when the whole text is well-formed UTF-8.
    static bool IsUtf8(const std::string& text);

private:
    std::string m_Path;     // as given (for messages)
    std::string m_DiskPath; // resolved
    std::string m_Text;
    std::string m_LineEnd = "\n";
    std::string m_Message;
    bool m_Opened = false;
    bool m_ReadOnly = false;
};
