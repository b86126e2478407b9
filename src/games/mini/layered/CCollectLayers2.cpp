/*
 * Runs the wheel puzzle as a phase machine: Step hands each frame to the handler of m_Phase. A
 * click on a button turns its wheels at once and starts a short delay; when the delay ends,
 * CheckCombination decides between going back to idle, playing the combination's movie and
 * winning. A finished movie scrambles the wheels and returns to idle, while a win waits for its
 * effect before m_Solved is set. m_Found carries the progress between turns and is what KeepState
 * saves beside the state indexes.
 */
#include "games/mini/layered/CCollectLayers2.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace
{
// Each element's effect follows it and is drawn over its look whether the element shows or not.
constexpr TMiniGameRow WheelsRow()
{
    TMiniGameRow row = CLayeredMiniGame::RowNamed("CCollectLayers2", EKeptContainer::Ints);
    row.drawHidden = true;
    row.effects = EElementEffects::FollowElement;
    return row;
}

constexpr TMiniGameRow kCollectLayers2Row = WheelsRow();
// There is no layer map, so the methods below walk the whole of Elements() and never ask for a
// current layer.
constexpr TLayeredPieces kCollectLayers2Pieces = {.layerMap = ELayerMap::None};
} // namespace

CCollectLayers2::CCollectLayers2() : CLayeredMiniGame(kCollectLayers2Row, kCollectLayers2Pieces) {}

CCollectLayers2::~CCollectLayers2()
{
    ReleaseComboMovie();
}

void CCollectLayers2::ReleaseComboMovie()
{
    // Load, reset, the end of a movie and the destructor all come through here; clearing the
    // pointer afterwards makes a repeated call do nothing instead of releasing the same movie
    // twice.
    if (m_ComboMovie)
        g_MovieManager.ReleaseMovie(m_ComboMovie);
    m_ComboMovie = nullptr;
}

void CCollectLayers2::HidePictures()
{
    for (TSpriteStates& e : Elements())
        if (IsPicture(e))
            e.visible = false;
}

bool CCollectLayers2::LoadDescription(const char* path)
{
    // What an earlier load left behind goes first, so that a second load on the same object
    // neither loses the old movie nor keeps a pressed index into the former elements.
    ReleaseComboMovie();
    m_WinEffect.Free();
    m_Pressed = -1;
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
        if (IsWheel(e))
            e.currentState = e.first_state;
    HidePictures();
    m_WinEffect.Make(m_Words.back_fx);
    // The holder is kept as an index into Elements(), so it can only be looked up once the
    // elements are loaded.
    m_Holder = IndexOf(FindElementByMutex(kMovieHolder));
    m_Found.clear();
    // A bad wheel number is only logged and the load still succeeds, because StepIdle passes over
    // numbers that lead to no wheel. The 1 to 99 range must stay the same as in IsWheel.
    if (loaded)
        for (const TSpriteStates& button : Elements())
            if (button.mutex == kButton)
                for (int wheel : button.vector_int)
                    if (wheel < 1 || wheel > 99 || !FindElementByMutex(wheel))
                        GameLog("button %d turns the wheel %d that is not there", button.id, wheel);
    return loaded;
}

int CCollectLayers2::PickByGame(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    // The search runs from the last element back, so where two buttons overlap the later one wins.
    // Elements that are not buttons are passed over and do not block a button beneath them.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
        if (TSpriteStates& e = elements[static_cast<size_t>(i)]; e.mutex == kButton && HitTestElement(point, &e))
            return i;
    return -1;
}

int CCollectLayers2::FirstWheelPictures()
{
    // The first wheel alone sets how many combinations there are, one for each of its pictures.
    // Without a wheel the answer is 0, which IsAtTheEnd has to guard against.
    for (const TSpriteStates& e : Elements())
        if (IsWheel(e))
            return PictureCount(e);
    return 0;
}

