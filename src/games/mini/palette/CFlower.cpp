/*
 * Lets the player paint the parts of a flower, layer by layer, with a brush from the play screen's
 * palette. Each step asks the palette for its phase and, while the brush carries paint, finds the
 * part under it and passes a press to PaintAt. A layer is done when its parts were painted in the
 * order of their sequence, starting at any of them; a mistake clears the layer. m_Painted holds
 * element indices in the order painted, and must stay a run of LayerOrder for KeepState to rebuild
 * it from a save.
 */
#include "games/mini/palette/CFlower.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/palette/PaletteWords.h"
#include "games/hidden/hints/HintText.h"
#include "gui/IPaintingPalette.h"
#include "scenes/SceneGlobals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// A press paints; the game finds its parts itself; parts are kept as "level_sprite" items.
constexpr TMiniGameRow kFlowerRow = {
    .name = "CFlower",
    .edge = EClickEdge::Press,
    .kept = EKeptContainer::Flowers,
};

constexpr float kOverlapThreshold = 0.2f;
constexpr float kExitMaskThreshold = 0.5f;

// The pointer lies on the exit mask of a game in a mini window over the current one.
bool OverWindowExit(const engVector& mouse)
{
    const TGame* game = g_CurrentGameDesc;
    if (!game)
        return false;
    // Null windows and windows without an exit mask are passed over. Subtracting mask_exit_pos
    // turns the pointer into the mask's own coordinates.
    for (const TGame* attached : game->runtimeWindowDescs)
        if (attached && attached->runtimeMaskExitSprite &&
            IsSpriteRegionPixelOpaque(attached->runtimeMaskExitSprite, mouse - attached->mask_exit_pos, kExitMaskThreshold))
            return true;
    return false;
}

// "a+b+c", "-" for none.
std::string JoinedIndices(const std::vector<int>& indices)
{
    // The indices 3, 5 and 1 read "3+5+1", in the order given.
    std::string text;
    for (int i : indices)
    {
        if (!text.empty())
            text += '+';
        text += std::to_string(i);
    }
    return text.empty() ? std::string("-") : text;
}
} // namespace

CFlower::CFlower() : CTemplateMiniGame(kFlowerRow) {}

bool CFlower::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Layer = 0;
    m_Painted.clear();
    m_ErrorAge = -1.0f;
    m_PaletteMissing = false;
    // Holds until a part is found short of looks. One such part blocks painting in the whole game,
    // as PaintAt and Step pick looks by number.
    m_PartsWhole = true;
    TLoadCheck check(*this, loaded);
    for (int layer = 0; layer < kLayers; ++layer)
        check.RequireRole(layer, layer, layer == 0 ? "mutex 0 (the first layer's parts)" : "mutex 1 (the second layer's parts)");
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPart(e))
            continue;
        if (e.statesSprites.size() < static_cast<size_t>(kLooks))
        {
            m_PartsWhole = false;
            GameLog("part %d has %zu of its %d looks (States); nothing is painted", e.id, e.statesSprites.size(), kLooks);
        }
        // LayerOrder leaves such a part out, so the order is shorter than the layer. PaintAt asks
        // for as many painted parts as the layer has, which can then not be reached.
        if (e.sequence < 0 || e.sequence >= kSequenceEnd)
            GameLog("part %d has sequence %d, outside 0 to %d; its layer cannot be completed", e.id, e.sequence,
                    kSequenceEnd - 1);
    }
    return loaded;
}

void CFlower::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Layer = 0;
    m_Painted.clear();
    m_ErrorAge = -1.0f;
    // Started again with an empty hand, as a restored game is.
    if (IPaintingPalette* palette = FindPaintingPalette())
        palette->DropBrush();
}

std::vector<int> CFlower::LayerParts(int layer) const
{
    // Gives element indices, not ids, in list order. KeepState saves a position in this list, so a
    // change of its order would make older saves name another part.
    std::vector<int> parts;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsPart(elements[i]) && elements[i].mutex == layer)
            parts.push_back(static_cast<int>(i));
    return parts;
}

std::vector<int> CFlower::LayerOrder(int layer) const
{
    std::vector<int> order;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Sorts by sequence, with equal values in list order. Parts 4, 5 and 6 with the sequences 2, 0
    // and 1 give 5, 6, 4.
    for (int s = 0; s < kSequenceEnd; ++s)
        for (int i : LayerParts(layer))
            if (elements[static_cast<size_t>(i)].sequence == s)
                order.push_back(i);
    return order;
}

bool CFlower::IsOrderRight(const std::vector<int>& painted, int layer) const
{
    const std::vector<int> order = LayerOrder(layer);
    // Also keeps the code below sound: front() needs a painted part, and an empty order would make
    // the remainder divide by zero.
    if (painted.empty() || painted.size() > order.size())
        return false;
    const auto first = std::find(order.begin(), order.end(), painted.front());
    // The order is a ring that may be entered anywhere. With the order 5, 6, 4 the painted 6, 4, 5
    // starts at position 1 and is right, while 6, 5 fails because 4 follows 6. A first part
    // missing from the order starts at 0 and fails the first comparison.
    const size_t from = first == order.end() ? 0 : static_cast<size_t>(first - order.begin());
    for (size_t j = 0; j < painted.size(); ++j)
        if (painted[j] != order[(from + j) % order.size()])
            return false;
    return true;
}

