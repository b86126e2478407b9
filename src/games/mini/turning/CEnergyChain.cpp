/*
 * Adds an energy flow to the stepping pieces of COpenSafeGame. After each base step, UpdateFlow
 * compares the layout with the one it last computed and, if it differs, walks from the source
 * through touching pieces and targets, lighting the connectors between them. The walk leaves its
 * result in m_Flagged, which Step reads to see whether a target was reached. Contact is judged by
 * the pictures of the current frames, so stepping a piece can open or close a path.
 */
#include "games/mini/turning/CEnergyChain.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "games/GameFactory.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <utility>

namespace
{
constexpr float kTouchAlpha = 0.2f;

// The lock's row: a new press steps a piece, pressed looks by mode over the field. Under a
// dialog the hint button is left alone; nothing is kept.
constexpr TMiniGameRow kEnergyChainRow = {
    .name = "CEnergyChain",
    .edge = EClickEdge::NewFromHeld,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByMode,
    .drawField = true,
    .kept = EKeptContainer::None,
};

// An index outside the pictures gives null, which Touches treats as no contact.
const CSprite* PictureAtFrame(const TSpriteStates& e)
{
    return e.frame >= 0 && static_cast<size_t>(e.frame) < e.statesSprites.size() ? e.statesSprites[static_cast<size_t>(e.frame)]
                                                                                  : nullptr;
}

// Targets pass energy on just as pieces do, so the walk can continue beyond one. The source is not
// a carrier and is never entered again.
bool IsCarrier(const TSpriteStates& e)
{
    return e.mutex == CEnergyChain::kPiece || e.mutex == CEnergyChain::kTarget;
}
} // namespace

CEnergyChain::CEnergyChain() : COpenSafeGame(kEnergyChainRow) {}

bool CEnergyChain::LoadDescription(const char* path)
{
    const bool loaded = COpenSafeGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kSource, kSource, "energy source");
    check.RequireRole(kTarget, kTarget, "target");
    m_Visited.clear();
    m_Flagged.clear();
    // An empty list differs from any layout that has a source, so the next UpdateFlow is sure to
    // compute the flow anew.
    m_FlowInputs.clear();
    return loaded;
}

void CEnergyChain::ResetPlay()
{
    COpenSafeGame::ResetPlay();
    m_FlowInputs.clear();
}

bool CEnergyChain::Touches(int a, int b) const
{
    const TSpriteStates* ea = ElementAt(a);
    const TSpriteStates* eb = ElementAt(b);
    const CSprite* pa = ea ? PictureAtFrame(*ea) : nullptr;
    const CSprite* pb = eb ? PictureAtFrame(*eb) : nullptr;
    if (!pa || !pb)
        return false;
    float hx = 0.0f, hy = 0.0f;
    pa->GetAnchor(hx, hy);
    // Position less anchor gives the picture's top left corner, the form both overlap tests are
    // given.
    const float ax = ea->position.x - hx, ay = ea->position.y - hy;
    pb->GetAnchor(hx, hy);
    const float bx = eb->position.x - hx, by = eb->position.y - hy;
    // Most pairs lie apart: the boxes first, the pixels only where they meet.
    if (RegionBoxesApart(ax, ay, pa->GetRegionWidth(), pa->GetRegionHeight(), bx, by, pb->GetRegionWidth(),
                         pb->GetRegionHeight()))
        return false;
    return SpritesOverlapByAlpha(pa, ax, ay, pb, bx, by, 0.0f, kTouchAlpha);
}

// Gives the first connector in element order that touches both elements; further ones touching the
// same pair stay unlit by this link.
int CEnergyChain::FindConnector(int a, int b) const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t c = 0; c < elements.size(); ++c)
        if (elements[c].mutex == kConnector && Touches(static_cast<int>(c), a) && Touches(static_cast<int>(c), b))
            return static_cast<int>(c);
    return -1;
}

// Energy passes between two elements only if they touch each other and share a connector touching
// both. Marking each carrier as visited when it is reached means none is entered twice, so loops
// in the layout end.
void CEnergyChain::Spread(int source)
{
    std::vector<TSpriteStates>& elements = Elements();
    const int count = static_cast<int>(elements.size());
    // Depth first as a walk that recurses into each carrier reached before it looks on, held
    // on a stack of its own: a long chain does not run the thread's stack out.
    std::vector<std::pair<int, int>> walk = {{source, 0}};
    m_Visited[static_cast<size_t>(source)] = true;
    while (!walk.empty())
    {
        const int from = walk.back().first;
        int p = walk.back().second;
        for (; p < count; ++p)
        {
            if (!IsCarrier(elements[static_cast<size_t>(p)]) || m_Visited[static_cast<size_t>(p)] || !Touches(from, p))
                continue;
            const int c = FindConnector(from, p);
            if (c < 0)
                continue;
            elements[static_cast<size_t>(c)].frame = 1;
            m_Flagged[static_cast<size_t>(p)] = true;
            m_Visited[static_cast<size_t>(p)] = true;
            break;
        }
        if (p >= count)
        {
            walk.pop_back();
            continue;
        }
        // The index to resume at is stored before the push, because afterwards back() is the new
        // carrier. If source 0 reaches carrier 3, the walk explores 3 from index 0 and later
        // resumes the source at 4.
        walk.back().second = p + 1;
        walk.push_back({p, 0});
    }
}

void CEnergyChain::UpdateFlow()
{
    const int source = IndexOf(FindElementByMutex(kSource));
    if (source < 0)
        return;
    std::vector<float> inputs;
    for (const TSpriteStates& e : Elements())
    {
        // Carriers and the source add their frame as well as their place. Connectors add only
        // their place: the walk itself sets their frame, and including it would make the layout
        // look changed by its own result.
        if (IsCarrier(e) || e.mutex == kSource)
            inputs.push_back(static_cast<float>(e.frame));
        if (IsCarrier(e) || e.mutex == kSource || e.mutex == kConnector)
        {
            inputs.push_back(e.position.x);
            inputs.push_back(e.position.y);
        }
    }
    if (inputs == m_FlowInputs)
        return;
    m_FlowInputs = std::move(inputs);
    m_Flagged.assign(Elements().size(), false);
    // Connectors are put out before the walk, both to clear old links and because contact is
    // tested with the picture of the current frame.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kConnector)
            e.frame = 0;
    m_Visited.assign(Elements().size(), false);
    Spread(source);
}

void CEnergyChain::Step(const TMiniInput& input, float dt)
{
    // The base step comes first so that a piece stepped now counts in this frame's flow. One
    // reached target is enough to solve the game.
    COpenSafeGame::Step(input, dt);
    UpdateFlow();
    const std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size() && i < m_Flagged.size(); ++i)
        if (elements[i].mutex == kTarget && m_Flagged[i])
            m_Solved = true;
}

void CEnergyChain::DeclareReport(TReportSheet& sheet)
{
    // Elements other than pieces pass this per-element test automatically, and a piece passes at
    // its need_state frame. It does not look at the flow that Step uses.
    sheet.Pieces("energy", [this] { return m_State != kStateIdle; },
                 [](const TSpriteStates& e) { return e.mutex != kPiece || e.frame == e.need_state; });
}

DEFINE_GAME_CREATOR(CEnergyChain)
