#include "games/mini/board/CTabletop.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "media/CParticleManager.h"

#include <cmath>
#include <string>

namespace
{
// Input opens once more than 700 ms have passed; the pointer finds the shown numbered elements,
// lights them by look and the cursor follows; the step runs under the start delay too (the
// board's effect goes on) but never under a dialog; the game sets the solved flag in its step;
// the hint button is set past both gates only. Shown elements are drawn turned. It keeps an
// empty int list and reads nothing back.
constexpr TMiniGameRow kTabletopRow = {
    .name = "CTabletop",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Held,
    .pointer = kLightShown,
    .step = EStepGate::UnlessFrozen,
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

constexpr float kDegreesPerRadian = 57.2958f;

engVector Turned(const engVector& point, const engVector& centre, float d)
{
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    return engVector(centre.x + dx * std::cos(d) + dy * std::sin(d), centre.y + dy * std::cos(d) - dx * std::sin(d));
}
} // namespace

CTabletop::CTabletop() : CTemplateMiniGame(kTabletopRow) {}

bool CTabletop::Init()
{
    const bool done = CTemplateMiniGame::Init();
    // Every close starts the board over: a close without a result would otherwise leave the
    // ball in the hole, and the dialog would open again at once.
    m_Lose.Bind(kLoseDialog, [this] { Reset(); }, TScreenDialog::EHeard::AnyClose);
    return done;
}

bool CTabletop::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Walker.Find(*this, check, TMaskWalker::ETokenPicture::MaskOrLook);
    m_Board = check.RequireId(kBoard, "board");
    // The masks' lacks are logged; the five elements are what the board cannot go without.
    m_Playable = loaded && m_Board >= 0 && m_Walker.HasToken() && GetElementById(TMaskWalker::kWalls) &&
                 GetElementById(TMaskWalker::kTrap) && GetElementById(TMaskWalker::kExit);
    if (loaded && !m_Playable)
        GameLog("the board takes no input without the walls, board, ball, hole and goal (ids 101 to 501)");
    StartBoard();
    return loaded;
}

void CTabletop::StartBoard()
{
    for (TSpriteStates& e : Elements())
        e.angle = FirstAngleOf(e);
    const TSpriteStates* board = ElementAt(m_Board);
    m_Low = (board ? board->startPosition : engVector()) + engVector(kLowReach, 0.0f);
    m_Direction = engVector();
    m_EffectPlace = m_Words.fire_position;
    if (m_Effect.Make(m_Words.fire_anim))
        m_Effect.StartAt(m_Puzzle.field_data.position + m_EffectPlace);
    m_Phase = kIdle;
}

void CTabletop::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    m_Solved = solved;
    StartBoard();
}

engVector CTabletop::Centre() const
{
    const TSpriteStates* board = ElementAt(m_Board);
    if (!board)
        return m_Puzzle.field_data.position;
    engVector at;
    board->GetAbsolutePosition(at);
    return m_Puzzle.field_data.position + at;
}

void CTabletop::TurnBoard(const engVector& mouse)
{
    TSpriteStates* board = ElementAt(m_Board);
    if (!board)
        return;
    const engVector c = Centre();
    const float a = std::atan2(c.y - m_Last.y, c.x - m_Last.x);
    const float b = std::atan2(c.y - mouse.y, c.x - mouse.x);
    float d = a - b;
    if (d < 0.0f)
        d += kTwoPi;
    m_Last = mouse;
    board->angle -= d;
    board->angle = WrapAngle(board->angle);
    if (m_Effect.Has())
    {
        g_ParticleManager.SetEmitterDirection(m_Effect.Handle(), m_Words.arroy_rotation - board->angle * kDegreesPerRadian);
        engVector at;
        board->GetAbsolutePosition(at);
        m_EffectPlace = Turned(m_EffectPlace, at, d);
        m_Effect.Place(m_Puzzle.field_data.position + m_EffectPlace, false);
    }
    m_Low = Turned(m_Low, board->position, d);
}

