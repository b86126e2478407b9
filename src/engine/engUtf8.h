// UTF-8 encoding of code points, shared by the engine's window text and the shell's
// text conversions.
#pragma once

#include <string>

// Appends the UTF-8 form of one code point; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(char32_t cp, std::string& out);
