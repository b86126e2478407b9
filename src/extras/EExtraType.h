// The nine kinds of bonus extras. A group file names its kind by the enumerator's name
// (CExtrasManager::GetKindByName); everything else uses the number.
#pragma once

enum EExtraType : int
{
    ET_EXTRA_GAMEPLAY = 0, // the bonus chapter
    ET_WALLPAPERS = 1,
    ET_CONCEPT_ART = 2,
    ET_MUSIC = 3,
    ET_FREE_SEARCH = 4, // hidden-object scene replays
    ET_PUZZLES = 5,     // mini-game replays
    ET_MOSAIC_IMAGE = 6,
    ET_OBJECTS = 7,
    ET_CUTSCENES = 8,
};

constexpr int kExtraTypeCount = 9;
