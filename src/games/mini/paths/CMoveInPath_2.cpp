/*
 * Loading turns each slider's link text into a map kept at the slider's element index and puts the
 * slider on its track; after that Step drives the play frame by frame. A frame with the button
 * held on a handle goes to Turn, which rotates the handle and shifts the sliders linked to its
 * number, while a release tests the sliders against their goals. m_Links runs parallel to the
 * element vector, so Turn depends on LoadDescription having sized it. Positions and angles live in
 * the elements themselves, and these are what is saved.
 */
#include "games/mini/paths/CMoveInPath_2.h"

#include "data/TSpriteStates.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// The button held on a handle turns it, 700 ms after the load; under a dialog only the hint
// button is set. The pick is the slot cycles' search (the topmost numbered element, its turn
// undone).
constexpr TMiniGameRow kMoveInPath2Row = {
    .name = "CMoveInPath_2",
    .field = EFieldStep::WhenOpen,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Held,
    .pointer = kLightTurned,
    .hint = EHintStep::PastDelay,
    .drawHidden = true,
    .kept = EKeptContainer::Floats,
};

// LinksOf returns a reference, so its answer for an index out of range must be an object that
// outlives the call.
const std::map<int, float> kNoLinks;
} // namespace

CMoveInPath_2::CMoveInPath_2() : CTemplateMiniGame(kMoveInPath2Row) {}

// "1,50|2,-30" gives {1: 50, 2: -30}. A piece with fewer than two parts is skipped, and parts
// after the second are ignored.
std::map<int, float> CMoveInPath_2::ParseLinks(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitString(pieces, StripBlanks(text), "|");
    std::map<int, float> links;
    for (const std::string& piece : pieces)
    {
        std::vector<std::string> parts;
        SplitString(parts, piece, ",");
        if (parts.size() >= 2)
            links[engLeadingInt(parts[0])] = engLeadingFloat(parts[1]);
    }
    return links;
}

void CMoveInPath_2::PlaceSlider(TSpriteStates& slider)
{
    if (slider.Points.size() < 2)
        return;
    const engVector p0 = slider.Points[0];
    // With points at x 100 and x 300 and a "brush" of 25 the slider starts at 100 + 200 * 0.25 =
    // 150.
    slider.position = p0 + (slider.Points[1] - p0) * (static_cast<float>(slider.brush) / 100.0f);
}

bool CMoveInPath_2::IsAtGoal(const TSpriteStates& slider)
{
    // The boundary counts as reached, so a "min_length" of 0 asks for the exact place.
    return (slider.position - slider.need_position).Length() <= slider.min_length;
}

const std::map<int, float>& CMoveInPath_2::LinksOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Links.size() ? m_Links[static_cast<size_t>(index)] : kNoLinks;
}

bool CMoveInPath_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    check.RequireRole(kHandleMutex, kHandleMutex, "mutex 10 (handles)");
    check.RequireRole(kSliderMutex, kSliderMutex, "mutex 20 (sliders)");
    std::vector<TSpriteStates>& elements = Elements();
    std::set<int> handles;
    for (const TSpriteStates& e : elements)
        if (IsHandle(e))
            handles.insert(e.sequence);
    // Every element gets an entry, sliders or not, so that Turn can index m_Links by element
    // without a check; links of an earlier load go.
    m_Links.assign(elements.size(), {});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        if (!IsSlider(e))
            continue;
        m_Links[i] = ParseLinks(e.neighbors);
        // Links are parsed whether or not the description loaded; only the messages depend on it.
        if (IsDescriptionLoaded())
        {
            if (e.Points.size() < 2)
                GameLog("slider %d has %zu of the 2 Points of its track; it never moves", e.id, e.Points.size());
            for (const auto& [handle, rate] : m_Links[i])
                if (!handles.count(handle))
                    GameLog("slider %d is linked (neighbors) to handle %d, which no handle is", e.id, handle);
        }
        PlaceSlider(e);
    }
    m_State = kPlaying;
    m_Held = -1;
    return loaded;
}

