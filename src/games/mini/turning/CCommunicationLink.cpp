/*
 * Runs the tile-swapping link puzzle. Loading turns cell numbers into pixel positions and works
 * out which way each tile's connectors point; from then on the positions are the source of truth
 * and m_Connectors is derived from them. Step hands clicks to m_Exchange, which picks two
 * neighbouring tiles and glides them, and EndSwap then rebuilds the connectors and tests for the
 * solution. BuildConnectors has to run after a change of positions and before IsConnected, which
 * reads the stored lists. Drawing uses drawPosition, so a glide shows while the positions already
 * hold their final cells.
 */
#include "games/mini/turning/CCommunicationLink.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kLinkLookRest = 1;
constexpr int kLinkLookSelected = 3;
// Two tiles closer than a cell's diagonal and this much are neighbours.
constexpr float kLinkNeighbourSlack = 5.0f;

// Tiles take the release; the pointer picks numbered elements (not the connector looks), which
// light by look; input waits more than 500 ms of play.
constexpr TMiniGameRow kLinkRow = {
    .name = "CCommunicationLink",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// Pairs 1 with 2 and 3 with 4. Anything outside 1 to 4 gives 0, which BuildConnectors never puts
// in a list, so it matches no connector.
int OppositeOf(int direction)
{
    static const int opposite[] = {0, 2, 1, 4, 3};
    return direction >= 1 && direction <= 4 ? opposite[direction] : 0;
}
} // namespace

CCommunicationLink::CCommunicationLink() : CTemplateMiniGame(kLinkRow) {}

// One cell away from the point, in pixels, with y growing downwards. Direction 4 shares the
// default branch, so any value other than 1 to 3 also means down.
engVector CCommunicationLink::Neighbour(const engVector& at, int direction) const
{
    const float w = static_cast<float>(m_Words.width_segment);
    const float h = static_cast<float>(m_Words.height_segment);
    switch (direction)
    {
    case 1:
        return {at.x - w, at.y};
    case 2:
        return {at.x + w, at.y};
    case 3:
        return {at.x, at.y - h};
    default:
        return {at.x, at.y + h};
    }
}

// The comparison is exact, without tolerance. It relies on tiles standing on places made from the
// same cell size and border that Neighbour steps by; a tile off by a fraction of a pixel is not
// found.
int CCommunicationLink::TileAt(const engVector& point) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsTile(elements[i]) && elements[i].position.x == point.x && elements[i].position.y == point.y)
            return static_cast<int>(i);
    return -1;
}

// Accepts the -1 that TileAt returns for no tile and answers with a shared empty list, so
// IsConnected can ask before it checks the index. The reference points into m_Connectors and does
// not outlive a resize of it.
const std::vector<int>& CCommunicationLink::ConnectorsOf(int index) const
{
    static const std::vector<int> none;
    return index >= 0 && static_cast<size_t>(index) < m_Connectors.size() ? m_Connectors[static_cast<size_t>(index)] : none;
}

// Recomputes the lists from the current positions. Example: a tile with sequence 3 and neighbours
// to the right and below first gets 2 and 4, then 1 as the lowest direction still free, giving 2,
// 4, 1.
void CCommunicationLink::BuildConnectors()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_Connectors.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& tile = elements[i];
        // The cap at 4 is also what ends the second filling loop below, which has no limit on d:
        // with at most four wanted, directions 1 to 4 always suffice. A negative sequence yields
        // an empty list.
        const int wanted = std::min(tile.sequence, kMostConnectors);
        if (!IsTile(tile) || tile.sequence == 0)
            continue;
        std::vector<int>& list = m_Connectors[i];
        list.clear();
        for (int d = 1; d <= 4 && static_cast<int>(list.size()) < wanted; ++d)
        {
            const int other = TileAt(Neighbour(tile.position, d));
            if (other >= 0 && other != static_cast<int>(i))
                list.push_back(d);
        }
        // Connectors left over once the neighbours are served point at places without a tile, so a
        // tile with more connectors than neighbours keeps the puzzle unsolved.
        for (int d = 1; static_cast<int>(list.size()) < wanted; ++d)
            if (std::find(list.begin(), list.end(), d) == list.end())
                list.push_back(d);
    }
}

