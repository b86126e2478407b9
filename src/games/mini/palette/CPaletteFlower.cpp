/*
 * Plays a painting round on top of CPressButtonsGame, which this class steers through its
 * overrides. m_Level, m_Sequence and m_Presses are the shared state: BuildLevel derives the
 * sequence and the petals' modes from the level, CountPress compares the presses with the sequence
 * and raises the level, and an empty new sequence means the game is won. Whatever changes m_Level
 * has to call BuildLevel afterwards, as the load, the reset, a finished layer and a restore do.
 * The palette is looked up afresh at each use and may be absent.
 */
#include "games/mini/palette/CPaletteFlower.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/palette/PaletteWords.h"
#include "gui/IPaintingPalette.h"
#include "media/CParticleManager.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
// The buttons' row, keeping the painted layers.
constexpr TMiniGameRow kPaletteFlowerRow = {
    .name = "CPaletteFlower",
    .edge = EClickEdge::NewFromHeld,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::PaletteFlower,
};
} // namespace

CPaletteFlower::CPaletteFlower() : CPressButtonsGame(kPaletteFlowerRow) {}

bool CPaletteFlower::LoadDescription(const char* path)
{
    const bool loaded = CPressButtonsGame::LoadDescription(path);
    m_PaletteMissing = false;
    TLoadCheck check(*this, loaded);
    check.RequireRole(0, 0, "mutex 0 (the first layer's petals)");
    m_Level = 0;
    // Runs after the base load because it reads Elements(), and after m_Level is set because the
    // level decides which petals enter the sequence.
    BuildLevel(-1);
    return loaded;
}

void CPaletteFlower::ResetPlay()
{
    CPressButtonsGame::ResetPlay();
    m_Level = 0;
    BuildLevel(-1);
}

// Rebuilds both the expected order and the looks. With layers 0, 0, 1 and m_Level 0, the sequence
// becomes elements 0 and 1, and element 2 shows pressed. A skipped petal stays out of the
// sequence, so only the petals still to paint are awaited.
void CPaletteFlower::BuildLevel(int skip)
{
    m_Sequence.clear();
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
    {
        if (i == skip)
            continue;
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex == m_Level)
        {
            e.mode = kElementNormal;
            m_Sequence.push_back(i);
        }
        else
            e.mode = m_Level >= e.mutex ? kElementFinished : kElementPressed;
    }
}

bool CPaletteFlower::TakesPart(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && e->mutex == m_Level;
}

bool CPaletteFlower::Hovers(const TSpriteStates& element)
{
    int selection[2] = {0, 0};
    // Without a palette, or with no selection to read, no petal lights.
    IPaintingPalette* palette = FindPaintingPalette();
    return palette && palette->GetSelection(selection) && selection[0] == element.brush && selection[1] == element.paint;
}

int CPaletteFlower::PaintedMode(const TSpriteStates& element) const
{
    return m_Level >= element.mutex ? kElementFinished : kElementPressed;
}

void CPaletteFlower::Step(const TMiniInput& input, float dt)
{
    if (!m_PaletteMissing && !FindPaintingPalette())
    {
        GameLog("the play screen has no painting palette \"main_palette\"; no petal can be painted");
        m_PaletteMissing = true;
    }
    CPressButtonsGame::Step(input, dt);
    // A press on a petal of the layer that the palette's selection does not light: its hint.
    if (!input.open || !input.click || !IsInputEnabled() || m_Solved)
        return;
    // The last element in the list that qualifies answers the press, and only that one. The base
    // step has already run, so a petal it has just painted is finished by now and gets no hint.
    for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = Elements()[static_cast<size_t>(i)];
        if (!TakesPart(i) || e.mode == kElementFinished || PointerOnElement(*this, e, input.mouse) != true)
            continue;
        if (!Hovers(e))
            ShowElementDialog(&e);
        return;
    }
}

