/*
 * Loads the tokens of a dialog file and lets one token's localised text be edited before it is
 * written back to the table in memory. Open fills the token list and chooses the first one, Choose
 * copies the stored text into the edit field, and Accept hands the field back to the table.
 */
#include "editor/CDialogTextEditor.h"

#include "data/TDialogHintObj.h"
#include "data/XmlDocuments.h"
#include "shell/CLocalizationTable.h"
#include "shell/GameFolderPath.h"
#include "shell/TextConversion.h"
#include "engine/EngineRef.h"

bool CDialogTextEditor::Open(const std::string& path)
{
    // Cleared before any check, so after a failed Open nothing of the previous file remains and
    // Accept refuses.
    m_Tokens.clear();
    m_Chosen = -1;
    m_Text.clear();
    m_Message.clear();
    if (!path.empty() && !IsGameFolderPath(path))
    {
        EngineLog("Editor: the dialog file \"%s\" lies outside the game's folder; it is not read", path.c_str());
        m_Message = "The dialog file \"" + path + "\" lies outside the game's folder.";
        return false;
    }
    TDialogHintObj dialog;
    if (path.empty() || !LoadRecordFile(path.c_str(), "Desc", &dialog))
    {
        EngineLog("Editor: the dialog file \"%s\" cannot be read or its root is not \"Desc\"", path.c_str());
        m_Message = "The dialog file \"" + path + "\" cannot be read or is no dialog description.";
        return false;
    }
    // The token is what the hint dialog looks up: an entry's text before any "|".
    for (const std::string& entry : dialog.Dialog.list_text)
        m_Tokens.push_back(entry.substr(0, entry.find('|')));
    // The first token's text shows at once: OK before another choice must not empty it.
    Choose(0);
    // A file without entries also succeeds: Choose(0) is then out of range and the chosen index
    // stays -1.
    return true;
}

// Replaces the edit field, so text typed for the previous token and not accepted is lost.
void CDialogTextEditor::Choose(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Tokens.size()))
        return;
    m_Chosen = index;
    WideToUtf8(m_Table.GetStoredText(m_Tokens[static_cast<size_t>(index)].c_str()), &m_Text);
}

bool CDialogTextEditor::Accept()
{
    m_Message.clear();
    if (m_Chosen < 0)
        return false;
    const std::string& token = m_Tokens[static_cast<size_t>(m_Chosen)];
    // A refusal leaves the edit field and the choice as they were.
    if (!m_Table.SetText(token.c_str(), m_Text.c_str()))
    {
        EngineLog("Editor: the token \"%s\" is not among the location's edited texts; it is not changed", token.c_str());
        m_Message = "The token \"" + token + "\" is not among the location's texts; nothing is changed.";
        return false;
    }
    return true;
}
