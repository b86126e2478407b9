/*
 * Runs a carrying puzzle in stages: exhibits are picked up with one click and dropped with the
 * next on stands of the current stage, until each exhibit of that stage is on its own place. Step
 * works on one phase at a time, and Drop decides what follows a carry: idle, a glide home, the
 * change to the next stage, or the end. Other staged elements take their positions from m_Stage
 * through StagePlace. The carried and the homing exhibit are held as list indices, whereas saves
 * and captions go by the element's load number, because MoveAfter changes the order of the list.
 */
#include "games/mini/carry/CExposition.h"

#include "data/TSpriteStates.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engRect.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CRichText.h"
#include "shell/CLocalizationTable.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
constexpr int kLookIdle = 1;
constexpr int kLookCarried = 3;
constexpr int kLookOnStand = 4;
constexpr float kStageGlideSpeed = 2.5f;
constexpr float kHomeGlideSpeed = 5.0f;
// The starting distance of the search in Drop, meant to be larger than any real one; it remains
// when no stand is free.
constexpr float kNoStand = 999999.0f;

// Clicks act on the release; the game picks (an exhibit on its own place takes no pointer);
// every element is drawn, shown or not; no start delay.
constexpr TMiniGameRow kExpositionRow = {
    .name = "CExposition",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByLook},
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

float Distance(const engVector& a, const engVector& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
} // namespace

CExposition::CExposition() : CTemplateMiniGame(kExpositionRow) {}

CExposition::~CExposition() = default;

TCaptionText CExposition::ParseCaption(const std::string& dialog)
{
    // A caption such as "x=10;width=200;font=a" sets x, width and font; a key that is not there
    // leaves its member as TCaptionText starts it.
    TCaptionText t;
    ReadKeyValuePieces(dialog, ";",
                       {{"x=", [&](const std::string& v) { t.x = LeadingInt(v); }},
                        {"y=", [&](const std::string& v) { t.y = LeadingInt(v); }},
                        {"width=", [&](const std::string& v) { t.width = LeadingInt(v); }},
                        {"height=", [&](const std::string& v) { t.height = LeadingInt(v); }},
                        {"delta_h=", [&](const std::string& v) { t.deltaH = LeadingInt(v); }},
                        {"align=", [&](const std::string& v) { t.align = v; }},
                        {"font=", [&](const std::string& v) { t.font = v; }},
                        {"localized_token=", [&](const std::string& v) { t.token = v; }}});
    return t;
}

// The element's stage against the current one picks the point: with m_Stage 2, an element of stage
// 1 goes to Points[2], one of stage 2 to Points[1], and one of stage 3 to Points[0]. That last
// place is given only when not gliding, which is how a load sets the waiting elements out. On
// false the place is not written.
bool CExposition::StagePlace(const TSpriteStates& e, bool gliding, engVector* place) const
{
    // An exhibit stands where the player sets it, a finished stage's on its own place: were it
    // to glide off, it could be carried again onto a stand of the next stage.
    if (e.sequence == 0 || IsExhibit(e))
        return false;
    size_t point = 0;
    if (e.sequence < m_Stage)
        point = 2;
    else if (e.sequence == m_Stage)
        point = 1;
    else if (e.sequence > m_Stage && !gliding)
        point = 0;
    else
        return false;
    // An element with too few points stays where it is.
    if (e.Points.size() <= point)
        return false;
    *place = m_Puzzle.field_data.position + e.Points[point];
    return true;
}

bool CExposition::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kIdle;
    m_Stage = 1;
    m_LastStage = 1;
    m_Carry.Clear();
    m_Homing = -1;
    m_Captions.clear();
    for (TSpriteStates& e : Elements())
    {
        // The last stage is the highest sequence found, and at least 1. Finding it in the same
        // pass as the placing is fine, as StagePlace looks at m_Stage only.
        if (e.sequence != 0 && e.sequence > m_LastStage)
            m_LastStage = e.sequence;
        engVector place;
        // The loaded position is remembered as the place Drop sends an exhibit back to when it is
        // let go inside one of the description's areas.
        if (IsExhibit(e))
            e.icon_position = e.position;
        else if (StagePlace(e, false, &place))
            e.position = place;
    }
    TLoadCheck check(*this, loaded);
    check.RequireRole(kExhibitMutex, kExhibitMutex, "exhibit");
    check.RequireRole(kStandMutex, kStandMutex, "stand");
    // An exhibit whose own place is no stand of its stage can never stand there.
    for (const TSpriteStates& e : Elements())
        if (loaded && IsExhibit(e) &&
            std::none_of(Elements().begin(), Elements().end(), [&](const TSpriteStates& s) {
                return IsStand(s) && s.sequence == e.sequence && s.position == e.need_position;
            }))
            GameLog("exhibit %d has no stand of its stage %d at its need_position; the stage cannot end", e.id, e.sequence);
    return loaded;
}

