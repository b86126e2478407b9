/*
 * Leads the player along figures whose points name the one before them, drawing a line as the
 * points are pressed. The load turns each element's text into links and starts the first figure;
 * after that a step tests a press against the point reached last, and extends the line in play or
 * leaves a timed cross. The last point of a figure hands over to StartNextFigure, which begins
 * another line or ends play, and the step after that sets the win. Only the lines are saved: a
 * restore rebuilds the lit looks and the figure in play from them.
 */
#include "games/mini/sequence/CLinkPointGame.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// A press links; input waits 300 ms after each load; the pointer lights any shown element by
// look, the cursor following; the state is a point list.
constexpr TMiniGameRow kLinkPointRow = {
    .name = "CLinkPointGame",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::Points,
};

// "3|-1" cut at every "|", an empty piece kept as 0, each read like atoi.
std::vector<int> ReadLinks(const std::string& text)
{
    std::vector<int> links;
    if (text.empty())
        return links;
    size_t from = 0;
    for (;;)
    {
        const size_t bar = text.find('|', from);
        // "3|-1" gives {3, -1} and "3|" gives {3, 0}; the piece after the last bar counts even
        // when empty.
        links.push_back(engLeadingInt(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
        if (bar == std::string::npos)
            return links;
        from = bar + 1;
    }
}

bool IsSeparator(const engVector& p)
{
    return p.x == CLinkPointGame::kSeparator && p.y == CLinkPointGame::kSeparator;
}
} // namespace

CLinkPointGame::CLinkPointGame() : CTemplateMiniGame(kLinkPointRow) {}

bool CLinkPointGame::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<TSpriteStates>& elements = Elements();
    const int count = static_cast<int>(elements.size());
    m_Links.assign(elements.size(), {});
    m_Cross = -1;
    for (int i = 0; i < count; ++i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        m_Links[static_cast<size_t>(i)] = ReadLinks(e.neighbors);
        if (e.mutex == kCrossMutex)
        {
            m_Cross = i;
            // Hidden as an element, it still lends its sprite, angle and life to the crosses drawn
            // by DrawExtras; if several elements carry this mutex, the last is used.
            e.visible = false;
        }
    }
    // A link outside the elements never leads on (the first point of a figure needs none).
    for (int i = 0; i < count; ++i)
    {
        const std::vector<int>& links = m_Links[static_cast<size_t>(i)];
        if (!links.empty() && (links.front() < 0 || links.front() >= count) && i != m_Cross)
        {
            const int mutex = elements[static_cast<size_t>(i)].mutex;
            // An element starts its figure when no earlier one shares its mutex. That is the one
            // StartNextFigure's search picks, so it is lit without a press and its own link is not
            // needed.
            const bool starts = i == 0 || std::none_of(elements.begin(), elements.begin() + i,
                                                       [mutex](const TSpriteStates& e) { return e.mutex == mutex; });
            if (!starts)
                GameLog("the neighbors \"%s\" of element %d name element %d of %d; it can never be linked",
                        elements[static_cast<size_t>(i)].neighbors.c_str(), i, links.front(), count);
        }
    }
    m_Phase = kPlaying;
    m_Crosses.clear();
    StartFirstFigure();
    return loaded;
}

void CLinkPointGame::StartFirstFigure()
{
    m_Lines.clear();
    m_LineIndex = 0;
    // With no elements both stay -1 and no line exists; IsNextPoint then refuses every index.
    m_FigureStart = m_LastPoint = -1;
    TSpriteStates* first = ElementAt(0);
    if (!first)
        return;
    m_FigureStart = m_LastPoint = 0;
    SetElementState(first, kLookLit);
    m_Lines.push_back({first->position});
}

void CLinkPointGame::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_Phase = kPlaying;
    m_Crosses.clear();
    StartFirstFigure();
}

bool CLinkPointGame::IsFigureEnd(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_Links.size())
        return false;
    const std::vector<int>& links = m_Links[static_cast<size_t>(index)];
    // "3|-1" ends a figure; "3" alone does not, since the second number must be present.
    return links.size() >= 2 && links[1] == -1;
}

