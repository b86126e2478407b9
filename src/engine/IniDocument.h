// The engine's INI settings file, read and written with private-profile rules:
// "[section]" headers and "key=value" lines, sections and keys matched without
// regard to letter case, values trimmed of blanks and of one pair of enclosing
// quotes, lines starting with ';' ignored. Writing keeps every other line as it was
// and saves through a temporary file renamed over the old one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument
{
public:
    // Takes any bytes; lines end at "\n" (a "\r" before it is dropped).
    void Parse(std::string_view text);
    // The value of a key, or nothing when the section or key is missing. The first
    // matching section and the first matching key in it win.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Replaces the key's value, or adds the key at the end of its section, or adds the
    // section at the end of the file. Line breaks in names or value are replaced by
    // blanks so that one write never becomes several entries.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Serialize() const;

    // Loads the file (a missing file is an empty document); false when it exists but
    // cannot be read.
    bool Load(const std::string& path);
    // Writes to a temporary file beside `path`, then renames it over the old file.
    bool Save(const std::string& path) const;

private:
    std::vector<std::string> m_lines;
    bool m_crlf = false;
};
