// TLevelDesc: one level of the level mode, read from its own level file (root "Level"): its
// resource script, scene file, time, background and help sprites, texts and hint data. The
// record owns the level's resource manager while the level is played (CLevelList loads and
// releases it), so it can be moved but not copied. A mini-game level may name the game it
// plays.
#pragma once

#include "data/TLevelHintDesc.h"

#include <memory>
#include <string>

class CResourceManager;
class CSprite;
class TiXmlElement;
struct TGame;

struct TLevelDesc
{
    TLevelDesc();
    ~TLevelDesc();
    TLevelDesc(TLevelDesc&&) noexcept;
    TLevelDesc& operator=(TLevelDesc&&) noexcept;
    TLevelDesc(const TLevelDesc&) = delete;
    TLevelDesc& operator=(const TLevelDesc&) = delete;

    float GameTime = 5.0f;  // seconds
    float time_left = 0.0f; // set to GameTime whenever the resources are loaded
    bool mini_game = false;
    int level = 0;          // 1 when the list's "level" is nonzero
    int n = -1;             // the list's "n"; a mini-game level's group
    std::string Promt;      // sprite name of the help picture in the level's resources
    std::string Background; // sprite name of the background in the level's resources
    std::string LevelText;  // UTF-8
    std::string LevelName;  // UTF-8
    std::unique_ptr<CResourceManager> resources; // null unless the level is being played
    std::string Resources;  // path of the resource script
    std::string Map;        // path of the scene file
    TLevelHintDesc hint;
    // A mini-game level's game, "Game" as a location's games are written (its "game_type",
    // "path" and "game_params"); null when the level names none.
    std::unique_ptr<TGame> game;

    // Reads a level file into this record; false (a log line, the record unchanged) when the
    // file cannot be read or its root is not "Level". `source` names the file in log lines.
    bool LoadLevelDesc(const char* path);
    bool LoadLevelDescFromElement(const TiXmlElement* root, const char* source);

    // The sprite of that name in the level's own resources; null without resources, for an
    // empty name or a name the resources do not declare.
    CSprite* GetBackgroundSprite() const;
    CSprite* GetPromtSprite() const;
    std::string GetLevelText() const { return LevelText; }
    std::string GetLevelName() const { return LevelName; }
    std::string GetMapName() const { return Map; }
    void SetMapName(const std::string& name) { Map = name; }
};
