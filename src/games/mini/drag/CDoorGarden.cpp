/*
 * Runs a garden in which a dragged piece is traded rather than moved: a drop on a slot hides the
 * piece and shows a hidden picture of the slot's number in its place. Loading sorts the elements
 * by mutex, with 0 for the loose pieces and 100 and more for the slots. Step goes from waiting to
 * dragging, and from there back to waiting, either at once or by way of a flight home. During the
 * drag the taken element is hidden, and DrawExtras draws the picture that m_DragIndex selects. A
 * finished move goes through EndMove, which counts the shown elements against the wanted numbers.
 */
#include "games/mini/drag/CDoorGarden.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <set>
#include <string>

namespace
{
// The button held and its release read by the game; no pick, no hover, no hint button (neither
// while playing nor at the end); nothing under a dialog; the shown elements drawn by their
// chosen looks, turned; each element's shown flag kept.
constexpr TMiniGameRow kDoorGardenRow = {
    .name = "CDoorGarden",
    .edge = EClickEdge::Release,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Ints,
};

constexpr float kGardenDefaultSpeed = 1.0f;
// The highest number a slot may ask for: one with mutex 205 asks for 105, which Drop turns down.
constexpr int kGardenLastPicture = 99;
} // namespace

CDoorGarden::CDoorGarden() : CTemplateMiniGame(kDoorGardenRow) {}

bool CDoorGarden::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(0, 0, "loose pieces (mutex 0)");
    check.RequireRole(kSlot, INT_MAX, "slots (mutex 100 and more)");
    check.RequireLength(m_Words.points.size(), 1, "points (the shown counts wanted)");
    // A 0 takes the default directly, past the check that other values go through.
    m_ReturnSpeed = m_Words.coeff_swap == 0.0f
                        ? kGardenDefaultSpeed
                        : check.PositiveOr(m_Words.coeff_swap, kGardenDefaultSpeed, "coeff_swap (the flight back's speed)");
    m_ByNumber.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // Slots are hidden as well, but FindSlotAt doesn't look at the flag, so they still take a
        // drop.
        e.visible = e.mutex == 0;
        // Takes the next number due and no other. Mutexes 0, 0, 2, 1, 2 in list order give the
        // entries 0, 3 and 4: the first 2 comes before any 1 and is passed over.
        if (e.mutex == static_cast<int>(m_ByNumber.size()))
            m_ByNumber.push_back(static_cast<int>(i));
    }
    if (loaded)
    {
        // A negative max_count counts as 0; cast directly it would become a huge size.
        const size_t counted = m_Words.max_count > 0 ? static_cast<size_t>(m_Words.max_count) : 0;
        if (m_Words.points.size() > counted)
            GameLog("points holds %zu entries, more than max_count %d: the numbers from %zu on count no shown element",
                    m_Words.points.size(), m_Words.max_count, counted);
        // Sets, so that a number with several pictures is logged once.
        std::set<int> pictures, unlisted;
        for (const TSpriteStates& e : Elements())
            if (e.mutex >= 1 && e.mutex <= kGardenLastPicture)
            {
                pictures.insert(e.mutex);
                if (static_cast<size_t>(e.mutex) >= m_ByNumber.size())
                    unlisted.insert(e.mutex);
            }
        for (const int n : unlisted)
            GameLog("mutex %d: the pictures of that number follow no unbroken 0, 1, 2 ... in the element list; "
                    "taken, they are their own drag image",
                    n);
        for (const TSpriteStates& e : Elements())
            if (IsSlot(e) && !pictures.count(e.mutex - kSlot))
                GameLog("slot %d (mutex %d): no picture of number %d; a piece dropped there flies back", e.id, e.mutex,
                        e.mutex - kSlot);
    }
    m_Phase = kWaiting;
    m_Carry.Clear();
    m_DragIndex = -1;
    m_Dragging = false;
    return loaded;
}

void CDoorGarden::ResetPlay()
{
    // Carried over the base's reset, so a solved game stays solved when its board is set up again.
    const bool won = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = won;
    // The table as the load built it: a taken piece became its number's entry.
    m_ByNumber.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].mutex == static_cast<int>(m_ByNumber.size()))
            m_ByNumber.push_back(static_cast<int>(i));
    m_Phase = kWaiting;
    m_Carry.Clear();
    m_DragIndex = -1;
    m_Dragging = false;
}

