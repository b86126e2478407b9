/*
 * A ball rolls down a diamond of coloured points joined by bars, which the player turns open or
 * blocked, and has to meet colours 1 to 7 in order. Loading reads the settings, then Rebuild makes
 * points, bars, colours and ball in that order, as each stage uses the one before. Step leads from
 * aiming through the start movie to rolling, where the ball chooses a bar at each point. It is
 * judged after dropping off the board: a win stays in the won phase, a loss builds a new board.
 * Points link by index, so indices and bar pointers hold until the next rebuild.
 */
#include "games/mini/physics/CRainbow.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignToWindow.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TGameWindowClip.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// No start delay; a bar turns on the button's release; the game finds what lies under the
// pointer itself. Nothing runs under a dialog; the solved flag comes from IsSolved (the won
// phase); the hint button is never set. The game draws everything itself, after the elements
// (none of which it draws by the element loop); one point is kept.
constexpr TMiniGameRow kRainbowRow = {
    .name = "CRainbow",
    .edge = EClickEdge::Release,
    .step = EStepGate::WhenOpen,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// Numbers for SetElementState, which count from 1; LookOf counts the same pictures from 0.
constexpr int kIdleLook = 1;
constexpr int kOverLook = 2;
constexpr int kPressedLook = 3;
// The ball's next colour starts at 1 and rises by one for each match, so 8 means that seven were
// met in order.
constexpr int kColourAfterAll = 8;

// Pieces of a text split at the separators, every blank removed from each.
std::vector<std::string> Pieces(const std::string& text, const char* separators)
{
    std::vector<std::string> pieces;
    SplitString(pieces, text, separators);
    for (std::string& piece : pieces)
        piece = StripBlanks(piece);
    return pieces;
}

// The result is clamped to lo..hi. Without an engine it is lo, so the random choices below become
// fixed: bars start blocked, the coloured path goes left and the ball prefers left.
int RandomIn(int lo, int hi)
{
    EngineRef engine;
    return engine ? std::clamp(engine->Random_NextInt(lo, hi), lo, hi) : lo;
}

// From (0,0) to (30,40) the length is 50 and the result (0.6,0.8). Two equal points give the zero
// vector instead of a division by zero.
engVector UnitToward(const engVector& from, const engVector& to)
{
    engVector d = to - from;
    const float length = d.Length();
    return length > 0.0f ? d / length : d;
}

// "%g" drops trailing zeros and keeps six significant digits: 412.5 gives "412.5" and 100 gives
// "100".
std::string RainbowNumber(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

void CRainbow::TSegment::Toggle(bool instant, const std::string& sound)
{
    // A bar in mid-turn ignores the call, so a turn once begun runs to its end.
    if (state == kTurningToBlocked || state == kTurningToOpen)
        return;
    if (instant)
    {
        const bool block = state == kOpen;
        state = block ? kBlocked : kOpen;
        turn = block ? kQuarterTurn : 0.0f;
        return;
    }
    // Only the state changes here; UpdateSegments moves the angle step by step and then settles
    // the state.
    PlayNamedSound(sound);
    state = state == kOpen ? kTurningToBlocked : kTurningToOpen;
}

CRainbow::CRainbow() : CTemplateMiniGame(kRainbowRow) {}

bool CRainbow::Init()
{
    const bool done = CTemplateMiniGame::Init();
    m_LoseDialog.Bind(m_Words.steam_def_anim);
    return done;
}

// The first element with this mutex wins, -1 if there is none. The colours use it too: a point's
// colour number is the mutex of the element that draws it.
int CRainbow::ElementOfMutex(int mutex) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex == mutex)
            return static_cast<int>(i);
    return -1;
}

// Gives null for an unknown element or too few pictures, so a caller has to check before it reads
// the sprite's size.
CSprite* CRainbow::LookOf(int element, size_t look) const
{
    const TSpriteStates* e = ElementAt(element);
    return e && e->statesSprites.size() > look ? e->statesSprites[look] : nullptr;
}

