/*
 * Open turns a file into editable text in memory and Save turns that text back into bytes, with
 * the line end Open found as the link between them. Two flags carry the outcome of Open: whether a
 * file was read at all, and whether its text may be written back. Save tests both before it
 * touches the disk, and checks the encoding again because callers edit the text through a plain
 * reference. Messages go to the window, details to the log.
 */
#include "editor/CScriptEditor.h"

#include "shell/GameFolderPath.h"
#include "shell/XmlInputLimits.h"
#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/WholeFileRead.h"

namespace
{
// The scripts are the game's XML files: one larger than the game reads is no script of it.
constexpr size_t kMaxScriptBytes = XML_MAX_BYTES;
} // namespace

bool CScriptEditor::IsUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size())
    {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        unsigned min = 0;
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong forms, and F5 and above would pass 0x10FFFF, so no
        // branch takes them. A stray continuation byte (80 to BF) is refused the same way.
        if (c >= 0xC2 && c <= 0xDF)
        {
            extra = 1;
            min = 0x80;
        }
        else if (c >= 0xE0 && c <= 0xEF)
        {
            extra = 2;
            min = 0x800;
        }
        else if (c >= 0xF0 && c <= 0xF4)
        {
            extra = 3;
            min = 0x10000;
        }
        else
            return false;
        // A sequence cut off by the end of the text fails here, before the loop below would read
        // past it.
        if (i + extra >= text.size())
            return false;
        // The shift leaves the lead byte's payload: 5 bits for one extra byte, 4 for two, 3 for
        // three. For C3 A9, C3 gives 3, and (3 << 6) | 0x29 is 0xE9.
        unsigned code = c & (0x3F >> extra);
        for (size_t k = 1; k <= extra; ++k)
        {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (b & 0x3F);
        }
        // `min` catches overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates are no
        // characters of their own in UTF-8.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

bool CScriptEditor::Open(const std::string& path)
{
    // Everything is reset before the first check, so a failed Open can't leave the previous file's
    // text or path for Save to write.
    m_Path = path;
    m_DiskPath.clear();
    m_Text.clear();
    m_LineEnd = "\n";
    m_Message.clear();
    m_Opened = false;
    m_ReadOnly = false;
    if (path.empty())
    {
        m_Message = "No script file is named here.";
        return false;
    }
    if (!IsGameFolderPath(path))
    {
        EngineLog("Editor: the script path \"%s\" leaves the game's folder; it is not opened", path.c_str());
        m_Message = "The script path \"" + path + "\" leaves the game's folder.";
        return false;
    }
    m_DiskPath = ResolvePath(path);
    std::string raw;
    std::string why;
    switch (ReadWholeFile(m_DiskPath, kMaxScriptBytes, true, &raw, &why))
    {
    case EWholeFileRead::kRead:
        break;
    case EWholeFileRead::kMissing:
    case EWholeFileRead::kNotAFile:
        EngineLog("Editor: the script file \"%s\" is missing (%s)", path.c_str(), why.c_str());
        m_Message = "The script file \"" + path + "\" is missing.";
        return false;
    case EWholeFileRead::kTooLarge:
        EngineLog("Editor: the script file \"%s\" is larger than any script (%zu bytes); it is not opened",
                  path.c_str(), kMaxScriptBytes);
        m_Message = "The script file \"" + path + "\" is too large to be a script.";
        return false;
    case EWholeFileRead::kFailed:
        EngineLog("Editor: the script file \"%s\" cannot be read: %s", path.c_str(), why.c_str());
        m_Message = "The script file \"" + path + "\" cannot be read.";
        return false;
    }
    // The file's line ends come back on save; inside the editor every line ends with "\n".
    if (raw.find("\r\n") != std::string::npos)
        m_LineEnd = "\r\n";
    m_Text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        // "a\r\nb\rc" becomes "a\nb\nc". Skipping the '\n' of a pair keeps one line break from
        // turning into two. A file that mixes both kinds is saved with "\r\n" throughout.
        if (raw[i] == '\r')
        {
            m_Text += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
        }
        else
            m_Text += raw[i];
    }
    // Set before the encoding check: text that is not UTF-8 still counts as opened and Open
    // returns true, but m_ReadOnly blocks the save.
    m_Opened = true;
    if (!IsUtf8(m_Text))
    {
        m_ReadOnly = true;
        EngineLog("Editor: the script file \"%s\" is not UTF-8 text; it opens read-only", path.c_str());
        m_Message = "The script file is not UTF-8 text: it can be read here, not saved.";
    }
    return true;
}

CScriptEditor::SaveResult CScriptEditor::Save()
{
    m_Message.clear();
    if (!m_Opened)
    {
        m_Message = "No script file was opened; nothing is saved.";
        return SaveResult::NotOpened;
    }
    if (m_ReadOnly || !IsUtf8(m_Text))
    {
        m_Message = "The text is not UTF-8; the file is kept as it was.";
        return SaveResult::ReadOnly;
    }
    // Leaves before m_Text.back() below, which needs at least one character. No message is set, so
    // the caller has to look at the result.
    if (m_Text.empty())
        return SaveResult::EmptyText;
    std::string out;
    out.reserve(m_Text.size() + m_Text.size() / 16 + 2);
    for (const char c : m_Text)
    {
        // Dropping '\r' keeps a "\r\n" put in while editing from being written as "\r\r\n".
        if (c == '\n')
            out += m_LineEnd;
        else if (c != '\r')
            out += c;
    }
    if (m_Text.back() != '\n')
        out += m_LineEnd;
    if (!WriteFileAtomically(m_DiskPath, out))
    {
        EngineLog("Editor: the script file \"%s\" cannot be written; it is kept as it was", m_Path.c_str());
        m_Message = "Ошибка записи файла!";
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}