bool CLinkPointGame::IsNextPoint(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    const TSpriteStates* start = ElementAt(m_FigureStart);
    if (!e || !start || !ElementAt(m_LastPoint) || e->mutex != start->mutex || static_cast<size_t>(index) >= m_Links.size())
        return false;
    const std::vector<int>& links = m_Links[static_cast<size_t>(index)];
    // With element 3 reached last, any point of the figure whose first link is 3 qualifies, so a
    // figure may offer more than one way on.
    return !links.empty() && links.front() == m_LastPoint;
}

int CLinkPointGame::FindPointAt(const engVector& place) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Equality without tolerance suits the saved lines because they hold element positions
    // unchanged. Of two elements at one place the first is found.
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].position == place)
            return static_cast<int>(i);
    return -1;
}

float CLinkPointGame::CrossLife() const
{
    const TSpriteStates* cross = ElementAt(m_Cross);
    // A max_height of 2.9 gives 2 seconds, and 0.9 gives 0, so that such a cross goes at the first
    // step that adds any time.
    return cross ? std::trunc(cross->max_height) : 0.0f;
}

void CLinkPointGame::StartNextFigure()
{
    const TSpriteStates* start = ElementAt(m_FigureStart);
    // At INT_MAX the addition below would overflow, so play ends there instead.
    if (!start || start->mutex == INT_MAX)
    {
        m_Phase = kAllLinked;
        return;
    }
    const int next = start->mutex + 1;
    const std::vector<TSpriteStates>& elements = Elements();
    // Figures must be numbered without gaps: with mutexes 1, 2 and 4, play that began at 1 ends
    // after figure 2. The first match in element order is the start.
    const auto it = std::find_if(elements.begin(), elements.end(), [next](const TSpriteStates& e) { return e.mutex == next; });
    if (it == elements.end())
    {
        m_Phase = kAllLinked;
        return;
    }
    m_FigureStart = m_LastPoint = static_cast<int>(it - elements.begin());
    SetElementState(ElementAt(m_FigureStart), kLookLit);
    m_Lines.push_back({it->position});
    m_LineIndex = static_cast<int>(m_Lines.size()) - 1;
}

void CLinkPointGame::Step(const TMiniInput& input, float dt)
{
    for (TCross& cross : m_Crosses)
        cross.age += dt;
    const float life = CrossLife();
    // Every cross lives as long: the expired ones are the oldest.
    const auto kept = std::find_if(m_Crosses.begin(), m_Crosses.end(), [life](const TCross& c) { return c.age <= life; });
    // Erasing up to the first cross still alive relies on new ones being added at the back.
    m_Crosses.erase(m_Crosses.begin(), kept);

    // The phase is set by the press that ends the last figure, or by a restore; the win follows on
    // the next step, and a press in that frame is not looked at.
    if (m_Phase == kAllLinked)
    {
        m_Solved = true;
        return;
    }
    TSpriteStates* hit = input.under;
    if (!input.click || !hit)
        return;
    if (IsNextPoint(input.underIndex))
    {
        SetElementState(hit, kLookLit);
        m_LastPoint = input.underIndex;
        if (m_LineIndex >= 0 && static_cast<size_t>(m_LineIndex) < m_Lines.size())
            m_Lines[static_cast<size_t>(m_LineIndex)].push_back(hit->position);
        if (IsFigureEnd(input.underIndex))
            StartNextFigure();
    }
    else if (hit->currentState < kLookLit && m_Cross >= 0)
        m_Crosses.push_back({hit->position, 0.0f});
}