bool CRainbow::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    ReadSettings();
    m_StartButton = ElementOfMutex(kStart);
    m_BarElement = ElementOfMutex(kBar);
    m_BallElement = ElementOfMutex(kBall);
    m_HoveredElement = -1;
    // The movie is taken once; a later load keeps the one already held.
    if (!m_FireMovie.Holds())
        m_FireMovie.Take(m_Words.fire_anim);
    if (m_MaxCount > kMostCount)
    {
        GameLog("max_count %d is more than %d points a column; the board is built of %d", m_MaxCount, kMostCount, kMostCount);
        // The board holds max_count squared points and each position lookup walks them all, so the
        // count is capped before anything is built.
        m_MaxCount = kMostCount;
    }
    check.RequireRole(kBall, kBall, "ball (mutex 11)");
    check.RequireRole(kStart, kStart, "start button (mutex 20)");
    // Step returns at once while this is false, so the code past that gate can count on a top
    // point and a ball element.
    m_Playable = m_MaxCount >= 1 && m_BallElement >= 0;
    if (loaded && m_MaxCount < 1)
        GameLog("max_count is %d: the board has no points and no run starts", m_MaxCount);
    if (loaded && !m_Playable)
        GameLog("without points or a ball (mutex 11) the start button starts nothing");
    if (loaded && m_BallStartSpeed <= 0.0f && m_BallAcceleration <= 0.0f)
        GameLog("ball_start_speed %g and ball_acceleration %g: the ball never moves", static_cast<double>(m_BallStartSpeed),
                static_cast<double>(m_BallAcceleration));
    Rebuild();
    return loaded;
}

// Each line is a key and its values split by "|". The size checks guard the reads of p[k], and a
// line with too few values is passed over. Only the row layouts are cleared first: a setting that
// the description does not name keeps the value it had.
void CRainbow::ReadSettings()
{
    m_RowLayouts.clear();
    for (const std::string& line : m_Words.random_objects)
    {
        const std::vector<std::string> p = Pieces(line, "|");
        if (p.empty())
            continue;
        const std::string& key = p[0];
        auto number = [&](size_t k) { return engLeadingInt(p[k]); };
        if (key == "start_point" && p.size() >= 3)
            m_StartPoint = engVector(static_cast<float>(number(1)), static_cast<float>(number(2)));
        else if (key == "width" && p.size() >= 2)
            m_Width = static_cast<float>(number(1));
        else if (key == "height" && p.size() >= 2)
            m_Height = static_cast<float>(number(1));
        else if (key == "max_count" && p.size() >= 2)
            m_MaxCount = number(1);
        else if (key == "ball_start_speed" && p.size() >= 2)
            m_BallStartSpeed = static_cast<float>(number(1));
        else if (key == "ball_max_speed" && p.size() >= 2)
            m_BallMaxSpeed = static_cast<float>(number(1));
        else if (key == "ball_acceleration" && p.size() >= 2)
            m_BallAcceleration = static_cast<float>(number(1));
        else if (key == "ball_reset_speed_on_point" && p.size() >= 2)
            m_BallResetSpeedOnPoint = number(1);
        else if (key == "sound_win" && p.size() >= 2)
            m_SoundWin = p[1];
        else if (key == "sound_lose" && p.size() >= 2)
            m_SoundLose = p[1];
        else if (StringStartsWith(key, "line_"))
        {
            // "line_3|1,4,0|0,2,1" describes row 3: its first point has the left bar open, colour
            // 4 and the right bar blocked; its second has the left bar blocked, colour 2 and the
            // right bar open. Values left out count as 0, and a second line for the same row
            // replaces the first.
            std::vector<TLayoutCell> cells;
            for (size_t k = 1; k < p.size(); ++k)
            {
                const std::vector<std::string> n = Pieces(p[k], ",");
                TLayoutCell cell;
                cell.leftOpen = n.size() > 0 ? engLeadingInt(n[0]) : 0;
                cell.colour = n.size() > 1 ? engLeadingInt(n[1]) : 0;
                cell.rightOpen = n.size() > 2 ? engLeadingInt(n[2]) : 0;
                cells.push_back(cell);
            }
            m_RowLayouts[engLeadingInt(key.substr(5))] = cells;
        }
    }
}

