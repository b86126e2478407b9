/*
 * Keeps tables that run parallel to the element list: whole steps turned, linked element indexes
 * and running second movies. A click in Step turns the piece and its links through TurnPiece,
 * which computes the angle anew from the step count, and then CheckAngles sets the looks and tells
 * whether all match. A full match moves m_Action to kMatched, which closes the click branch, and a
 * later open frame raises the solved flag. Load, reset and TurnPiece must keep step count and
 * angle in agreement, since the next turn starts from the count and not from the angle.
 */
#include "games/mini/rotation/CBasRelief2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr int kPieceIdle = 1;
constexpr int kPieceMatched = 4;
// The description's pi, in double as its degrees are converted.
constexpr double kDescriptionPi = 3.1415927;

// A click is the release on any shown element, its turn undone; pieces light under the pointer
// and the cursor follows. Input opens past 700 ms after the first load; the rule runs on every
// frame (the movies play under dialogs too) and sets the solved flag itself; no field step.
constexpr TMiniGameRow kBasRelief2Row = {
    .name = "CBasRelief2",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CBasRelief2::CBasRelief2() : CTemplateMiniGame(kBasRelief2Row) {}

// Start angles, targets and the step all pass through here, so equal degrees give the same float
// wherever they are compared.
float CBasRelief2::DegreesOf(double degrees)
{
    return static_cast<float>(degrees * kDescriptionPi / 180.0);
}

bool CBasRelief2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<TSpriteStates>& elements = Elements();
    // Sized for all elements, scenery included, so that one element index serves each table.
    m_Steps.assign(elements.size(), 0);
    m_Linked.assign(elements.size(), {});
    m_SecondPlaying.assign(elements.size(), false);
    m_Action = 0;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        // Scenery gets no start angle from its description and its neighbours are not read, so its
        // link list stays empty.
        if (e.mutex == 0)
            continue;
        e.angle = DegreesOf(e.first_angle);
        // Each piece between bars read as its leading integer; empty pieces are skipped.
        std::vector<int> numbers;
        for (size_t from = 0; from <= e.neighbors.size();)
        {
            // A missing bar gives npos, which is cut to the text's length; without that, npos + 1
            // would wrap to 0 and the loop would start over for ever. For "3|5" the pieces start
            // at 0 and 2, and the next start, 4, lies past the length 3 and ends the loop.
            const size_t bar = std::min(e.neighbors.find('|', from), e.neighbors.size());
            const std::string piece = e.neighbors.substr(from, bar - from);
            if (!StripBlanks(piece).empty())
                SplitStringToInts(piece, "|", numbers);
            from = bar + 1;
        }
        for (int number : numbers)
        {
            bool named = false;
            // The number 0 is kept from matching because it is the scenery's mutex. A number
            // shared by several elements links them all, and a number listed twice links its piece
            // twice, so that piece turns two steps.
            for (size_t j = 0; number != 0 && j < elements.size(); ++j)
                if (elements[j].mutex == number)
                {
                    m_Linked[i].push_back(static_cast<int>(j));
                    named = true;
                }
            if (!named && loaded)
                GameLog("element %d: its \"neighbors\" %d names no piece; it turns nothing", e.id, number);
        }
    }
    m_Movies.Take(elements, GetGameNumber());
    m_SecondMovies.Take(elements, GetGameNumber(), &TSpriteStates::movie2, "movie2");
    const float step = m_Words.step;
    if (!std::isfinite(step) || !std::isfinite(DegreesOf(step)))
    {
        if (loaded)
            GameLog("its \"step\" is no number; a click turns a quarter");
        m_TurnStep = 1.5707964f;
    }
    else
        m_TurnStep = step == 0.0f ? 1.5707964f : DegreesOf(step);
    return loaded;
}

// The links stay as the load built them. No check runs here, so a piece that already stands right
// shows the idle look until the next CheckAngles.
void CBasRelief2::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        SetElementState(&e, kPieceIdle);
        if (e.mutex != 0)
            e.angle = DegreesOf(e.first_angle);
    }
    m_Steps.assign(Elements().size(), 0);
    m_SecondPlaying.assign(Elements().size(), false);
    m_Action = 0;
    m_Solved = solved;
}

int CBasRelief2::PickByGame(const engVector& point)
{
    TElementFilter shown;
    shown.scenery = true;
    shown.shownOnly = true;
    return FindElementAtRotated(point, shown);
}

void CBasRelief2::TurnPiece(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e || static_cast<size_t>(index) >= m_Steps.size())
        return;
    int& steps = m_Steps[static_cast<size_t>(index)];
    steps += e->accept_good_state ? -1 : 1;
    // The first angle plus whole steps, in double: no error gathers from click to click.
    const double turn = 2.0 * kDescriptionPi;
    // fmod keeps the sign of the count, so pieces turning down travel a negative amount. With a 90
    // degree step the fourth click travels one full turn to within the slack below, and the count
    // goes back to 0.
    const double travelled = std::fmod(static_cast<double>(steps) * static_cast<double>(m_TurnStep), turn);
    // A whole turn travelled starts the count again (a step that divides the turn keeps it small).
    if (std::fabs(travelled) < 1e-6 || std::fabs(std::fabs(travelled) - turn) < 1e-6)
        steps = 0;
    double angle = std::fmod(static_cast<double>(DegreesOf(e->first_angle)) + (steps == 0 ? 0.0 : travelled), turn);
    // From a first angle of 0, one quarter step down gives -1.5708, which becomes 4.7124, or 270
    // degrees.
    if (angle < 0.0)
        angle += turn;
    // A grid point a rounding short of a whole turn is the turn's start.
    if (angle > turn - 1e-5)
        angle = 0.0;
    e->angle = WrapToTwoPi(static_cast<float>(angle));
}

