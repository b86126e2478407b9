// CFreePlayGame: medals over the objects that open medalled sub-games, and the medal counts
// and the free-play score on screen 2.
#include "games/GameFactory.h"
#include "games/hidden/variants/CFreePlayGame.h"

#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "data/TSubGameDesc.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"

#include <cstdio>
#include <string>

namespace
{
// Works in two steps: Init reads the current profile's saved medals and turns them into three
// counts, a score and a list of spots, and the render methods then draw from what was stored. The
// medal kind (0 gold, 1 silver, 2 bronze) is the index that ties it together: it picks the count
// text, the sprite and the draw offset, so every array by kind must keep that order. No method
// here moves a spot after Init, so a medal stays where its object stood at that moment.
constexpr int kMedalKinds = 3;
const char* const kTextNames[4] = {"gold_medal_count_text", "silver_medal_count_text", "bronze_medal_count_text",
                                   "free_game_score_text"};

void ShowNumber(CBaseGui* text, int value)
{
    if (!text)
        return;
    // The longest 32-bit value, -2147483648, needs 11 characters and the terminator, so it fits.
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", value);
    text->SetText(std::string(buffer));
}
} // namespace

CFreePlayGame::CFreePlayGame() = default;

CFreePlayGame::~CFreePlayGame() = default;

bool CFreePlayGame::Init()
{
    const bool result = CFindObject::Init();
    // Emptied first, because a second Init would otherwise add every spot again.
    m_Medals.clear();
    const std::string* spriteNames[kMedalKinds] = {&g_GameParams.free_play_gold_medal_spt,
                                                   &g_GameParams.free_play_silver_medal_spt,
                                                   &g_GameParams.free_play_bronse_medal_spt};
    for (int kind = 0; kind < kMedalKinds; ++kind)
    {
        const std::string& name = *spriteNames[kind];
        m_MedalSprites[kind] = g_MainResources && !name.empty() ? g_MainResources->ObtainSprite(name.c_str()) : nullptr;
        // An empty name means that no medal picture is configured and stays silent; a name that
        // yields no sprite is logged.
        if (!m_MedalSprites[kind] && !name.empty())
            EngineLog("CFreePlayGame: no medal sprite %s", name.c_str());
    }
    for (int i = 0; i < 4; ++i)
        m_Texts[i] = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, kTextNames[i]);

    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Stands in when there is no profile, so the loop and the lookups below meet an empty map
    // instead of a null check.
    const std::map<int32_t, int32_t> noMedals;
    const std::map<int32_t, int32_t>& medals = profile ? profile->m_SaveLocation.m_Medals : noMedals;
    int counts[kMedalKinds] = {0, 0, 0};
    for (const auto& [game, kind] : medals)
    {
        // The kind comes from saved data and indexes counts, so a value outside 0 to 2 is skipped.
        // Saved kinds 0, 0, 2 and 7 give the counts 2, 0 and 1.
        if (kind >= 0 && kind < kMedalKinds)
            ++counts[kind];
    }
    for (int kind = 0; kind < kMedalKinds; ++kind)
        ShowNumber(m_Texts[kind], counts[kind]);
    int score = 0;
    if (profile)
    {
        const auto& records = profile->m_SaveLocation.m_SubLocations;
        // find() adds no record for a place that has none; the score then stays 0, as it does
        // without a profile.
        if (const auto it = records.find(g_CurrentSubLocationNumber); it != records.end())
            score = it->second.m_ValueA;
    }
    ShowNumber(m_Texts[3], score);

    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
    {
        if (field.m_OwnerGame != this)
            continue;
        for (CWorldObject* object : field.m_Objects)
        {
            for (const TSubGameDesc& entry : m_SubGames)
            {
                // Name and state must both match, since one object can open different sub-games in
                // different states.
                if (entry.clk_object != object->GetName() || entry.state != object->currentState)
                    continue;
                const auto medal = medals.find(entry.game);
                if (medal != medals.end() && medal->second >= 0 && medal->second < kMedalKinds)
                    m_Medals.push_back(TMedalSpot{object->position.x, object->position.y, medal->second});
                // The first matching entry settles the object, with or without a medal, so later
                // entries cannot put a second medal on it.
                break;
            }
        }
    }
    return result;
}

void CFreePlayGame::RenderEffects()
{
    CFindObject::RenderEffects();
    // Used for every kind while m_Desc is null, so the offset pointers are valid in either case.
    const engVector noOffset;
    const engVector* offsets[kMedalKinds] = {&noOffset, &noOffset, &noOffset};
    if (m_Desc)
    {
        offsets[0] = &m_Desc->free_play_game_medal_gold_offset;
        offsets[1] = &m_Desc->free_play_game_medal_silver_offset;
        offsets[2] = &m_Desc->free_play_game_medal_bronze_offset;
    }
    for (const TMedalSpot& spot : m_Medals)
    {
        // Init stored only kinds from 0 to 2, so the index needs no check here; a kind without a
        // sprite is not drawn.
        if (CSprite* sprite = m_MedalSprites[spot.kind])
            DrawSpriteTinted(sprite, spot.x + offsets[spot.kind]->x, spot.y + offsets[spot.kind]->y, 0.0f, 1.0f, 1.0f,
                             0xFFFFFFFFu);
    }
}

void CFreePlayGame::RenderForeground()
{
    // Names CBaseGame directly, so a CFindObject version of this method would not run; the texts
    // are drawn after it.
    CBaseGame::RenderForeground();
    for (CBaseGui* text : m_Texts)
    {
        if (text)
            text->Render();
    }
}

DEFINE_GAME_CREATOR(CFreePlayGame)
