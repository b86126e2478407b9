/*
 * Runs the board as four phases, idle, selected, gliding and solved, of which one Step handles
 * one; a phase set in a Step is acted on in the next. A click on a piece makes CollectTargets
 * flood outward from its cell into m_Targets, a click on one of those makes FindPath fill m_Path,
 * and the glide uses m_Path up from the front. Cells and pieces are tied together by position
 * alone: neighbours, free places and the home test all compare coordinates for equality, so a
 * piece has to rest exactly on a cell's point. m_Selected and m_Targets hold element indices and
 * mean nothing once the element list changes.
 */
#include "games/mini/paths/CControlledMaze_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <functional>

namespace
{
constexpr int kRoutingPlain = 1;
constexpr int kRoutingLit = 3;

// Clicks count as the button comes up; the game's own search takes any element under the
// pointer, shown or not, and those with a role light under it.
constexpr TMiniGameRow kControlledMaze2Row = {
    .name = "CControlledMaze_2",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = kLightByGame,
    .kept = EKeptContainer::Points,
};

// Orders by x, then y, so that a set can hold places. Two places are one entry only when both
// coordinates are equal; there is no tolerance.
struct TPlaceLess
{
    bool operator()(const engVector& a, const engVector& b) const { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};
using TPlaces = std::set<engVector, TPlaceLess>;
} // namespace

CControlledMaze_2::CControlledMaze_2() : CTemplateMiniGame(kControlledMaze2Row) {}

// Since the result may be any element, Step tests the role of what was hit before acting on it.
int CControlledMaze_2::PickByGame(const engVector& point)
{
    TElementFilter any;
    any.scenery = true;
    return FindElementAtRotated(point, any);
}

bool CControlledMaze_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Only an exact 0 is replaced; other values stay as described.
    if (m_Words.coeff_swap == 0.0f)
        m_Words.coeff_swap = 1.0f;
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, kLastCell, "cells (mutex 1..99)");
    check.RequireRole(kFirstPiece, INT_MAX, "pieces (mutex above 100)");
    for (TSpriteStates& e : Elements())
    {
        e.startPosition = e.position;
        // Only pieces glide, so only their speed is checked. A speed of 0 would never bring a
        // piece to its next place, and the glide would not end.
        if (IsPiece(e))
            e.speed = check.PositiveOr(e.speed, 1.0f, "speed");
    }
    // Done even when the load failed, so that no index or path of earlier play is left to be
    // applied to the new elements.
    m_Phase = kIdle;
    m_Selected = -1;
    m_Path.clear();
    m_Targets.clear();
    return loaded;
}

void CControlledMaze_2::ResetPlay()
{
    RestoreStartLayout();
    m_Phase = kIdle;
    m_Selected = -1;
    // Route and targets were worked out for the pieces' former places and would be wrong on the
    // restored layout.
    m_Path.clear();
    m_Targets.clear();
}

// The moving piece blocks its own place too. That costs nothing, as both searches begin on its
// cell without asking whether it is free.
bool CControlledMaze_2::IsPointFree(const engVector& place)
{
    return std::none_of(Elements().begin(), Elements().end(),
                        [&](const TSpriteStates& e) { return IsPiece(e) && e.position == place; });
}

// Elements outside 101..199 pass unchecked: a piece of mutex 200 away from its need_position does
// not hold up the win. With no piece in the range the answer is true.
bool CControlledMaze_2::AllPiecesHome()
{
    return std::all_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) {
        return e.mutex < kFirstPiece || e.mutex > kLastHomePiece || e.position == e.need_position;
    });
}

int CControlledMaze_2::CellAt(const engVector& place)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsCell(elements[i]) && elements[i].position == place)
            return static_cast<int>(i);
    return -1;
}

// False also when the piece is gone or stands on no cell; Step then puts the piece's normal look
// back and stays idle.
bool CControlledMaze_2::CollectTargets(int piece)
{
    const TSpriteStates* p = ElementAt(piece);
    if (!p)
        return false;
    m_Targets.clear();
    const int start = CellAt(p->position);
    if (start < 0)
        return false;
    const int paint = ElementAt(start)->paint;
    // The flood passes through every colour group; a stack keeps its depth off the call stack.
    TPlaces visited;
    std::vector<int> pending = {start};
    while (!pending.empty())
    {
        const int cell = pending.back();
        pending.pop_back();
        TSpriteStates& c = *ElementAt(cell);
        // A cell can be pushed by several neighbours before it is first taken off, so repeats are
        // dropped here. This also ends loops between cells that list each other.
        if (!visited.insert(c.position).second)
            continue;
        // From a cell of paint 2, a free neighbour of paint 5 is crossed but not listed, while a
        // cell of paint 2 behind it is listed. The start is left out, as the piece already stands
        // there.
        if (cell != start && c.paint == paint)
            m_Targets.push_back(cell);
        // Pushed in reverse so that the first listed neighbour comes off the stack first.
        for (auto place = c.Points.rbegin(); place != c.Points.rend(); ++place)
            if (const int next = CellAt(*place); next >= 0 && IsPointFree(*place))
                pending.push_back(next);
    }
    return !m_Targets.empty();
}

