// CFindSilhouette: silhouette lines of 75 units in the find list, counted per object name.
#include "games/GameFactory.h"
#include "games/hidden/variants/CFindSilhouette.h"

#include "games/GamePanels.h"
#include "data/THidingObjectDesc.h"
#include "gui/CBaseGui.h"
#include "gui/CBaseListBox.h"
#include "gui/CListBoxBaseElement.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr int kSilhouetteListVariant = 2;
constexpr int kSilhouetteLines = 4;
// Where a silhouette row places its picture.
constexpr float kRowOffsetX = 70.0f;
constexpr float kRowOffsetY = 10.0f;
} // namespace

CFindSilhouette::CFindSilhouette()
{
    m_ListVariant = kSilhouetteListVariant;
}

CFindSilhouette::~CFindSilhouette()
{
    // The screen may have gone before the game: only a list box still on it is touched.
    if (!m_RowStepSaved || !m_ListBox)
        return;
    // m_ListBox may dangle here, so it is only compared with the toolbar's current list until the
    // two match; only then is it written to.
    CBaseGui* toolbar = FindToolbarPanel();
    if (toolbar && toolbar->FindChild("list_game") == m_ListBox)
        m_ListBox->heightStep = m_SavedRowStep;
}

bool CFindSilhouette::Init()
{
    // Set ahead of the base Init, so that the value is already in place while that runs.
    m_DefaultListLines = kSilhouetteLines;
    const bool result = CFindObject::Init();
    if (m_ListBox)
    {
        // Saved once only. A second Init would otherwise store the 75 set below as the step to put
        // back.
        if (!m_RowStepSaved)
        {
            m_SavedRowStep = m_ListBox->heightStep;
            m_RowStepSaved = true;
        }
        m_ListBox->heightStep = kRowStep;
    }
    return result;
}

int CFindSilhouette::Update(float dt)
{
    const int result = CFindObject::Update(dt);
    // Set again after each base step, so a different row step does not outlast a frame of this
    // game.
    if (m_ListBox)
        m_ListBox->heightStep = kRowStep;
    return result;
}

bool CFindSilhouette::CountObjects(THidingObjectDesc* desc, int* count)
{
    std::vector<CWorldObject*> objects;
    // A null description counts as no objects; the count is then still written, as 0.
    const bool any = desc && g_WorldObjectRegistry.CollectObjectsByDesc(desc, objects);
    if (count)
        *count = any ? static_cast<int>(objects.size()) : 0;
    return any && !objects.empty();
}

bool CFindSilhouette::AddFindListEntry(const TFindEntry& entry)
{
    // An unknown name gives a null description, which CountObjects answers with false. Only
    // presence matters here, so no count is asked for.
    return CountObjects(g_WorldObjectRegistry.FindDescByName(entry.name), nullptr);
}

void CFindSilhouette::AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count)
{
    if (!desc || !box || !desc->silhouetteSprite)
        return;
    int present = 0;
    CountObjects(desc, &present);
    // What is still to find, but no more than the scene holds: with count 5, two found and two
    // present, min(3, 2) shows 2. Once the found number reaches the count the result is 0 or less
    // and no line is added.
    const int shown = std::min(count - GetFoundCount(desc), present);
    if (shown <= 0)
        return;
    auto line = std::make_unique<CListBoxBaseElement>();
    line->description = desc;
    line->sprite = desc->silhouetteSprite;
    line->textOffsetX = kRowOffsetX;
    line->textOffsetY = kRowOffsetY;
    line->value = shown;
    line->style = "list_line";
    // The box takes ownership of the line; the description and sprite in it are plain pointers.
    box->elements.push_back(std::move(line));
    // Grows by the number of objects the line stands for, not by one for the row.
    m_ListLines += shown;
}

int CFindSilhouette::GetFoundCount(THidingObjectDesc* desc)
{
    if (!desc)
        return 0;
    // Counts are kept by name, not by type, so the description's name has to equal the name of the
    // objects counted in CountFoundObject. A name not yet counted gives 0.
    const auto it = m_FoundCounts.find(desc->name);
    return it == m_FoundCounts.end() ? 0 : it->second;
}

void CFindSilhouette::CountFoundObject(CWorldObject* object)
{
    if (object)
        ++m_FoundCounts[object->GetName()];
}

DEFINE_GAME_CREATOR(CFindSilhouette)