int CFlower::FindPartUnderBrush(const CSprite* brush, const engVector& at, int layer)
{
    if (!brush)
        return -1;
    // The first hit in list order wins, so where parts overlap the earlier element takes the
    // paint.
    for (int i : LayerParts(layer))
    {
        const TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (e.statesSprites.empty() || !e.statesSprites[0])
            continue;
        const engVector place = m_Puzzle.field_data.position + e.position;
        if (SpritesOverlapByAlpha(e.statesSprites[0], place.x, place.y, brush, at.x, at.y, 0.0f, kOverlapThreshold))
            return i;
    }
    return -1;
}

void CFlower::ShowPartLooks(int layer, int look)
{
    for (int i : LayerParts(layer))
        SetElementState(&Elements()[static_cast<size_t>(i)], static_cast<unsigned>(look));
}

void CFlower::PaintAt(int part)
{
    TSpriteStates& painted = Elements()[static_cast<size_t>(part)];
    SetElementState(&painted, kPainted);
    // Added before the check, which judges the whole run. A part painted a second time counts as a
    // mistake, because the order holds each part once.
    m_Painted.push_back(part);
    if (IsOrderRight(m_Painted, m_Layer))
    {
        // Right so far but not complete: the part keeps its painted look and the layer waits for
        // the next one.
        if (m_Painted.size() < LayerParts(m_Layer).size() || m_Layer >= kLayers)
            return;
        // Must come before the layer is raised, as it changes the looks of the layer just
        // finished.
        ShowPartLooks(m_Layer, kLayerDone);
        ++m_Layer;
        m_Painted.clear();
        if (m_Layer >= kLayers)
            m_Solved = true;
        else
            ShowHintText(m_Words.bonus_matrix);
        return;
    }
    // Out of order: the layer starts again from nothing.
    for (int i : LayerParts(m_Layer))
        if (i != part)
            SetElementState(&Elements()[static_cast<size_t>(i)], kIdle);
    // Replaces the painted look given above. The other parts of the layer have just gone idle, so
    // it holds one wrong part at a time.
    SetElementState(&painted, kWrong);
    m_Painted.clear();
    // Starts the clock that Step runs until the wrong look has been shown long enough; -1 means
    // that no error is being timed.
    m_ErrorAge = 0.0f;
    ShowHintText(painted.error_dialog);
}

void CFlower::Step(const TMiniInput& input, float dt)
{
    IPaintingPalette* palette = FindPaintingPalette();
    if (!palette)
    {
        // Logged once a load, although the palette is looked for at every step.
        if (!m_PaletteMissing)
            GameLog("the play screen has no painting palette \"main_palette\"; nothing can be painted");
        m_PaletteMissing = true;
        return;
    }
    if (m_ErrorAge >= 0.0f)
        m_ErrorAge += dt;
    const int phase = palette->PalettePhase();
    m_BrushLoaded = palette->BrushCarriesPaint();
    if (const int asked = palette->AskedCursor(); asked != 0)
        GameServices().SetCurrentCursor(asked);
    // Comes after the cursor the palette asked for, so in these phases the -1 is what stays set.
    if (phase != IPaintingPalette::kIdle && phase != IPaintingPalette::kBrushSetDown)
        GameServices().SetCurrentCursor(-1);
    const bool overExit = OverWindowExit(input.mouse);
    // Over the exit of a mini window the press belongs to that exit, so the palette is told not to
    // paint and the step ends below.
    if (phase != IPaintingPalette::kBrushSetDown)
        palette->SetMayPaint(!overExit);
    if (overExit || m_Layer >= kLayers)
        return;

    if (phase == IPaintingPalette::kBrushPainted && m_BrushLoaded)
    {
        // Stops painting alone; with no brush in hand the parts still show their texts.
        if (!m_PartsWhole)
            return;
        // Taken before the loop, which sets the clock back to -1 when it clears the wrong part.
        const bool errorOver = m_ErrorAge > kErrorShown;
        for (int i : LayerParts(m_Layer))
        {
            TSpriteStates& e = Elements()[static_cast<size_t>(i)];
            // Wipes the look of the part that was under the brush in the last step, before the
            // part now under it is lit. Painted and wrong parts keep their looks.
            if (e.currentState != kPainted && e.currentState != kWrong)
                SetElementState(&e, kIdle);
            else if (errorOver && e.currentState == kWrong)
            {
                SetElementState(&e, kIdle);
                m_ErrorAge = -1.0f;
            }
        }
        // The brush picture is placed by its corner: with the pointer at (300, 200) and a grab of
        // (20, 50) it lies at (280, 150).
        const int under = FindPartUnderBrush(palette->BrushPicture(), input.mouse - palette->BrushGrab(), m_Layer);
        if (under < 0)
            return;
        TSpriteStates& e = Elements()[static_cast<size_t>(under)];
        if (e.currentState != kPainted && e.currentState != kWrong)
            SetElementState(&e, kUnderBrush);
        // The part lights up even while input is closed, but a press paints once it is open.
        if (input.click && input.open)
            PaintAt(under);
        return;
    }
    if (phase == IPaintingPalette::kIdle || phase == IPaintingPalette::kBrushSetDown)
    {
        // With no brush in hand a part of any layer answers, not just one of the current layer.
        TSpriteStates* e = HitTestElement(input.mouse, nullptr);
        if (!e || !IsPart(*e))
            return;
        SetElementCursor(e);
        if (input.click && input.open)
            ShowHintText(e->dialog);
    }
}

