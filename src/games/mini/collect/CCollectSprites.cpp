/*
 * Turns groups of tiles by quarter turns and swaps tiles between groups until each stands at its
 * described place and angle. Hover over a swap button picks the pair into m_TileA and m_TileB, and
 * Press uses that pair, so Step runs Hover before the press. A turn sets targets in spareAngle and
 * spans steps in the turning phase, while a swap is done at once. Both end in AreAllTilesHome,
 * which also marks the tiles and decides the won phase.
 */
#include "games/mini/collect/CCollectSprites.h"

#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"
#include "games/mini/collect/TurningGroups.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kTileQuarterTurn = kPi / 2.0f;

// The game hovers itself: a swap button lights its tiles.
constexpr TMiniGameRow kCollectSpritesRow = TurningGroupsRow("CCollectSprites");
} // namespace

CCollectSprites::CCollectSprites() : CTemplateMiniGame(kCollectSpritesRow) {}

void CCollectSprites::StartTiles()
{
    for (TSpriteStates& e : Elements())
        if (IsTile(e))
        {
            e.parent = e.paint;
            // spareAngle is the angle a tile is turning to; equal to angle, it means no turn is
            // due.
            e.angle = e.spareAngle = DegreesToRadians(static_cast<float>(e.first_angle));
        }
    // Called for the states it sets; the answer is dropped, so a board that loads complete is won
    // only after a turn or swap.
    AreAllTilesHome();
}

bool CCollectSprites::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (loaded && !(std::isfinite(m_Words.step) && m_Words.step > 0.0f))
        GameLog("the turn speed (step) %g would never end a turn; it turns at 1", static_cast<double>(m_Words.step));
    StartTiles();
    m_Phase = kIdle;
    m_HoverIndex = m_TileA = m_TileB = -1;
    m_HoverSoundPlayed = false;
    return loaded;
}

void CCollectSprites::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kIdle;
    m_TileA = m_TileB = -1;
}

bool CCollectSprites::IsTileHome(const TSpriteStates& tile)
{
    // The position must match exactly, the angle within kHomeTolerance of need_angle, which is in
    // degrees.
    return tile.position == tile.need_position &&
           AreAnglesEqual(tile.angle, DegreesToRadians(static_cast<float>(tile.need_angle)), kHomeTolerance);
}

bool CCollectSprites::IsGroupHome(int group)
{
    // Membership goes by the present paint, so swapped tiles count for their new group; a group
    // without tiles counts as home.
    return std::all_of(Elements().begin(), Elements().end(),
                       [group](const TSpriteStates& e) { return !IsTile(e) || e.paint != group || IsTileHome(e); });
}

bool CCollectSprites::AreAllTilesHome()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e))
            continue;
        // No early return at the first tile out of place, since each tile needs its state set: 3
        // at home, 1 otherwise.
        const bool home = IsTileHome(e);
        SetElementState(&e, home ? 3 : 1);
        all = all && home;
    }
    return all;
}

void CCollectSprites::ChooseSwapTiles(const TSpriteStates& button)
{
    if (button.vector_int.size() < 2)
        return;
    // On a swap button first_angle and need_angle are where the two tiles must now stand. With
    // vector_int 3, 4 and angles 90, 270 it picks group 3's tile at 90 degrees and group 4's at
    // 270.
    const float angleA = DegreesToRadians(static_cast<float>(button.first_angle));
    const float angleB = DegreesToRadians(static_cast<float>(button.need_angle));
    int a = -1;
    int b = -1;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsTile(e))
            continue;
        if (e.paint == button.vector_int[0] && AreAnglesEqual(e.angle, angleA, kPickTolerance))
            a = i;
        if (e.paint == button.vector_int[1] && AreAnglesEqual(e.angle, angleB, kPickTolerance))
            b = i;
    }
    // Without a match the earlier pick stays; of several matches the last in element order is
    // taken.
    if (a >= 0)
        m_TileA = a;
    if (b >= 0)
        m_TileB = b;
    if (m_TileA >= 0 && m_TileB >= 0)
        for (int tile : {m_TileA, m_TileB})
            if (ElementAt(tile)->currentState < 3)
                SetElementState(ElementAt(tile), 2);
}