void CMoveInPath_2::ResetPlay()
{
    // The restore comes first, so that the start computed from "brush" has the last word on a
    // slider's position.
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        if (IsSlider(e))
        {
            PlaceSlider(e);
            SetElementState(&e, kLookIdle);
        }
    m_State = kPlaying;
    m_Held = -1;
}

void CMoveInPath_2::Turn(int index, float dt)
{
    TSpriteStates& handle = *ElementAt(index);
    handle.angle = WrapToTwoPi(handle.angle + handle.speed * dt);
    SetElementState(&handle, kLookHeld);
    PlayNamedSoundUnlessPlaying(handle.press_sound);
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& slider = elements[i];
        if (!IsSlider(slider) || slider.Points.size() < 2)
            continue;
        const auto link = m_Links[i].find(handle.sequence);
        if (link == m_Links[i].end())
            continue;
        const engVector p0 = slider.Points[0];
        const engVector track = slider.Points[1] - p0;
        const float length = track.Length();
        // Dividing by the length makes the track a unit direction, so the rate is in units a
        // second whatever the track's length: rate 50 for 0.1 s moves 5 units. A track of length 0
        // would divide by zero and is left alone.
        if (length > 0.0f)
        {
            // A point on the track lies within half its length of the midpoint. On a track from 0
            // to 200, a step of 5 from 198 gives 203, which is 103 from the midpoint, so the
            // slider stays at 198 and is not set to 200.
            const engVector old = slider.position;
            slider.position = slider.position + track * (link->second * dt / length);
            // It stops at an end rather than pass it.
            if ((slider.position - (p0 + track * 0.5f)).Length() > length / 2.0f)
                slider.position = old;
        }
        SetElementState(&slider, IsAtGoal(slider) ? kLookLit : kLookIdle);
    }
}

void CMoveInPath_2::Step(const TMiniInput& input, float dt)
{
    if (m_State == kWon)
        return;
    if (!input.held && m_Held >= 0)
    {
        SetElementState(ElementAt(m_Held), kLookIdle);
        m_Held = -1;
    }
    if (input.held && input.under && IsHandle(*input.under))
    {
        m_Held = input.underIndex;
        Turn(input.underIndex, dt);
    }
    // Elements that are not sliders pass the test, so the sliders alone decide.
    if (input.release && std::all_of(Elements().begin(), Elements().end(),
                                     [](const TSpriteStates& e) { return !IsSlider(e) || IsAtGoal(e); }))
        m_State = kWon;
}

void CMoveInPath_2::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        if (!run.HasMore())
            return;
        float x = e.position.x;
        float y = e.position.y;
        float angle = e.angle;
        // The first value that fails ends the run, and the element is changed only when all three
        // were read, so it can't take a new x with an old y.
        const bool whole = run.Float(x, "x") && run.Float(y, "y") && run.Float(angle, "angle");
        if (keep.Reading() && whole)
        {
            e.position = engVector(x, y);
            e.angle = angle;
        }
    });
}

void CMoveInPath_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto goal = [this](int, const TSpriteStates& e) {
        const engVector at = m_Puzzle.field_data.position + e.need_position;
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    const auto links = [this](int i, const TSpriteStates& e) {
        if (IsHandle(e))
            return std::to_string(e.sequence);
        std::string text;
        // The map iterates by ascending handle number, so the order of the text does not depend on
        // the order in the description.
        for (const auto& [handle, rate] : LinksOf(i))
        {
            if (!text.empty())
                text += '+';
            text += std::to_string(handle) + ":" + ReportNumber(rate);
        }
        return text.empty() ? std::string("-") : text;
    };
    sheet.Answer("sliders")
        .Int("state", m_State)
        .Int("held", m_Held)
        .Rows("e", nullptr,
              {Index(), Id(), Mutex(), OpaqueClick(), Place(), Of(goal), Field(&TSpriteStates::min_length), Of(links)});
}

DEFINE_GAME_CREATOR(CMoveInPath_2)
