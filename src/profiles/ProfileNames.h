// The check every profile name passes where it enters (new-profile dialog, adding and
// renaming profiles, the names read from ".prf" files and "options.cfg"), because a name
// becomes a folder and file names below "Profiles". A refused name is never repaired.
#pragma once

#include <cstddef>
#include <string>

// Longest name in UTF-8 bytes; with ".extra" and the longest file suffix the file names
// stay well inside the 255 bytes a file-system name may take.
constexpr size_t kMaxProfileNameBytes = 128;

// True when `name` may name a profile: not empty and not only blanks (U+0020), not "." or "..", no "/" or "\", no control
// characters, no character outside Unicode (surrogates included), at most
// kMaxProfileNameBytes in UTF-8. On refusal `message` (may be null) gets a sentence the
// new-profile dialog can show, and the engine log a line with the reason.
bool CheckProfileName(const std::wstring& name, std::wstring* message);
// The name without its trailing blanks (U+0020); leading blanks stay.
std::wstring WithoutTrailingBlanks(const std::wstring& name);
// The name is not empty once its trailing blanks are removed.
bool HasNameText(const std::wstring& name);
// The name as UTF-8 for paths; empty when CheckProfileName refuses it (nothing logged).
std::string ProfileNameForPath(const std::wstring& name);