bool CBasRelief2::CheckAngles()
{
    // The loop does not stop at the first wrong piece, because it also sets the look of each one.
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        // The tolerance is about 5.7 degrees: for a target of 90, a piece at 85 matches and one at
        // 84 does not.
        const float d = std::fabs(e.angle - DegreesOf(e.angles));
        if (d <= kTolerance)
            SetElementState(&e, kPieceMatched);
        else
        {
            SetElementState(&e, kPieceIdle);
            all = false;
        }
    }
    return all;
}

bool CBasRelief2::IsPlayingSecond(int index) const
{
    const size_t i = static_cast<size_t>(index);
    if (index < 0 || i >= m_SecondPlaying.size() || !m_SecondPlaying[i])
        return false;
    // The flag is cleared at the end of Step, so the movie itself is asked too; one that has run
    // out stops counting at once.
    const CLayeredMovie* movie = m_SecondMovies.Of(i);
    return movie && !movie->IsFinished();
}

void CBasRelief2::Step(const TMiniInput& input, float dt)
{
    if (input.open)
    {
        // Tested before the click, so the win comes on a later frame than the last turn. After a
        // match no click gets through, not even one that would restart a scenery movie.
        if (m_Action == kMatched)
            m_Solved = true;
        else if (input.click && input.under)
        {
            TSpriteStates* q = input.under;
            const size_t qi = static_cast<size_t>(input.underIndex);
            if (m_SecondMovies.Of(qi))
            {
                // Rewound as the flag goes up, since IsPlayingSecond needs a movie that is not at
                // its end.
                m_SecondMovies.RewindOf(qi);
                m_SecondPlaying[qi] = true;
            }
            ShowElementDialog(q);
            if (q->mutex != 0)
            {
                PlayNamedSound(q->user_sound1);
                TurnPiece(input.underIndex);
                // Linked pieces turn without their own sounds, and their links are not followed
                // further. The check waits until all have turned.
                for (int linked : m_Linked[qi])
                    TurnPiece(linked);
                if (CheckAngles())
                    m_Action = kMatched;
            }
        }
    }
    m_Movies.Update(dt);
    m_SecondMovies.Update(dt);
    // Runs after the movies have moved on, so a movie that ended in this frame gives the look back
    // to the next drawing.
    for (size_t i = 0; i < m_SecondPlaying.size(); ++i)
        if (m_SecondPlaying[i] && !IsPlayingSecond(static_cast<int>(i)))
            m_SecondPlaying[i] = false;
}

void CBasRelief2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([this](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "position"); });
    // The angles are not kept: the pieces stand at their first angles, read as they stand.
    if (keep.Reading() && CheckAngles())
    {
        // Reached when reading, for a layout whose first angles already match. Both values are
        // set, so clicks are closed and no open frame is needed for the win.
        m_Action = kMatched;
        m_Solved = true;
    }
}

void CBasRelief2::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    // The second movie takes the place of both the look and the first movie, and the two movies
    // are never drawn together for one element.
    const bool second = IsPlayingSecond(index);
    if (!second)
        DrawChosenLook(index);
    const engVector place = m_Puzzle.field_data.position + e->position;
    if (second)
        m_SecondMovies.Draw(static_cast<size_t>(index), place, m_Alpha);
    else
        m_Movies.Draw(static_cast<size_t>(index), place, m_Alpha);
}

void CBasRelief2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto radians = [](float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return std::string(text);
    };
    sheet.Answer("relief2")
        .Kind("relief2")
        .Open()
        .Solved()
        .Number("step", m_TurnStep)
        .Rows("e", nullptr,
              {Index(), Mutex(), Of([](int, const TSpriteStates& e) { return std::string(e.accept_good_state ? "1" : "0"); }),
               Of([radians](int, const TSpriteStates& e) { return radians(e.angle); }),
               Of([radians](int, const TSpriteStates& e) { return radians(DegreesOf(e.first_angle)); }),
               Of([radians](int, const TSpriteStates& e) { return radians(DegreesOf(e.angles)); }),
               Of([this](int i, const TSpriteStates&) {
                   // An index past the step table reports 0 instead of reading outside it.
                   return std::to_string(static_cast<size_t>(i) < m_Steps.size() ? m_Steps[static_cast<size_t>(i)] : 0);
               }),
               Of([this](int i, const TSpriteStates&) {
                   std::string linked;
                   if (static_cast<size_t>(i) < m_Linked.size())
                       for (int j : m_Linked[static_cast<size_t>(i)])
                       {
                           if (!linked.empty())
                               linked += '+';
                           linked += std::to_string(j);
                       }
                   // A dash stands for no links, so that the column is not empty; links to
                   // elements 2 and 5 read "2+5".
                   return linked.empty() ? std::string("-") : linked;
               }),
               TurnedClick()});
}

DEFINE_GAME_CREATOR(CBasRelief2)