void CTabletop::Step(const TMiniInput& input, float dt)
{
    m_Effect.Advance(dt);
    if (!input.open || !m_Playable)
        return;
    std::vector<TSpriteStates>& elements = Elements();
    TSpriteStates* ball = ElementAt(m_Walker.Token());
    engVector toBall = ball->position - m_Low;
    const float length = toBall.Length();
    m_Direction = length > 0.0f ? engVector(toBall.x / length, toBall.y / length) : engVector();
    const float s = ball->speed * dt;
    const engVector from = ball->position;
    const engVector tries[3] = {
        engVector(from.x - m_Direction.x * s, from.y - m_Direction.y * s),
        engVector(from.x - m_Direction.x * s, from.y),
        engVector(from.x, from.y - m_Direction.y * s),
    };
    bool rolled = false;
    for (const engVector& to : tries)
        if (!m_Walker.BlockedAt(elements, to))
        {
            ball->position = to;
            rolled = true;
            break;
        }
    if (rolled)
    {
        const TMaskWalker::TTouch touch = m_Walker.Touches(elements);
        if (touch.exit)
            m_Phase = kWon;
        if (touch.trap)
        {
            if (const TSpriteStates* walls = GetElementById(TMaskWalker::kWalls))
                PlayNamedSoundUnlessPlaying(walls->user_sound3);
            m_Lose.Open();
        }
    }
    const TSpriteStates* walls = GetElementById(TMaskWalker::kWalls);
    if (m_Phase == kIdle)
    {
        if (input.underIndex == m_Board && input.held)
        {
            m_Last = input.mouse;
            PlayNamedSound(walls->user_sound1);
            m_Phase = kTurning;
        }
    }
    else if (m_Phase == kTurning)
    {
        if (!input.held)
        {
            PlayNamedSound(walls->user_sound2);
            m_Phase = kIdle;
        }
        if (input.mouse.x != m_Last.x || input.mouse.y != m_Last.y)
            TurnBoard(input.mouse);
    }
    else if (m_Phase == kWon)
        m_Solved = true;
}

void CTabletop::DrawExtras()
{
    if (m_Effect.IsActive())
        m_Effect.Draw(m_Alpha);
}

std::string CTabletop::GridWord(bool free)
{
    // "grid=C,R,X,Y,CELL free=...": the one word asked for, without its key.
    const std::string words = m_Walker.ReportGrid(Elements(), m_Puzzle.field_data.position, kReportCell);
    const size_t gap = words.find(" free=");
    if (gap == std::string::npos)
        return "-";
    return free ? words.substr(gap + 6) : words.substr(5, gap - 5);
}

void CTabletop::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto point = [](const engVector& p) {
        return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
    };
    sheet.Answer("tabletop")
        .Kind("tabletop")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Flag("playable", m_Playable)
        .Text("ball", [this, point] {
            const TSpriteStates* ball = ElementAt(m_Walker.Token());
            return ball ? point(m_Puzzle.field_data.position + ball->position) : std::string("-");
        })
        .Text("centre", [this, point] { return point(Centre()); })
        .Text("low", [this, point] { return point(m_Puzzle.field_data.position + m_Low); })
        .Number("angle", [this] {
            const TSpriteStates* board = ElementAt(m_Board);
            return board ? board->angle : 0.0f;
        })
        .Number("speed", [this] {
            const TSpriteStates* ball = ElementAt(m_Walker.Token());
            return ball ? ball->speed : 0.0f;
        })
        .Text("hole", [this] {
            const TSpriteStates* hole = GetElementById(TMaskWalker::kTrap);
            if (!hole || !hole->maskSprite)
                return std::string("0,0,0,0");
            const engVector at = m_Puzzle.field_data.position + hole->position;
            return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) + "," +
                   std::to_string(std::lround(at.x + hole->maskSprite->GetRegionWidth())) + "," +
                   std::to_string(std::lround(at.y + hole->maskSprite->GetRegionHeight()));
        })
        .Number("half", [this] {
            const TSpriteStates* ball = ElementAt(m_Walker.Token());
            const CSprite* look = ball ? (ball->maskSprite ? ball->maskSprite : (ball->statesSprites.empty() ? nullptr : ball->statesSprites.front())) : nullptr;
            return look ? look->GetRegionWidth() / 2.0f : 0.0f;
        })
        .Text("grid", [this] { return GridWord(false); })
        .Text("free", [this] { return GridWord(true); })
        .Joined("board", [](const TSpriteStates& e) { return e.id == kBoard; }, {TurnedClick()});
}

DEFINE_GAME_CREATOR(CTabletop)