int CCollectLayers2::CommonIndex()
{
    int common = -1;
    bool any = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        // The flag tells the first wheel, which has nothing to be compared with, from the later
        // ones. States 2, 2, 3 set 2, agree on 2, then answer -1 at the 3.
        if (any && e.currentState != common)
            return -1;
        common = e.currentState;
        any = true;
    }
    return common;
}

bool CCollectLayers2::IsAtTheEnd()
{
    // Asks the same question as CheckCombination but leaves m_Found alone, so KeepState can use it
    // on restored values. A "max_count" of 0 means there is no final combination, so index 0 can
    // never be one.
    const int common = CommonIndex();
    if (common >= 0 && m_Words.max_count != 0 && m_Words.max_count == common)
        return true;
    const int combinations = FirstWheelPictures();
    // Without the test for more than 0, a description with no wheels would be won at once, as 0
    // found equals 0 combinations.
    return combinations > 0 && static_cast<int>(m_Found.size()) == combinations;
}

int CCollectLayers2::CheckCombination()
{
    const int common = CommonIndex();
    if (common < 0)
        return -1;
    // The final combination ends the game before it is put into m_Found. A save made during the
    // win is still recognised, because IsAtTheEnd reads it from the wheels' own states.
    if (m_Words.max_count != 0 && m_Words.max_count == common)
        return kAllFound;
    // The insertion reports whether the index is new, and a repeat answers -1. The size is
    // compared after it, so the last missing combination answers kAllFound rather than its own
    // index: with three pictures and 0 and 2 found, wheels on 1 make the size 3.
    const int answer = m_Found.insert(common).second ? common : -1;
    return static_cast<int>(m_Found.size()) == FirstWheelPictures() ? kAllFound : answer;
}

void CCollectLayers2::TurnWheel(TSpriteStates& wheel)
{
    const int count = PictureCount(wheel);
    // Both directions wrap around: with four pictures a step forward from 3 gives 0, and a step
    // back from 0 gives 3.
    if (wheel.accept_good_state)
        wheel.currentState = wheel.currentState - 1 < 0 ? count - 1 : wheel.currentState - 1;
    else
        wheel.currentState = wheel.currentState + 1 >= count ? 0 : wheel.currentState + 1;
}

void CCollectLayers2::ScrambleWheels()
{
    EngineRef engine;
    std::vector<int> used;
    for (TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        // A draw that another wheel already holds is thrown away. A wheel that gets no free index
        // in its tries keeps the one it shows, as the fourth wheel must when there are only three
        // pictures. Two wheels that both drew an index differ, so the scramble does not itself
        // form a combination.
        for (int attempt = 0; attempt < 100; ++attempt)
        {
            const int r = engine ? engine->Random_NextInt(0, PictureCount(e) - 1) : 0;
            if (std::find(used.begin(), used.end(), r) != used.end())
                continue;
            e.currentState = r;
            used.push_back(r);
            break;
        }
    }
    // The picture of the last combination belongs to the old setting of the wheels, so it goes
    // when they are scrambled.
    HidePictures();
}

void CCollectLayers2::StartWin()
{
    m_WinEffect.Start();
    PlaySoundUnlessPlaying(m_Words.user_sound1);
    m_Phase = kWon;
}

void CCollectLayers2::RevealPicture(int combination)
{
    const TSpriteStates* list = FindElementByMutex(kPictureList);
    if (!list || list->vector_int.empty())
        return;
    // The list is indexed by the combination, and its last entry serves the end of the game. With
    // entries 501, 502, 503, combination 1 shows 502 and kAllFound shows 503; an index past the
    // list shows nothing.
    int mutex = 0;
    if (combination == kAllFound)
        mutex = list->vector_int.back();
    else if (combination >= 0 && static_cast<size_t>(combination) < list->vector_int.size())
        mutex = list->vector_int[static_cast<size_t>(combination)];
    else
        return;
    if (TSpriteStates* picture = FindElementByMutex(mutex))
        picture->visible = true;
}