// The order matters: colours follow the links made by BuildBoard, the ball needs the top point,
// and the fixed layout has to come last because it overwrites random bars and colours. The
// remembered hover is dropped because it names a bar of the old board.
void CRainbow::Rebuild()
{
    BuildBoard();
    AssignColours();
    PlaceBall();
    m_Phase = kAiming;
    if (m_UseFixedLayout)
        ApplyLayout();
    m_HoveredSegment = {-1, 0};
}

void CRainbow::ResetPlay()
{
    // The solved flag is carried across the base call, so a reset starts a new board without
    // taking back a win.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    m_HoveredElement = -1;
    Rebuild();
}

// Adds n points downward, two s.y apart, then calls itself for the next column. With p (400,100),
// s (-30,20) and n 2 it adds (400,100) and (400,140), then (370,120), and stops at n 0. The middle
// column passes s.x 0 and so adds itself alone.
void CRainbow::AddColumn(const engVector& p, const engVector& s, int n)
{
    if (n <= 0)
        return;
    for (int k = 0; k < n; ++k)
    {
        TNode node;
        node.position = engVector(p.x, p.y + 2.0f * static_cast<float>(k) * s.y);
        m_Nodes.push_back(node);
    }
    // The next column outward: one point shorter, half a step on.
    if (s.x != 0.0f)
        AddColumn(p + s, s, n - 1);
}

void CRainbow::BuildBoard()
{
    m_Nodes.clear();
    m_TopNode = -1;
    if (m_MaxCount < 1)
        return;
    const float hw = m_Width * 0.5f, hh = m_Height * 0.5f;
    // The middle column has max_count points and each side one fewer per column: for 4 that is 4 +
    // 2 x (3 + 2 + 1) = 16 points, in rows of 1, 2, 3, 4, 3, 2 and 1.
    m_Nodes.reserve(static_cast<size_t>(m_MaxCount) * static_cast<size_t>(m_MaxCount));
    AddColumn(m_StartPoint, engVector(0.0f, hh), m_MaxCount);
    AddColumn(engVector(m_StartPoint.x - hw, m_StartPoint.y + hh), engVector(-hw, hh), m_MaxCount - 1);
    AddColumn(engVector(m_StartPoint.x + hw, m_StartPoint.y + hh), engVector(hw, hh), m_MaxCount - 1);
    m_TopNode = FindNodeAt(m_StartPoint);
    // Links are made only when all points exist, since a child may stand later in the list. A
    // child lies half a width aside and half a height down; at the lower edges one or both links
    // stay -1.
    for (TNode& node : m_Nodes)
    {
        node.left = FindNodeAt(engVector(node.position.x - hw, node.position.y + hh));
        node.right = FindNodeAt(engVector(node.position.x + hw, node.position.y + hh));
    }
    // Without a bar element the points remain but get no bars.
    if (m_BarElement < 0)
        return;
    for (TNode& node : m_Nodes)
    {
        if (node.left >= 0)
            node.leftSegment = CreateSegment(node, m_Nodes[static_cast<size_t>(node.left)]);
        if (node.right >= 0)
            node.rightSegment = CreateSegment(node, m_Nodes[static_cast<size_t>(node.right)]);
    }
}

// Bar from the upper point a to its child b. The angle runs from b to a: with equal width and
// height a left child gives -45 degrees, stored as 315, and a right child -135, stored as 225.
// About half of the bars start blocked, a quarter turn away from that angle.
CRainbow::TSegment CRainbow::CreateSegment(const TNode& a, const TNode& b)
{
    TSegment bar;
    bar.exists = true;
    bar.centre = engVector((a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f);
    float angle = std::atan2(a.position.y - b.position.y, a.position.x - b.position.x) - std::atan2(0.0f, 1.0f);
    if (angle < 0.0f)
        angle += kTwoPi;
    bar.baseAngle = angle;
    if (RandomIn(0, 100) <= 50)
    {
        bar.state = kBlocked;
        bar.turn = kQuarterTurn;
    }
    return bar;
}

// Linear search for a point at exactly p. Positions have to be formed by the same half steps as in
// AddColumn; whole-number widths and heights have halves, such as 22.5, that a float holds
// exactly.
int CRainbow::FindNodeAt(const engVector& p) const
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (m_Nodes[i].position == p)
            return static_cast<int>(i);
    return -1;
}

