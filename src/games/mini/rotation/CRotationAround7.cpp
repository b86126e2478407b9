/*
 * Runs a puzzle whose elements are grouped by stage number: discs swing pieces round in stage 1,
 * buttons slide them along rows or columns in stage 2. Loading builds a list of element indices
 * for each stage, and drawing, turning and the goal test read the list of the current one.
 * Releasing on a disc starts a turn that later steps carry to its target angle, and the goal test
 * at its end may move the stage on. In stage 2 the pieces move at the press, but the goal test
 * waits for the release.
 */
#include "games/mini/rotation/CRotationAround7.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/DiscCapture.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <cmath>
#include <string>

namespace
{
// The current stage's numbered elements are picked with their turn undone and lit by look;
// a disc takes the release, a button the press; input opens once more than 700 ms have passed
// after the first load; the stage's elements are drawn, hidden ones too.
constexpr TMiniGameRow kRotationAround7Row = {
    .name = "CRotationAround7",
    .delay = kOpenPastInputDelay,
    .renewal = EDelayRenewal::AtLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// Serves both as the distance that counts as home and as the shortest goal vector that counts as a
// goal.
constexpr float kHome = 2.0f;

// A goal of (1, 1) has length 1.41 and so counts as none, while (2, 0) is a goal.
bool HasGoal(const TSpriteStates& e)
{
    return e.need_position.Length() >= kHome;
}

bool IsHome(const TSpriteStates& e)
{
    engVector at;
    e.GetAbsolutePosition(at);
    return (at - e.need_position).Length() < kHome;
}
} // namespace

CRotationAround7::CRotationAround7() : CTemplateMiniGame(kRotationAround7Row) {}

bool CRotationAround7::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPiece, kPiece, "pieces (mutex 200)");
    // A disc's speed: 0 turns at once; a negative one would turn away for ever.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kDisc && e.speed != 0.0f)
            e.speed = check.PositiveOr(e.speed, std::isfinite(e.speed) ? std::fabs(e.speed) : 1.0f, "speed of a disc");
    LayOut();
    return loaded;
}

// Needs the loaded element list, since the stage lists hold indices into it. They stay valid for
// ResetPlay, which reuses them without building them again.
void CRotationAround7::LayOut()
{
    m_Stages.clear();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        TSpriteStates& e = *ElementAt(i);
        e.angle = FirstAngleOf(e);
        // Elements with sequence 0 belong to no stage: they get their first angle but are in no
        // list, so they are neither drawn nor picked.
        if (e.sequence != 0)
            m_Stages[e.sequence].push_back(i);
    }
    // The map is ordered by key, so the first entry is the lowest stage number present: sequences
    // 2, 1, 2 start at stage 1.
    m_Stage = m_Stages.empty() ? 1 : m_Stages.begin()->first;
    m_Phase = kIdle;
    m_Active = -1;
    m_Carried.clear();
}

void CRotationAround7::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kNormal);
    m_Stage = m_Stages.empty() ? 1 : m_Stages.begin()->first;
    m_Phase = kIdle;
    m_Active = -1;
    m_Carried.clear();
}

// The reference points into m_Stages, so it must not be held across LayOut, which clears the map.
const std::vector<int>& CRotationAround7::StageList() const
{
    static const std::vector<int> kNone;
    const auto at = m_Stages.find(m_Stage);
    return at == m_Stages.end() ? kNone : at->second;
}

bool CRotationAround7::IsPickable(const TSpriteStates& e)
{
    return e.sequence != 0 && e.sequence == m_Stage;
}

bool CRotationAround7::DrawOrder(std::vector<int>& order)
{
    order = StageList();
    return true;
}

bool CRotationAround7::IsStageDone() const
{
    for (int index : StageList())
    {
        const TSpriteStates& e = *ElementAt(index);
        if (e.mutex == kPiece && HasGoal(e) && !IsHome(e))
            return false;
    }
    return true;
}

// Notes where each carried piece stands relative to the disc, as an angle in spareAngle and a
// distance in max_height. StepTurn places the pieces from these two, so the distance to the disc
// does not drift during the turn.
void CRotationAround7::StartTurn(int index)
{
    TSpriteStates& disc = *ElementAt(index);
    SetElementState(&disc, kPressed);
    PlayNamedSound(disc.press_sound);
    m_Carried.clear();
    for (int k : StageList())
    {
        TSpriteStates& piece = *ElementAt(k);
        if (k == index || piece.mutex != kPiece)
            continue;
        const engVector v = piece.position - disc.position;
        // Disc at (300, 200), piece at (340, 230): the distance is 50, so a min_length of 60
        // carries the piece and one of 50 does not.
        if (!(v.Length() < disc.min_length))
            continue;
        piece.spareAngle = GetVectorAngle(v);
        piece.max_height = v.Length();
        m_Carried.push_back(k);
    }
    m_Active = index;
    m_Phase = kTurning;
    // Left unwrapped on purpose of the comparison with disc.angle: from 4.71, a step of 180
    // degrees aims at 7.85, and StepTurn wraps the angle only after arriving.
    m_Target = disc.angle + static_cast<float>(disc.angles) * kPi / 180.0f;
}