void CCollectLayers2::StepIdle(const TMiniInput& input)
{
    if (!input.under || input.under->mutex != kButton || !input.click)
        return;
    TSpriteStates* button = input.under;
    SetElementState(button, kPressed);
    PlaySound(button->press_sound);
    // The index is remembered because the button stays pressed through the delay and StepTurnDelay
    // has to raise it again.
    m_Pressed = input.underIndex;
    m_TurnDelay = kTurnSeconds;
    m_Phase = kTurnDelay;
    // The wheels turn here, at the click, and the delay only holds back the check. A wheel listed
    // twice turns two steps.
    for (int mutex : button->vector_int)
        if (TSpriteStates* wheel = FindElementByMutex(mutex); wheel && IsWheel(*wheel))
            TurnWheel(*wheel);
}

void CCollectLayers2::StepTurnDelay(float dt, bool finishing)
{
    // A save's finish ends the delay at once: the turned wheels are checked before they are written.
    m_TurnDelay = finishing ? -1.0f : m_TurnDelay - dt;
    // A delay of exactly 0 still waits, which is why a finishing save sets it below zero.
    if (m_TurnDelay >= 0.0f)
        return;
    if (TSpriteStates* pressed = ElementAt(m_Pressed))
        SetElementState(pressed, kNormal);
    const int c = CheckCombination();
    // The wheels differ, or their combination was found before: play goes on with the wheels left
    // as they are, without a scramble.
    if (c == -1)
    {
        m_Phase = kIdle;
        return;
    }
    const TSpriteStates* holder = ElementAt(m_Holder);
    // The end is tested first, so that kAllFound is not used as an index into "Animations".
    if (c == kAllFound)
        StartWin();
    else if (holder && c >= 0 && static_cast<size_t>(c) < holder->Animations.size())
    {
        ReleaseComboMovie();
        m_ComboMovie = g_MovieManager.CreateMovie(holder->Animations[static_cast<size_t>(c)].c_str());
        m_Phase = kMovie;
    }
    RevealPicture(c);
}

void CCollectLayers2::StepComboMovie(float dt)
{
    // No movie counts as a finished one, so the phase cannot get stuck. The scramble comes after
    // the movie, which keeps the revealed picture on screen while it plays.
    if (m_ComboMovie)
    {
        CLayeredMovie::Update(m_ComboMovie, dt);
        if (!m_ComboMovie->IsFinished())
            return;
    }
    ReleaseComboMovie();
    m_Phase = kIdle;
    ScrambleWheels();
}

void CCollectLayers2::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        StepIdle(input);
        break;
    case kTurnDelay:
        StepTurnDelay(dt, input.finishing);
        break;
    case kMovie:
        StepComboMovie(dt);
        break;
    case kWon:
        m_WinEffect.Advance(dt);
        // ShowSolved comes through here too. After a restore the effect was never started, so it
        // is not active and the game is solved on the first step.
        if (!m_WinEffect.IsActive())
            m_Solved = true;
        break;
    default:
        break;
    }
}

bool CCollectLayers2::LookOf(TSpriteStates& element, int index, TElementLook& look)
{
    if (!element.visible)
        return false;
    look.sprite = GetCurrentSprite(&element);
    look.place = element.position + m_Puzzle.field_data.position;
    look.angle = element.angle;
    look.scale = ScaleAt(index);
    return true;
}

void CCollectLayers2::DrawElement(int index)
{
    TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    TElementLook look;
    if (LookOf(*e, index, look))
        DrawLook(look);
    const engVector place = e->position + m_Puzzle.field_data.position;
    // The movies do not ask whether the element is visible, so a hidden holder still shows the
    // combination movie. That movie takes precedence over the holder's own.
    if (index == m_Holder && m_ComboMovie)
        CLayeredMovie::Render(m_ComboMovie, &place, nullptr);
    else if (MovieAt(index))
        DrawMovie(*e, place);
}

