/*
 * Sorts the loaded elements into one index list per strip and runs the game on those lists: a
 * press scrolls one of them, while Reset, the win test and saving walk through them all. The lists
 * hold indices into the element list, so they fit just the description they were built from and
 * are rebuilt at each load. A latch of 0 lets presses through; once it is kWon, Step does nothing
 * but raise the solved flag.
 */
#include "games/mini/board/CScheduleFilm.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <set>
#include <string>

namespace {

// Input waits until 700 ms of play have passed and stands still under a dialog; a button acts on
// its press; the pointer finds the shown numbered elements, lights them by look and the cursor
// follows; shown elements are drawn, turned; the circles record is kept.
constexpr TMiniGameRow kScheduleFilmRow = {
    .name = "CScheduleFilm",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByLook, .cursor = true},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Circles,
};

constexpr int kFilmTested = 1;
const std::vector<int> kNoFilmFrames;

// One saved frame: its place, and whether the saved numbers were sound.
struct TSavedFrame
{
    engVector place;
    bool sound = false;
};

// The place of `value` in the run of `count` numbers from `first`, or -1 outside it (any int,
// without overflow).
int IndexInRun(int value, int first, int count)
{
    // Widened before the subtraction, since an int near its lower end minus first would overflow.
    // With first 100 and count 11, 103 gives 3, 110 gives 10, and 99 and 111 give -1.
    const long long k = static_cast<long long>(value) - first;
    return k >= 0 && k < count ? static_cast<int>(k) : -1;
}

} // namespace

CScheduleFilm::CScheduleFilm() : CTemplateMiniGame(kScheduleFilmRow) {}

int CScheduleFilm::StripOf(const TSpriteStates& e)
{
    return IndexInRun(e.mutex, kFrameMutex, kStrips);
}

const std::vector<int>& CScheduleFilm::Strip(int k) const
{
    return k >= 0 && k < kStrips ? m_Strips[static_cast<size_t>(k)] : kNoFilmFrames;
}

bool CScheduleFilm::LoadDescription(const char* path)
{
    // The indices are appended below, so a second load without this would keep those of the
    // previous element list.
    for (std::vector<int>& strip : m_Strips)
        strip.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
        if (const int k = StripOf(elements[i]); k >= 0)
            m_Strips[static_cast<size_t>(k)].push_back(static_cast<int>(i));
    m_Latch = 0;
    // Needs the filled strips: which buttons are required depends on which strips have frames.
    CheckDescription(loaded);
    return loaded;
}

void CScheduleFilm::CheckDescription(bool loaded)
{
    TLoadCheck check(*this, loaded);
    check.RequireRole(kFrameMutex, kFrameMutex + kStrips - 1, "mutex (frames)");
    std::set<int> seen;
    for (const TSpriteStates& e : Elements())
    {
        const int k = IndexInRun(e.id, kFirstButton, kStrips);
        if (k < 0)
            continue;
        if (!seen.insert(e.id).second)
            continue;
        // A button scrolls only by a step that is a number.
        const bool numbers = std::isfinite(e.min_height) && std::isfinite(e.icon_position.x) && std::isfinite(e.icon_position.y);
        if (loaded && !numbers)
            GameLog("the button id=%d has a min_height or icon_position that is no number; it scrolls nothing", e.id);
    }
    // A strip with frames needs its button, strip 3 the id 58; a strip with neither frames nor
    // button is passed over.
    for (int k = 0; k < kStrips; ++k)
        if (!m_Strips[static_cast<size_t>(k)].empty())
            check.RequireId(kFirstButton + k, ("id (the button of strip " + std::to_string(k) + ")").c_str());
        else if (seen.count(kFirstButton + k))
            check.RequireId(kFirstButton + k, "id (a button)");
}

void CScheduleFilm::ResetPlay()
{
    // The base reset goes first so that min_length has the last word on y.
    CTemplateMiniGame::ResetPlay();
    for (const std::vector<int>& strip : m_Strips)
        for (int index : strip)
            if (TSpriteStates* frame = ElementAt(index))
                frame->position.y = frame->min_length;
    m_Latch = 0;
}

void CScheduleFilm::ScrollStrip(const TSpriteStates& button, int k)
{
    const float step = button.min_height;
    const float top = button.icon_position.x;
    const float limit = button.icon_position.y;
    // A NaN step would spread to the y of the frames, and a NaN equals no target.
    if (!std::isfinite(step) || !std::isfinite(top) || !std::isfinite(limit))
        return;
    for (int index : Strip(k))
        if (TSpriteStates* frame = ElementAt(index))
        {
            // In float, as the targets are compared.
            float y = frame->position.y + step;
            // Only a y beyond the limit wraps, and the excess is dropped. With step 100, top 50
            // and limit 350, a frame at 250 goes to 350 and stays there; the next press makes 450,
            // which becomes 50.
            if (y > limit)
                y = top;
            frame->position.y = y;
        }
}