// Looks at the arrangement from each tile's side: a connector 1 (left) needs a tile one cell to
// the left whose own list holds 2 (right). One unmet connector is enough to answer false.
bool CCommunicationLink::IsConnected() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size() && i < m_Connectors.size(); ++i)
    {
        if (!IsTile(elements[i]))
            continue;
        for (int d : m_Connectors[i])
        {
            const int other = TileAt(Neighbour(elements[i].position, d));
            const std::vector<int>& theirs = ConnectorsOf(other);
            if (other < 0 || std::find(theirs.begin(), theirs.end(), OppositeOf(d)) == theirs.end())
                return false;
        }
    }
    return true;
}

bool CCommunicationLink::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kTileMutex, kTileMutex, "tile");
    if (m_Words.width_segment <= 0 || m_Words.height_segment <= 0)
        check.PositiveOr(static_cast<float>(std::min(m_Words.width_segment, m_Words.height_segment)), 0.0f,
                         "width_segment and height_segment (the cell)");
    // Cells become pixels here, once per load. With a cell of 80 by 60 and a border of (10, 20),
    // cell (2, 1) becomes (170, 80). Tiles and fixed pieces are converted; other elements keep the
    // position they were loaded with.
    const engVector border = m_Words.border_local_position;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e) && e.mutex != kFixedMutex)
            continue;
        e.position = engVector(static_cast<float>(m_Words.width_segment) * e.position.x + border.x,
                               static_cast<float>(m_Words.height_segment) * e.position.y + border.y);
        // The start and drawn places must take the pixel value too, or a reset or the first
        // drawing would work with cell numbers.
        e.startPosition = e.drawPosition = e.position;
        if (loaded && IsTile(e) && (e.sequence < 0 || e.sequence > kMostConnectors))
            GameLog("the tile %d has a sequence (connector count) of %d; it has %d", e.id, e.sequence,
                    std::clamp(e.sequence, 0, kMostConnectors));
    }
    // Emptying all lists first matters because BuildConnectors skips elements that are not tiles,
    // and tiles with sequence 0, without clearing what they held.
    m_Connectors.assign(Elements().size(), {});
    BuildConnectors();
    m_Solved = IsConnected();
    m_SwapSpeed = check.PositiveOr(m_Words.step, 1.0f, "step");
    m_Phase = kWaiting;
    m_Exchange = TPickTwoExchange(
        {.motion = TPickTwoExchange::EMotion::Glided, .glideSpeed = m_SwapSpeed, .sameAgainKeepsFirst = true});
    return loaded;
}

void CCommunicationLink::ResetPlay()
{
    // The layout goes back first, since BuildConnectors at the end reads the positions.
    RestoreStartLayout();
    m_Exchange.EndPair(Elements());
    // At rest: look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLinkLookRest);
    m_Phase = kWaiting;
    BuildConnectors();
}

// Finishes a glide: the looks are put back while the exchange still names its pair, then the pair
// is closed. The connectors are rebuilt before IsConnected, which would otherwise judge the new
// places by the old lists.
void CCommunicationLink::EndSwap()
{
    for (int index : m_Exchange.Chosen())
        SetElementState(ElementAt(index), kLinkLookRest);
    m_Exchange.EndPair(Elements());
    BuildConnectors();
    m_Solved = IsConnected();
    m_Phase = kWaiting;
}

