/*
 * Runs a figure of numbered points joined by line pieces that stay hidden until their two ends
 * qualify. The load sorts the elements into a map of points by number and a list of pieces, both
 * holding element indexes; the elements' looks and visibility carry the progress of play. A step
 * lights the point under the pointer, times out errors and hands a press to JoinFrom, which has
 * ShowJoinedPieces reveal pieces and compares its count with the list for the win. A restore puts
 * the looks back and runs the same reveal without its side effects.
 */
#include "games/mini/sequence/CLinkPointFigureGame.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"

#include <climits>
#include <string>

namespace
{
// A press joins; the game's own pointer search lights points, also under a dialog (the step
// runs there with the press cleared); its looks are drawn unturned by the game's order; the
// state is a point list.
constexpr TMiniGameRow kLinkPointFigureRow = {
    .name = "CLinkPointFigureGame",
    .edge = EClickEdge::Press,
    .step = EStepGate::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawTurned = false,
    .kept = EKeptContainer::Points,
};

// The length of "open_next_point=", which the third piece of a line piece begins with.
constexpr size_t kOpensKeyLength = 16;

// The error look, 4, lies between the two accepted looks, 3 and 5, so a range test would let a
// point in error take part in a join.
bool SelectedOrJoined(int look)
{
    return look == CLinkPointFigureGame::kLookSelected || look == CLinkPointFigureGame::kLookJoined;
}

struct TSavedPoint
{
    int number = 0;
};
} // namespace

CLinkPointFigureGame::CLinkPointFigureGame() : CTemplateMiniGame(kLinkPointFigureRow) {}

bool CLinkPointFigureGame::LoadDescription(const char* path)
{
    m_Points.clear();
    m_Pieces.clear();
    m_HoveredPoint = -1;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        const int index = static_cast<int>(i);
        if (e.mutex == kPointMutex)
        {
            int number = -1;
            bool start = false;
            ReadKeyValuePieces(e.neighbors, "|",
                               {{"id=", [&](const std::string& value) { number = LeadingInt(value); }},
                                {"start_point", [&](const std::string& value) { start = start || value.empty(); }}});
            // Without an id no line piece can name the point: it stays out of m_Points, so it is
            // neither lit, pressed nor saved.
            if (number == -1)
                continue;
            if (m_Points.count(number))
                GameLog("points %d and %d both carry id=%d; the later one plays", m_Points[number].element, index, number);
            m_Points[number] = {index, 0.0f};
            SetElementState(&e, start ? kLookSelected : kLookNormal);
        }
        else if (e.mutex == kPieceMutex)
        {
            std::vector<std::string> pieces;
            SplitString(pieces, StripBlanks(e.neighbors), "|");
            if (pieces.size() < 2)
                continue;
            e.visible = false;
            TFigurePiece piece{index, LeadingInt(pieces[0]), LeadingInt(pieces[1]), -1};
            // "1|2|open_next_point=5" has a third piece of 17 characters, so the text from index
            // 16 on, "5", gives opens = 5. A third piece of 16 characters or fewer gives 0, which
            // still differs from -1, so the piece waits for joined ends like any piece that opens
            // a point.
            if (pieces.size() >= 3)
                piece.opens = pieces[2].size() > kOpensKeyLength ? LeadingInt(pieces[2].substr(kOpensKeyLength)) : 0;
            m_Pieces.push_back(piece);
        }
    }
    // Checked only after the loop because a piece may stand before its points in the element list.
    // A piece with a missing end also keeps the shown count below the list's size.
    for (const TFigurePiece& piece : m_Pieces)
        if (!m_Points.count(piece.first) || !m_Points.count(piece.second))
            GameLog("the line piece %d joins points %d and %d, and no point carries id=%d; it can never be shown",
                    piece.element, piece.first, piece.second, m_Points.count(piece.first) ? piece.second : piece.first);
    return loaded;
}

void CLinkPointFigureGame::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    m_HoveredPoint = -1;
    for (auto& [number, point] : m_Points)
        point.errorTime = 0.0f;
}

int CLinkPointFigureGame::FindPointAt(const engVector& point)
{
    for (const auto& [number, entry] : m_Points)
        if (TSpriteStates* e = ElementAt(entry.element); e && HitTestElement(point, e))
            return entry.element;
    return -1;
}

int CLinkPointFigureGame::PointLook(int number) const
{
    const auto it = m_Points.find(number);
    const TSpriteStates* e = it == m_Points.end() ? nullptr : ElementAt(it->second.element);
    // 0 matches none of the looks tested for a join, so a piece with a missing end fails its test
    // without a separate check.
    return e ? e->currentState : 0;
}

void CLinkPointFigureGame::Step(const TMiniInput& input, float dt)
{
    const int hit = FindPointAt(input.mouse);
    TSpriteStates* under = ElementAt(hit);
    if (under && under->currentState < kLookSelected)
    {
        SetElementCursor(under);
        SetElementState(under, kLookUnderPointer);
        if (hit != m_HoveredPoint)
            PlayNamedSoundUnlessPlaying(under->user_sound3);
        m_HoveredPoint = hit;
    }
    TSpriteStates* before = ElementAt(m_HoveredPoint);
    if (before && m_HoveredPoint != hit && before->currentState == kLookUnderPointer)
    {
        SetElementState(before, kLookNormal);
        m_HoveredPoint = -1;
    }
    for (auto& [number, point] : m_Points)
    {
        TSpriteStates* e = ElementAt(point.element);
        if (!e || !e->visible || e->currentState != kLookError)
            continue;
        point.errorTime += dt;
        // An error set by a press below starts timing on the next frame; at 0.25 s a frame it ends
        // on the third.
        if (point.errorTime >= kErrorSeconds)
            SetElementState(e, kLookNormal);
    }
    // Only a lit point takes the press. One whose error ended just above has look 1 here and must
    // be lit by a later frame first.
    if (input.click && under && under->currentState == kLookUnderPointer)
        for (const auto& [number, point] : m_Points)
            if (point.element == hit)
            {
                // Selected before the join, since ShowJoinedPieces judges the ends by their looks.
                SetElementState(under, kLookSelected);
                JoinFrom(number);
                break;
            }
}

