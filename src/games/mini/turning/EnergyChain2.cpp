/*
 * Turns connector pieces a step per press and traces energy from the source to the sink through
 * elements whose connectors face each other. The load builds m_Links and m_Targets in the order of
 * Elements(), and later steps rely on those matching indices. A press takes m_Phase from idle to
 * turning, updates carry the piece to its target, and the end of the turn tidies the angles,
 * darkens the pieces and traces the flow anew. Here only that last trace can solve the game; those
 * of a reset or a restore just light elements.
 */
#include "games/mini/turning/EnergyChain2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/TextRoutines.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kChainDegree = kPi / 180.0f;
// A turn's end tidies the angle into [-kChainTidy, 2 pi - kChainTidy).
constexpr float kChainTidy = 0.1f;
// In radians a second, for a piece whose speed is not positive: a turn of 90 degrees then takes
// about 1.57 s.
constexpr float kChainFallbackSpeed = 1.0f;

// A piece takes the press; input waits more than 500 ms of play; the search takes every element
// (scenery on top covers a piece), turned; numbered ones light; the hint is set under both gates.
constexpr TMiniGameRow kChainRow = {
    .name = "EnergyChain2",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .kept = EKeptContainer::Floats,
};

bool IsChainPiece(const TSpriteStates& e)
{
    return e.mutex == EnergyChain2::kPieceMutex;
}

// A connector's code: its y as an integer (0 when it is no number).
int ChainCodeOf(const engVector& connector)
{
    // The limits of 1e9 keep the cast defined and let FollowLink subtract two codes, at most 2e9
    // apart, within an int.
    return std::isfinite(connector.y) ? static_cast<int>(std::trunc(std::fmax(std::fmin(connector.y, 1e9f), -1e9f))) : 0;
}

float ChainFirstAngle(const TSpriteStates& e)
{
    return static_cast<float>(e.first_angle) * kChainDegree;
}
} // namespace

EnergyChain2::EnergyChain2() : CTemplateMiniGame(kChainRow) {}

std::vector<EnergyChain2::TLink> EnergyChain2::ReadLinks(const std::vector<std::string>& texts)
{
    std::vector<TLink> links;
    for (const std::string& text : texts)
    {
        // "90|12" gives direction 90 and id 12; the first number must end right at the bar, so
        // "90" or "90-12" is passed over.
        const TEngParsedInt direction = engParseInteger(text, 10, INT_MIN, INT_MAX);
        if (!direction.digits || direction.used >= text.size() || text[direction.used] != '|')
            continue;
        const TEngParsedInt id = engParseInteger(std::string_view(text).substr(direction.used + 1), 10, INT_MIN, INT_MAX);
        if (!id.digits)
            continue;
        links.push_back({static_cast<int>(direction.value), static_cast<int>(id.value)});
    }
    return links;
}

int EnergyChain2::TurnedDirection(float angle, float x)
{
    // Rounded up, then brought below a whole circle: 350 degrees with x 20 gives about 370, so
    // about 10. A float error can lift the result by one degree, which the tolerance of
    // DirectionsMatch absorbs.
    const double turned = std::ceil(static_cast<double>(angle * 180.0f / kPi + x));
    // INT_MIN marks a direction that is no usable number; the cast below needs a finite value in
    // the range of an int.
    if (!std::isfinite(turned) || std::fabs(turned) > 1.0e9)
        return INT_MIN;
    int direction = static_cast<int>(turned);
    if (direction >= 360)
        direction %= 360;
    return direction;
}

bool EnergyChain2::DirectionsMatch(int a, int b)
{
    // Two unusable directions would differ by 0 and so match without this check.
    if (a == INT_MIN || b == INT_MIN)
        return false;
    // Widened so that the subtraction cannot overflow. 86 and 90 match, 85 and 90 do not; nothing
    // wraps here, so 359 and 0 do not match, which is why EndTurn stores angles just below a whole
    // circle as small negative ones.
    const long long difference = static_cast<long long>(a) - b;
    return difference > -5 && difference < 5;
}

int EnergyChain2::ConnectorCode(const TSpriteStates* element, int direction) const
{
    if (!element)
        return 0;
    // FollowLink passes its own direction plus 180, so 270 arrives as 450 and is compared as 90.
    if (direction >= 360)
        direction %= 360;
    for (const engVector& connector : element->Points)
        if (DirectionsMatch(TurnedDirection(element->angle, connector.x), direction))
            return ChainCodeOf(connector);
    return 0;
}