// Walks down from the top giving colours 1, 2, 3 and so on, so a random board has a winning path
// if it is deep enough and each colour has its element. The other points then get random colours.
// At the bottom point both links are -1, which ends the walk early on a small board.
void CRainbow::AssignColours()
{
    if (m_TopNode < 0 || m_Nodes.empty())
        return;
    for (TNode& node : m_Nodes)
    {
        // -1 marks a point as not yet coloured; the last loop fills just those.
        node.colourElement = -1;
        node.visited = false;
    }
    int n = m_TopNode;
    for (int i = 1; i <= kColours && n >= 0; ++i)
    {
        TNode& node = m_Nodes[static_cast<size_t>(n)];
        node.colour = i;
        node.colourElement = ElementOfMutex(i);
        if (node.left < 0)
            n = node.right;
        else if (node.right < 0)
            n = node.left;
        else
            n = RandomIn(0, 100) >= 50 ? node.right : node.left;
    }
    for (TNode& node : m_Nodes)
        if (node.colourElement < 0)
        {
            node.colour = RandomIn(1, kColours);
            node.colourElement = ElementOfMutex(node.colour);
        }
}

// Gives point indices by depth below the top, each row from left to right. Every link goes down
// one row, so a point has the same depth whichever parent leads to it.
std::vector<std::vector<int>> CRainbow::CollectRows() const
{
    std::vector<std::vector<int>> rows;
    if (m_TopNode < 0)
        return rows;
    std::vector<bool> seen(m_Nodes.size(), false);
    // A depth-first walk, left before right, each point where it is first reached.
    std::vector<std::pair<int, size_t>> stack = {{m_TopNode, 0}};
    while (!stack.empty())
    {
        const auto [n, row] = stack.back();
        stack.pop_back();
        // An inner point has two parents and can be stacked twice; the second copy is dropped
        // here.
        if (seen[static_cast<size_t>(n)])
            continue;
        seen[static_cast<size_t>(n)] = true;
        if (rows.size() <= row)
            rows.resize(row + 1);
        rows[row].push_back(n);
        const TNode& node = m_Nodes[static_cast<size_t>(n)];
        // Right is pushed first so that left is popped first, which gives the left-to-right order
        // that the layout cells rely on.
        if (node.right >= 0)
            stack.emplace_back(node.right, row + 1);
        if (node.left >= 0)
            stack.emplace_back(node.left, row + 1);
    }
    return rows;
}

void CRainbow::ApplyLayout()
{
    const std::vector<std::vector<int>> rows = CollectRows();
    // Changes a bar without animation or sound. A value other than 0 or 1 leaves the bar as it is,
    // and so does a turn in progress.
    auto set = [](TSegment& bar, int open) {
        if (!bar.exists || bar.state == kTurningToBlocked || bar.state == kTurningToOpen)
            return;
        if (open == 1 && bar.state == kBlocked)
        {
            bar.state = kOpen;
            bar.turn = 0.0f;
        }
        else if (open == 0 && bar.state == kOpen)
        {
            bar.state = kBlocked;
            bar.turn = kQuarterTurn;
        }
    };
    for (const auto& [row, cells] : m_RowLayouts)
    {
        // Row numbers start at 1 at the top, so line_1 sets rows[0]. Rows outside the board are
        // skipped.
        if (row < 1 || static_cast<size_t>(row) > rows.size())
            continue;
        const std::vector<int>& points = rows[static_cast<size_t>(row - 1)];
        // The shorter list decides: surplus cells are ignored, and points without a cell keep
        // their random colour and bars.
        for (size_t i = 0; i < points.size() && i < cells.size(); ++i)
        {
            TNode& node = m_Nodes[static_cast<size_t>(points[i])];
            node.colour = cells[i].colour;
            node.colourElement = ElementOfMutex(node.colour);
            set(node.leftSegment, cells[i].leftOpen);
            set(node.rightSegment, cells[i].rightOpen);
        }
    }
}

