/*
 * Runs a puzzle of two growing paths whose node weights tip a beam. A click goes from Step to
 * Click, which may lengthen the selected path through StepTo, sums both colours in Tally and sets
 * the angle the beam must reach. TurnBeam then moves the beam in fixed steps while further clicks
 * are ignored, and on arrival tallies again to choose between won and waiting. An element's
 * "paint" is the colour that counts, "brush" the page its look comes from, and m_Active marks the
 * heads from which a path may grow.
 */
#include "games/mini/paths/CMaze_3.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "shell/CFontRegistry.h"
#include "shell/CFontText.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kTokenColour2 = 11;
constexpr int kTokenColour3 = 12;
constexpr int kFirstOf11 = 107;
constexpr int kFirstOf12 = 105;
constexpr int kBeam = 301;
constexpr int kPanLeft = 302;
constexpr int kPanRight = 303;
constexpr int kRisingBelow = 230;
constexpr int kBalanceIdle = 1;
constexpr int kBalanceNeighbour = 2;
constexpr int kBalanceHead = 3;
constexpr int kBalanceSelectedHead = 4;
constexpr int kBalanceSelectedToken = 2;
constexpr uint32_t kBalanceDelayMs = 300;
constexpr float kBalanceDegrees = kPi / 180.0f;

// Clicks count as the button goes up; the game finds the element under the pointer itself (the
// conveyor's search: any numbered element, shown or not, its turn undone); the cursor follows
// it; input waits 300 ms after every load and Reset, the hint with it; nothing is read back.
constexpr TMiniGameRow kMaze3Row = {
    .name = "CMaze_3",
    .delay = {EStartDelay::FewerThan, kBalanceDelayMs},
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::UnlessDelayed,
    .kept = EKeptContainer::IntsAndPoints,
    .keptReadsBack = false,
};

// The bounds may come in either order and are themselves excluded: 5 lies between 10 and 0, but 10
// does not. With equal bounds nothing lies between.
bool StrictlyBetween(float v, float a, float b)
{
    return (a < v && v < b) || (b < v && v < a);
}
} // namespace

CMaze_3::CMaze_3() : CTemplateMiniGame(kMaze3Row) {}

// Defined here because the header only forward-declares CFontText, and the unique_ptr members need
// the complete type to delete it.
CMaze_3::~CMaze_3() = default;

int CMaze_3::PickByGame(const engVector& point)
{
    return FindElementAtRotated(point);
}

// The result is the template's own: a missing id does not turn it false but sets m_Inert, which
// makes Step return at once.
bool CMaze_3::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Inert = false;
    const std::pair<int, const char*> required[] = {
        {kTokenColour2, "the token of colour 2 (id 11)"}, {kTokenColour3, "the token of colour 3 (id 12)"},
        {kFirstOf12, "the first node of token 12 (id 105)"}, {kFirstOf11, "the first node of token 11 (id 107)"},
        {kBeam, "the beam (id 301)"}, {kPanLeft, "the pan (id 302)"}, {kPanRight, "the pan (id 303)"},
    };
    // The loop does not stop at the first missing id, so one load checks them all.
    for (const auto& [id, field] : required)
        if (check.RequireId(id, field) < 0)
            m_Inert = true;
    // TurnBeam adds or subtracts this amount per step. With zero the beam would never reach its
    // target and the state would stay kTurning, taking no more clicks.
    if (TSpriteStates* beam = GetElementById(kBeam))
        beam->rotate = check.PositiveOr(beam->rotate, 0.01f, "rotate");
    for (TSpriteStates& e : Elements())
        if (e.first_state == 1)
            e.visible = false;
    // An empty font name gives a null font, and DrawExtras then leaves that counter out.
    CBitmapFont* font2 = m_Words.steam_def_anim.empty() ? nullptr : FindFont(m_Words.steam_def_anim);
    CBitmapFont* font3 = m_Words.steam_right_anim.empty() ? nullptr : FindFont(m_Words.steam_right_anim);
    // A second load keeps the counter object and changes its font.
    if (!m_Counter2)
        m_Counter2 = std::make_unique<CFontText>(font2, L"");
    else
        m_Counter2->SetFont(font2);
    if (!m_Counter3)
        m_Counter3 = std::make_unique<CFontText>(font3, L"");
    else
        m_Counter3->SetFont(font3);
    // The page in "brush" is set before ShowLook, since the look is taken from that page. Nodes
    // also get "paint" 1, which is kFree, the value a node must have to be stepped onto.
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kNode)
            e.paint = e.brush = 1;
        else if (e.mutex == kConnector)
            e.brush = 1;
        ShowLook(e, kBalanceIdle);
    }
    // The tokens seed the colours: StepTo copies the head's "paint" to the next node, so 2 or 3
    // travels down the whole path from here.
    if (TSpriteStates* token = GetElementById(kTokenColour2))
        token->paint = 2;
    if (TSpriteStates* token = GetElementById(kTokenColour3))
        token->paint = 3;
    if (TSpriteStates* beam = GetElementById(kBeam))
        beam->angle = 0.0f;
    BeginPlay();
    return loaded;
}

