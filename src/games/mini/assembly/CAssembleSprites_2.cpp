/*
 * Plays a puzzle in which a click sends elements and their partners to each other's places.
 * ExchangeGroup only writes targets, kept in drawPosition; MovePieces then carries position toward
 * them over the following steps. Step lights the hovered group in every phase, but takes clicks
 * only in kPlay, so no exchange starts while pieces slide. When a step finds nothing left to move,
 * ArePiecesPlaced chooses between kFinished and another round of kPlay, and m_Solved is set one
 * step after the win.
 */
#include "games/mini/assembly/CAssembleSprites_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"

#include <cmath>

namespace
{
// A click is the button going down once 700 ms have passed; a dialog still sets the hint
// button, the delay does not. The empty list is written, never read.
constexpr TMiniGameRow kPartnersRow = {
    .name = "CAssembleSprites_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

constexpr int kPartnersStateNormal = 1;
constexpr int kPartnersStateLit = 2;
constexpr int kPartnersStateChosen = 3;
constexpr float kPartnersDefaultStep = 20.0f;

bool PartnersIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleSprites_2::kPieceMutex;
}
} // namespace

CAssembleSprites_2::CAssembleSprites_2() : CTemplateMiniGame(kPartnersRow)
{
    m_Places.isPiece = PartnersIsPiece;
}

bool CAssembleSprites_2::LoadDescription(const char* path)
{
    m_LastUnder = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kPlay;
    float step = m_Words.step;
    // Zero is the mark for "use the default", so unusable values are folded into it: -5 becomes 0
    // and gives 20 / 10 = 2, while 35 gives 3.5. The speed is set even when the load fails.
    if (!std::isfinite(step) || step < 0.0f)
    {
        if (loaded)
            GameLog("the \"step\" %g is no speed; the pieces slide at the default", static_cast<double>(step));
        step = 0.0f;
    }
    m_Speed = (step != 0.0f ? step : kPartnersDefaultStep) / 10.0f;
    if (!loaded)
        return false;
    bool anyPiece = false;
    for (const TSpriteStates& e : Elements())
    {
        if (PartnersIsPiece(e))
        {
            anyPiece = true;
            if (e.Points.empty())
                GameLog("piece %d lists no place (\"Points\"); the game cannot be won", e.id);
        }
        for (int id : e.vector_int)
            if (!GetElementById(id))
                GameLog("element %d moves the element %d along, which does not exist; it is passed over", e.id, id);
    }
    if (!anyPiece)
        GameLog("the description has no piece (mutex 100)");
    return true;
}

void CAssembleSprites_2::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kPlay;
    m_LastUnder = -1;
}

TSpriteStates* CAssembleSprites_2::PartnerOf(const TSpriteStates& element)
{
    return GetElementById(element.parent);
}

void CAssembleSprites_2::ExchangePlaces(TSpriteStates* a, TSpriteStates* b)
{
    if (!a || !b)
        return;
    // Only targets change here, so the second line still reads a's old place without a temporary:
    // with a at 100 and b at 300 the targets become 300 and 100. Positions can stand for places
    // because clicks are taken only while nothing slides.
    Target(*a) = b->position;
    Target(*b) = a->position;
    SetElementState(a, kPartnersStateNormal);
    SetElementState(b, kPartnersStateNormal);
}

void CAssembleSprites_2::ExchangeGroup(TSpriteStates& element)
{
    ExchangePlaces(&element, PartnerOf(element));
    PlayNamedSound(element.press_sound);
    // A pair reached twice, once from each side, gets the same targets again and is not exchanged
    // back, since the positions have not moved yet.
    for (int id : element.vector_int)
        if (TSpriteStates* along = GetElementById(id))
            ExchangePlaces(along, PartnerOf(*along));
}

void CAssembleSprites_2::LightGroup(TSpriteStates& element)
{
    // Goes one level deep: the elements named by vector_int are lit, but not what they name in
    // turn.
    auto light = [this](TSpriteStates& e) {
        SetElementState(&e, kPartnersStateLit);
        for (int id : e.vector_int)
            SetElementState(GetElementById(id), kPartnersStateLit);
    };
    light(element);
    if (TSpriteStates* partner = PartnerOf(element))
        light(*partner);
}

bool CAssembleSprites_2::ArePiecesPlaced()
{
    for (TSpriteStates& e : Elements())
        if (PartnersIsPiece(e))
            SetElementState(&e, kPartnersStateNormal);
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

// A piece that arrives in this call still counts as moved, so the win test waits for the next
// step, when every piece starts on its target.
bool CAssembleSprites_2::MovePieces(float dt)
{
    bool moved = false;
    for (TSpriteStates& e : Elements())
        if (PartnersIsPiece(e) && !(e.position == Target(e)))
        {
            MovePointToward(e.position, Target(e), m_Speed, dt);
            moved = true;
        }
    return moved;
}

void CAssembleSprites_2::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* under = input.under;
    TSpriteStates* before = ElementAt(m_LastUnder);
    if (under && under->currentState < kPartnersStateLit)
        LightGroup(*under);
    // Leaving an element sweeps the looks of the whole layout instead of remembering which group
    // was lit; elements of mutex 0 are not touched.
    if (before && before != under && before->currentState < kPartnersStateChosen)
        for (TSpriteStates& e : Elements())
            if (e.mutex != 0 && e.currentState < kPartnersStateChosen)
                SetElementState(&e, kPartnersStateNormal);
    m_LastUnder = input.underIndex;

    switch (m_Phase)
    {
    case kPlay:
        if (input.click && under)
        {
            // An element with no partner and no companions sets no target; kMoving then finds
            // nothing to move and goes straight back through the win test.
            ExchangeGroup(*under);
            m_Phase = kMoving;
        }
        break;
    case kMoving:
        PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
        if (!MovePieces(dt))
            m_Phase = ArePiecesPlaced() ? kFinished : kPlay;
        break;
    case kFinished:
        m_Solved = true;
        break;
    default:
        m_Phase = kPlay;
        break;
    }
}

std::string CAssembleSprites_2::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    return ReportAssemblyGame(*this, "partners", !IsStartDelayOver() || Phase() == kMoving, 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (Places().isPiece(e)) {
                                      ListPiecePlaces(e, Places(), &piece->places);
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleSprites_2)
