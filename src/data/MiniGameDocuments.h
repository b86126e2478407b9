// Documents of the mini-game framework: the description loaders of the word and
// field games ("TWordsDesc") and of the puzzle games ("Puzzle"), and the saved
// state of a mini-game, a "Serialize" document holding one record or vector.
#pragma once

#include "data/XmlDocuments.h"
#include "data/XmlText.h"

#include <utility>

struct TPuzzleDesc;
struct TWordsDesc;

// Also numbers the elements by their place in "Sprites_Desc_States".
bool LoadWordsDescription(const char* path, TWordsDesc* desc);
bool LoadPuzzleDescription(const char* path, TPuzzleDesc* desc);

// Prints the state into a new buffer (delete[] by the caller). A record's members become
// children of "Serialize"; a vector's items do, with "size" on "Serialize". Floats are written
// so that they read back to the same bits.
template <class T>
bool SaveSerializeState(const T& state, char** out)
{
    const TExactFloatText exact;
    return SaveRecordText(out, "Serialize", state);
}

// False for a null or malformed text or another root; the state is then untouched. A float that
// does not read is NaN in the state and an integer past its range the nearer limit, for the game's
// own checks to refuse it alone.
template <class T>
bool LoadSerializeState(const char* text, T* state)
{
    if (!state)
        return false;
    const TSavedStateNumbers marked;
    // Read into a copy: a list that fails half-way must not leave half a state behind.
    T read = *state;
    if (!LoadRecordText(text, "Serialize", &read))
        return false;
    *state = std::move(read);
    return true;
}
