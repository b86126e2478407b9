/*
 * Keeps each path's chain as a list of groups ordered from the path start to its end, with the
 * balls inside a group in the same order. MovePaths feeds and moves the groups, drops the emptied
 * ones, then counts down to the judgement of the path's pending ball. InsertShotBall sets that
 * ball, and ResolvePendingBall judges its run and splits the group where a gap opens. The pending
 * ball is held by address: list inserts and splices keep it valid, but code that erases it must
 * also reset the pointer.
 */
#include "games/mini/shooter/CZumma_Path.h"

#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace
{
// A fired ball hitting at up to a right angle to the hit ball's step goes in after it.
constexpr float kRightAngle = static_cast<float>(1.5707963705062866);
constexpr float kMatchDelay = 0.4f;
// A factor on the ball's own speed: at 40 pixels a second a group rolls back at 120.
constexpr float kRollBack = -3.0f;
// Extra steps a ball may take in one frame to get clear of the one behind, so an overlap is worked
// off over several frames instead of in one jump.
constexpr int kMostPushes = 3;
constexpr size_t kShortestRun = 3;

// A decimal number filling the whole text; false for none.
bool ReadNumber(const std::string& text, float& value)
{
    const TEngParsedFloat read = engParseFloat(text);
    // Trailing characters fail the whole number, so "12px" is refused, and value is then left as
    // it was.
    if (!read.ok || read.used != text.size())
        return false;
    value = read.value;
    return true;
}
} // namespace

// Malformed points are dropped without a word and the rest keep their order: "10,20|x,5|30,40,7"
// gives (10,20) and (30,40), the third number being ignored.
std::vector<engVector> CZumma::Path::ParsePoints(const std::string& text)
{
    std::string bare;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            bare += c;
    std::vector<engVector> points;
    size_t from = 0;
    // The last point has no bar after it, so bar becomes the text's size and from ends one past
    // it, which stops the loop; an empty text makes one pass and yields nothing.
    while (from <= bare.size())
    {
        size_t bar = bare.find('|', from);
        if (bar == std::string::npos)
            bar = bare.size();
        const std::string point = bare.substr(from, bar - from);
        const size_t comma = point.find(',');
        engVector p;
        if (comma != std::string::npos)
        {
            const size_t second = point.find(',', comma + 1);
            const std::string y = point.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
            if (ReadNumber(point.substr(0, comma), p.x) && ReadNumber(y, p.y))
                points.push_back(p);
        }
        from = bar + 1;
    }
    return points;
}

CZumma::Path::Path(const std::vector<engVector>& points)
{
    for (const engVector& p : points)
        spline.AddPoint(p);
    spline.ComputeSegmentLengths();
}

engVector CZumma::Path::Start() const
{
    // The curve needs four points before segment 0 exists; a shorter path answers the zero vector.
    return spline.Points().size() >= 4 ? spline.GetPoint(0, 0.0f) : engVector();
}

std::list<CZumma::BallGroup>::iterator CZumma::Path::PendingGroup()
{
    if (!pending)
        return groups.end();
    // Searched by address, since balls of one colour are otherwise alike; the end iterator also
    // answers a pending ball that is in no group.
    return std::find_if(groups.begin(), groups.end(), [this](const BallGroup& g) {
        return std::any_of(g.balls.begin(), g.balls.end(), [this](const Ball& b) { return &b == pending; });
    });
}

void CZumma::Path::Clear()
{
    // The pointer goes along with the balls it points into, or it would dangle.
    pending = nullptr;
    groups.clear();
}

bool CZumma::BallsTouch(const Ball& a, const Ball& b) const
{
    return MasksTouch(ColourMask(a.colour), a, ColourMask(b.colour), b);
}

bool CZumma::MasksTouch(const TSpriteAlphaMask* ma, const Ball& a, const TSpriteAlphaMask* mb, const Ball& b) const
{
    if (!ma || !mb)
        return false;
    // Ball positions are relative to the field, so both get its origin before the pixel test.
    const engVector origin = m_Puzzle.field_data.position;
    const float ax = origin.x + a.position.x, ay = origin.y + a.position.y;
    const float bx = origin.x + b.position.x, by = origin.y + b.position.y;
    // Most pairs of a chain lie apart: told here, without the call.
    if (RegionBoxesApart(ax, ay, ma->RegionWidth(), ma->RegionHeight(), bx, by, mb->RegionWidth(), mb->RegionHeight()))
        return false;
    return SpritesOverlapByAlpha(*ma, ax, ay, *mb, bx, by);
}