void CExposition::ResetPlay()
{
    // The solved flag is carried across RestoreStartLayout, so a reset does not change whether the
    // game counts as solved. m_LastStage also stays, as it comes from the description.
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookIdle);
    m_Phase = kIdle;
    m_Stage = 1;
    m_Carry.Clear();
    m_Homing = -1;
}

int CExposition::IndexOfLoaded(int loadIndex) const
{
    // An element's index is its number from the load, not its place in the list. Once loads 0, 1,
    // 2 stand in the order 1, 0, 2, load 0 is found at place 1.
    const std::vector<TSpriteStates>& list = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].index == loadIndex)
            return static_cast<int>(i);
    return -1;
}

int CExposition::PickByGame(const engVector& point)
{
    // An exhibit on its own place gives -1 rather than whatever lies beneath it, so it can be
    // neither lit nor picked up and also covers what is under it.
    const int index = FindElementAtRotated(point);
    const TSpriteStates* e = ElementAt(index);
    return e && IsExhibit(*e) && IsOnOwnPlace(*e) ? -1 : index;
}

bool CExposition::IsFreeStand(const TSpriteStates& stand)
{
    // The carried exhibit right over a stand does not hold it against itself.
    const TSpriteStates* carried = ElementAt(m_Carry.Carried());
    // An exhibit of any stage occupies a stand, not only those of the current one. With nothing
    // carried the pointer is null and no exhibit is left out.
    return IsStand(stand) && stand.sequence == m_Stage &&
           std::none_of(Elements().begin(), Elements().end(),
                        [&](const TSpriteStates& e) { return IsExhibit(e) && &e != carried && e.position == stand.position; });
}

bool CExposition::IsStageDone()
{
    // Exhibits of other stages do not count, and a stage without exhibits is done, as all_of is
    // true of an empty set.
    return std::all_of(Elements().begin(), Elements().end(),
                       [&](const TSpriteStates& e) { return !IsExhibit(e) || e.sequence != m_Stage || IsOnOwnPlace(e); });
}

void CExposition::SetStandLooks(int look)
{
    // The carried look goes to free stands only, but any other look goes to all stands of the
    // stage, so setting them idle reaches the occupied ones too.
    for (TSpriteStates& e : Elements())
        if (IsStand(e) && e.sequence == m_Stage && (look != kLookCarried || IsFreeStand(e)))
            SetElementState(&e, static_cast<unsigned>(look));
}

bool CExposition::GlideStage(float step)
{
    bool moving = false;
    // The loop does not stop at the first element still moving: each has to take its step in this
    // frame. False means that all have arrived.
    for (TSpriteStates& e : Elements())
        if (engVector to; StagePlace(e, true, &to) && MovePointToward(e.position, to, kStageGlideSpeed, step))
            moving = true;
    return moving;
}

void CExposition::MoveAfter(int index, int after)
{
    std::vector<TSpriteStates>& list = Elements();
    // The element is copied out before the erase, and the anchor is searched after it, so the
    // iterator is valid and the element cannot be its own anchor. Moving A behind C in A B C D
    // gives B C D, then B C A D. Without an anchor it goes back to its old place.
    TSpriteStates moved = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    const auto anchor = std::find_if(list.begin(), list.end(), [&](const TSpriteStates& e) { return e.mutex == after; });
    list.insert(anchor == list.end() ? list.begin() + index : anchor + 1, moved);
    // List places have shifted, so the id map and the remembered hover no longer fit.
    RebuildIdMap();
    ForgetHover();
}