void CMaze_3::ShowLook(TSpriteStates& e, int look)
{
    SetBlockState(*this, e, look);
}

engVector CMaze_3::Absolute(const TSpriteStates& e) const
{
    engVector at;
    e.GetAbsolutePosition(at);
    return at;
}

bool CMaze_3::IsActive(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Active.size() && m_Active[static_cast<size_t>(index)];
}

// BeginPlay touches just this class's members, so whatever play changed in the elements has to
// come back through RestoreStartLayout.
void CMaze_3::ResetPlay()
{
    RestoreStartLayout();
    BeginPlay();
}

void CMaze_3::BeginPlay()
{
    // One flag per element, in the same order as Elements(), so element indices serve here too. It
    // is sized anew before the tokens are marked as the first heads.
    m_Active.assign(Elements().size(), false);
    for (int id : {kTokenColour2, kTokenColour3})
        if (const int token = IndexOf(GetElementById(id)); token >= 0)
            m_Active[static_cast<size_t>(token)] = true;
    m_TargetAngle = 0.0f;
    m_Total2 = m_Total3 = 0;
    m_Selected = -1;
    m_State = kWaiting;
    m_FixedStep.Reset();
}

// The two limits form a box, not a radius: with both at 60, offsets of 50 and 50 pass although the
// distance is about 71, while an offset of exactly 60 fails.
bool CMaze_3::AreNeighbours(const engVector& a, const engVector& b) const
{
    return std::fabs(a.x - b.x) < m_Words.divide_max_lim && std::fabs(a.y - b.y) < m_Words.divide_min_lim;
}

// Gives the first connector lying strictly between the two points, or -1. Straight links need
// exactly equal coordinates on the shared axis; diagonal ones need the connector inside the box
// the two points span.
int CMaze_3::FindConnector(const engVector& from, const engVector& to)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (e.mutex != kConnector)
            continue;
        const engVector at = Absolute(e);
        if (from.y == to.y && to.y == at.y && StrictlyBetween(at.x, from.x, to.x))
            return static_cast<int>(i);
        if (from.x == to.x && to.x == at.x && StrictlyBetween(at.y, from.y, to.y))
            return static_cast<int>(i);
        if (from.x != to.x && from.y != to.y && StrictlyBetween(at.x, from.x, to.x) && StrictlyBetween(at.y, from.y, to.y))
        {
            // Two crossing diagonals can share one box, so the id decides which is meant. Smaller
            // y is higher: from (0,100) to (50,50) goes right and up, both tests are true, and the
            // link is rising. Walked backwards both are false, which is rising again. An id of
            // exactly 230 fits neither direction.
            const bool rising = (to.x > from.x) == (to.y < from.y);
            if (rising ? e.id < kRisingBelow : e.id > kRisingBelow)
                return static_cast<int>(i);
        }
    }
    return -1;
}

// Moves the head of the selected path to the node, so m_Selected must still be the old head. Click
// also calls it with the token just selected as both ends; then nothing is coloured, and no
// connector lies between two equal points.
void CMaze_3::StepTo(int node)
{
    TSpriteStates* head = ElementAt(m_Selected);
    TSpriteStates* n = ElementAt(node);
    if (!head || !n)
        return;
    // Cleared before the new head is set: when a token steps onto itself, the other order would
    // leave its path without a head.
    m_Active[static_cast<size_t>(m_Selected)] = false;
    if (!(head->mutex == kToken && n->mutex == kToken))
    {
        n->paint = head->paint;
        n->brush = head->paint;
    }
    m_Active[static_cast<size_t>(node)] = true;
    ShowLook(*n, kBalanceHead);
    if (TSpriteStates* c = ElementAt(FindConnector(Absolute(*head), Absolute(*n))))
    {
        c->brush = head->brush;
        ShowLook(*c, kBalanceIdle);
    }
}