void CZumma::MovePaths(float dt)
{
    for (const std::unique_ptr<Path>& owned : m_Paths)
    {
        Path& path = *owned;
        // The front group is used just below, and the removal of empty groups can leave the list
        // bare.
        if (path.groups.empty())
            path.groups.emplace_back();
        // Feeding: without colours nothing enters (colourless balls would never touch).
        if (!m_Colours.empty())
        {
            Ball fed(&path.spline);
            fed.position = path.Start();
            fed.colour = PickRandomColour();
            fed.speed = m_ChainSpeed;
            std::list<Ball>& first = path.groups.front().balls;
            // A new ball enters once the first one has rolled clear of the start, so the chain's
            // spacing comes from the masks and not from a timer.
            if (first.empty() || !BallsTouch(fed, first.front()))
                first.push_front(fed);
        }
        int j = 0;
        for (auto g = path.groups.begin(); g != path.groups.end(); ++g, ++j)
        {
            if (g->balls.empty())
                continue;
            if (g->mode == BallGroup::kAdvancing)
            {
                // Each ball's mask is looked up once, and kept for the ball after it.
                const Ball* previous = nullptr;
                const TSpriteAlphaMask* previousMask = nullptr;
                for (auto b = g->balls.begin(); b != g->balls.end();)
                {
                    const TSpriteAlphaMask* mask = ColourMask(b->colour);
                    b->Move(dt, b->speed);
                    // Balls are moved from the start outward, so each is tested against a
                    // neighbour that has already moved. At 40 pixels a second and a 0.02 s frame a
                    // step is 0.8 pixels, and a ball that still touches goes up to 3.2 in all.
                    for (int push = 0;
                         previous && push < kMostPushes && MasksTouch(mask, *b, previousMask, *previous); ++push)
                        b->Move(dt, b->speed);
                    if (b->IsAtEnd())
                    {
                        if (path.pending == &*b)
                            path.pending = nullptr;
                        b = g->balls.erase(b);
                        // The erased ball must not serve as a neighbour; the next ball moves
                        // without a push test.
                        previous = nullptr;
                    }
                    else
                    {
                        previous = &*b;
                        previousMask = mask;
                        ++b;
                    }
                }
            }
            else if (g->mode == BallGroup::kRollingBack)
            {
                for (Ball& b : g->balls)
                    b.Move(dt, kRollBack * b.speed);
                // With no group behind it to meet, the first group rolls until its rear ball is
                // back at the path start, then advances again.
                if (j == 0)
                {
                    if (g->balls.front().IsAtStart())
                        g->mode = BallGroup::kAdvancing;
                    continue;
                }
                // The nearest group behind with balls: joined when touched; the search ends there.
                auto behind = g;
                for (int searched = 0; searched < j && behind != path.groups.begin(); ++searched)
                {
                    --behind;
                    if (behind->balls.empty())
                        continue;
                    // The joined balls take on the mode of the group behind. The splice moves list
                    // nodes, so a pending ball among them stays valid, and the emptied group is
                    // removed after the loop. Joining judges no run by itself.
                    if (BallsTouch(g->balls.front(), behind->balls.back()))
                        behind->balls.splice(behind->balls.end(), g->balls);
                    break;
                }
            }
        }
        RemoveEmptyGroups(path);
        if (path.pending)
        {
            // The countdown runs after the moves, so the run is judged on the chain as it now
            // stands. The turn is handed on whether or not any ball was removed.
            path.matchDelay -= dt;
            if (path.matchDelay <= 0.0f)
            {
                ResolvePendingBall(path);
                EndShot();
            }
        }
    }
}

void CZumma::InsertShotBall(const Ball& shot, Path& path, BallGroup& group, const Ball& hit)
{
    // Both the group and the hit ball are looked up by address to get iterators for the insertion;
    // if either is not in this path, nothing changes.
    const auto g = std::find_if(path.groups.begin(), path.groups.end(), [&](const BallGroup& e) { return &e == &group; });
    if (g == path.groups.end())
        return;
    const auto h = std::find_if(g->balls.begin(), g->balls.end(), [&](const Ball& b) { return &b == &hit; });
    if (h == g->balls.end())
        return;
    // The copy takes the hit ball's place on the curve and its speed, so the two start out
    // overlapping and the pushes in MovePaths part them.
    Ball ball = *h;
    ball.colour = shot.colour;
    // A shot landing on the side toward the path's end goes in ahead of the hit ball, one landing
    // on the start side goes in behind it.
    const float angle = GetAngleBetweenVectors(shot.position - h->position, h->step);
    const auto at = g->balls.insert(angle <= kRightAngle ? std::next(h) : h, ball);
    path.pending = &*at;
    path.matchDelay = kMatchDelay;
    PlayNamedSound(m_Words.back_translate_4);
}

void CZumma::ResolvePendingBall(Path& path)
{
    if (!path.pending)
        return;
    const auto g = path.PendingGroup();
    if (g == path.groups.end())
    {
        path.pending = nullptr;
        return;
    }
    std::list<Ball>& balls = g->balls;
    const auto pending = std::find_if(balls.begin(), balls.end(), [&](const Ball& b) { return &b == path.pending; });
    const int colour = pending->colour;
    auto first = pending;
    // The run is the half-open range from first to split, within this group alone. With colours 2
    // 5 5 5 7 and a 5 pending, first is the first 5 and split the 7, a length of 3, so the 5s go.
    while (first != balls.begin() && std::prev(first)->colour == colour)
        --first;
    auto split = std::next(pending);
    while (split != balls.end() && split->colour == colour)
        ++split;
    const bool removed = static_cast<size_t>(std::distance(first, split)) >= kShortestRun;
    if (removed)
    {
        bool pendingGone = false;
        for (auto b = first; b != split;)
        {
            PlayNamedSound(m_Words.back_translate_3);
            if (ScoreBall(b->colour))
            {
                // The rest of the run, this ball too, stays to be judged again; the pending
                // ball names one of it.
                if (pendingGone)
                    path.pending = &*b;
                OnComputerWon();
                return;
            }
            pendingGone = pendingGone || &*b == path.pending;
            b = balls.erase(b);
        }
    }
    // The part ahead of a gap rolls back; a chain without one stays whole.
    if (removed && split != balls.end())
    {
        // The new group goes right after this one to keep the order from start to end. If the run
        // began at this group's front, the group is left empty until a later MovePaths feeds or
        // removes it, which is why the loops there skip empty groups.
        const auto ahead = path.groups.insert(std::next(g), BallGroup{BallGroup::kRollingBack, {}});
        ahead->balls.splice(ahead->balls.end(), balls, split, balls.end());
    }
    // Cleared for a run that was too short as well, so each inserted ball is judged once.
    path.pending = nullptr;
}

void CZumma::RemoveEmptyGroups(Path& path)
{
    path.groups.remove_if([](const BallGroup& g) { return g.balls.empty(); });
}