// Gives the number of a picture and not an element index: over a slot with mutex 103 it gives 3.
// Where two slots overlap, the first in the list wins; off them all it gives -1.
int CDoorGarden::FindSlotAt(const engVector& point)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsSlot(e) || e.statesSprites.empty() || !e.statesSprites.front())
            continue;
        const CSprite* area = e.statesSprites.front();
        float hx = 0.0f, hy = 0.0f;
        area->GetAnchor(hx, hy);
        if (IsSpriteRegionPixelOpaque(area, point - origin - e.position + engVector(hx, hy)))
            return e.mutex - kSlot;
    }
    return -1;
}

// Trades the held piece for the first hidden element of number n. It gives false and changes
// nothing when each element of that number is already shown or there is none.
bool CDoorGarden::FillSlot(int n)
{
    TSpriteStates* held = ElementAt(m_Carry.Carried());
    if (n < 0 || !held)
        return false;
    // The held piece is hidden too during the drag, so it has to be ruled out by its address.
    for (TSpriteStates& e : Elements())
        if (e.mutex == n && !e.visible && &e != held)
        {
            e.visible = true;
            // A later drop on a slot of its number can show this piece again, so it waits at its
            // start.
            held->position = held->startPosition;
            held->visible = false;
            return true;
        }
    return false;
}

// points[i].y is the number of shown elements wanted with mutex i: y values of 2 and 1 ask for two
// loose pieces and one picture of number 1. An entry at or past max_count counts none as shown, so
// only a y of 0 meets it. An empty list matches at once.
bool CDoorGarden::CountsMatch() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < m_Words.points.size(); ++i)
    {
        int shown = 0;
        if (static_cast<int>(i) < m_Words.max_count)
            for (const TSpriteStates& e : elements)
                shown += e.visible && e.mutex == static_cast<int>(i) ? 1 : 0;
        if (static_cast<float>(shown) != m_Words.points[i].y)
            return false;
    }
    return true;
}

void CDoorGarden::Take(int index, const engVector& mouse)
{
    TSpriteStates& e = Elements()[static_cast<size_t>(index)];
    m_Carry.Pick(Elements(), index, mouse - m_Puzzle.field_data.position);
    m_Phase = kDragging;
    // Holds a number, that is a mutex, and not an element index; m_ByNumber leads from it to an
    // element.
    m_DragIndex = e.mutex;
    // The taken piece becomes the entry of its number, so the drag shows its own look and not that
    // of another piece with the same number.
    if (static_cast<size_t>(e.mutex) < m_ByNumber.size())
        m_ByNumber[static_cast<size_t>(e.mutex)] = index;
    e.visible = false;
    m_Dragging = true;
}

void CDoorGarden::EndMove()
{
    m_Carry.Clear();
    m_Phase = kWaiting;
    m_DragIndex = -1;
    m_Dragging = false;
    // Set anew after each move, so a later move can also turn it back to false. The shown flags
    // must be final before this call.
    m_Solved = CountsMatch();
}

// Step calls this only with a piece in hand, so held isn't checked.
void CDoorGarden::Drop(const engVector& mouse)
{
    TSpriteStates* held = ElementAt(m_Carry.Carried());
    PlayNamedSound(held->user_sound1);
    const int s = FindSlotAt(mouse);
    // A slot already shown, or a number past the pictures', takes nothing: the piece flies back.
    if (s >= 0 && s != held->mutex && s <= kGardenLastPicture && FillSlot(s))
    {
        EndMove();
        return;
    }
    // Brought to the pointer before it is shown, so the flight starts where the button was let go
    // and not at the last frame's place.
    m_Carry.Follow(Elements(), mouse - m_Puzzle.field_data.position);
    // From here the element draws itself again, and the cleared m_Dragging below stops the drag
    // picture.
    held->visible = true;
    m_Dragging = false;
    m_Phase = kFlyingBack;
}

