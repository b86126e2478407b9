/*
 * Runs a puzzle of turntables that carry pieces round with them. StartTurn chooses the pieces in
 * reach and works out at once where each will end; Step then moves table and pieces a little per
 * update, and EndTurn sets them on those stored ends, so the small steps serve only the picture.
 * CheckPieces sets the looks and CheckAll the win, and both run after a load, a reset and a
 * restore. The win is a state that the next Step turns into the solved flag.
 */
#include "games/mini/rotation/CRotationAround15.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace
{
namespace turntables
{
// The turntables are picked with their turn undone and lit by look; a table takes the button's
// release; input opens more than 700 ms after each load; the hint button is set every frame.
constexpr TMiniGameRow kRow = {
    .name = "CRotationAround15",
    .delay = kOpenPastInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Release,
    .pointer = kLightTurned,
    .hint = EHintStep::EveryFrame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// Gives whole thousandths: 12.3456 becomes 12346. A value too large for long is held at its limit
// by the saturating cast.
std::string Milli(float v)
{
    return std::to_string(SaturateCast<long>(std::round(v * 1000.0f)));
}
} // namespace turntables
} // namespace

CRotationAround15::CRotationAround15() : CTemplateMiniGame(turntables::kRow) {}

bool CRotationAround15::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1001, 1999, "turntables");
    check.RequireRole(1, 999, "pieces");
    for (TSpriteStates& e : Elements())
    {
        // The speed test is written as not greater than 0 so that NaN fails it as well: -2 becomes
        // 2, while NaN and minus infinity become 0.
        if (IsTable(e))
        {
            // A speed of 0 or less would never end the turn: by its size, 0 at once.
            if (!(e.velocity_angle > 0.0f))
                e.velocity_angle = check.PositiveOr(
                    e.velocity_angle, std::isfinite(e.velocity_angle) && e.velocity_angle < 0.0f ? -e.velocity_angle : 0.0f,
                    "velocity_angle of a turntable");
            // max_height is the turn in degrees; an infinite one or NaN would spread into the
            // table's target and the places of the pieces it carries.
            if (!std::isfinite(e.max_height))
            {
                if (loaded)
                    GameLog("the max_height of turntable %d is no number: it turns by 0", e.id);
                e.max_height = 0.0f;
            }
        }
        else if (IsPiece(e))
            check.RequireLength(e.Points.size(), 1, "Points of a piece");
    }
    // The state is set to idle before CheckAll, which may raise it to won at once; the other order
    // would lose that win.
    m_State = kIdle;
    m_Table = -1;
    m_Carried.clear();
    m_Ends.clear();
    CheckPieces();
    CheckAll();
    return loaded;
}

void CRotationAround15::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_State = kIdle;
    m_Table = -1;
    m_Carried.clear();
    m_Ends.clear();
    CheckPieces();
    CheckAll();
}

bool CRotationAround15::IsPieceInPlace(const TSpriteStates* element) const
{
    if (!element)
        return false;
    if (!IsPiece(*element))
        return true;
    // The distance may equal the tolerance: with a wait_demo_step of 5, a piece 3 and 4 off along
    // the axes is in place. A piece with no Points is never in place, and so blocks the win.
    for (const engVector& place : element->Points)
    {
        const float dx = element->position.x - place.x;
        const float dy = element->position.y - place.y;
        if (std::sqrt(dx * dx + dy * dy) <= m_Words.wait_demo_step)
            return true;
    }
    return false;
}

bool CRotationAround15::CheckAll()
{
    for (const TSpriteStates& e : Elements())
        if (IsPiece(e) && !IsPieceInPlace(&e))
            return false;
    // With no pieces the loop above finds nothing amiss, so this test is all that can hold back
    // the win.
    if (!HasPlayableLoad())
        return false;
    m_State = kWon;
    return true;
}

void CRotationAround15::CheckPieces()
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = elements.size(); i-- > 0;)
        if (IsPiece(elements[i]))
            SetElementState(&elements[i], IsPieceInPlace(&elements[i]) ? kInPlace : kAway);
}