void CExposition::Drop(const TMiniInput& input)
{
    SetStandLooks(kLookIdle);
    // The exhibit is brought to this frame's pointer before any distance is measured.
    m_Carry.Follow(Elements(), input.mouse);
    const int index = m_Carry.Carried();
    TSpriteStates& exhibit = *ElementAt(index);
    int best = -1;
    float bestDistance = kNoStand;
    // The nearest free stand wins, and of equal ones the first in the list: distances 40, 25, 25
    // pick the second. The search has to run while m_Carry still names the exhibit, as IsFreeStand
    // uses that to leave it out.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (const TSpriteStates& stand = *ElementAt(i); IsFreeStand(stand))
            if (const float d = Distance(stand.position, exhibit.position); d < bestDistance)
            {
                best = i;
                bestDistance = d;
            }
    // The game takes the exhibit either way: onto the stand now, or home by a glide.
    m_Carry.Drop(Elements(), input.mouse, [](int) { return true; });
    const TSpriteStates* stand = ElementAt(best);
    // Only the nearest stand is asked, with its own min_length as its reach: at distance 30 it
    // takes the exhibit with a min_length of 30 or more, and with 25 the exhibit goes home even if
    // a farther stand has a longer reach. Without a stand, best is -1 and the pointer null.
    if (stand && stand->min_length >= bestDistance)
    {
        // The exhibit takes the stand's very position, which is what IsFreeStand later compares to
        // see the stand as occupied.
        exhibit.position = stand->position;
        PlayNamedSound(exhibit.user_sound2);
        SetElementState(&exhibit, kLookOnStand);
        m_Phase = kIdle;
        // A nonzero paint names the mutex of the element to stand behind in the list. This comes
        // after the last use of exhibit and stand, because the shifted list leaves both pointing
        // at slots that may hold other elements.
        if (exhibit.sequence == m_Stage && IsOnOwnPlace(exhibit) && exhibit.paint != 0)
            MoveAfter(index, exhibit.paint);
        if (IsStageDone())
        {
            if (m_Stage >= m_LastStage)
                m_Phase = kDone;
            else
            {
                // The stage is raised before the glide starts, since GlideStage takes its targets
                // from m_Stage: after stage 1 of 3, elements of stage 1 head for Points[2] and
                // those of stage 2 for Points[1].
                ++m_Stage;
                m_Phase = kStageChange;
                PlayNamedSound(m_Words.user_sound1);
            }
        }
        return;
    }
    const engVector& p = input.mouse;
    const std::vector<engVector>& areas = m_Words.points;
    // Points 0 and 1 make the first area, 2 and 3 the second; with two or three points there is
    // one area, with fewer none. The pointer is tested, not the exhibit's position.
    const bool inArea = (areas.size() >= 2 && engRect(areas[0].x, areas[0].y, areas[1].x, areas[1].y).ContainsPoint(p.x, p.y)) ||
                        (areas.size() >= 4 && engRect(areas[2].x, areas[2].y, areas[3].x, areas[3].y).ContainsPoint(p.x, p.y));
    if (inArea)
        PlayNamedSound(exhibit.user_sound3);
    // Inside an area the exhibit returns to the position it was loaded with, elsewhere to its
    // startPosition. Step does the glide, so index and target are kept in members.
    m_ReturnTarget = inArea ? exhibit.icon_position : exhibit.startPosition;
    SetElementState(&exhibit, kLookIdle);
    m_Homing = index;
    m_Phase = kGoingHome;
}

void CExposition::FinishMove()
{
    // Brings a move under way to its end at once. Each branch leaves what its phase would have
    // ended with or undoes the carry, then goes idle; idle and done are left as they are.
    if (m_Phase == kCarrying)
    {
        SetStandLooks(kLookIdle);
        // PutBack ends the carry and returns the exhibit's index, which is why the look is set
        // through its result.
        SetElementState(ElementAt(m_Carry.PutBack(Elements())), kLookIdle);
    }
    else if (m_Phase == kStageChange)
    {
        // The same targets GlideStage heads for, reached in one jump.
        for (TSpriteStates& e : Elements())
            if (engVector to; StagePlace(e, true, &to))
                e.position = to;
    }
    else if (m_Phase == kGoingHome)
    {
        if (TSpriteStates* e = ElementAt(m_Homing))
            e->position = m_ReturnTarget;
        m_Homing = -1;
    }
    else
        return;
    m_Phase = kIdle;
}

