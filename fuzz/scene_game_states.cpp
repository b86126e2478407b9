// The saved scenes of the scene-based mini-games from arbitrary bytes: the pairs game and the
// item-placing games (43 and 157) each restore from the text as their saved state; the first
// byte picks the game. A restore that fails leaves the game no objects; one that succeeds is saved again and
// the saved text restores a second time. Every run works on a fresh registry.
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveSubLocation.h"
#include "games/mini/scene/CFindPairMiniGame.h"
#include "games/mini/scene/CRevertXO.h"
#include "games/mini/scene/CRevertXO_2.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObjectRegistry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Descriptions the texts may name: "a" and "b" to pick, "d" a decoration.
void AddDescriptions()
{
    for (const char* name : {"a", "b", "d"})
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->decor = name[0] == 'd';
        entry->m_Desc->states.emplace_back();
        entry->m_Desc->states.emplace_back();
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
    }
}

bool OwnsFields(const CBaseGame* game)
{
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        if (field.m_OwnerGame == game)
            return true;
    return false;
}

template <class Game>
void Restore(const std::string& text, int type)
{
    TGame desc;
    desc.game_type = type;
    desc.n = 1;
    TSaveSubLocation record;
    record.m_SceneText1 = text;
    record.m_SceneText3 = text;
    auto game = std::make_unique<Game>();
    game->SetDescription(&desc);
    if (!game->RestoreFromSave(record, true))
    {
        if (type == 15 && OwnsFields(game.get()))
            __builtin_trap();
        return;
    }
    TSaveSubLocation saved;
    game->SaveState(saved);
    auto again = std::make_unique<Game>();
    again->SetDescription(&desc);
    if (!saved.m_SceneText3.empty() && !again->RestoreFromSave(saved, true))
        __builtin_trap();
    if (auto* pairs = dynamic_cast<CFindPairMiniGame*>(game.get()))
        (void)pairs->CountPickable();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CSceneWorldLink::Install();
    AddDescriptions();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 3) == 3)
        Restore<CRevertXO_2>(text, 157);
    else if (data[0] & 1)
        Restore<CRevertXO>(text, 43);
    else
        Restore<CFindPairMiniGame>(text, 15);
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
    g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
    CSceneWorldLink::Uninstall();
    return 0;
}