// Turns a pair of point index and side (0 left, otherwise right) into its bar. Null stands for no
// bar, including the pair {-1, 0} used for "none".
CRainbow::TSegment* CRainbow::SegmentOf(std::pair<int, int> which)
{
    if (which.first < 0 || static_cast<size_t>(which.first) >= m_Nodes.size())
        return nullptr;
    TNode& node = m_Nodes[static_cast<size_t>(which.first)];
    TSegment& bar = which.second == 0 ? node.leftSegment : node.rightSegment;
    return bar.exists ? &bar : nullptr;
}

bool CRainbow::HitTestSegment(const TSegment& bar, const engVector& p)
{
    TSpriteStates* e = ElementAt(m_BarElement);
    if (!e || !bar.exists)
        return false;
    // One element serves all bars, so it is moved to the bar under test and stays there
    // afterwards. Drawing takes the place from the bar itself and is not affected.
    e->position = bar.centre;
    const engVector c = bar.centre + m_Puzzle.field_data.position;
    // The pointer is turned about the bar's centre by the bar's angle, so the test can use the
    // element unturned.
    return HitTestElement(RotatePointAround(c, p, bar.turn + bar.baseAngle), e) != nullptr;
}

// Where bars overlap, the first in point order wins, left before right.
std::pair<int, int> CRainbow::FindSegmentAt(const engVector& p)
{
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        if (HitTestSegment(m_Nodes[i].leftSegment, p))
            return {static_cast<int>(i), 0};
        if (HitTestSegment(m_Nodes[i].rightSegment, p))
            return {static_cast<int>(i), 1};
    }
    return {-1, 0};
}

// Runs while aiming and while rolling, so bars can be turned ahead of the moving ball. It does not
// run during the start movie: a bar caught in mid-turn waits and finishes once the ball rolls.
void CRainbow::UpdateSegments(const TMiniInput& input, float dt)
{
    const std::pair<int, int> found = FindSegmentAt(input.mouse);
    TSegment* seg = SegmentOf(found);
    if (seg)
        SetElementCursor(ElementAt(m_BarElement));
    if (TSegment* hovered = SegmentOf(m_HoveredSegment); hovered && hovered != seg)
        hovered->hovered = false;
    if (seg)
    {
        m_HoveredSegment = found;
        seg->hovered = true;
    }
    const TSpriteStates* bar = ElementAt(m_BarElement);
    // The bar that the ball is rolling along cannot be turned.
    if (input.click && seg && !seg->occupied)
        seg->Toggle(false, bar ? bar->user_sound1 : std::string());
    auto turn = [dt](TSegment& s) {
        if (!s.exists || (s.state != kTurningToBlocked && s.state != kTurningToOpen))
            return;
        const float target = s.state == kTurningToBlocked ? kQuarterTurn : 0.0f;
        // A false result means that the angle has reached its target, and only then does the bar
        // become blocked or open.
        if (!MoveValueTowardWithStep(s.turn, target, kTurnSpeed, dt))
            s.state = s.state == kTurningToBlocked ? kBlocked : kOpen;
    };
    for (TNode& node : m_Nodes)
    {
        turn(node.leftSegment);
        turn(node.rightSegment);
    }
}

void CRainbow::PlaceBall()
{
    const TSpriteStates* e = ElementAt(m_BallElement);
    if (!e || m_TopNode < 0)
        return;
    const TNode& top = m_Nodes[static_cast<size_t>(m_TopNode)];
    // The ball starts one picture height above the field's top edge, straight over the top point,
    // and falls in from there.
    if (CSprite* s = LookOf(m_BallElement, 0))
        m_Ball.position = engVector(top.position.x, -s->regionH);
    // -1 says that no point has been reached, so the first arrival has no bars to release.
    m_Ball.currentNode = -1;
    m_Ball.speed = m_BallStartSpeed;
    m_Ball.missed = false;
    m_Ball.nextColour = 1;
    // Comes last because the direction is worked out from the position set above.
    HeadFor(m_TopNode);
}

