/*
 * Plays a move in three timed phases: a press picks a group of boxes, which swell, turn by a
 * quarter and shrink back before the next press counts. Step drives the phases through m_Action,
 * working on the group in m_Selected and the draw scales in m_Scale. The quarter count in
 * first_state is what is compared and kept, and angle is worked out from it again whenever a move
 * ends or a state is read. EndQuarter must run before EndShrinking, because the first moves the
 * counts on and the second forgets the group.
 */
#include "games/mini/rotation/CGameBoxRotate.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr int kBoxIdle = 1;
constexpr int kBoxPressed = 3;
constexpr int kBoxRight = 4;
constexpr int kTurns = 4;
constexpr float kSwollen = 1.1f;
constexpr float kDefaultSpeed = 50.0f;
constexpr int kBuiltFor = 16;

// A press on a numbered box, its turn undone; hover by look with the cursor following. Input
// opens past 700 ms after the first load and never under a dialog; the rule sets the solved flag
// when a quarter ends; no field step; the boxes drawn by the game (scaled, the turning ones on
// top); each box's count kept.
constexpr TMiniGameRow kGameBoxRotateRow = {
    .name = "CGameBoxRotate",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};
} // namespace

CGameBoxRotate::CGameBoxRotate() : CTemplateMiniGame(kGameBoxRotateRow) {}

int CGameBoxRotate::Side() const
{
    // At least 1, since BoxesPickedBy divides by it: 16 elements give 4, while 3 elements give 3 /
    // 4 = 0 and so 1.
    return std::max(1, static_cast<int>(m_Words.Sprites_Desc_States.size() / 4));
}

bool CGameBoxRotate::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const size_t n = Elements().size();
    if (loaded && n != static_cast<size_t>(kBuiltFor))
        GameLog("its %zu elements make no 4 x 4 grid; the rows hold %d boxes, a box turning with the neighbours the list "
                "holds",
                n, Side());
    for (TSpriteStates& e : Elements())
    {
        // The remainder is taken twice because % keeps the sign in C++: -1 gives -1, then 3, then
        // 3; 5 gives 1, then 5, then 1. EndQuarter and AllBoxesMatch rely on a count from 0 to 3.
        if (e.first_state < 0 || e.first_state >= kTurns)
        {
            if (loaded)
                GameLog("element %d: its \"first_state\" %d is no quarter count (0 to 3); taken as %d", e.id, e.first_state,
                        ((e.first_state % kTurns) + kTurns) % kTurns);
            e.first_state = ((e.first_state % kTurns) + kTurns) % kTurns;
        }
        // A wrong need_state is logged but left as it is. Counts stay within 0 to 3, so such a box
        // never equals it.
        if (loaded && e.mutex != 0 && (e.need_state < 0 || e.need_state >= kTurns))
            GameLog("element %d: its \"need_state\" %d is no quarter count (0 to 3); the boxes cannot be solved", e.id,
                    e.need_state);
        e.angle = static_cast<float>(e.first_state) * kQuarter;
    }
    // A step of 0 means the default and skips the check; other values go through it.
    if (m_Words.step == 0.0f)
        m_Words.step = kDefaultSpeed;
    else
        m_Words.step = check.PositiveOr(m_Words.step, kDefaultSpeed, "step");
    m_Action = kIdle;
    m_Selected.clear();
    // Step indexes m_Scale with the picked indices without a bounds test, so the list needs one
    // entry per element before the first press.
    m_Scale.assign(n, 1.0f);
    return loaded;
}

void CGameBoxRotate::ResetPlay()
{
    // Held over the restore and written back last, so the flag comes out of the reset as it went
    // in, whatever the layout says.
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
        e.angle = static_cast<float>(e.first_state) * kQuarter;
    m_Action = kIdle;
    m_Selected.clear();
    m_Scale.assign(Elements().size(), 1.0f);
    m_Solved = solved;
}

