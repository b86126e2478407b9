#include "games/mini/bubble/CBubble.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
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
} // namespace

CBubble::CBubble() : m_Field(*this, TBubbleRules{}) {}

CBubble::~CBubble()
{
    SetHintButtonState(0);
}

bool CBubble::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CBubble::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Field.AfterLoad();
    Reset();
    m_Field.SetPhase(CBubbleField::kAim);
    return loaded;
}

void CBubble::Reset()
{
    m_Field.Reset();
    m_WonTimer = 0.0f;
}

int CBubble::Update(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    EngineRef engine;
    const bool pressed = m_Click.Update(engine && engine->Input_IsKeyHeld(1), engine && engine->Input_WasKeyPressed(1));
    const engVector mouse = GetDesignMousePos();
    m_Field.TurnLauncher(mouse);
    TSpriteStates* shot = m_Field.Shot();
    switch (m_Field.Phase())
    {
    case CBubbleField::kAim:
        if (pressed && m_Field.AboveFiringLine(mouse))
        {
            m_Field.SetPhase(CBubbleField::kFire);
            if (TSpriteStates* launcher = m_Field.Launcher())
                CBubbleField::PlayUnlessPlaying(launcher->press_sound);
        }
        break;
    case CBubbleField::kFire:
        m_Field.Fire(mouse);
        break;
    case CBubbleField::kFlight:
        m_Field.BeginFlightFrame();
        m_Field.Fly(shot ? dt * shot->speed : 0.0f);
        break;
    case CBubbleField::kBounce:
        m_Field.Bounce();
        break;
    case CBubbleField::kSettle:
        m_Field.Settle();
        break;
    case CBubbleField::kPopMovies:
        m_Field.StepPopMovies(dt);
        break;
    case CBubbleField::kWon:
        m_Field.PlayWinSound();
        m_WonTimer += dt;
        if (m_WonTimer > kWonDelay)
            m_Solved = true;
        break;
    default:
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CBubble::Render()
{
    m_Field.Render(GetDesignMousePos());
}

char* CBubble::Serialize()
{
    return SerializeInts(std::vector<int>());
}

bool CBubble::Deserialize(const char*)
{
    return false;
}

std::string CBubble::ReportForTests(const std::string& question)
{
    if (question == "bubbles")
        return ReportBubbleShooter(*this, m_Field, TBubbleShooterWords());
    return CTemplateMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CBubble)