std::deque<engVector> CControlledMaze_2::FindPath(const engVector& goal, int cell)
{
    // Depth first in "Points" order; a place searched once is not searched again, so that the
    // work stays within the board's size.
    TPlaces seen;
    std::deque<engVector> path;
    const std::function<bool(int)> search = [&](int at) {
        const TSpriteStates* c = ElementAt(at);
        // A listed place without a cell arrives as index -1, and the null test ends that branch.
        // Places stay in the seen set after a dead end, which loses no route: whatever lies behind
        // them has been tried.
        if (!c || !seen.insert(c->position).second)
            return false;
        // Added on entry and taken off again when no neighbour leads on, so the path holds just
        // the current branch. For cells A, B, C in a row it ends as A, B, C. The route is the
        // first found, not necessarily the shortest.
        path.push_back(c->position);
        if (c->position == goal)
            return true;
        for (const engVector& place : c->Points)
            if (IsPointFree(place) && search(CellAt(place)))
                return true;
        path.pop_back();
        return false;
    };
    if (!search(cell))
        path.clear();
    return path;
}

void CControlledMaze_2::Step(const TMiniInput& input, float)
{
    TSpriteStates* hit = input.under;
    TSpriteStates* selected = ElementAt(m_Selected);
    if (input.finishing && m_Phase == kGliding)
    {
        // A save records the gliding piece on its destination.
        if (selected && !m_Path.empty())
            selected->position = m_Path.back();
        // With the path empty, the gliding branch below settles the move in this same call: look
        // back to normal, selection dropped, win tested.
        m_Path.clear();
    }
    if (m_Phase == kIdle)
    {
        if (hit && IsPiece(*hit) && input.click)
        {
            PlayNamedSound(hit->press_sound);
            SetElementState(hit, kRoutingLit);
            if (CollectTargets(input.underIndex))
            {
                m_Selected = input.underIndex;
                m_Phase = kSelected;
                for (int target : m_Targets)
                    SetElementState(ElementAt(target), kRoutingLit);
            }
            else
            {
                SetElementState(hit, kRoutingPlain);
                m_Selected = -1;
            }
        }
    }
    else if (m_Phase == kSelected)
    {
        // A click on nothing or on an element of mutex 0 leaves the selection alone. A click on
        // another piece only puts the first one down; it takes a further click to select the
        // other.
        if (hit && hit->mutex != 0 && input.click)
        {
            PlayNamedSound(hit->press_sound);
            for (int target : m_Targets)
                SetElementState(ElementAt(target), kRoutingPlain);
            // Has to be looked up before the target list is cleared below, as it also decides the
            // next phase.
            const bool isTarget = std::find(m_Targets.begin(), m_Targets.end(), input.underIndex) != m_Targets.end();
            if (isTarget && selected)
                m_Path = FindPath(hit->position, CellAt(selected->position));
            else
            {
                if (selected)
                    SetElementState(selected, kRoutingPlain);
                m_Selected = -1;
            }
            m_Targets.clear();
            m_Phase = isTarget ? kGliding : kIdle;
        }
    }
    else if (m_Phase == kGliding)
    {
        if (selected && !m_Path.empty())
        {
            if (!selected->move_sound.empty())
                PlayNamedSoundUnlessPlaying(selected->move_sound);
            // A false answer means the place is reached, and the next Step heads for the following
            // one. The first place is the piece's own cell.
            if (!MovePointToward(selected->position, m_Path.front(), selected->speed))
                m_Path.pop_front();
        }
        else
        {
            if (selected)
                SetElementState(selected, kRoutingPlain);
            m_Selected = -1;
            // The win is tested only here, after a glide has used up its path.
            m_Phase = AllPiecesHome() ? kSolved : kIdle;
        }
    }
    else if (m_Phase == kSolved && !m_Solved)
    {
        // The flag in the condition lets the win sound play once.
        m_Solved = true;
        PlayNamedSound(m_Words.sound_win);
    }
}

void CControlledMaze_2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        item.Float(e.position.x, "x");
        item.Float(e.position.y, "y");
    });
    // A save in the last glide records every piece home: the board is won.
    if (keep.Reading() && AllPiecesHome())
    {
        // Setting both keeps Step from playing the win sound again for a board that was read back
        // as won.
        m_Phase = kSolved;
        m_Solved = true;
    }
}

std::string CControlledMaze_2::ReportForTests(const std::string& question)
{
    if (question != "routing")
        return CTemplateMiniGame::ReportForTests(question);
    const engVector origin = m_Puzzle.field_data.position;
    std::string answer;
    int count = 0;
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
    {
        const TSpriteStates& e = *ElementAt(i);
        if (!IsCell(e) && !IsPiece(e))
            continue;
        const bool counts = e.mutex >= kFirstPiece && e.mutex <= kLastHomePiece;
        const char* role = IsCell(e) ? "c" : counts ? "p" : "o";
        // Numbers only the cells and pieces reported, apart from the element index: if element 0
        // is scenery and element 1 a cell, the first entry begins "e0=1,c".
        const std::string k = std::to_string(count++);
        answer += " e" + k + "=" + std::to_string(i) + "," + role + "," + ReportNumber(e.position.x + origin.x) + "," +
                  ReportNumber(e.position.y + origin.y) + "," + std::to_string(e.paint) + "," + std::to_string(e.currentState);
        if (counts)
            answer += " goal" + k + "=" + ReportNumber(e.need_position.x + origin.x) + "," +
                      ReportNumber(e.need_position.y + origin.y);
    }
    return "count=" + std::to_string(count) + " kind=routing open=" + (IsTakingInput() ? "1" : "0") +
           " phase=" + std::to_string(m_Phase) +
           " selected=" + std::to_string(m_Selected) + " lit=" + std::to_string(m_Targets.size()) + answer;
}

DEFINE_GAME_CREATOR(CControlledMaze_2)