void CCollectSprites::Hover(int index)
{
    TSpriteStates& under = *ElementAt(index);
    if (!IsTile(under) && under.currentState < 2)
    {
        if (!m_HoverSoundPlayed)
        {
            PlayNamedSound(under.user_sound1);
            m_HoverSoundPlayed = true;
        }
        SetElementState(&under, 2);
    }
    const TSpriteStates* tileA = ElementAt(m_TileA);
    const TSpriteStates* tileB = ElementAt(m_TileB);
    const bool bothPicked = tileA && tileB && tileA->currentState == 3 && tileB->currentState == 3;
    if (under.mutex == kSwapMutex && !bothPicked)
    {
        // A choice carries over frames only while the same button stays under the pointer.
        if (m_HoverIndex != index)
            m_TileA = m_TileB = -1;
        ChooseSwapTiles(under);
        return;
    }
    m_TileA = m_TileB = -1;
    bool anyTile = false;
    for (TSpriteStates& e : Elements())
    {
        if (IsTile(e) && e.currentState < 3)
        {
            SetElementState(&e, 1);
            anyTile = true;
        }
    }
    if (anyTile)
        m_HoverSoundPlayed = false;
}

void CCollectSprites::PlayWinFor(int group)
{
    if (IsGroupHome(group))
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
}

void CCollectSprites::Swap()
{
    TSpriteStates& a = *ElementAt(m_TileA);
    TSpriteStates& b = *ElementAt(m_TileB);
    engVector aAt;
    a.GetAbsolutePosition(aAt);
    const int aPaint = a.paint;
    const float aAngle = a.angle;
    a.position = b.position;
    a.paint = b.paint;
    // Both angles are set, so the swapped tile has no turn left to make.
    a.angle = a.spareAngle = b.angle;
    b.position = aAt;
    b.paint = aPaint;
    b.angle = b.spareAngle = aAngle;
    PlayWinFor(b.paint);
    PlayWinFor(a.paint);
    if (AreAllTilesHome())
        m_Phase = kWon;
}

void CCollectSprites::Press(TSpriteStates& element)
{
    PlayNamedSound(element.press_sound);
    if (element.mutex == kTurnMutex)
    {
        // A turn button's id is its group plus 100: id 103 turns group 3.
        m_TurningGroup = SaturatingAdd(element.id, -100);
        for (TSpriteStates& e : Elements())
            if (IsTile(e) && e.paint == m_TurningGroup)
                e.spareAngle = e.angle + kTileQuarterTurn;
        // Only the idle phase takes presses, so none can start a second turn before this one ends.
        m_Phase = kTurning;
    }
    else if (element.mutex == kSwapMutex && element.vector_int.size() >= 2 && m_TileA >= 0 && m_TileB >= 0)
    {
        Swap();
    }
}

void CCollectSprites::Step(const TMiniInput& input, float dt)
{
    if (input.under)
        Hover(input.underIndex);
    // After Hover, which compares m_HoverIndex with the present element to see whether the button
    // has changed.
    LetGoOfHover(*this, &m_HoverIndex, input.underIndex);

    switch (m_Phase)
    {
    case kIdle:
        if (input.click && input.under)
            Press(*input.under);
        break;
    case kTurning:
        if (TurnGroupsStep(Elements(), IsTile, TurningGroupsSpeed(m_Words.step), dt))
            break;
        PlayWinFor(m_TurningGroup);
        m_Phase = AreAllTilesHome() ? kWon : kIdle;
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CCollectSprites::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("collect").Kind("groups");
    DeclareCollectWords(sheet, *this, m_Phase, [](int, const TSpriteStates& e, const engVector&, TCollectPiece* piece) {
        piece->role = e.mutex == kTileMutex ? 't' : e.mutex == kTurnMutex ? 'r' : e.mutex == kSwapMutex ? 'w' : '-';
        // Worked out at the moment of asking: a home tile already turning away is no longer right,
        // though its state stays 3 until the turn ends.
        piece->right = piece->role == 't' && IsTileHome(e);
    });
}

DEFINE_GAME_CREATOR(CCollectSprites)