bool CScheduleFilm::AreFramesAtTargets() const
{
    for (const std::vector<int>& strip : m_Strips)
        for (int index : strip)
        {
            const TSpriteStates* frame = ElementAt(index);
            // The comparison is exact, so max_height must be the very float that the repeated
            // additions reach. A NaN on either side counts as not there.
            if (frame && frame->first_state == kFilmTested && !(frame->position.y == frame->max_height))
                return false;
        }
    return true;
}

bool CScheduleFilm::IsMidMove()
{
    // The press that won is saved with its win.
    return m_Latch == kWon && !m_Solved && HasPlayableLoad();
}

void CScheduleFilm::Step(const TMiniInput& input, float)
{
    // Tested ahead of the input conditions, so the solved flag does not wait for input to open.
    // Without a playable load the latch stays, and presses go on being ignored.
    if (m_Latch != 0)
    {
        if (m_Latch == kWon && HasPlayableLoad())
            m_Solved = true;
        return;
    }
    if (input.finishing || !input.open || !input.click || !input.under)
        return;
    const int k = IndexInRun(input.under->id, kFirstButton, kStrips);
    if (k < 0)
        return;
    ScrollStrip(*input.under, k);
    // Tested just after a press on a strip button, so frames that already stand at their targets
    // at the start win nothing by themselves.
    if (AreFramesAtTargets())
        m_Latch = kWon;
}

void CScheduleFilm::KeepState(TStateKeeper& keep)
{
    // Two lists paired by index: the second frame of strip 3 is saved as its place and the slot
    // (3, 1). For reading, both start empty.
    std::vector<TSavedFrame> frames;
    std::vector<engVector> slots;
    if (!keep.Reading())
        for (int k = 0; k < kStrips; ++k)
        {
            const std::vector<int>& strip = m_Strips[static_cast<size_t>(k)];
            for (size_t j = 0; j < strip.size(); ++j)
            {
                frames.push_back({ElementAt(strip[j])->position, true});
                slots.emplace_back(static_cast<float>(k), static_cast<float>(j));
            }
        }
    keep.SecondPoints(slots);
    keep.List<TSavedFrame>(frames, [](TSavedFrame& frame, TKeptItem& item) {
        // A place that cannot be read is only marked and still returns true, so that the later
        // places keep their pairing with the slots.
        frame.sound = item.Point(frame.place, "Circles1_pos");
        return true;
    });
    if (!keep.Reading())
        return;
    if (slots.size() != frames.size())
        GameLog("the save holds %zu frame places (Circles1_pos) and %zu strip places (Circles2_pos); the unpaired are skipped",
                frames.size(), slots.size());
    size_t skipped = 0;
    for (size_t i = 0; i < frames.size() && i < slots.size(); ++i)
    {
        const engVector& slot = slots[i];
        const float k = std::trunc(slot.x);
        const float j = std::trunc(slot.y);
        // The order of the tests matters: a float must be finite and in range before it is cast to
        // an index, and k must be a valid strip before m_Strips is read with it. A slot (11, 0)
        // fails at the strip count.
        const bool named = std::isfinite(k) && std::isfinite(j) && k >= 0.0f && k < static_cast<float>(kStrips) && j >= 0.0f &&
                           j < static_cast<float>(m_Strips[static_cast<size_t>(k)].size());
        if (!named)
        {
            if (skipped++ == 0)
                GameLog("the saved Circles2_pos item %zu (strip %g, frame %g) names no frame; such items are skipped", i,
                        static_cast<double>(slot.x), static_cast<double>(slot.y));
            continue;
        }
        // An unsound place leaves the frame where it stands.
        if (frames[i].sound)
            ElementAt(m_Strips[static_cast<size_t>(k)][static_cast<size_t>(j)])->position = frames[i].place;
    }
}

void CScheduleFilm::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("film")
        .Kind("film")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("latch", m_Latch)
        .Rows("b", [](const TSpriteStates& e) { return e.id >= kFirstButton && e.id < kFirstButton + kStrips; },
              {Index(), Id(), Click(), Field(&TSpriteStates::min_height),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.icon_position.x); }),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.icon_position.y); })},
              "buttons")
        .Rows("f", [](const TSpriteStates& e) { return StripOf(e) >= 0; },
              {Index(), Of([](int, const TSpriteStates& e) { return std::to_string(StripOf(e)); }),
               Of([](int, const TSpriteStates& e) { return std::to_string(e.position.y); }),
               Field(&TSpriteStates::first_state), Field(&TSpriteStates::max_height)},
              "frames");
}

DEFINE_GAME_CREATOR(CScheduleFilm)
