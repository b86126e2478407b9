// Documents of the mini-game framework: the description loaders of the word and
// field games ("TWordsDesc") and of the puzzle games ("Puzzle"), and the saved
// state of a mini-game, a "Serialize" document holding one record or vector.
#pragma once

#include "data/XmlDocuments.h"

struct TPuzzleDesc;
struct TWordsDesc;

// Also numbers the elements by their place in "Sprites_Desc_States".
bool LoadWordsDescription(const char* path, TWordsDesc* desc);
bool LoadPuzzleDescription(const char* path, TPuzzleDesc* desc);

// Prints the state into a new buffer (delete[] by the caller).
template <class T>
bool SaveSerializeState(const T& state, char** out)
{
    return SaveRecordText(out, "Serialize", state);
}

// False for a null or malformed text or another root; the state is then untouched.
template <class T>
bool LoadSerializeState(const char* text, T* state)
{
    return LoadRecordText(text, "Serialize", state);
}