int EnergyChain2::FollowLink(int index, const TLink& link, bool& reached)
{
    TSpriteStates* from = ElementAt(index);
    TSpriteStates* far = GetElementById(link.id);
    // A link direction reads as unsigned: a negative one faces nothing.
    if (!from || !far || link.direction < 0)
        return -1;
    // The first connector that faces the link decides alone: when its code does not fit, later
    // ones are not tried.
    for (const engVector& connector : from->Points)
    {
        const int turned = TurnedDirection(from->angle, connector.x);
        if (!DirectionsMatch(turned, link.direction))
            continue;
        const int code = ChainCodeOf(connector);
        const int facing = ConnectorCode(far, turned + 180);
        // Codes 3 and 4 fit, 3 and 3 or 3 and 5 do not. A facing code of 0 also stands for a far
        // element with no connector turned this way, so 0 stops the flow even beside a 1.
        if (facing == 0 || code == 0 || std::abs(facing - code) != 1)
            return -1;
        SetElementState(from, kLookConnected);
        SetElementState(far, kLookConnected);
        // The sink only sets the flag and the trace runs on, so the remaining branches still
        // light.
        if (far->id == kSinkId)
            reached = true;
        return IndexOf(far);
    }
    return -1;
}

void EnergyChain2::Trace(int start, bool source, std::set<std::pair<int, int>>& followed, bool& reached)
{
    // Depth first, a fitting link followed at once before the element's next links, as a
    // recursion would, on a stack of its own: a long chain must not run out of the thread's.
    struct TFrame
    {
        int index;
        // The next link to try, kept so that the element goes on where it left off once the far
        // one's links are done.
        size_t next;
        // True only for the frame the trace starts with.
        bool source;
    };
    std::vector<TFrame> stack = {{start, 0, source}};
    while (!stack.empty())
    {
        TFrame& frame = stack.back();
        const TSpriteStates* element = ElementAt(frame.index);
        if (!element || static_cast<size_t>(frame.index) >= m_Links.size() ||
            frame.next >= m_Links[static_cast<size_t>(frame.index)].size())
        {
            stack.pop_back();
            continue;
        }
        const int index = frame.index;
        // Index and link are copied because the push_back below can move the stack's storage and
        // leave `frame` dangling.
        const TLink link = m_Links[static_cast<size_t>(index)][frame.next++];
        const int id = element->id;
        // The source follows each of its links; the others pass over a pair followed already.
        if (!frame.source && followed.count({link.id, id}))
            continue;
        // Marked both ways before the codes are compared, so a pair that does not fit is not tried
        // again from its other end. Each element pushed after the start uses up a new pair, which
        // ends the trace in a closed loop.
        followed.insert({link.id, id});
        followed.insert({id, link.id});
        const int far = FollowLink(index, link, reached);
        if (far >= 0)
            stack.push_back({far, 0, false});
    }
}

bool EnergyChain2::CheckChain()
{
    const int source = IndexOf(GetElementById(kSourceId));
    if (source < 0)
        return false;
    std::set<std::pair<int, int>> followed;
    bool reached = false;
    Trace(source, true, followed, reached);
    return reached;
}

bool EnergyChain2::RecheckChain()
{
    // CheckChain only lights elements, so pieces the last turn cut off must lose look 4 first.
    for (TSpriteStates& e : Elements())
        if (IsChainPiece(e))
            SetElementState(&e, kLookNormal);
    return CheckChain();
}

bool EnergyChain2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireId(kSourceId, "id 1000 (the source)");
    check.RequireId(kSinkId, "id 2000 (the sink)");
    check.RequireRole(kPieceMutex, kPieceMutex, "mutex 100 (the pieces)");
    m_Links.clear();
    m_Targets.clear();
    // Every element gets an entry in both lists, pieces or not, since Trace and AdvanceTurn look
    // them up by element index.
    for (TSpriteStates& e : Elements())
    {
        e.angle = ChainFirstAngle(e);
        m_Links.push_back(ReadLinks(e.Animations));
        m_Targets.push_back(e.angle);
        for (const TLink& link : m_Links.back())
            if (loaded && !GetElementById(link.id))
                GameLog("the element %d links to the id %d, which no element carries; it carries no flow", e.id, link.id);
        if (!IsChainPiece(e))
            continue;
        for (const int mutex : e.vector_int)
            if (loaded && !FindElementByMutex(mutex))
                GameLog("the piece %d tidies the mutex %d, which no element has", e.id, mutex);
        // A turn at no speed would never end.
        e.speed = check.PositiveOr(e.speed, kChainFallbackSpeed, "speed (of a piece)");
        // A step that is not finite would spoil the target angle that Step works out from it.
        if (!std::isfinite(e.rotate))
            e.rotate = 0.0f;
        if (loaded && e.rotate == 0.0f)
            GameLog("the piece %d has a rotate (turning step) of 0; it does not turn", e.id);
    }
    m_Phase = kIdle;
    m_Turning = -1;
    return loaded;
}

void EnergyChain2::ResetPlay()
{
    RestoreStartLayout();
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < m_Targets.size(); ++i)
    {
        // Look 1, which the load does not set.
        SetElementState(&elements[i], kLookNormal);
        m_Targets[i] = elements[i].angle;
    }
    m_Phase = kIdle;
    m_Turning = -1;
    // The looks are normal already, so the plain trace will do; its result is dropped, as a start
    // layout does not win by itself.
    CheckChain();
}

int EnergyChain2::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true});
}

