// CFindPairObject: pair sets per listed type, counting per type, and the place text.
#include "games/GameFactory.h"
#include "games/hidden/variants/CFindPairObject.h"

#include "data/THidingObjectDesc.h"
#include "engine/EngineRef.h"
#include "gui/CBaseGui.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CLocalizationTable.h"

#include <vector>

CFindPairObject::CFindPairObject() = default;

CFindPairObject::~CFindPairObject() = default;

bool CFindPairObject::Init()
{
    // Emptied first, so that a repeated Init keeps no pointers to objects of an earlier scene.
    m_Pairs.clear();
    CFindObject::Init();
    m_PlaceDesc = m_RightMenu ? m_RightMenu->FindChild("place_desc") : nullptr;
    if (m_PlaceDesc)
        m_PlaceDesc->SetText(g_LocalizationTable.GetText(m_PlaceText.c_str()));
    // The list is built only with a list box on screen; the pair sets come from every entry.
    for (const TFindEntry& entry : m_StarredFinds)
        AddFindListEntry(entry);
    for (const TFindEntry& entry : m_PlainFinds)
        AddFindListEntry(entry);
    // The result rests on the entries and pair sets, not on what the base Init returned. One type
    // with a pair set is enough; entries with fewer than two objects are passed over.
    const bool listed = !m_StarredFinds.empty() || !m_PlainFinds.empty();
    const bool playable = listed && !m_Pairs.empty();
    if (!playable)
        EngineLog("CFindPairObject: game %d has no type that stands twice in its scene", GetGameNumber());
    return playable;
}

int CFindPairObject::Update(float dt)
{
    const int result = CFindObject::Update(dt);
    // Shown again after each base step, so hiding the control elsewhere lasts no longer than the
    // next Update.
    if (m_PlaceDesc)
        m_PlaceDesc->SetVisible(true);
    return result;
}

bool CFindPairObject::AddFindListEntry(const TFindEntry& entry)
{
    std::vector<CWorldObject*> objects;
    // The entry's name is taken as an object type. With fewer than two objects an existing set for
    // that type is left alone.
    if (!g_WorldObjectRegistry.CollectObjectsByType(entry.name, objects) || objects.size() < 2)
        return false;
    // Assigning replaces the set, so adding the same entry twice does not double it.
    m_Pairs[entry.name] = std::set<CWorldObject*>(objects.begin(), objects.end());
    return true;
}

int CFindPairObject::GetFoundCount(THidingObjectDesc* desc)
{
    if (!desc)
        return 0;
    // Uses find rather than the index operator, so asking about a type does not add an entry for
    // it.
    const auto it = m_FoundCounts.find(desc->type);
    return it == m_FoundCounts.end() ? 0 : it->second;
}

void CFindPairObject::CountFoundObject(CWorldObject* object)
{
    // A new key starts at 0, so the first find makes it 1. The key is the object's type and has to
    // match the description type that GetFoundCount looks up.
    if (object)
        ++m_FoundCounts[object->GetType()];
}

int CFindPairObject::GetPairCount(THidingObjectDesc* desc) const
{
    if (!desc)
        return 0;
    const auto it = m_Pairs.find(desc->type);
    // Whole pairs only: five objects give 2. The set is not reduced as objects are found, so this
    // is the number at the start, not what is left.
    return it == m_Pairs.end() ? 0 : static_cast<int>(it->second.size()) / 2;
}

DEFINE_GAME_CREATOR(CFindPairObject)