// Rebuilds the looks of nodes and tokens from m_Active and m_Selected. This also wipes the
// neighbour marks, so ShowFreeNeighbours has to run after it.
void CMaze_3::RefreshLooks()
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        const bool active = IsActive(static_cast<int>(i));
        const bool selected = static_cast<int>(i) == m_Selected;
        if (e.mutex == kNode)
            ShowLook(e, active && selected ? kBalanceSelectedHead : active ? kBalanceHead : kBalanceIdle);
        else if (e.mutex == kToken)
            ShowLook(e, active && selected ? kBalanceSelectedToken : kBalanceIdle);
    }
}

void CMaze_3::ShowFreeNeighbours(int head)
{
    const TSpriteStates* h = ElementAt(head);
    if (!h)
        return;
    for (TSpriteStates& e : Elements())
        if (e.paint == kFree && AreNeighbours(e.position, h->position))
            ShowLook(e, kBalanceNeighbour);
    // A token's first node is fixed by id and marked whatever its distance: 107 for token 11, 105
    // for token 12.
    if (h->mutex == kToken && IsActive(head) && head == m_Selected)
    {
        const int first = h->id == kTokenColour3 ? kFirstOf12 : h->id == kTokenColour2 ? kFirstOf11 : -1;
        if (TSpriteStates* n = GetElementById(first); n && n->paint == kFree)
            ShowLook(*n, kBalanceNeighbour);
    }
}

// Counts afresh from the nodes' colours, so it can be called at any time. Eleven coloured nodes
// with sums 14 and 14 win; a twelfth coloured node would not, even with equal sums.
bool CMaze_3::Tally()
{
    m_Total2 = m_Total3 = 0;
    int coloured = 0;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex != kNode)
            continue;
        if (e.paint == 2)
            m_Total2 += e.angles;
        else if (e.paint == 3)
            m_Total3 += e.angles;
        if (e.paint != kFree)
            ++coloured;
    }
    return coloured == kColoursToWin && m_Total2 == m_Total3;
}

void CMaze_3::TurnBeam()
{
    // The fixed-step callback comes here in every state, and one frame may hold several steps;
    // those left after the beam has settled must do nothing.
    if (m_State != kTurning)
        return;
    TSpriteStates* beam = GetElementById(kBeam);
    TSpriteStates* right = GetElementById(kPanRight);
    TSpriteStates* left = GetElementById(kPanLeft);
    if (beam && right && left && m_TurningDown && m_TargetAngle < beam->angle)
    {
        beam->angle -= beam->rotate;
        right->position.y -= right->speed;
        left->position.y += left->speed;
        PlayNamedSoundUnlessPlaying(beam->press_sound);
    }
    else if (beam && right && left && !m_TurningDown && m_TargetAngle > beam->angle)
    {
        beam->angle += beam->rotate;
        right->position.y += right->speed;
        left->position.y -= left->speed;
        PlayNamedSoundUnlessPlaying(beam->press_sound);
    }
    else
    {
        // The last step may pass the target, so the angle is set exactly. With "rotate" 0.01 and a
        // target of 0.025, the beam goes 0.01, 0.02, 0.03, and the next call puts it at 0.025.
        if (beam)
            beam->angle = m_TargetAngle;
        m_State = Tally() ? kWon : kWaiting;
    }
}