void CFlower::KeepState(TStateKeeper& keep)
{
    std::vector<int> parts;
    for (int layer = 0; layer < kLayers; ++layer)
        for (int i : LayerParts(layer))
            parts.push_back(i);
    // Sorted into list order over all layers, because on a read the items are matched to the parts
    // by their place alone.
    std::sort(parts.begin(), parts.end());
    const std::vector<int> current = LayerParts(m_Layer);
    int first = -1;
    if (!m_Painted.empty())
        if (const auto at = std::find(current.begin(), current.end(), m_Painted.front()); at != current.end())
            first = static_cast<int>(at - current.begin());
    // A copy, so that the read does not change the game's layer while the list is still being
    // walked.
    int layer = m_Layer;
    size_t next = 0;
    std::vector<int> items = parts;
    keep.List<int>(items, [&](int& index, TKeptItem& item) {
        if (keep.Reading())
        {
            // A save with more items than the description has parts ends the list here, and the
            // surplus is logged below.
            if (next >= parts.size())
                return false;
            index = parts[next++];
        }
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        item.Look(index, "spt_number");
        // The look's name goes into the save, empty for a state outside States. What a read brings
        // back is not used, as the look comes from its number.
        std::string name = e.currentState >= 0 && static_cast<size_t>(e.currentState) < e.States.size()
                               ? e.States[static_cast<size_t>(e.currentState)]
                               : std::string();
        item.Text(name);
        item.Point(e.position, "coord");
        // This and the layer belong to the whole game but are written with every part; on a read
        // the last item's values stand.
        item.Int(first, -1, INT_MAX, "coormove");
        item.Int(layer, 0, kLayers, "activflower");
        item.Float(e.angle, "angle");
        return true;
    });
    if (!keep.Reading())
        return;
    if (keep.ItemCount() > parts.size())
        keep.Log("the save holds %zu parts, the description %zu; the rest are passed over", keep.ItemCount(), parts.size());
    m_Layer = layer;
    m_Painted.clear();
    m_ErrorAge = -1.0f;
    if (IPaintingPalette* palette = FindPaintingPalette())
        palette->DropBrush();
    if (first < 0 || m_Layer >= kLayers)
        return;
    const std::vector<int> now = LayerParts(m_Layer);
    // Checked against the parts as they are now, since the description may have changed since the
    // save.
    if (static_cast<size_t>(first) >= now.size())
    {
        keep.Log("the saved coormove %d names none of the %zu parts of layer %d; nothing counts painted", first,
                 now.size(), m_Layer);
        return;
    }
    // The first painted part, then as many more of the layer's order as show painted.
    const std::vector<int> order = LayerOrder(m_Layer);
    const auto at = std::find(order.begin(), order.end(), now[static_cast<size_t>(first)]);
    if (at == order.end())
        return;
    // Relies on the looks read by the list above. Painted parts form one unbroken run of the
    // order, so its start and its length are enough to rebuild it.
    const size_t painted = static_cast<size_t>(std::count_if(now.begin(), now.end(), [this](int i) {
        return Elements()[static_cast<size_t>(i)].currentState == kPainted;
    }));
    const size_t from = static_cast<size_t>(at - order.begin());
    // With the order 5, 6, 4, a first part 6 and two painted parts, from is 1 and m_Painted
    // becomes 6, 4.
    for (size_t j = 0; j < painted && j < order.size(); ++j)
        m_Painted.push_back(order[(from + j) % order.size()]);
}

void CFlower::DeclareReport(TReportSheet& sheet)
{
    // Parts of a finished layer change from kPainted to kLayerDone, so both looks count as placed.
    sheet.Pieces("flower", nullptr, [](const TSpriteStates& e) { return e.currentState == kPainted || e.currentState == kLayerDone; })
        .Int("layer", m_Layer)
        .Ints("painted", m_Painted)
        .Text("order0", [this] { return JoinedIndices(LayerOrder(0)); })
        .Text("order1", [this] { return JoinedIndices(LayerOrder(1)); });
    DeclarePaletteWords(sheet, [] { return 1; }, [] { return 1; });
}

DEFINE_GAME_CREATOR(CFlower)
