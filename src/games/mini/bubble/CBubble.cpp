#include "games/mini/bubble/CBubble.h"

#include "data/TSpriteStates.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/bubble/BubbleShooterReport.h"

#include <vector>

namespace
{
constexpr float kWonDelay = 1.0f;

// A shot is fired on the button going down; the game has no field step and nothing of it runs
// under a dialog, the hint button included; an empty list is written, never read.
constexpr TMiniGameRow kBubbleRow = {
    .name = "CBubble",
    .field = EFieldStep::Never,
    .edge = EClickEdge::Press,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CBubble::CBubble() : CTemplateMiniGame(kBubbleRow), m_Field(*this, TBubbleRules{}) {}

bool CBubble::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Field.AfterLoad();
    Reset();
    m_Field.SetPhase(CBubbleField::kAim);
    return loaded;
}

void CBubble::ResetPlay()
{
    m_Field.Reset();
    m_WonTimer = 0.0f;
}

void CBubble::Step(const TMiniInput& input, float dt)
{
    if (m_Field.StepFrame(input.mouse, input.click, dt, false).phase != CBubbleField::kWon)
        return;
    m_WonTimer += dt;
    if (m_WonTimer > kWonDelay)
        m_Solved = true;
}

void CBubble::DrawExtras()
{
    m_Field.DrawOverElements(GetDesignMousePos());
}

void CBubble::DeclareReport(TReportSheet& sheet)
{
    DeclareBubbleField(sheet.Answer("bubbles"), *this, m_Field)
        .Ready()
        .Int("fall", [] { return 0L; })
        .Int("level", [] { return 1L; })
        .Int("levels", [] { return 1L; })
        .Int("spawn", [] { return 0L; });
}

DEFINE_GAME_CREATOR(CBubble)