void CMaze_3::Click(int h)
{
    TSpriteStates* hit = ElementAt(h);
    if (!hit || (hit->mutex != kToken && hit->mutex != kNode))
        return;
    PlayNamedSoundUnlessPlaying(hit->press_sound);
    TSpriteStates* selected = ElementAt(m_Selected);
    if (!selected)
    {
        // The very first selection must be a token; a click on a node before that plays its sound
        // and changes nothing else.
        if (hit->mutex != kToken)
            return;
        m_Selected = h;
        StepTo(h);
        RefreshLooks();
        ShowFreeNeighbours(h);
        return;
    }
    // A second click on the selected element redraws the marks without starting a turn.
    if (h == m_Selected)
    {
        RefreshLooks();
        if (IsActive(h))
            ShowFreeNeighbours(h);
        return;
    }
    // Read before StepTo, which takes the flag away from the selected element.
    const bool selectedActive = IsActive(m_Selected);
    if (hit->mutex == kNode && selected->mutex != kToken && hit->paint == kFree &&
        AreNeighbours(Absolute(*hit), Absolute(*selected)) && selectedActive)
        StepTo(h);
    // From a token the step goes by the pair of ids and not by distance.
    if (hit->mutex == kNode && hit->paint == kFree && selected->mutex == kToken && selectedActive &&
        ((selected->id == kTokenColour3 && hit->id == kFirstOf12) || (selected->id == kTokenColour2 && hit->id == kFirstOf11)))
        StepTo(h);
    Tally();
    const TSpriteStates* beam = GetElementById(kBeam);
    // Positive when colour 2 is heavier. Sums of 14 and 9 with "need_delta_first_angle" 10 give 5
    // * 0.1 * 10 = 5 degrees, about 0.087 radians. Equal sums give 0, so a won board ends level.
    m_TargetAngle = static_cast<float>(m_Total2 - m_Total3) * 0.1f *
                    static_cast<float>(beam ? beam->need_delta_first_angle : 0) * kBalanceDegrees;
    // The direction is fixed for the whole turn, which lets TurnBeam take passing the target as
    // arrival instead of swinging back.
    m_TurningDown = (beam ? beam->angle : 0.0f) >= m_TargetAngle;
    // Set even when no step was made; the beam is then already at its target and the next fixed
    // step returns to waiting.
    m_State = kTurning;
    m_Selected = h;
    RefreshLooks();
    if (IsActive(h))
        ShowFreeNeighbours(h);
}

// The beam moves before the state is looked at, so a turn that ends in this frame can already
// solve the game or let this frame's click through.
void CMaze_3::Step(const TMiniInput& input, float dt)
{
    if (m_Inert)
        return;
    // The beam and the pans move a fixed amount a step: 1/60 s steps keep them alike at any
    // frame rate.
    m_FixedStep.Advance(dt, [&](float) { TurnBeam(); });
    if (m_State == kWon)
        m_Solved = true;
    else if (m_State == kWaiting && input.click && input.under)
        Click(input.underIndex);
}

void CMaze_3::DrawExtras()
{
    const auto draw = [&](CFontText* counter, int total, const engVector& at) {
        if (!counter || !counter->Font())
            return;
        counter->SetText(FormatWideText(L"%d", total));
        // From two digits on, the number starts further left by "step": 9 is drawn at the given
        // place, 10 shifted.
        const engVector place(total >= 10 ? at.x - m_Words.step : at.x, at.y);
        counter->Render(place, 0.0f, 1.0f, nullptr, nullptr);
    };
    draw(m_Counter2.get(), m_Total2, m_Words.steam_position);
    draw(m_Counter3.get(), m_Total3, m_Words.fire_position);
}

void CMaze_3::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto isTokenOrNode = [](const TSpriteStates& e) { return e.mutex == kNode || e.mutex == kToken; };
    const auto isColoured = [](const TSpriteStates& e) { return e.mutex == kNode && e.paint != kFree; };
    sheet.Answer("balance")
        .Open()
        .Int("state", m_State)
        .Flag("inert", m_Inert)
        .Int("selected", m_Selected)
        .Text("totals", [this] { return std::to_string(m_Total2) + "," + std::to_string(m_Total3); })
        .Int("coloured", [this, isColoured] { return std::count_if(Elements().begin(), Elements().end(), isColoured); })
        .Number("angle",
                [this] {
                    const TSpriteStates* beam = GetElementById(kBeam);
                    return beam ? beam->angle : 0.0f;
                })
        .Text("near",
              [this] { return ReportNumber(m_Words.divide_max_lim) + "," + ReportNumber(m_Words.divide_min_lim); })
        // The game's own Click hides the column's name.
        .Rows("n", isTokenOrNode,
              {Index(), Id(), Mutex(), Field(&TSpriteStates::paint), Field(&TSpriteStates::angles), report::Click(),
               Place()});
}

DEFINE_GAME_CREATOR(CMaze_3)
