/*
 * Plays an exchange puzzle: one click picks a piece, the next exchanges two places, and the layout
 * is tested after each exchange. LoadDescription prepares the angles and the play phase, then Step
 * runs the game from the input it is given. The pick lives in m_Exchange as an element index,
 * which Step resolves to a piece through Picked(). A passed test only sets kFinished; m_Solved
 * follows in the next Step.
 */
#include "games/mini/assembly/CAssembleSprites.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"

namespace
{
// A click is the button going down once 700 ms have passed; a dialog still sets the hint
// button, the delay does not.
constexpr TMiniGameRow kSpritesRow = {
    .name = "CAssembleSprites",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .hint = EHintStep::UnlessDelayed,
};

constexpr int kSpritesStateNormal = 1;
constexpr int kSpritesStatePicked = 3;

bool SpritesIsPiece(const TSpriteStates& e)
{
    return e.mutex == CAssembleSprites::kPieceMutex;
}
} // namespace

CAssembleSprites::CAssembleSprites() : CTemplateMiniGame(kSpritesRow)
{
    m_Places.isPiece = SpritesIsPiece;
}

bool CAssembleSprites::LoadDescription(const char* path)
{
    // The selection is an index into the element list, so it is dropped before the load can change
    // that list.
    m_Exchange.Clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Descriptions give degrees and the elements carry radians: a first_angle of 90 becomes about
    // 1.571.
    for (TSpriteStates& e : Elements())
        e.angle = static_cast<float>(e.first_angle) * kPi / 180.0f;
    m_Phase = kPlay;
    if (loaded)
    {
        bool anyPiece = false;
        for (const TSpriteStates& e : Elements())
            if (SpritesIsPiece(e))
            {
                anyPiece = true;
                if (e.Points.empty())
                    GameLog("piece %d lists no place (\"Points\"); the game cannot be won", e.id);
            }
        if (!anyPiece)
            GameLog("the description has no piece (mutex 100)");
    }
    return loaded;
}

void CAssembleSprites::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kPlay;
    m_Exchange.Clear();
}

// Looks are set back before the test, so a call also wipes a picked look; Step calls it only after
// an exchange, when both pieces have gone back to normal anyway.
bool CAssembleSprites::ArePiecesPlaced()
{
    for (TSpriteStates& e : Elements())
        if (SpritesIsPiece(e))
            SetElementState(&e, kSpritesStateNormal);
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

void CAssembleSprites::Step(const TMiniInput& input, float)
{
    TSpriteStates* under = input.under;
    if (m_Phase == kFinished)
        m_Solved = true;
    else if (input.click && under && SpritesIsPiece(*under))
    {
        PlayNamedSoundUnlessPlaying(under->press_sound);
        // Taken before Pick, which may change the selection; the first piece's look must be reset
        // after an exchange too.
        TSpriteStates* picked = Picked();
        const TPickTwoExchange::EPick pick = m_Exchange.Pick(Elements(), input.underIndex);
        if (pick == TPickTwoExchange::EPick::Selected)
            SetElementState(under, kSpritesStatePicked);
        else if (pick == TPickTwoExchange::EPick::Exchanged)
        {
            SetElementState(under, kSpritesStateNormal);
            SetElementState(picked, kSpritesStateNormal);
            PlayNamedSoundUnlessPlaying(under->user_sound2);
            if (ArePiecesPlaced())
                m_Phase = kFinished;
        }
    }
}

std::string CAssembleSprites::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    // The start delay counts as busy; the 0 stands where a game with levels passes its level.
    return ReportAssemblyGame(*this, "sprites", !IsStartDelayOver(), 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (Places().isPiece(e)) {
                                      ListPiecePlaces(e, Places(), &piece->places);
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string());
}

DEFINE_GAME_CREATOR(CAssembleSprites)
