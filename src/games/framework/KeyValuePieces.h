// The "key=value" texts of the mini-games' descriptions (a maze's cells, "id=3|x=100|...", an
// exhibit's caption, "x=4;font=serif;..."): every blank of the text removed first, wherever it
// stands (inside values too), then the text split at the separators; each piece goes to the
// first reader whose key (written with its "=") it begins with, as the rest after the key. A
// piece that begins with no key is passed over; readers that assign make a later piece of a key
// override an earlier one. Game thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

struct TKeyReader
{
    // With its "=", e.g. "width="; or a bare word such as "start_point", whose reader gets the
    // rest of a piece that begins with it (empty for the word alone).
    const char* key;
    std::function<void(const std::string& value)> read;
};

void ReadKeyValuePieces(const std::string& text, const char* separators, std::initializer_list<TKeyReader> readers);
// The leading integer of a value ("12a" 12, "x" 0, beyond the range the nearer limit).
int LeadingInt(const std::string& text);