void CExposition::Step(const TMiniInput& input, float dt)
{
    // A finishing frame only settles the move; its click and its time are not used.
    if (input.finishing)
    {
        FinishMove();
        return;
    }
    SetElementCursor(input.under);
    switch (m_Phase)
    {
    case kIdle:
        // Pick comes last because it starts the carry, so it must run only when the other tests
        // hold. One phase runs per call, so the click that picks an exhibit up cannot also drop
        // it.
        if (input.click && input.under && IsExhibit(*input.under) && m_Carry.Pick(Elements(), input.underIndex, input.mouse))
        {
            m_Phase = kCarrying;
            SetElementState(input.under, kLookCarried);
            PlayNamedSound(input.under->user_sound1);
        }
        break;
    case kCarrying:
        // The carry may have ended without a drop; Drop must not run then, as it relies on a
        // carried element.
        if (!m_Carry.IsCarrying())
        {
            m_Phase = kIdle;
            break;
        }
        m_Carry.Follow(Elements(), input.mouse);
        // Replaces the cursor that SetElementCursor chose above in this same frame.
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        SetStandLooks(kLookCarried);
        if (input.click)
            Drop(input);
        break;
    case kStageChange:
        if (!GlideStage(dt))
            m_Phase = kIdle;
        break;
    case kGoingHome:
        // The phase also ends when m_Homing names no element, so it cannot hang there.
        if (TSpriteStates* e = ElementAt(m_Homing); !e || !MovePointToward(e->position, m_ReturnTarget, kHomeGlideSpeed, dt))
        {
            m_Homing = -1;
            m_Phase = kIdle;
        }
        break;
    case kDone:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

bool CExposition::TakeSaved(const std::vector<engVector>& saved, TStateKeeper& keep)
{
    // The list is one point for the stage, then two for each element: (load number, place in the
    // list) and its position. Three elements make 7 points.
    const int count = static_cast<int>(Elements().size());
    if (saved.size() != 1 + 2 * static_cast<size_t>(count))
    {
        keep.Log("the saved list holds %zu points, not 1 + 2 x %d; it is passed over", saved.size(), count);
        return false;
    }
    const float stage = std::trunc(saved[0].x);
    // Written as a negated range so that a NaN, for which each comparison is false, is refused
    // too.
    if (!(stage >= 1.0f && stage <= static_cast<float>(m_LastStage)))
    {
        keep.Log("the saved stage %g is none of 1 to %d; the list is passed over", static_cast<double>(saved[0].x), m_LastStage);
        return false;
    }
    // The new order is built in a separate list, so a refusal halfway leaves the present elements
    // and stage unchanged.
    std::vector<TSpriteStates> list(static_cast<size_t>(count));
    std::set<int> loads, places;
    for (int i = 0; i < count; ++i)
    {
        const engVector& pair = saved[1 + 2 * static_cast<size_t>(i)];
        // Tested as floats before the casts, because converting a NaN or a number too large for
        // int is undefined. With 3 elements 2.9 passes and becomes 2, while 3.0 is refused.
        const bool inside = pair.x > -1.0f && pair.x < static_cast<float>(count) && pair.y > -1.0f && pair.y < static_cast<float>(count);
        const int load = inside ? static_cast<int>(pair.x) : -1;
        const int place = inside ? static_cast<int>(pair.y) : -1;
        const int from = inside ? IndexOfLoaded(load) : -1;
        // No load number and no place may come twice. As there are exactly count entries, this
        // also means that no slot of the new list stays empty.
        if (from < 0 || !loads.insert(load).second || !places.insert(place).second)
        {
            keep.Log("the saved element (%g, %g) is no element of the list once at a place inside it; the list is passed over",
                     static_cast<double>(pair.x), static_cast<double>(pair.y));
            return false;
        }
        list[static_cast<size_t>(place)] = *ElementAt(from);
        list[static_cast<size_t>(place)].position = saved[2 + 2 * static_cast<size_t>(i)];
    }
    // From here on nothing can be refused, so stage and list change together. The id map and hover
    // belong to the old order and are renewed.
    m_Stage = static_cast<int>(stage);
    Elements() = std::move(list);
    RebuildIdMap();
    ForgetHover();
    // Looks are not in the save, so each exhibit's look is chosen from its restored position.
    for (TSpriteStates& e : Elements())
        if (IsExhibit(e))
        {
            if (IsOnOwnPlace(e))
                SetElementState(&e, kLookOnStand);
            else if (e.position != e.startPosition)
                SetElementState(&e, kLookCarried);
        }
    return true;
}

void CExposition::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> points;
    if (!keep.Reading())
    {
        // Written in the order TakeSaved reads. With A B C now standing as B C A at stage 2, the
        // list is (2, 0), (1, 0), B's position, (2, 1), C's position, (0, 2), A's position.
        points.emplace_back(static_cast<float>(m_Stage), 0.0f);
        for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        {
            points.emplace_back(static_cast<float>(ElementAt(i)->index), static_cast<float>(i));
            points.push_back(ElementAt(i)->position);
        }
    }
    keep.List<engVector>(points, [](engVector& point, TKeptItem& item) { return item.Point(point, "point"); });
    // Reading fills the points, but the game changes only if TakeSaved accepts them all.
    if (keep.Reading() && !TakeSaved(points, keep))
        keep.Refuse();
}

void CExposition::DrawCaption(int index)
{
    const TSpriteStates& e = *ElementAt(index);
    // Keyed by load number, so a caption stays with its element when the list is reordered. It is
    // built at its first drawing and kept until the next load clears the captions; later changes
    // to the dialog text would not show.
    std::unique_ptr<CRichText>& caption = m_Captions[e.index];
    if (!caption)
    {
        const TCaptionText t = ParseCaption(e.dialog);
        caption = std::make_unique<CRichText>();
        if (!t.font.empty())
            caption->SetParam("font_name", t.font.c_str());
        if (!t.align.empty())
            caption->SetParam("align", t.align.c_str());
        caption->SetSize(t.width, t.height);
        caption->Init();
        // After the text control's Init, which reads its own offset from parameters.
        caption->textOffset = TFloatPair{static_cast<float>(t.x), static_cast<float>(t.y)};
        caption->SetLineSpacing(t.deltaH);
        caption->SetText(g_LocalizationTable.GetText(t.token.c_str()));
    }
    // Set on each drawing, so the caption follows an element that glides or is carried.
    caption->SetPos(m_Puzzle.field_data.position + e.position);
    caption->SetAlpha(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    caption->Render();
}

void CExposition::DrawElement(int index)
{
    DrawChosenLook(index);
    if (!ElementAt(index)->dialog.empty())
        DrawCaption(index);
}

void CExposition::DrawExtras()
{
    // The exhibit on the move is drawn here as well as in DrawElement, which does not leave it
    // out. In other phases the index is -1 and nothing is drawn.
    const int index = m_Phase == kCarrying ? m_Carry.Carried() : m_Phase == kGoingHome ? m_Homing : -1;
    TElementLook look;
    if (ElementAt(index) && ChosenLook(index, look) && look.sprite)
        DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, look.scale, look.scale,
                         WhiteWithAlpha(std::min(m_Alpha, look.alpha)));
}

void CExposition::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto ownPlace = [this](int, const TSpriteStates& e) {
        // need_position is relative to the field, so the field's position is added to report a
        // point on the screen.
        const engVector at = m_Puzzle.field_data.position + e.need_position;
        return ReportNumber(at.x) + "," + ReportNumber(at.y);
    };
    sheet.Answer("steps")
        .Int("phase", m_Phase)
        .Int("stage", m_Stage)
        .Int("stages", m_LastStage)
        .Flag("ready", [this] { return IsTakingInput() && m_Phase == kIdle; })
        .Int("held", [this] {
            // With nothing carried the element is null and 0 is reported.
            const TSpriteStates* carried = ElementAt(m_Carry.Carried());
            return long{carried ? carried->id : 0};
        })
        .Rows("x", IsExhibit, {Id(), Field(&TSpriteStates::sequence), Place(), OpaqueClick(), Of(ownPlace)}, "exhibits")
        .Rows("s", IsStand, {Id(), Field(&TSpriteStates::sequence), Place(), Field(&TSpriteStates::min_length)}, "stands");
}

DEFINE_GAME_CREATOR(CExposition)
