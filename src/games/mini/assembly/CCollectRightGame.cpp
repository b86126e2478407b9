/*
 * Replaces the jigsaw's carrying by an exchange of two pieces. A piece's position changes at once
 * when it is swapped or reset, while drawPosition, where it is shown, catches up over the
 * following steps. TPickTwoExchange moves the pair being swapped, and Step moves the others.
 */
#include "games/mini/assembly/CCollectRightGame.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/TReportSheet.h"

namespace
{
// A new press picks; the hint button is set on every frame.
constexpr TMiniGameRow kGlideSwapsRow = {
    .name = "CCollectRightGame",
    .edge = EClickEdge::NewFromHeld,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::IntsAndPoints,
};
} // namespace

CCollectRightGame::CCollectRightGame() : CStrangePuzzleGame(kGlideSwapsRow) {}

bool CCollectRightGame::LoadDescription(const char* path)
{
    m_Exchange.Clear();
    return CStrangePuzzleGame::LoadDescription(path);
}

int CCollectRightGame::SwapState() const
{
    if (m_Exchange.IsGliding())
        return kSwapGliding;
    return m_Exchange.Selected() >= 0 ? kSwapSelected : kSwapNone;
}

void CCollectRightGame::ResetPlay()
{
    // The drawn places are set aside because the base's reset restores the layout; putting them
    // back afterwards leaves each piece a way to glide in Step.
    std::vector<engVector> looks;
    for (const TSpriteStates& element : Elements())
        looks.push_back(element.drawPosition);
    CStrangePuzzleGame::ResetPlay();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < looks.size(); ++i)
        elements[i].drawPosition = looks[i];
    m_Exchange.Clear();
}

void CCollectRightGame::Step(const TMiniInput& input, float dt)
{
    StepPieceLooks(input, dt);
    std::vector<TSpriteStates>& elements = Elements();
    // While a pair glides, clicks are passed over, so a second swap cannot start before the first
    // ends.
    if (m_Exchange.IsGliding())
        m_Exchange.Glide(elements, dt);
    else if (input.click)
    {
        const TPickTwoExchange::EPick pick = m_Exchange.Pick(elements, IndexOf(HitTestElement(input.mouse, nullptr)));
        if (pick == TPickTwoExchange::EPick::Selected)
            m_CarryMouse = input.mouse;
    }
    // Copying the selection into the base's held index lets the inherited DrawExtras draw the
    // selected piece on top.
    m_HeldIndex = m_Exchange.Selected();
    // Pieces sent back by Reset glide home too; the swapping pair moves above.
    for (int i = 0; i < static_cast<int>(elements.size()); ++i)
        if (i != m_Exchange.GlidingFirst() && i != m_Exchange.GlidingSecond())
            MovePointToward(elements[static_cast<size_t>(i)].drawPosition, elements[static_cast<size_t>(i)].position, 1.0f, dt);
}

void CCollectRightGame::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("swaps", [this] { return SwapState() != kSwapNone; }, IsWithinTolerance);
}

DEFINE_GAME_CREATOR(CCollectRightGame)