void CRainbow::HeadFor(int node)
{
    m_Ball.target = m_Nodes[static_cast<size_t>(node)].position;
    m_Ball.direction = UnitToward(m_Ball.position, m_Ball.target);
}

// Moves the ball one step and returns true when the run is over. The speed is raised and limited
// before the move.
bool CRainbow::StepBall(float dt)
{
    m_Ball.speed += m_BallAcceleration * dt;
    // Without a limit the ball speeds up for ever (a limit of 0 would hold it still).
    if (m_BallMaxSpeed > 0.0f && m_Ball.speed >= m_BallMaxSpeed)
        m_Ball.speed = m_BallMaxSpeed;
    // Each axis stops at its own target, so a long step cannot overshoot and the comparison below
    // can be exact. At speed 200, direction (0.6,0.8) and dt 0.05 the ball moves 6 across and 8
    // down.
    auto move = [&](float& v, float d, float target) {
        v += m_Ball.speed * d * dt;
        if ((d > 0.0f && v >= target) || (d < 0.0f && v <= target))
            v = target;
    };
    move(m_Ball.position.x, m_Ball.direction.x, m_Ball.target.x);
    move(m_Ball.position.y, m_Ball.direction.y, m_Ball.target.y);
    return m_Ball.position == m_Ball.target && Arrive();
}

// Handles the ball at its target: at a point it checks the colour and chooses the way on,
// returning false; anywhere else it has dropped off the board, and true ends the run.
bool CRainbow::Arrive()
{
    if (m_BallResetSpeedOnPoint != 0)
        m_Ball.speed = 0.0f;
    const int n = FindNodeAt(m_Ball.position);
    if (n < 0)
        return true;
    if (m_Ball.currentNode >= 0)
    {
        // Releases the bar just travelled, so the player can turn it again.
        TNode& last = m_Nodes[static_cast<size_t>(m_Ball.currentNode)];
        last.leftSegment.occupied = last.rightSegment.occupied = false;
    }
    m_Ball.currentNode = n;
    TNode& node = m_Nodes[static_cast<size_t>(n)];
    if (const TSpriteStates* colour = ElementAt(node.colourElement))
        PlayNamedSound(colour->user_sound1);
    // After 1 and 2, a point of colour 5 sets missed and leaves the next colour at 3; missed then
    // lasts until PlaceBall. Once the next colour is 8 further points no longer count, so a deeper
    // board can still be won.
    if (m_Ball.nextColour != kColourAfterAll)
    {
        if (node.colour == m_Ball.nextColour)
        {
            node.visited = true;
            ++m_Ball.nextColour;
        }
        else
            m_Ball.missed = true;
    }
    const bool leftOpen = node.leftSegment.IsOpen();
    const bool rightOpen = node.rightSegment.IsOpen();
    bool goLeft = leftOpen;
    if (leftOpen && rightOpen)
    {
        // With both bars open the ball prefers the child that has the next colour, asking left
        // first: if 4 is due and the children are 2 and 4, it goes right. If neither fits, chance
        // decides.
        if (m_Nodes[static_cast<size_t>(node.left)].colour == m_Ball.nextColour)
            goLeft = true;
        else if (m_Nodes[static_cast<size_t>(node.right)].colour == m_Ball.nextColour)
            goLeft = false;
        else
            goLeft = RandomIn(0, 100) < 50;
    }
    if (!leftOpen && !rightOpen)
    {
        const CSprite* s = LookOf(m_BallElement, 0);
        // No way on, as at the bottom point: the ball falls straight down until half its height is
        // below the screen's edge. No point lies there, so the next arrival ends the run.
        m_Ball.target = engVector(m_Ball.position.x, DESIGN_SCREEN_HEIGHT + (s ? s->regionH * 0.5f : 0.0f));
        m_Ball.direction = UnitToward(m_Ball.position, m_Ball.target);
        return false;
    }
    // The same node is reached again by index: its record may not move meanwhile.
    if (goLeft)
    {
        node.leftSegment.occupied = true;
        HeadFor(node.left);
    }
    else
    {
        node.rightSegment.occupied = true;
        HeadFor(node.right);
    }
    return false;
}