bool EnergyChain2::AdvanceTurn(TSpriteStates& piece)
{
    // MoveAngleToward returns true while the angle is still on its way. The loop below has no
    // early exit, so every named element moves in the same update and the turn ends only when none
    // is left moving.
    bool done = !MoveAngleToward(piece.angle, m_Targets[static_cast<size_t>(IndexOf(&piece))], piece.speed);
    for (const engVector& connector : piece.Points)
    {
        // The x value is about to be cast to an int "mutex", which needs a finite number in range.
        if (!std::isfinite(connector.x) || std::fabs(connector.x) > 1e9f)
            continue;
        TSpriteStates* other = FindElementByMutex(static_cast<int>(connector.x));
        if (other && MoveAngleToward(other->angle, m_Targets[static_cast<size_t>(IndexOf(other))], other->speed))
            done = false;
    }
    return done;
}

void EnergyChain2::FinishTurn(TSpriteStates& piece)
{
    // Takes the same elements as AdvanceTurn to the same targets, but in one go, for a finish that
    // cannot wait for further updates.
    piece.angle = m_Targets[static_cast<size_t>(IndexOf(&piece))];
    for (const engVector& connector : piece.Points)
    {
        if (!std::isfinite(connector.x) || std::fabs(connector.x) > 1e9f)
            continue;
        if (TSpriteStates* other = FindElementByMutex(static_cast<int>(connector.x)))
            other->angle = m_Targets[static_cast<size_t>(IndexOf(other))];
    }
}

void EnergyChain2::EndTurn(TSpriteStates& piece)
{
    const auto tidy = [this](TSpriteStates& e) {
        // The shift moves the wrap point to 0.1 rad below a whole circle: 6.25 becomes 6.35, wraps
        // to about 0.067 and ends at about -0.033, which reads as nearly 0 degrees instead of 358.
        float angle = e.angle + kChainTidy;
        NormalizeAngle(&angle);
        // The target follows the tidied angle; left a whole circle away, it would set the element
        // moving again in a later turn.
        e.angle = m_Targets[static_cast<size_t>(IndexOf(&e))] = angle - kChainTidy;
    };
    tidy(piece);
    for (const int mutex : piece.vector_int)
        if (TSpriteStates* other = FindElementByMutex(mutex))
            tidy(*other);
    m_Turning = -1;
    // Must come after the tidying, as the trace reads the angles; it also replaces the turning
    // look of the piece.
    m_Phase = RecheckChain() ? kSolvedNext : kIdle;
}

void EnergyChain2::Step(const TMiniInput& input, float)
{
    TSpriteStates* hit = input.under;
    // Presses during a turn are ignored, so one piece at a time holds m_Turning and a new target.
    if (m_Phase == kIdle && hit && IsChainPiece(*hit) && input.click)
    {
        SetElementState(hit, kLookTurning);
        PlayNamedSound(hit->press_sound);
        m_Phase = kTurning;
        m_Turning = input.underIndex;
        // Measured from the present angle: a "rotate" of 90 at angle 0 gives 1.571, one of -90
        // gives -1.571.
        m_Targets[static_cast<size_t>(m_Turning)] = hit->angle + hit->rotate * kChainDegree;
    }
    if (m_Phase == kTurning)
    {
        TSpriteStates* piece = ElementAt(m_Turning);
        if (!piece)
            m_Phase = kIdle;
        else
        {
            if (input.finishing)
            {
                FinishTurn(*piece);
                EndTurn(*piece);
            }
            else
            {
                // Asked for on every update of the turn, so the sound starts again whenever it has
                // run out.
                PlayNamedSoundUnlessPlaying(piece->user_sound_rotate);
                if (AdvanceTurn(*piece))
                    EndTurn(*piece);
            }
        }
    }
    // Checked after the turn, so the update that ends a winning turn also solves the game.
    if (m_Phase == kSolvedNext)
        m_Solved = true;
}

void EnergyChain2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // The target takes the restored angle too, so that nothing starts to move after a restore.
        if (item.Float(e.angle, "angle") && keep.Reading())
            m_Targets[static_cast<size_t>(index)] = e.angle;
    });
    // Looks are not saved, so the lit pieces are worked out again from the restored angles.
    if (keep.Reading())
        RecheckChain();
}

void EnergyChain2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto turns = [](int, const TSpriteStates& e) {
        const float step = std::fabs(e.rotate);
        // A step of 90 or -90 gives 4, one of 50 gives 7 (7.2 rounded); 0 is answered without
        // dividing.
        return std::to_string(step > 0.0f ? static_cast<int>(std::lround(360.0f / step)) : 0);
    };
    const auto degrees = [](int, const TSpriteStates& e) { return ReportNumber(std::round(e.angle * 180.0f / kPi)); };
    sheet.Answer("chain")
        .Kind("chain")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Rows("e", IsChainPiece, {Index(), TurnedClick(), Look(), Of(turns), Of(degrees)});
}

DEFINE_GAME_CREATOR(EnergyChain2)