// Builds everything in local variables and touches the game only once a line was found, so a
// refused list leaves play as it was. The points mark, A, B, mark, C give the lines {A, B} and
// {C}, with C as both start and last point and line index 1.
bool CLinkPointGame::ApplySavedPoints(const std::vector<engVector>& points)
{
    if (points.empty() || !IsSeparator(points.front()))
    {
        if (points.empty())
            GameLog("the saved point list is empty");
        else
            GameLog("the saved point (%g, %g) stands before the first line's mark", points.front().x, points.front().y);
        return false;
    }
    std::vector<std::vector<engVector>> lines;
    std::vector<int> lit;
    int start = -1;
    int last = -1;
    bool expectStart = false;
    for (const engVector& p : points)
    {
        const int e = FindPointAt(p);
        // Tested before the mark, so an element that lies at (-100, -100) can still begin a line.
        // A place with no element keeps the wait going until a known point comes.
        if (expectStart && e >= 0)
        {
            start = last = e;
            lit.push_back(e);
            lines.push_back({p});
            expectStart = false;
        }
        else if (IsSeparator(p))
            expectStart = true;
        else if (e >= 0 && !lines.empty() && !expectStart)
        {
            lit.push_back(e);
            last = e;
            lines.back().push_back(p);
        }
    }
    if (lines.empty())
    {
        GameLog("the saved points begin no line at a point");
        return false;
    }
    for (int e : lit)
        SetElementState(ElementAt(e), kLookLit);
    m_Lines = std::move(lines);
    m_LineIndex = static_cast<int>(m_Lines.size()) - 1;
    m_FigureStart = start;
    m_LastPoint = last;
    // A figure restored complete goes on as its last press would have: to the next figure or
    // the end of play.
    if (IsFigureEnd(m_LastPoint) && m_LastPoint != m_FigureStart)
        StartNextFigure();
    return true;
}

void CLinkPointGame::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> points;
    if (!keep.Reading())
        for (const std::vector<engVector>& line : m_Lines)
        {
            points.emplace_back(kSeparator, kSeparator);
            points.insert(points.end(), line.begin(), line.end());
        }
    // The same call writes the flattened lines or fills the empty list; crosses are not kept.
    keep.List<engVector>(points, [](engVector& p, TKeptItem& item) { return item.Point(p, "point"); });
    if (keep.Reading() && !ApplySavedPoints(points))
        keep.Refuse();
}

int CLinkPointGame::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point, {.scenery = true, .shownOnly = true});
}

void CLinkPointGame::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const std::vector<engVector>& line : m_Lines)
        for (size_t i = 1; i < line.size(); ++i)
        {
            // Points are kept in field coordinates; adding the field's position here lets the
            // lines follow it. A line of one point draws nothing.
            const engVector a = origin + line[i - 1];
            const engVector b = origin + line[i];
            DrawThickLine(a.x, a.y, b.x, b.y, colour, 0.0f, 0.0f);
        }
    const TSpriteStates* cross = ElementAt(m_Cross);
    if (!cross || cross->statesSprites.empty() || !cross->statesSprites.front())
        return;
    for (const TCross& c : m_Crosses)
    {
        const engVector at = origin + c.place;
        DrawSpriteTinted(cross->statesSprites.front(), at.x, at.y, cross->angle, 1.0f, 1.0f, colour);
    }
}

void CLinkPointGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("links")
        .Kind("links")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("start", m_FigureStart)
        .Int("last", m_LastPoint)
        .Int("line", m_LineIndex)
        .Int("lines", [this] { return static_cast<long>(m_Lines.size()); })
        .Int("crosses", [this] { return static_cast<long>(m_Crosses.size()); })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != kCrossMutex; },
              {Index(), Mutex(), Look(), Click(),
               Of([this](int index, const TSpriteStates&) {
                   const std::vector<int>* links = static_cast<size_t>(index) < m_Links.size() ? &m_Links[static_cast<size_t>(index)] : nullptr;
                   // -1 also stands for an element without links.
                   return std::to_string(links && !links->empty() ? links->front() : -1);
               }),
               Of([this](int index, const TSpriteStates&) { return std::string(IsFigureEnd(index) ? "1" : "0"); })});
}

DEFINE_GAME_CREATOR(CLinkPointGame)