// With k = 4 and h = 2, index 5 is row 1, column 1: it looks left and up and gives {5, 4, 1}.
// Index 10 is row 2, column 2: it looks right and down and gives {10, 11, 14}. Index 1 gives {1,
// 0}, and corner 3 gives {3}. The pressed box comes first, and an index outside the list gives an
// empty group.
std::vector<int> CGameBoxRotate::BoxesPickedBy(int index) const
{
    const int n = static_cast<int>(m_Words.Sprites_Desc_States.size());
    if (index < 0 || index >= n)
        return {};
    const int k = Side();
    const int h = k / 2;
    const int r = index / k;
    const int c = index % k;
    std::vector<int> picked{index};
    // The test against n matters when the list is no full square: 20 elements give k = 5, and
    // index 15 (row 3, column 0) asks for 20, which does not exist and is dropped.
    const auto add = [&](int row, int col) {
        const int at = row * k + col;
        if (row >= 0 && col >= 0 && col < k && at < n)
            picked.push_back(at);
    };
    if (c < h)
    {
        if (c - 1 >= 0)
            add(r, c - 1);
    }
    else if (c + 1 < k)
        add(r, c + 1);
    if (r < h)
    {
        if (r - 1 >= 0)
            add(r - 1, c);
    }
    else if (r + 1 < k)
        add(r + 1, c);
    return picked;
}

bool CGameBoxRotate::AllBoxesMatch() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // Elements with mutex 0 are compared too, although UpdateStates leaves their look alone. An
    // empty list gives true, so EndQuarter also asks for a playable load.
    return std::all_of(elements.begin(), elements.end(), [](const TSpriteStates& e) { return e.first_state == e.need_state; });
}

void CGameBoxRotate::UpdateStates()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
            SetElementState(&e, e.first_state == e.need_state ? kBoxRight : kBoxIdle);
}

void CGameBoxRotate::EndQuarter()
{
    // Every picked box ends the quarter together, on its count's angle: none stops short, and
    // no rounding gathers from turn to turn.
    for (int i : m_Selected)
        if (TSpriteStates* e = ElementAt(i))
        {
            // The count wraps from 3 to 0, so the angle drops from about 2pi to 0, which looks the
            // same on the screen. Assigning the angle also removes what the last turning step went
            // too far.
            e->first_state = (e->first_state + 1) % kTurns;
            e->angle = static_cast<float>(e->first_state) * kQuarter;
        }
    m_Action = kShrinking;
    // Tested once all counts have moved, since a half updated group could match by chance. The
    // flag is assigned either way: a turn that leaves the answer clears it.
    m_Solved = HasPlayableLoad() && AllBoxesMatch();
}

void CGameBoxRotate::EndShrinking()
{
    // The shrinking stops only below 1, so the scale is set to exactly 1 here and errors do not
    // add up over moves.
    for (int i : m_Selected)
        if (static_cast<size_t>(i) < m_Scale.size())
            m_Scale[static_cast<size_t>(i)] = 1.0f;
    UpdateStates();
    m_Action = kIdle;
    m_Selected.clear();
}