// Judges the run when StepBall reports its end. Both conditions are needed: a ball may drop early
// without a miss but with colours still due.
void CRainbow::RunBall(float dt)
{
    if (!StepBall(dt))
        return;
    if (!m_Ball.missed && m_Ball.nextColour == kColourAfterAll)
    {
        PlayNamedSound(m_SoundWin);
        m_Phase = kWon;
        return;
    }
    PlayNamedSound(m_SoundLose);
    // Puts the phase back to aiming with a new board and ball, so the game is ready when the
    // dialog closes.
    Rebuild();
    // A screen loaded after Init has its dialog now.
    m_LoseDialog.Bind(m_Words.steam_def_anim);
    m_LoseDialog.Open();
}

void CRainbow::Step(const TMiniInput& input, float dt)
{
    if (!input.open || input.finishing || !m_Playable)
        return;
    if (m_Phase == kAiming)
    {
        // Clearing the flag leaves the present board alone, so the description's layout lasts
        // until the next Rebuild; after a lost run the board is random.
        m_UseFixedLayout = false;
        TSpriteStates* hit = HitTestElement(input.mouse, nullptr);
        TSpriteStates* start = ElementAt(m_StartButton);
        // This still sees the hover of the previous step, so the button returns to idle one step
        // after the pointer has left it.
        if (m_HoveredElement != m_StartButton && start)
            SetElementState(start, kIdleLook);
        m_HoveredElement = IndexOf(hit);
        UpdateSegments(input, dt);
        if (hit && hit->mutex == kStart)
        {
            SetElementCursor(hit);
            // The pressed look doubles as the memory of the press: held over the button sets it,
            // and the first step there without holding starts the run. Leaving the button for
            // longer resets the look and so cancels the press.
            if (input.held)
                SetElementState(hit, kPressedLook);
            else if (hit->currentState == kPressedLook)
            {
                SetElementState(hit, kIdleLook);
                m_Phase = kStartMovie;
                PlayNamedSound(hit->user_sound1);
                if (m_FireMovie.Holds())
                {
                    m_FireMovie.Start();
                    m_FireMovie.Advance(0.0f);
                }
            }
            else
                SetElementState(hit, kOverLook);
        }
    }
    else if (m_Phase == kStartMovie)
    {
        // Without a movie this phase lasts a single step.
        if (m_FireMovie.Holds() && !m_FireMovie.Finished())
            m_FireMovie.Advance(dt);
        else
            m_Phase = kRolling;
    }
    else if (m_Phase == kRolling)
    {
        RunBall(dt);
        // RunBall may have won or rebuilt the board, and then the bars are not to be touched in
        // this step.
        if (m_Phase == kRolling)
            UpdateSegments(input, dt);
    }
}

// Solved stays set once the won phase has been seen under a playable load; it does not follow the
// phase back.
bool CRainbow::IsSolved()
{
    if (m_Phase == kWon && HasPlayableLoad())
        m_Solved = true;
    return m_Solved;
}

void CRainbow::KeepState(TStateKeeper& keep)
{
    // The point's x is 1 while the fixed layout is in force and 0 after that; y is unused. Ball,
    // colours and turned bars are not kept.
    std::vector<engVector> saved = {engVector(m_UseFixedLayout ? 1.0f : 0.0f, 0.0f)};
    keep.List<engVector>(saved, [](engVector& point, TKeptItem& item) { return item.Point(point, "fixed layout"); });
    if (!keep.Reading())
        return;
    // When reading, the list may come back empty, and front() needs an entry.
    if (saved.empty())
    {
        keep.Refuse();
        return;
    }
    m_UseFixedLayout = saved.front().x == 1.0f;
    // The board is already built with random bars by now, so the layout is laid over it.
    if (m_UseFixedLayout)
        ApplyLayout();
}