void CCommunicationLink::Step(const TMiniInput& input, float dt)
{
    // While a pair glides, the step ends here and clicks are ignored. If either tile of the pair
    // no longer resolves to an element, the pair is dropped without a solution test.
    if (m_Phase == kSwapping)
    {
        // The glide moves the drawn places only: the positions took their cells at once.
        if (!ElementAt(m_Exchange.PairFirst()) || !ElementAt(m_Exchange.PairSecond()))
        {
            m_Exchange.EndPair(Elements());
            m_Phase = kWaiting;
        }
        else if (input.finishing || !m_Exchange.Glide(Elements(), dt))
            EndSwap();
        return;
    }
    TSpriteStates* tile = input.under;
    if (!tile || !IsTile(*tile) || !input.click)
        return;
    // The selected look is set before the choice is known; the branches for a repeated and a
    // rejected choice below take it back.
    SetElementState(tile, kLinkLookSelected);
    const float w = static_cast<float>(m_Words.width_segment);
    const float h = static_cast<float>(m_Words.height_segment);
    // Measures the straight distance between the two places. For a cell of 60 by 80 the diagonal
    // is 100 and the limit 105, so a tile one cell away passes in all eight directions, while one
    // two cells to the side, at 120, does not.
    const auto neighbours = [&](const TSpriteStates& first, const TSpriteStates& second) {
        return (first.position - second.position).Length() < std::sqrt(w * w + h * h) + kLinkNeighbourSlack;
    };
    // A tile chosen again stays the first, at rest.
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex, neighbours);
    switch (choice.what)
    {
    case TPickTwoExchange::EChoice::Again:
        SetElementState(tile, kLinkLookRest);
        // A repeated choice plays the same sound as a first one; only the look differs.
        [[fallthrough]];
    case TPickTwoExchange::EChoice::First:
        PlayNamedSoundUnlessPlaying(tile->user_sound1);
        break;
    case TPickTwoExchange::EChoice::Paired:
        // The connector lists stay as they were until EndSwap, so each tile carries its old
        // connectors along during the glide.
        m_Exchange.ExchangePair(Elements());
        m_Phase = kSwapping;
        PlayNamedSoundUnlessPlaying(ElementAt(choice.first)->user_sound2);
        break;
    case TPickTwoExchange::EChoice::Rejected:
        // Both tiles return to rest, the earlier choice included, so the player starts over with a
        // fresh first tile.
        for (int index : {choice.first, choice.second})
            SetElementState(ElementAt(index), kLinkLookRest);
        break;
    default:
        break;
    }
}

void CCommunicationLink::DrawElement(int index)
{
    DrawConnectorsUnder(index);
    const TSpriteStates* e = ElementAt(index);
    TElementLook look;
    if (e && !IsConnectorLook(*e) && LookOf(index, look))
        DrawLook(look);
}

// Takes the look the framework chose and replaces only its place, using drawPosition so that a
// gliding tile is drawn on its way and not at its final cell.
bool CCommunicationLink::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!ChosenLook(index, look) || !e)
        return false;
    look.place = m_Puzzle.field_data.position + e->drawPosition;
    return true;
}

void CCommunicationLink::DrawConnectorsUnder(int index)
{
    const TSpriteStates* tile = ElementAt(index);
    if (!tile || !IsTile(*tile))
        return;
    const engVector at = m_Puzzle.field_data.position + tile->drawPosition;
    for (int d : ConnectorsOf(index))
    {
        // The direction number doubles as the mutex of the element that holds the connector's
        // picture, so directions and connector looks must keep the same numbering. A direction
        // without such an element or picture is simply not drawn.
        const TSpriteStates* look = FindElementByMutex(d);
        if (look && !look->statesSprites.empty() && look->statesSprites.front())
            DrawSpriteTinted(look->statesSprites.front(), at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
    }
}

void CCommunicationLink::DrawExtras()
{
    // The selected tiles lie on top.
    for (int index : m_Exchange.Chosen())
    {
        const TSpriteStates* tile = ElementAt(index);
        if (!tile || tile->statesSprites.empty() || !tile->statesSprites.front())
            continue;
        const engVector at = m_Puzzle.field_data.position + tile->drawPosition;
        // Uses the tile's first picture whatever its current look, and without its connectors.
        DrawSpriteTinted(tile->statesSprites.front(), at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
    }
}

// The same calls write and read. Connectors and the solved flag are not kept but derived again
// after reading, in that order, because they follow entirely from the positions and each tile's
// sequence.
void CCommunicationLink::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        item.Float(e.position.x, "x");
        item.Float(e.position.y, "y");
        // Without this a restored tile would still be drawn at its former place.
        e.drawPosition = e.position;
    });
    if (!keep.Reading())
        return;
    BuildConnectors();
    m_Solved = IsConnected();
}

void CCommunicationLink::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto connectors = [this](int i, const TSpriteStates&) { return ReportJoin(ConnectorsOf(i)); };
    sheet.Answer("links")
        .Kind("links")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Int("w", m_Words.width_segment)
        .Int("h", m_Words.height_segment)
        .Rows("e", IsTile, {Index(), Place(), Field(&TSpriteStates::sequence), Look(), Of(connectors)});
}

DEFINE_GAME_CREATOR(CCommunicationLink)