// Checks the newest press against the sequence. For petals 0, 1, 2, pressing 1 first is a mismatch
// at position 0: petal 1 stays painted, BuildLevel(1) makes the sequence 0, 2, and pressing 0 and
// then 2 completes the layer.
void CPaletteFlower::CountPress(int index)
{
    TSpriteStates* element = ElementAt(index);
    if (!element || m_Solved)
        return;
    m_Presses.push_back(index);
    if (m_Presses.size() > m_Sequence.size())
        m_Presses.erase(m_Presses.begin());
    const bool complete = m_Presses.size() >= m_Sequence.size() && std::equal(m_Presses.begin(), m_Presses.end(), m_Sequence.begin());
    if (complete)
    {
        ++m_Level;
        m_Presses.clear();
        // The raised level turns the layer just completed to finished and collects the next one;
        // after the highest layer nothing is collected, which sets m_Solved.
        BuildLevel(-1);
        m_Solved = m_Sequence.empty();
        StopGameEffects(true);
        if (m_Words.userParticle2 >= 0)
            g_ParticleManager.StartEmitter(m_Words.userParticle2);
        m_EffectTimer = 2.0f;
    }
    else if (m_Presses.size() >= m_Sequence.size() && !m_Words.type_no_demo)
    {
        // A complete wrong attempt: the flash, then the sequence shown again.
        StopGameEffects(true);
        m_Presses.clear();
        m_State = kWrongFlash;
        m_FlashPhase = 0;
        m_DemoPosition = 0;
        if (m_Words.userParticle1 >= 0)
            g_ParticleManager.StartEmitter(m_Words.userParticle1);
        m_EffectTimer = 2.0f;
    }
    // The list is empty here after a completed layer or a flash, whose modes must not be touched
    // again.
    if (!m_Presses.empty())
    {
        ChangeElementMode(*element, PaintedMode(*element));
        const size_t at = m_Presses.size() - 1;
        if (at >= m_Sequence.size() || m_Presses[at] != m_Sequence[at])
        {
            // Out of order: this petal is the layer's new first, the others unpainted.
            for (TSpriteStates& e : Elements())
                if (e.mutex == m_Level)
                    ChangeElementMode(e, kElementNormal);
            ChangeElementMode(*element, PaintedMode(*element));
            m_Presses.clear();
            BuildLevel(index);
        }
    }
    PlayPressSound(*element);
}

void CPaletteFlower::DeclareReport(TReportSheet& sheet)
{
    // The selection the current layer's petals light under: its first petal's brush and paint.
    const auto layerFirst = [this]() -> const TSpriteStates* {
        // Null once the level has passed the last layer; the words then ask for brush 0 and paint
        // 0.
        for (const TSpriteStates& e : Elements())
            if (e.mutex == m_Level)
                return &e;
        return nullptr;
    };
    sheet.Answer("palette").Kind("palette").Int("layer", m_Level).Solved();
    DeclarePaletteWords(
        sheet, [layerFirst] { return layerFirst() ? layerFirst()->brush : 0; },
        [layerFirst] { return layerFirst() ? layerFirst()->paint : 0; });
}

void CPaletteFlower::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    const int count = static_cast<int>(elements.size());
    std::vector<int> painted;
    if (!keep.Reading())
        for (int i = 0; i < count; ++i)
            if (elements[static_cast<size_t>(i)].mutex == m_Level && elements[static_cast<size_t>(i)].mode == kElementFinished)
                painted.push_back(i);
    keep.List<int>(painted, [count](int& value, TKeptItem& item) { return item.Int(value, 0, count - 1, "disabled"); });
    int highest = 0;
    for (const TSpriteStates& e : elements)
        highest = std::max(highest, e.mutex);
    int level = m_Level;
    // The upper bound is one past the highest layer, the level a won game holds: with layers 0 to
    // 2 that is 3.
    keep.ScalarInt(EKeptScalar::Current, level, 0, highest + 1, "current");
    if (!keep.Reading())
        return;
    m_Level = level;
    m_Presses.clear();
    // Must come before the painted marks, since it sets the whole current layer back to normal.
    BuildLevel(-1);
    for (int i : painted)
        elements[static_cast<size_t>(i)].mode = kElementFinished;
    m_Solved = m_Sequence.empty();
}

DEFINE_GAME_CREATOR(CPaletteFlower)