void CCollectLayers2::DrawExtras()
{
    if (m_Phase != kWon)
        return;
    m_WinEffect.Place(m_Words.back_fx_pos + m_Puzzle.field_data.position, false);
    m_WinEffect.Draw(m_Alpha);
}

bool CCollectLayers2::ShowSolved()
{
    std::vector<TSpriteStates*> wheels;
    for (TSpriteStates& e : Elements())
        if (IsWheel(e))
            wheels.push_back(&e);
    if (!wheels.empty())
    {
        EngineRef engine;
        const int pick = engine ? std::clamp(engine->Random_NextInt(0, static_cast<int>(wheels.size()) - 1), 0,
                                             static_cast<int>(wheels.size()) - 1)
                                : 0;
        // All wheels take the index that one wheel, picked at random, already shows. m_Found is
        // left as it is; StartWin alone brings the end, and m_Solved follows in Step.
        const int index = wheels[static_cast<size_t>(pick)]->currentState;
        for (TSpriteStates* wheel : wheels)
            wheel->currentState = index;
    }
    StartWin();
    return false;
}

void CCollectLayers2::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    ReleaseComboMovie();
    // Combinations left over from the last play would count towards the new end.
    m_Found.clear();
    m_Pressed = -1;
}

void CCollectLayers2::KeepState(TStateKeeper& keep)
{
    // The found combinations, -1, then each element's state index.
    std::vector<int> values;
    // Found combinations 0 and 2 with element states 1, 0, 3 are written as 0, 2, -1, 1, 0, 3. The
    // -1 can part the two lists because CheckCombination never adds a negative index.
    if (!keep.Reading())
    {
        values.assign(m_Found.begin(), m_Found.end());
        values.push_back(-1);
        for (const TSpriteStates& e : Elements())
            values.push_back(e.currentState);
    }
    // Any int is let through here, so that one bad value is logged and skipped below while the
    // rest of the list is still used.
    keep.List<int>(values, [](int& value, TKeptItem& item) { return item.Int(value, INT_MIN, INT_MAX, "value"); });
    if (!keep.Reading())
        return;
    const auto mark = std::find(values.begin(), values.end(), -1);
    const int combinations = FirstWheelPictures();
    m_Found.clear();
    for (auto it = values.begin(); it != mark; ++it)
    {
        if (*it >= 0 && *it < combinations)
            m_Found.insert(*it);
        else
            keep.Log("the saved combination %d is no combination of the wheels; it is left out", *it);
    }
    std::vector<TSpriteStates>& elements = Elements();
    size_t i = 0;
    // Without the -1 there are no states to read and the elements keep theirs. Values beyond the
    // last element are ignored, and elements beyond the last value stay unchanged.
    for (auto it = mark == values.end() ? mark : std::next(mark); it != values.end() && i < elements.size(); ++it, ++i)
    {
        TSpriteStates& e = elements[i];
        // A wheel shows one of its pictures; another element keeps any index the save gives it.
        const int limit = std::max(1, static_cast<int>(e.statesSprites.size()));
        // The limit is at least 1, so an element without state pictures accepts a saved 0 without
        // a log line.
        if (*it >= 0 && *it < limit)
            e.currentState = *it;
        else
            keep.Log("the saved state %d of element %d is no state of it; it keeps %d", *it, e.id, e.currentState);
    }
    // Saved as its win effect played: the game ends without the effect.
    if (IsAtTheEnd())
        m_Phase = kWon;
}

void CCollectLayers2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto pictures = [](int, const TSpriteStates& e) { return std::to_string(PictureCount(e)); };
    // The lambda holds this, so the report must not call it after the game is gone.
    DeclareLayers(sheet, "wheels", true, {Of(pictures), FirstListed(), Zero(), Zero()}).Text("found", [this] {
        return ReportJoin(std::vector<int>(m_Found.begin(), m_Found.end()));
    });
}

DEFINE_GAME_CREATOR(CCollectLayers2)