void CRotationAround15::StartTurn(int index)
{
    TSpriteStates& table = Elements()[static_cast<size_t>(index)];
    PlayNamedSound(table.press_sound);
    m_Table = index;
    const float step = table.max_height * kPi / 180.0f;
    table.spareAngle = table.angle + step;
    m_State = kTurning;
    m_Carried.clear();
    m_Ends.clear();
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (!IsPiece(e))
            continue;
        const float dx = e.position.x - table.position.x;
        const float dy = e.position.y - table.position.y;
        // Reach is judged once, from the positions before the turn. m_Carried and m_Ends are
        // filled in pairs, and EndTurn matches them by their place in the lists.
        if (std::sqrt(dx * dx + dy * dy) < table.min_length)
        {
            m_Carried.push_back(static_cast<int>(i));
            // The sign is reversed against the table's angle, and Step reverses it likewise; if
            // the two differed, the pieces would jump at the end of the turn.
            m_Ends.push_back(RotatePointAround(table.position, e.position, -step));
        }
    }
}

void CRotationAround15::EndTurn()
{
    if (TSpriteStates* table = ElementAt(m_Table))
    {
        table->angle = table->spareAngle;
        if (table->angle >= kTwoPi)
            table->angle = WrapToTwoPi(table->angle);
    }
    for (size_t k = 0; k < m_Carried.size(); ++k)
    {
        TSpriteStates* piece = ElementAt(m_Carried[k]);
        if (!piece)
            continue;
        // The stored end replaces the position reached by small rotations, whose rounding would
        // add up over many turns and could carry a piece out of its tolerance.
        piece->position = m_Ends[k];
        if (IsPieceInPlace(piece))
        {
            SetElementState(piece, kInPlace);
            PlayNamedSoundUnlessPlaying(piece->user_sound1);
        }
        else
            SetElementState(piece, kAway);
    }
    m_Carried.clear();
    m_Ends.clear();
    m_Table = -1;
    m_State = kIdle;
    // Comes last, since a win found here replaces the idle state just set.
    CheckAll();
}

void CRotationAround15::Step(const TMiniInput& input, float dt)
{
    switch (m_State)
    {
    case kIdle:
        if (input.under && input.click && IsTable(*input.under))
            StartTurn(input.underIndex);
        break;
    case kTurning:
    {
        TSpriteStates* table = ElementAt(m_Table);
        if (!table)
        {
            m_State = kIdle;
            break;
        }
        const float old = table->angle;
        // A speed of 0 (as loaded) and a save's finish end the turn now.
        table->angle += table->velocity_angle * dt;
        // The test comes before the pieces move, so an update that would pass the target goes
        // straight to the ends. A turn of 0 ends on its first update.
        const bool ended = input.finishing || !(table->velocity_angle > 0.0f) || table->spareAngle <= table->angle;
        if (ended)
        {
            EndTurn();
            break;
        }
        const float moved = table->angle - old;
        for (int index : m_Carried)
            if (TSpriteStates* piece = ElementAt(index))
                piece->position = RotatePointAround(table->position, piece->position, -moved);
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

// Only positions are kept, so a restore leaves the tables' angles as they are.
void CRotationAround15::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "position"); });
    if (keep.Reading())
    {
        // The pieces stand where they were saved: their looks and the win from there.
        CheckPieces();
        CheckAll();
    }
}

void CRotationAround15::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto table = [this](int index, const TSpriteStates& e) {
        const engVector at = m_Puzzle.field_data.position + e.position;
        return std::to_string(index) + "," + turntables::Milli(at.x) + "," + turntables::Milli(at.y) + "," +
               turntables::Milli(e.max_height * kPi / 180.0f) + "," + turntables::Milli(e.min_length);
    };
    const auto piece = [this](int index, const TSpriteStates& e) {
        const engVector origin = m_Puzzle.field_data.position;
        const engVector at = origin + e.position;
        // Places are in whole units, unlike the positions in thousandths: with the field at 0,0,
        // places 10,20 and 30,40 give 10:20+30:40.
        std::string places;
        for (const engVector& p : e.Points)
        {
            if (!places.empty())
                places.push_back('+');
            places.append(std::to_string(std::lround(origin.x + p.x)));
            places.push_back(':');
            places.append(std::to_string(std::lround(origin.y + p.y)));
        }
        return std::to_string(index) + "," + turntables::Milli(at.x) + "," + turntables::Milli(at.y) + "," +
               std::to_string(e.currentState) + "," + (places.empty() ? "-" : places);
    };
    sheet.Answer("turntables")
        .Kind("turntables")
        .Int("state", m_State)
        .Open()
        .Ready()
        .Solved()
        .Int("turning", m_Table)
        .Text("near", [this] { return turntables::Milli(m_Words.wait_demo_step); })
        .Rows("t", [](const TSpriteStates& e) { return IsTable(e); }, {Of(table)}, "tables")
        .Rows("p", [](const TSpriteStates& e) { return IsPiece(e); }, {Of(piece)}, "pieces");
}

DEFINE_GAME_CREATOR(CRotationAround15)
