// CDialogTextEditor: the texts of a hint-object dialog file. It reads the file (root "Desc",
// a TDialogHintObj), offers the tokens of its dialog's "list_text" (each entry's text before
// any "|", as the hint dialog reads them) and edits one token's text
// of the localisation table in memory: the text as stored, with "__PROFILE_NAME__" kept. The
// first token is chosen and shown at once. Game thread only.
#pragma once

#include <string>
#include <vector>

class CLocalizationTable;

class CDialogTextEditor
{
public:
    explicit CDialogTextEditor(CLocalizationTable& table) : m_Table(table) {}

    // Reads the file at a path of the game's folder (disk first, then the packs). False, with a
    // message and a log line, for a path leaving the folder, a file that cannot be read or one
    // whose root is not "Desc"; the token list is then empty.
    bool Open(const std::string& path);

    const std::vector<std::string>& Tokens() const { return m_Tokens; }
    // The chosen token's index, -1 without tokens.
    int Chosen() const { return m_Chosen; }
    // Chooses a token and puts its text into the edit field (out of range: nothing).
    void Choose(int index);
    std::string& Text() { return m_Text; }
    const std::string& Message() const { return m_Message; }

    // OK: the chosen token gets the text. False, with a message, when no token is chosen or
    // the table has no editable text of that token (nothing changes then).
    bool Accept();

private:
    CLocalizationTable& m_Table;
    std::vector<std::string> m_Tokens;
    int m_Chosen = -1;
    std::string m_Text;
    std::string m_Message;
};
