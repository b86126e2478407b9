// A game's scene saved as its changes against the scene file it was loaded from: runs of the
// file's objects that still stand as they were loaded, and whole records of the objects that
// changed or came since. An object that nothing touched costs nothing in the text, so a big
// scene played a little saves small. Owns the text form ("SceneChanges" root) and its reading;
// the whole scene text ("Scene" root, SaveSceneToText) stays the form for a scene with no file
// to stand on, and LoadSceneFromText reads both.
#pragma once

#include "data/THOScene.h"

#include <string>
#include <vector>

class IRunningGame;

// The scene file a game loaded and, per field of the file and per object of the field, the
// object's whole record text as it stood right after the load; an empty text where that is not
// known (the object changed before the baseline was taken, or its creation failed).
struct TSceneBaseline
{
    std::string path;
    THOScene file;
    std::vector<std::vector<std::string>> loaded;

    bool Empty() const { return file.fields.empty(); }
};

// Reads the scene file `path` and pairs its objects with the live ones of `game`, which must have
// just been loaded from it (LoadSceneFile). False, the baseline empty, when the file does not read.
bool CaptureSceneBaseline(const char* path, IRunningGame* game, TSceneBaseline* baseline);

// Writes the live scene of `game` as its changes against `baseline` into a new buffer (the caller
// frees it with delete[]); the whole scene, as SaveSceneToText writes it, when the baseline is
// empty. False when nothing could be printed.
bool SaveSceneChangesToText(char** out, IRunningGame* game, const TSceneBaseline& baseline);

// True when `text` is a changes text (its root is "SceneChanges").
bool IsSceneChangesText(const char* text);

// Builds the scene that a changes text describes, from the scene file it names, and applies it
// to `game` as LoadSceneFromText applies a whole scene. When `baseline` is given it becomes the
// file's baseline, its kept objects known as they stand once applied. False, nothing applied,
// when the text does not read, names a file outside the game's folder (an absolute path or one
// through "..") or one that does not read, or a run lies outside the file's field.
bool LoadSceneChangesFromText(const char* text, IRunningGame* game, TSceneBaseline* baseline);