void CGameBoxRotate::Step(const TMiniInput& input, float dt)
{
    // The two tests form a chain: EndQuarter leaves the phase at kShrinking, so the second one
    // then ends that as well. A press still swelling counts as a full quarter.
    if (input.finishing)
    {
        // A save ends the move under way: the quarter and the shrinking at once.
        if (m_Action == kSwelling || m_Action == kTurning)
            EndQuarter();
        if (m_Action == kShrinking)
            EndShrinking();
        return;
    }
    // While input is closed the phases stand still too, and a move under way goes on from the same
    // point later.
    if (!input.open)
        return;
    // At a step of 50, the scale changes by 0.5 a second, so swelling by 0.1 takes about 0.2 s;
    // the angle changes by 2.615 a second, so a quarter takes about 0.6 s.
    const float v = m_Words.step * dt;
    switch (m_Action)
    {
    case kIdle:
        if (input.under && input.click)
        {
            m_Selected = BoxesPickedBy(input.underIndex);
            // The goal is fixed at the press, while the angle still rests on its count; kTurning
            // only compares against it.
            for (int i : m_Selected)
                if (TSpriteStates* e = ElementAt(i))
                    e->spareAngle = e->angle + kQuarter;
            m_Action = kSwelling;
            // Only the pressed box takes this look, not its neighbours. It lasts until
            // EndShrinking calls UpdateStates.
            SetElementState(input.under, kBoxPressed);
            PlayNamedSound(input.under->press_sound);
        }
        break;
    case kSwelling:
    {
        bool over = false;
        for (int i : m_Selected)
        {
            float& scale = m_Scale[static_cast<size_t>(i)];
            // The limit is tested before growing, so the step that passes 1.1 only grows, and the
            // following one changes the phase. The picked boxes start at 1 and grow by equal
            // amounts.
            if (scale >= kSwollen)
                over = true;
            else
            {
                scale += v * 0.01f;
                PlayNamedSoundUnlessPlaying(Elements()[static_cast<size_t>(i)].user_sound1);
            }
        }
        if (over)
            m_Action = kTurning;
        break;
    }
    case kTurning:
    {
        bool arrived = false;
        for (int i : m_Selected)
        {
            TSpriteStates& e = Elements()[static_cast<size_t>(i)];
            // One box at its goal is enough to end the turn for the group; EndQuarter then puts
            // the others on their exact angles.
            if (e.spareAngle <= e.angle)
                arrived = true;
            else
            {
                e.angle += v * 0.0523f;
                PlayNamedSoundUnlessPlaying(e.user_sound_rotate);
            }
        }
        if (arrived)
            EndQuarter();
        break;
    }
    case kShrinking:
    {
        bool over = false;
        for (int i : m_Selected)
        {
            float& scale = m_Scale[static_cast<size_t>(i)];
            if (scale < 1.0f)
                over = true;
            else
            {
                scale -= v * 0.01f;
                PlayNamedSoundUnlessPlaying(Elements()[static_cast<size_t>(i)].user_sound2);
            }
        }
        if (over)
            EndShrinking();
        break;
    }
    default:
        m_Action = kIdle;
        break;
    }
}

void CGameBoxRotate::KeepState(TStateKeeper& keep)
{
    // Only the count is stored. On reading, the angle is set from it and the looks are refreshed
    // after all counts are in.
    keep.EachElement([this, &keep](int index, TKeptItem& item) {
        TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        if (item.Int(e.first_state, 0, kTurns - 1, "first_state") && keep.Reading())
            e.angle = static_cast<float>(e.first_state) * kQuarter;
    });
    if (keep.Reading())
        UpdateStates();
}

bool CGameBoxRotate::DrawOrder(std::vector<int>& order)
{
    // The boxes in list order, the picked ones last, over the others.
    const int n = static_cast<int>(Elements().size());
    for (int i = 0; i < n; ++i)
        if (std::find(m_Selected.begin(), m_Selected.end(), i) == m_Selected.end())
            order.push_back(i);
    // m_Selected starts with the pressed box, so its neighbours are drawn after it and lie over it
    // where they overlap.
    for (int i : m_Selected)
        if (i >= 0 && i < n)
            order.push_back(i);
    return true;
}

void CGameBoxRotate::DrawElement(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look))
        return;
    // The scale is put into the look between choosing and drawing; an index beyond m_Scale keeps
    // the scale ChosenLook gave.
    if (static_cast<size_t>(index) < m_Scale.size())
        look.scale = m_Scale[static_cast<size_t>(index)];
    DrawLook(look);
}

void CGameBoxRotate::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("boxes")
        .Kind("boxes")
        .Open()
        .Solved()
        .Busy()
        .Int("side", [this] { return long{Side()}; })
        .Rows("e", nullptr,
              {Index(), Mutex(), Field(&TSpriteStates::first_state), Field(&TSpriteStates::need_state), Look(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CGameBoxRotate)
