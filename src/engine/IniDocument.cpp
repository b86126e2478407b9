/*
 * Holds a settings file as a list of raw lines and answers lookups by scanning them, with no
 * parsed table beside it. Load passes the file's text to Parse, Get and Set walk m_lines through
 * the same helpers, and Save writes what Serialize joins. Because comments and blank lines stay in
 * the list as plain entries, they come back out in their old places. Changes live in memory until
 * Save is called.
 */
#include "engine/IniDocument.h"

#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"

#include <cstddef>
#include <cstdio>

namespace
{
// A settings file larger than this is no settings file.
constexpr size_t kMaxIniBytes = 16u * 1024u * 1024u;

bool IsBlankInLine(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlankInLine(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlankInLine(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly. "Volume"
// equals "VOLUME", while accented letters in two cases stay different.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The name of a "[section]" line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // Text after the first ']' is ignored, so "[ Video ] x" names the section "Video". A '[' line
    // without ']' is no header and is treated like any other line.
    const size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Splits a "key=value" line; nothing for comments and lines without '='.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return false;
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    // Both results are views into the caller's line and last only as long as it stays unchanged,
    // which is why Get copies the value before returning it.
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

// A null byte becomes a blank as well, along with both line break characters.
std::string OneLine(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
    {
        if (c == '\n' || c == '\r' || c == '\0')
            c = ' ';
    }
    return out;
}
}

void IniDocument::Parse(std::string_view text)
{
    // Resetting both members lets one document be parsed again without keeping lines or line
    // endings of the earlier text.
    m_lines.clear();
    m_crlf = false;
    size_t pos = 0;
    while (pos < text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
            m_crlf = true;
        }
        m_lines.emplace_back(line);
        // Steps over the '\n'. For a last line without one, pos becomes size + 1 and the loop
        // ends; a text ending in '\n' adds no empty line, so "a\nb" and "a\nb\n" both give two
        // lines.
        pos = end + 1;
    }
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const
{
    const std::string_view wantSection = Trim(section);
    const std::string_view wantKey = Trim(key);
    bool inSection = false;
    bool seenSection = false;
    for (const std::string& line : m_lines)
    {
        if (const auto name = SectionName(line))
        {
            // Only the first section of that name is searched.
            if (inSection)
                return std::nullopt;
            inSection = !seenSection && EqualNoCase(*name, wantSection);
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        std::string_view k, v;
        if (!SplitKey(line, k, v) || !EqualNoCase(k, wantKey))
            continue;
        // One matching pair of quotes is removed after trimming, so blanks inside the quotes
        // survive. The size check keeps a lone quote character from counting as both ends of a
        // pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return std::string(v);
    }
    return std::nullopt;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sectionText = OneLine(Trim(section));
    const std::string keyText = OneLine(Trim(key));
    const std::string entry = keyText + "=" + OneLine(value);

    size_t sectionLine = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const auto name = SectionName(m_lines[i]);
        if (name && EqualNoCase(*name, sectionText))
        {
            sectionLine = i;
            break;
        }
    }
    if (sectionLine == m_lines.size())
    {
        m_lines.push_back("[" + sectionText + "]");
        m_lines.push_back(entry);
        return;
    }
    // insertAt starts right below the header for a section without entries. With "[a]", "x=1", an
    // empty line and "[b]" at indexes 0 to 3, it ends at 2, so a new key lands before the empty
    // line and not against the next header.
    size_t insertAt = sectionLine + 1;
    for (size_t i = sectionLine + 1; i < m_lines.size(); ++i)
    {
        if (SectionName(m_lines[i]))
            break;
        std::string_view k, v;
        if (SplitKey(m_lines[i], k, v))
        {
            if (EqualNoCase(k, keyText))
            {
                // The whole line is replaced, so the key takes the caller's spelling and blanks
                // around the old '=' go.
                m_lines[i] = entry;
                return;
            }
        }
        // New keys go after the section's last non-empty line.
        if (!Trim(m_lines[i]).empty())
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
}

std::string IniDocument::Serialize() const
{
    std::string out;
    // One "\r\n" seen by Parse makes every line end that way, so mixed endings come out uniform.
    // The last line gets an ending too, even if the file had none.
    const char* eol = m_crlf ? "\r\n" : "\n";
    for (const std::string& line : m_lines)
    {
        out += line;
        out += eol;
    }
    return out;
}

bool IniDocument::Load(const std::string& path)
{
    // Cleared before reading, so after a failed load the document is empty instead of holding the
    // lines of an earlier file.
    m_lines.clear();
    m_crlf = false;
    // A missing file is an empty document; a folder or device in its place is no settings file.
    std::string text;
    const EWholeFileRead read = ReadWholeFile(path, kMaxIniBytes, true, &text);
    if (read == EWholeFileRead::kMissing)
        return true;
    if (read != EWholeFileRead::kRead)
        return false;
    Parse(text);
    return true;
}

bool IniDocument::Save(const std::string& path) const
{
    return WriteFileAtomically(path, Serialize());
}
