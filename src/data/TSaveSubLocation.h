// TSaveSubLocation: the saved state of one sub-location: the caption and texts of the
// game stored last, each player's current level and game, the saved state texts of its
// games and the maps and sets that the games and the game flow keep per sub-location.
// Plain data; the save file reads and writes it (profiles/CSaveFileWriter, CSaveFileReader).
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

struct TGame;

struct TSaveSubLocation
{
    // Empty texts and containers; both per-player maps {0: -1, 1: -1}; hint charge 1000.
    TSaveSubLocation();

    std::string m_GameCaption;                 // "game_capiton" of the game stored last
    std::string m_GameNameDesc;                // its "game_name_desc_global"
    std::string m_TextB;                       // its "path"; not in the file
    int32_t m_Number = 0;                      // the sub-location's number (its key)
    std::map<int32_t, int32_t> m_CurrentLevel; // by player: game entered last, -1 none
    std::map<int32_t, int32_t> m_CurrentGame;  // by player: game entered last, -1 none
    std::string m_SceneText1;
    std::string m_SceneText2;
    std::string m_SceneText3;                  // a mini-game restores its state from it
    std::string m_TextA;
    std::string m_ProgressText;                // shown by the HUD
    std::map<int32_t, std::string> m_GameStates; // by game number: saved state text
    std::map<int32_t, std::string> m_GameTextsB; // by game number
    std::map<int32_t, int32_t> m_TutorialSteps;  // by game number
    std::map<int32_t, int32_t> m_IntMapB;
    std::map<int32_t, int32_t> m_IntMapC;
    std::map<int32_t, engVector> m_Positions;    // scene pan offset by game number; saved truncated
    std::set<int32_t> m_NumberSet;
    std::map<int32_t, int32_t> m_GameStages;     // by game number: 0 top view .. 3+ done
    std::string m_TextC;                       // source of m_TextA for sub-games; not in the file
    bool m_LocFlagA = false;
    bool m_LocFlagB = false;
    int32_t m_GameTime = 0;
    int32_t m_ValueA = 0;                      // score counter when stored
    // (object name, game number) -> game number; ordered by name bytes, then number.
    std::map<std::pair<std::string, int32_t>, int32_t> m_GivenObjects;
    float m_FloatValue = 1000.0f;              // hint charge; saved truncated
    bool m_IsSubGame = false;
    std::set<int32_t> m_NumberSetB;            // games a click does not enter
    std::set<std::string> m_NameSet;
    int32_t m_GameValue1 = 0;
    int32_t m_GameValue2 = 0;
    bool m_FlagC = false;
    bool m_FlagD = false;

    // The two flags of the sub-location rules: finished (the one the map shows) and completed
    // (set by hidden-object play when a game of the sub-location is completed).
    bool Finished() const { return m_LocFlagA; }
    bool Completed() const { return m_LocFlagB; }

    // The state text of the game stored last: m_TextA, else m_SceneText1, else m_SceneText3;
    // empty when all three are. A field state stored over a game's record leaves its text in
    // m_SceneText1 beside the game's in m_SceneText3; a record to restore from holds one text
    // in every slot.
    const std::string& StateText() const;
    // The path of the game's description: m_TextB, else the path of DESC (empty when neither).
    const std::string& DescriptionPath(const TGame* desc) const;

    bool operator==(const TSaveSubLocation&) const = default;
};
