/*
 * Swaps elements two at a time until every element of the current layer lies exactly on its needed
 * position, then plays the movies and goes on to the next layer. Step follows m_Phase: StepIdle
 * gathers two choices, StepSwap moves the pair, and StepMovies raises m_Layer. CheckLayer, run
 * after each swap and each layer change, either starts the movies or reports that no layer is
 * left, which solves the game. The pair stays in m_Exchange from the choice until EndPair, and its
 * drawPosition fields hold the swap's targets.
 */
#include "games/mini/layered/CCollectLayers.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"

#include <climits>

namespace
{
constexpr TMiniGameRow kCollectLayersRow = CLayeredMiniGame::RowNamed("CCollectLayers", EKeptContainer::Ints);
constexpr TLayeredPieces kCollectLayersPieces = {.layerMap = ELayerMap::BySequence};
} // namespace

CCollectLayers::CCollectLayers() : CLayeredMiniGame(kCollectLayersRow, kCollectLayersPieces) {}

bool CCollectLayers::LoadDescription(const char* path)
{
    // Choices are kept as element indices, which would mean nothing for newly loaded elements.
    m_Exchange.Clear();
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    // A step of 0 stands for a glide speed of 1.
    m_GlideSpeed = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    return loaded;
}

// True only when there is no current layer. A finished layer returns false but sets the movie
// phase, so callers must set kIdle before the call, not after it. A layer with no elements counts
// as finished.
bool CCollectLayers::CheckLayer()
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return true;
    for (const int i : *layer)
        if (const TSpriteStates* e = ElementAt(i); e->position.x != e->need_position.x || e->position.y != e->need_position.y)
            return false;
    m_Phase = kMovies;
    return false;
}

void CCollectLayers::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        StepIdle(input);
        break;
    case kSwapping:
        StepSwap(dt);
        break;
    case kMovies:
        StepMovies(dt);
        break;
    default:
        break;
    }
}

void CCollectLayers::StepIdle(const TMiniInput& input)
{
    // Elements with mutex 0 do not react to clicks.
    if (!input.under || input.under->mutex == 0 || !input.click)
        return;
    TSpriteStates* piece = input.under;
    SetElementState(piece, kPressed);
    PlaySound(piece->press_sound);
    const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex);
    if (choice.what == TPickTwoExchange::EChoice::Again)
        SetElementState(piece, kNormal);
    // After a first choice the piece stays pressed and the phase stays idle, waiting for the
    // second.
    if (choice.what != TPickTwoExchange::EChoice::Paired)
        return;
    TSpriteStates* first = ElementAt(choice.first);
    TSpriteStates* second = ElementAt(choice.second);
    // The targets cross over: pieces at x 10 and 110 get the targets 110 and 10. The positions
    // themselves stay unchanged until StepSwap.
    first->drawPosition = second->position;
    second->drawPosition = first->position;
    m_Phase = kSwapping;
}

void CCollectLayers::StepSwap(float dt)
{
    TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
    TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
    // If either element cannot be found, the pair is dropped so that the game does not stay in the
    // swapping phase.
    if (!first || !second)
    {
        m_Exchange.EndPair(Elements());
        m_Phase = kIdle;
        return;
    }
    PlaySoundUnlessPlaying(first->move_sound);
    PlaySoundUnlessPlaying(second->move_sound);
    // The target positions ride in drawPosition, which this game does not draw from.
    const bool firstMoving = MovePointToward(first->position, first->drawPosition, m_GlideSpeed, dt);
    // Both moves are made before the test; joined in one || expression, the second piece would
    // wait for the first.
    const bool secondMoving = MovePointToward(second->position, second->drawPosition, m_GlideSpeed, dt);
    if (firstMoving || secondMoving)
        return;
    SetElementState(first, kNormal);
    SetElementState(second, kNormal);
    m_Exchange.EndPair(Elements());
    m_Phase = kIdle;
    m_Solved = CheckLayer();
}

void CCollectLayers::StepMovies(float dt)
{
    if (!UpdateElementMovies(dt))
        return;
    ++m_Layer;
    m_Phase = kIdle;
    // The new layer is checked at once: one already in order goes straight to its movies, and
    // running past the last layer solves the game.
    m_Solved = CheckLayer();
    for (const TSpriteStates& e : Elements())
        RewindMovie(e);
}

bool CCollectLayers::LookOf(const TSpriteStates& element, int index, TElementLook& look)
{
    if (IsStatic(element))
        return CLayeredMiniGame::LookOf(element, index, look);
    // Picked elements are left out here because DrawPicked draws them, either beneath or above the
    // rest.
    if (IsPicked(index) || element.statesSprites.empty())
        return false;
    look.sprite = element.statesSprites.front();
    look.place = element.position + m_Puzzle.field_data.position;
    return true;
}

void CCollectLayers::DrawPicked()
{
    for (const int i : m_Exchange.Chosen())
        if (const TSpriteStates* piece = ElementAt(i))
            DrawFirstSprite(*piece, piece->position + m_Puzzle.field_data.position, 0.0f, 1.0f);
}

void CCollectLayers::DrawElement(int index)
{
    // Under the others: before the layer's first element.
    if (m_Words.type_no_demo && index == m_FirstOfLayer)
        DrawPicked();
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    TElementLook look;
    if (LookOf(*e, index, look))
        DrawLook(look);
    if (MovieAt(index) && !IsStatic(*e))
        DrawMovie(*e, e->position + m_Puzzle.field_data.position);
}

void CCollectLayers::DrawExtras()
{
    // The counterpart of the test in DrawElement: the picked pieces are drawn in one of the two
    // places, never both.
    if (!m_Words.type_no_demo)
        DrawPicked();
}

// Clearing the exchange drops a half-made choice or a swap under way, so no index outlives the
// reset.
void CCollectLayers::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        RewindMovie(e);
    }
    m_Exchange.Clear();
}

void CCollectLayers::KeepState(TStateKeeper& keep)
{
    std::vector<int> layer = {m_Layer};
    keep.List<int>(layer, [](int& value, TKeptItem& item) { return item.Int(value, INT_MIN, INT_MAX, "layer"); });
    // When saving, the work ends here; an empty list on reading leaves the loaded layer as it is.
    if (!keep.Reading() || layer.empty())
        return;
    const int saved = layer.front();
    // The number just past a layer is where the play ends: the game was won.
    const bool ended = !HasLayer(saved) && saved != INT_MIN && HasLayer(saved - 1);
    // With layers 0 to 2, a saved 3 is accepted as the end because 2 is a layer, while 4 is
    // refused and m_Layer stays unchanged. The INT_MIN test above keeps saved - 1 from
    // overflowing.
    if (!HasLayer(saved) && !ended)
    {
        keep.Log("the saved layer %d is no layer of the description; the game stays as loaded", saved);
        return;
    }
    m_Layer = saved;
    if (ended)
        m_Solved = true;
}

void CCollectLayers::DeclareReport(TReportSheet& sheet)
{
    // The goal is reported as the middle of the element's first sprite when placed at
    // need_position, in field coordinates shifted by the field's origin.
    const auto goal = [this](int, const TSpriteStates& e) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        return RoundedPoint(ReportSpriteMiddle(look, e.need_position + m_Puzzle.field_data.position));
    };
    const auto onGoal = [](int, const TSpriteStates& e) { return std::string(e.position == e.need_position ? "1" : "0"); };
    DeclareLayers(sheet, "swaps", true, {report::Of(goal), report::Of(onGoal), Zero()});
}

DEFINE_GAME_CREATOR(CCollectLayers)