void CRotationAround7::StepTurn(float dt, bool finishing)
{
    TSpriteStates* disc = ElementAt(m_Active);
    if (!disc)
    {
        m_Phase = kIdle;
        return;
    }
    if (!finishing)
        PlayNamedSoundUnlessPlaying(disc->user_sound_rotate);
    const float before = disc->angle;
    bool turning = false;
    // A finishing step jumps the whole remaining way, so the turn ends within this call and the
    // goal test below still runs.
    if (finishing || disc->speed == 0.0f)
        disc->angle = m_Target;
    else
        turning = TurnDiscAngleToward(disc->angle, m_Target, disc->speed, dt);
    // Pieces follow the angle the disc really moved in this step, so disc and pieces stay together
    // in a jump as well as in a partial step.
    const float turned = disc->angle - before;
    for (int k : m_Carried)
    {
        TSpriteStates& piece = *ElementAt(k);
        piece.spareAngle += turned;
        piece.position = PointAroundDisc(disc->position, piece.spareAngle, piece.max_height);
    }
    if (turning)
        return;
    disc->angle = WrapToTwoPi(disc->angle);
    SetElementState(disc, kNormal);
    m_Phase = kIdle;
    m_Active = -1;
    m_Carried.clear();
    if (IsStageDone())
        ++m_Stage;
}

// Moves the pieces once, at the press; Step then waits in kHeld, so holding the button does not
// repeat the move.
void CRotationAround7::Press(int index)
{
    TSpriteStates& button = *ElementAt(index);
    SetElementState(&button, kPressed);
    PlayNamedSound(button.press_sound);
    m_Phase = kHeld;
    m_Active = index;
    const bool row = button.mutex == kRowButton;
    for (int k : StageList())
    {
        TSpriteStates& piece = *ElementAt(k);
        if (piece.mutex != kPiece)
            continue;
        // The comparison is exact. A row move adds 0 to y, and a column move 0 to x, so a piece
        // stays on its line and answers the same button next time.
        if (row ? piece.position.y != piece.need_position.y : piece.position.x != piece.need_position.x)
            continue;
        if (IsHome(piece))
            continue;
        const engVector way = piece.need_position - piece.position;
        const float length = way.Length();
        // Keeps a zero length out of the division below.
        if (!(length > 0.0f))
            continue;
        // With a button step of 25 and a piece min_length of 15, a piece at x 100 with its goal at
        // 160 goes to 125, then to 150, where the remaining 10 is under 15 and puts it on 160.
        piece.position += way * (button.min_length / length);
        if ((piece.need_position - piece.position).Length() < piece.min_length)
            piece.position = piece.need_position;
    }
}

void CRotationAround7::Step(const TMiniInput& input, float dt)
{
    if (m_Stage == 1)
    {
        if (m_Phase == kIdle && input.release && input.under && input.under->mutex == kDisc)
            StartTurn(input.underIndex);
        else if (m_Phase == kTurning)
            StepTurn(dt, input.finishing);
    }
    else if (m_Stage == 2)
    {
        if (m_Phase == kIdle && input.click && input.under &&
            (input.under->mutex == kRowButton || input.under->mutex == kColumnButton))
            Press(input.underIndex);
        else if (m_Phase == kHeld && m_Active >= 0 && (input.release || input.finishing))
        {
            // The look is restored before m_Active is cleared, because the index is what finds the
            // button.
            SetElementState(ElementAt(m_Active), kNormal);
            m_Active = -1;
            m_Phase = IsStageDone() ? kWon : kIdle;
        }
        else if (m_Phase == kWon)
            SolveWithSound(m_Solved, m_Words.sound_win);
    }
}

void CRotationAround7::KeepState(TStateKeeper& keep)
{
    const int last = static_cast<int>(Elements().size()) - 1;
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Point(e.position, "position");
        if (run.HasMore())
        {
            run.Float(e.spareAngle, "orbit angle");
            run.Float(e.angle, "angle");
        }
        // The stage travels in the run of the last element only. A run that ends early leaves
        // m_Stage as it is.
        if (index != last || !run.HasMore())
            return;
        int stage = m_Stage;
        if (run.Int(stage, INT_MIN, INT_MAX, "stage") && keep.Reading())
        {
            if (m_Stages.count(stage) != 0)
                m_Stage = stage;
            else
                keep.Log("the saved stage %d has no elements: the game stays at stage %d", stage, m_Stage);
        }
        run.Constant(0.0);
    });
    // No turn or press survives a load: m_Active and m_Carried would refer to a move the loaded
    // positions know nothing about.
    if (keep.Reading())
    {
        m_Phase = kIdle;
        m_Active = -1;
        m_Carried.clear();
    }
}

void CRotationAround7::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Uses the same exact comparisons as Press: "r" means a row button may move the piece, "c" a
    // column button, and "rc" that it stands exactly on its goal.
    const auto line = [](int, const TSpriteStates& e) {
        std::string out;
        if (e.position.y == e.need_position.y)
            out += 'r';
        if (e.position.x == e.need_position.x)
            out += 'c';
        return out.empty() ? std::string("-") : out;
    };
    const auto home = [](int, const TSpriteStates& e) { return std::string(!HasGoal(e) ? "-" : IsHome(e) ? "1" : "0"); };
    sheet.Answer("stagediscs")
        .Kind("stagediscs")
        .Int("stage", m_Stage)
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Busy()
        .Rows("e", [this](const TSpriteStates& e) { return e.sequence != 0 && e.sequence == m_Stage; },
              {Index(), Mutex(), Place(), TurnedClick(), NeedPlace(), Field(&TSpriteStates::angles),
               Field(&TSpriteStates::min_length), Of(line), Of(home)});
}

DEFINE_GAME_CREATOR(CRotationAround7)
