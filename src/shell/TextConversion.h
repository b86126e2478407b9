// Conversions between the text encodings the game meets: UTF-8 in data files and
// file names (the "system code page" is UTF-8 here too) and wide text for what is
// drawn (std::wstring, one code point per 32-bit unit). Every result is cut to 4095
// units, as the fixed conversion buffers of the game hold, and ends at the first
// zero unit. Invalid UTF-8 becomes U+FFFD, one per bad byte sequence.
#pragma once

#include <string>

// The size of a conversion buffer; a result holds at most one unit less.
constexpr size_t kTextConversionUnits = 4096;

// All bytes of the string (embedded zeros included) to wide text. Always true.
bool Utf8ToWide(const std::string& utf8, std::wstring* out);
// All characters to UTF-8; cut at a character boundary within 4095 bytes. Always true.
bool WideToUtf8(const std::wstring& text, std::string* out);
// The code page is UTF-8: through wide text and back, invalid bytes repaired. Always true.
bool AnsiToUtf8(const std::string& ansi, std::string* out);
// False for null, for an empty text and when nothing comes out.
bool AnsiCStrToUtf8(const char* ansi, std::string* out);
// False when the text or target is null or the limit is below 1 (callers pass 512).
bool Utf8CStrToAnsi(const char* utf8, std::string* out, int limit);