void CRainbow::DrawSegment(const TSegment& bar)
{
    const TSpriteStates* e = ElementAt(m_BarElement);
    if (!bar.exists || !e || e->statesSprites.empty())
        return;
    const size_t count = e->statesSprites.size();
    // With three pictures a hovered bar shows the third and a resting one the second; with two it
    // shows the second either way, and a single picture serves for both.
    const size_t look = bar.hovered && count >= 3 ? 2 : count >= 2 ? 1 : 0;
    DrawLook({e->statesSprites[look], bar.centre + m_Puzzle.field_data.position, bar.baseAngle + bar.turn});
}

void CRainbow::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    // All bars are drawn before the points, so the points cover the bar ends.
    for (const TNode& node : m_Nodes)
    {
        DrawSegment(node.leftSegment);
        DrawSegment(node.rightSegment);
    }
    for (const TNode& node : m_Nodes)
    {
        // A visited point shows its element's third picture, others the second; a point whose
        // element lacks that picture is not drawn.
        CSprite* s = LookOf(node.colourElement, node.visited ? 2 : 1);
        if (!s)
            continue;
        // The shift puts the picture's middle on the point wherever its anchor lies: a 40 x 40
        // picture with anchor (10,10) moves by (-10,-10).
        const engVector at = origin + node.position + engVector(s->anchorX - s->regionW / 2.0f, s->anchorY - s->regionH / 2.0f);
        DrawLook({s, at});
    }
    if (const TSpriteStates* start = ElementAt(m_StartButton); start && !start->statesSprites.empty())
        DrawLook({start->statesSprites.front(), start->position + origin});
    if (m_Phase == kStartMovie && m_FireMovie.Holds() && !m_FireMovie.Finished())
        m_FireMovie.Draw(origin + m_Words.fire_position, m_Alpha);
    else if (m_Phase == kRolling)
    {
        // The ball falls in from above the board and drops off below it: cut at the window.
        const TGameWindowClip clip(origin, m_Desc);
        DrawLook({LookOf(m_BallElement, 0), m_Ball.position + origin});
    }
    // Decorations last, turned; nothing of this game scales them.
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kDecoration && !e.statesSprites.empty())
            DrawLook({e.statesSprites.front(), e.position + origin, e.angle});
}

// One point as x, y, colour, left and right child index (-1 for none), then the state of the left
// and right bar, -1 where there is no bar. The place includes the field's offset, as in drawing.
std::string CRainbow::NodeWord(int k) const
{
    const TNode& node = m_Nodes[static_cast<size_t>(k)];
    const engVector at = m_Puzzle.field_data.position + node.position;
    auto state = [](const TSegment& s) { return std::to_string(s.exists ? s.state : -1); };
    return RainbowNumber(at.x) + "," + RainbowNumber(at.y) + "," + std::to_string(node.colour) + "," +
           std::to_string(node.left) + "," + std::to_string(node.right) + "," + state(node.leftSegment) + "," +
           state(node.rightSegment);
}

// "next" is the colour due, 8 when all were met; "ball" includes the field's offset like the
// points in "n", so the two can be compared directly.
void CRainbow::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("rainbow")
        .Kind("rainbow")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("next", [this] { return long{m_Ball.nextColour}; })
        .Int("top", m_TopNode)
        .Joined("start", [this](const TSpriteStates& e) { return IndexOf(&e) == m_StartButton; }, {Middle(), Look()})
        .Text("ball", [this] {
            const engVector at = m_Puzzle.field_data.position + m_Ball.position;
            return RainbowNumber(at.x) + "," + RainbowNumber(at.y);
        })
        .Table("n", [this] { return static_cast<int>(m_Nodes.size()); }, [this](int k) { return NodeWord(k); });
}

DEFINE_GAME_CREATOR(CRainbow)