void CDoorGarden::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the taken or flying piece shown at its start.
        if (TSpriteStates* held = ElementAt(m_Carry.PutBack(Elements())))
        {
            held->position = held->startPosition;
            // Shown before EndMove, whose count would otherwise miss this piece.
            held->visible = true;
            EndMove();
        }
        return;
    }
    if (!input.open)
        return;
    const engVector& mouse = input.mouse;
    TSpriteStates* under = HitTestElement(mouse, nullptr);
    if (under && under->visible)
        SetElementCursor(under);
    switch (m_Phase)
    {
    case kWaiting:
        // The button being down is enough, no fresh press is needed: a pointer moved onto a piece
        // with the button down takes it too.
        if (input.held && under && under->visible && IsTakeable(*under) && !m_Carry.IsCarrying())
            Take(IndexOf(under), mouse);
        break;
    case kDragging: {
        // Takes back the cursor that the element under the drag may have set above.
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
        const int n = FindSlotAt(mouse);
        // Over slot 103 a dragged piece of number 0 takes on the picture of number 3 and keeps it
        // after leaving, until another slot is reached. Only the picture changes; Drop looks for
        // the slot afresh.
        if (n != -1 && m_DragIndex >= 0 && static_cast<size_t>(m_DragIndex) < m_ByNumber.size() &&
            n != ElementAt(m_ByNumber[static_cast<size_t>(m_DragIndex)])->mutex)
            m_DragIndex = n;
        if (!ElementAt(m_Carry.Carried()))
            EndMove();
        else if (input.release)
            Drop(mouse);
        else
            m_Carry.Follow(Elements(), mouse - m_Puzzle.field_data.position);
        break;
    }
    case kFlyingBack: {
        TSpriteStates* held = ElementAt(m_Carry.Carried());
        if (!held)
        {
            EndMove();
            break;
        }
        // Called on each frame, so the sound starts again if it runs out before the piece is home.
        PlayNamedSoundUnlessPlaying(held->user_sound1);
        // MovePointToward gives false once the start is reached.
        if (!MovePointToward(held->position, held->startPosition, m_ReturnSpeed, dt))
        {
            held->visible = true;
            EndMove();
        }
        break;
    }
    default:
        break;
    }
}

// A number at or past max_count has no drag picture. One below it that has no entry in m_ByNumber
// falls back on the held piece's own look.
const TSpriteStates* CDoorGarden::DragImage() const
{
    if (!m_Dragging || !m_Carry.IsCarrying() || m_DragIndex < 0 || m_DragIndex >= m_Words.max_count)
        return nullptr;
    if (static_cast<size_t>(m_DragIndex) < m_ByNumber.size())
        return ElementAt(m_ByNumber[static_cast<size_t>(m_DragIndex)]);
    return ElementAt(m_Carry.Carried());
}

void CDoorGarden::DrawExtras()
{
    // The taken element is hidden and the normal drawing leaves hidden ones out, so its picture is
    // drawn here.
    const TSpriteStates* image = DragImage();
    const TSpriteStates* held = ElementAt(m_Carry.Carried());
    if (!image || !held || image->statesSprites.empty() || !image->statesSprites.front())
        return;
    // The taken piece follows the pointer by its grab offset.
    const engVector at = m_Puzzle.field_data.position + held->position;
    DrawSpriteTinted(image->statesSprites.front(), at.x, at.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
}

// Only the shown flags are kept, not the positions; the finishing branch of Step has put a moving
// piece back to its start. On reading, a value other than 0 means shown.
void CDoorGarden::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        int shown = e.visible ? 1 : 0;
        if (item.Int(shown, INT_MIN, INT_MAX, "shown") && keep.Reading())
            e.visible = shown != 0;
    });
    if (!keep.Reading())
        return;
    m_Carry.Clear();
    m_Phase = kWaiting;
    m_DragIndex = -1;
    m_Dragging = false;
}

void CDoorGarden::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("garden")
        .Kind("garden")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("held", [this] { return long{m_Carry.Carried()}; })
        .Int("drag", m_DragIndex)
        .Int("max", m_Words.max_count)
        .Text("want",
              [this] {
                  // The wanted counts in number order, joined by '+'; an empty list reads '-' so
                  // that the word still has a value.
                  std::string out;
                  for (const engVector& p : m_Words.points)
                  {
                      if (!out.empty())
                          out += '+';
                      out += ReportNumber(p.y);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex >= 0; }, {Index(), Mutex(), Shown(), OpaqueClick()});
}

DEFINE_GAME_CREATOR(CDoorGarden)
