/*
 * Loads mini-game descriptions through LoadRecordFile, each kind under its own root name.
 */
#include "data/MiniGameDocuments.h"

#include "data/TPuzzleDesc.h"
#include "data/TWordsDesc.h"

bool LoadWordsDescription(const char* path, TWordsDesc* desc)
{
    if (!LoadRecordFile(path, "TWordsDesc", desc))
        return false;
    // Runs after the read, so the position replaces any earlier index: the third entry gets 2.
    for (size_t i = 0; i < desc->Sprites_Desc_States.size(); ++i)
        desc->Sprites_Desc_States[i].index = static_cast<int>(i);
    return true;
}

bool LoadPuzzleDescription(const char* path, TPuzzleDesc* desc) { return LoadRecordFile(path, "Puzzle", desc); }