// Two passes, plain pieces first, so that ends joined by a press already count for the pieces that
// open a point. With pieces "1|2" and "1|2|open_next_point=5" and point 1 selected, a press on 2
// shows the first and gives both ends look 5; the second pass then shows the other and selects
// point 5.
int CLinkPointFigureGame::ShowJoinedPieces(bool pressed, bool* joined)
{
    int shown = 0;
    for (const TFigurePiece& piece : m_Pieces)
    {
        TSpriteStates* e = ElementAt(piece.element);
        if (!e)
            continue;
        if (e->visible)
        {
            ++shown;
            continue;
        }
        if (piece.opens != -1 || !SelectedOrJoined(PointLook(piece.first)) || !SelectedOrJoined(PointLook(piece.second)))
            continue;
        ++shown;
        e->visible = true;
        if (!pressed)
            continue;
        // Both numbers are known to the map: PointLook gave 3 or 5 for them, which a missing point
        // cannot, so the lookups insert nothing and the elements exist.
        TSpriteStates* first = ElementAt(m_Points[piece.first].element);
        PlayNamedSound(first->user_sound1);
        SetElementState(first, kLookJoined);
        SetElementState(ElementAt(m_Points[piece.second].element), kLookJoined);
        if (joined)
            *joined = true;
    }
    for (const TFigurePiece& piece : m_Pieces)
    {
        TSpriteStates* e = ElementAt(piece.element);
        if (!e || piece.opens == -1 || e->visible || PointLook(piece.first) != kLookJoined ||
            PointLook(piece.second) != kLookJoined)
            continue;
        ++shown;
        e->visible = true;
        if (!pressed)
            continue;
        if (const auto opened = m_Points.find(piece.opens); opened != m_Points.end())
            SetElementState(ElementAt(opened->second.element), kLookSelected);
    }
    return shown;
}

void CLinkPointFigureGame::JoinFrom(int number)
{
    bool joined = false;
    // The count takes in pieces shown by earlier presses, while the flag tells whether this press
    // showed a plain piece; without one the point just selected goes to the error look.
    const int shown = ShowJoinedPieces(true, &joined);
    if (shown == static_cast<int>(m_Pieces.size()))
        m_Solved = true;
    if (joined)
        return;
    // Step found this point by its element, so the entry and the element exist. The time starts
    // from zero, or a second error on the same point would end early.
    TFigurePoint& point = m_Points[number];
    point.errorTime = 0.0f;
    TSpriteStates* e = ElementAt(point.element);
    SetElementState(e, kLookError);
    PlayNamedSound(e->user_sound2);
}

bool CLinkPointFigureGame::DrawOrder(std::vector<int>& order)
{
    for (const TFigurePiece& piece : m_Pieces)
        order.push_back(piece.element);
    for (const auto& [number, point] : m_Points)
        order.push_back(point.element);
    return true;
}

void CLinkPointFigureGame::KeepState(TStateKeeper& keep)
{
    std::vector<TSavedPoint> saved;
    if (!keep.Reading())
        for (const auto& [number, point] : m_Points)
            saved.push_back({number});
    keep.List<TSavedPoint>(saved, [&](TSavedPoint& entry, TKeptItem& item) {
        if (!item.Int(entry.number, INT_MIN, INT_MAX, "point number"))
            return false;
        const auto it = m_Points.find(entry.number);
        if (keep.Reading() && it == m_Points.end())
        {
            keep.Log("the saved point %d names no point; it is passed over", entry.number);
            return false;
        }
        return item.Look(it == m_Points.end() ? -1 : it->second.element, "look");
    });
    if (!keep.Reading())
        return;
    // The pieces the restored looks join show, silently and leaving every look as saved; all
    // shown is the win no press could bring any more.
    const int shown = ShowJoinedPieces(false, nullptr);
    // Without the test for an empty list, 0 shown of 0 pieces would count as a win on a restore.
    if (!m_Pieces.empty() && shown == static_cast<int>(m_Pieces.size()))
        m_Solved = true;
}

void CLinkPointFigureGame::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("figure")
        .Kind("figure")
        .Open()
        .Solved()
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPointMutex; },
              {Index(), Look(), Click(), Of([this](int index, const TSpriteStates&) {
                   for (const auto& [number, point] : m_Points)
                       if (point.element == index)
                           return std::to_string(number);
                   return std::string("-1");
               })})
        .Table(
            "s", [this] { return static_cast<int>(m_Pieces.size()); },
            [this](int k) {
                const TFigurePiece& piece = m_Pieces[static_cast<size_t>(k)];
                const TSpriteStates* e = ElementAt(piece.element);
                return std::to_string(piece.first) + "," + std::to_string(piece.second) + "," + std::to_string(piece.opens) +
                       "," + (e && e->visible ? "1" : "0");
            },
            "pieces");
}

DEFINE_GAME_CREATOR(CLinkPointFigureGame)
