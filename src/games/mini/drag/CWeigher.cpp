/*
 * Runs a two-pan balance: the player carries weights onto the pans, and the difference of the
 * loads moves one pan down and the other up by the same amount. m_Places, indexed by element,
 * holds the numbers of the weights on each pan and is what the loads are computed from; a weight's
 * "sequence" mirrors it with the pan's number. Picking up, putting down, resetting and restoring
 * change the places and set m_Pending. While that is set, each fixed step moves the pans toward
 * their targets and then places the weights on them; once both pans have arrived, the flag clears
 * and the win is tested.
 */
#include "games/mini/drag/CWeigher.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Input counts once more than 100 ms of play have passed, a pick-up and a put-down each on the
// button's release; the pointer finds the numbered elements, each lit under it, the cursor
// following; nothing runs under a dialog; the step sets the solved flag; every element is drawn,
// shown or not, the ropes by the game.
constexpr TMiniGameRow kWeigherRow = {
    .name = "CWeigher",
    .delay = {EStartDelay::MoreThan, 100},
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// PlacesOf returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<int> kNoPlaces;

// "KEY:X,Y" with blanks anywhere; false for an entry of fewer parts or one that is no number.
bool ReadOffset(const std::string& entry, int& key, engVector& offset)
{
    // Blanks are taken out first, so "200: 5, -3" reads as key 200 and offset (5, -3). Each part
    // must be used up to its last character, and key and offset are written only after all three
    // have parsed, so a refused entry leaves the caller's values alone.
    std::string text;
    for (char c : entry)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            text += c;
    const size_t colon = text.find(':');
    const size_t comma = colon == std::string::npos ? std::string::npos : text.find(',', colon + 1);
    if (comma == std::string::npos)
        return false;
    const std::string k = text.substr(0, colon);
    const std::string x = text.substr(colon + 1, comma - colon - 1);
    const std::string y = text.substr(comma + 1);
    // An empty key has no digits, and a key with trailing characters is not used up; both refuse
    // the entry, as does a number outside the int range.
    const TEngParsedInt kv = engParseInteger(k, 10, INT_MIN, INT_MAX);
    if (!kv.digits || kv.overflowed || kv.used != k.size())
        return false;
    const TEngParsedFloat xv = engParseFloat(x);
    if (!xv.ok || xv.used != x.size())
        return false;
    const TEngParsedFloat yv = engParseFloat(y);
    if (!yv.ok || yv.used != y.size())
        return false;
    key = static_cast<int>(kv.value);
    offset = engVector(xv.value, yv.value);
    return true;
}

} // namespace

CWeigher::CWeigher() : CTemplateMiniGame(kWeigherRow) {}

bool CWeigher::LoadDescription(const char* path)
{
    // The carry refers to an element by index, so it is dropped before the element list is loaded
    // anew.
    m_Carry.Clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // A step of 0 is taken as 1 before the check, so it does not reach PositiveOr as a value that
    // is not positive.
    const float step = m_Words.step == 0.0f ? 1.0f : m_Words.step;
    m_Speed = check.PositiveOr(step, 1.0f, "step");
    m_Left = m_Right = -1;
    std::vector<TSpriteStates>& elements = Elements();
    int lefts = 0;
    int rights = 0;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // The count goes up for each match but the index is taken only at the first, so the log
        // below can tell of duplicates while the first pan in list order stays in use.
        if (elements[i].mutex == kLeftPan && lefts++ == 0)
            m_Left = static_cast<int>(i);
        if (elements[i].mutex == kRightPan && rights++ == 0)
            m_Right = static_cast<int>(i);
    }
    check.RequireRole(kLeftPan, kLeftPan, "mutex 100 (the left pan)");
    check.RequireRole(kRightPan, kRightPan, "mutex 200 (the right pan)");
    if (loaded && (lefts > 1 || rights > 1))
        GameLog("mutex 100 is given to %d elements and mutex 200 to %d; the first of each is the pan", lefts, rights);
    // On a pan "sequence" is the number of its rope, while on a weight it is the number of the pan
    // it lies on. Code that clears it must therefore keep to weights, or the pans lose their
    // ropes.
    m_Ropes.clear();
    for (int pan : {m_Left, m_Right})
    {
        const TSpriteStates* p = ElementAt(pan);
        if (!p || p->sequence == 0)
            continue;
        const int rope = IndexOf(FindElementByMutex(p->sequence));
        // A pan or a weight cannot serve as a rope, since a rope's drawing is cut to a length.
        if (rope < 0 || IsPan(*ElementAt(rope)) || IsWeight(*ElementAt(rope)))
        {
            if (loaded)
                GameLog("pan %d: its rope \"sequence\" %d names no rope; none is drawn to it", p->id, p->sequence);
            continue;
        }
        m_Ropes.push_back(rope);
    }
    HookOnlyElements(m_Ropes);
    ReadOffsets();
    Settle();
    return loaded;
}

// Fills, for each weight, a map from a pan's number to the weight's own offset on that pan.
// Unreadable entries are skipped, and WeightPlace then falls back to the pan's Points; a later
// entry for the same pan replaces an earlier one.
void CWeigher::ReadOffsets()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_Offsets.assign(elements.size(), {});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (!IsWeight(elements[i]))
            continue;
        for (const std::string& entry : elements[i].Animations)
        {
            int key = 0;
            engVector offset;
            if (ReadOffset(entry, key, offset))
                m_Offsets[i][key] = offset;
        }
    }
}

// Empties the pans and puts the balance at rest for its own loads at once, with no travel and no
// sound.
void CWeigher::Settle()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_Places.assign(elements.size(), {});
    for (size_t i = 0; i < elements.size(); ++i)
    {
        // A pan has as many places as it has Points, and 0 marks a free one. Other elements get an
        // empty list, so loops over m_Places need no test for pans.
        if (IsPan(elements[i]))
            m_Places[i].assign(elements[i].Points.size(), 0);
        if (IsWeight(elements[i]))
            elements[i].sequence = 0;
    }
    // Balance with a step of 0 allows no travel. If the pans are not yet at their targets,
    // m_Pending stays set and PlaceWeights puts them there; it does not clear the flag, so the
    // next fixed step still makes the arrival and win test.
    m_Pending = true;
    m_FixedStep.Reset();
    Balance(0.0f, false);
    PlaceWeights();
}

void CWeigher::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Carry.Clear();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    Settle();
}

// An index that is out of range, -1 for a missing pan included, gives an empty list, so callers
// can loop without a check. The reference points into m_Places, which Settle and KeepState
// rewrite.
const std::vector<int>& CWeigher::PlacesOf(int pan) const
{
    return pan >= 0 && static_cast<size_t>(pan) < m_Places.size() ? m_Places[static_cast<size_t>(pan)] : kNoPlaces;
}

// The load is the pan's own max_height plus that of each weight on it: a pan of 5 holding 10 and
// 20 weighs 35. A missing pan weighs 0, and a number that finds no element adds nothing.
float CWeigher::PanLoad(int pan) const
{
    const TSpriteStates* p = ElementAt(pan);
    if (!p)
        return 0.0f;
    float load = p->max_height;
    for (int weight : PlacesOf(pan))
        if (weight != 0)
            if (const TSpriteStates* w = const_cast<CWeigher*>(this)->FindElementByMutex(weight))
                load += w->max_height;
    return load;
}

// Where the pan comes to rest under the present loads. With 30 on the left and 10 on the right,
// the left target is its start y plus 20 and the right its start y minus 20; y grows downward, so
// the heavier pan sinks. Equal loads bring both back to their starts.
engVector CWeigher::PanTarget(int pan) const
{
    const TSpriteStates* p = ElementAt(pan);
    if (!p)
        return {};
    const int other = pan == m_Left ? m_Right : m_Left;
    return engVector(p->startPosition.x, p->startPosition.y + (PanLoad(pan) - PanLoad(other)));
}

// The weight's own offset for this pan, found by the pan's mutex, goes before the pan's Points
// entry; a place past the Points gives the pan's position itself. The pan index must be valid, as
// the element is used without a check.
engVector CWeigher::WeightPlace(const TSpriteStates& weight, int pan, size_t place) const
{
    const TSpriteStates& p = *ElementAt(pan);
    const int index = IndexOf(&weight);
    if (index >= 0 && static_cast<size_t>(index) < m_Offsets.size())
    {
        const auto& offsets = m_Offsets[static_cast<size_t>(index)];
        if (const auto it = offsets.find(p.mutex); it != offsets.end())
            return p.position + it->second;
    }
    return p.position + (place < p.Points.size() ? p.Points[place] : engVector());
}

// Moves the weights listed on this pan to where the pan is now. The carried weight is left out
// because its position follows the pointer.
void CWeigher::RideOn(int pan)
{
    const std::vector<int>& places = PlacesOf(pan);
    for (size_t k = 0; k < places.size(); ++k)
        if (places[k] != 0)
            if (TSpriteStates* w = FindElementByMutex(places[k]); w && IsWeight(*w) && IndexOf(w) != m_Carry.Carried())
            {
                w->position = WeightPlace(*w, pan, k);
                w->drawPosition = w->position;
            }
}

// Puts the pans straight onto their targets, where MovePans would take them there over time. This
// happens only while m_Pending is set, so a caller that changed the places must set the flag
// first.
void CWeigher::PlaceWeights()
{
    TSpriteStates* left = ElementAt(m_Left);
    TSpriteStates* right = ElementAt(m_Right);
    if (m_Pending && left && right)
    {
        const engVector l = PanTarget(m_Left);
        const engVector r = PanTarget(m_Right);
        left->position = left->drawPosition = l;
        right->position = right->drawPosition = r;
    }
    for (size_t i = 0; i < m_Places.size(); ++i)
        RideOn(static_cast<int>(i));
}

void CWeigher::Balance(float step, bool sound)
{
    MovePans(step, sound);
    // The weights ride their pans, placed after the pans' step.
    for (size_t i = 0; i < m_Places.size(); ++i)
        RideOn(static_cast<int>(i));
}

// Does nothing unless m_Pending is set, so the win is tested once per settling and not on each
// step. Whatever changes a load has to set the flag again.
void CWeigher::MovePans(float step, bool sound)
{
    TSpriteStates* left = ElementAt(m_Left);
    TSpriteStates* right = ElementAt(m_Right);
    if (!m_Pending || !left || !right)
        return;
    const engVector l = PanTarget(m_Left);
    const engVector r = PanTarget(m_Right);
    // Both moves are made before either result is looked at; joined in one condition, the second
    // pan would stand still while the first moved.
    const bool leftMoves = MovePointToward(left->position, l, m_Speed * step, step);
    const bool rightMoves = MovePointToward(right->position, r, m_Speed * step, step);
    left->drawPosition = left->position;
    right->drawPosition = right->position;
    if ((leftMoves || rightMoves) && sound)
        PlayNamedSoundUnlessPlaying(left->user_sound1);
    if (leftMoves || rightMoves)
        return;
    m_Pending = false;
    const float loadL = PanLoad(m_Left);
    const float loadR = PanLoad(m_Right);
    const float goal = static_cast<float>(m_Words.max_count);
    // With no goal, level pans are enough, whatever the loads: with starts at y 300 and 320 they
    // meet at 310 when the left is heavier by 10. With a goal of 50 both loads must be exactly 50,
    // which leaves the pans at their start heights, so these must be equal too.
    const bool weighed = m_Words.max_count <= 0 || (loadL == loadR && loadL == goal);
    if (left->position.y == right->position.y && weighed && HasPlayableLoad())
        m_Solved = true;
}

// The mask goes before the first state picture; an element with neither gives null, and Touches
// then answers false.
CSprite* CWeigher::ShapeOf(const TSpriteStates& e) const
{
    if (e.maskSprite)
        return e.maskSprite;
    return e.statesSprites.empty() ? nullptr : e.statesSprites.front();
}

bool CWeigher::Touches(const TSpriteStates& weight, int pan) const
{
    const TSpriteStates* p = ElementAt(pan);
    CSprite* a = ShapeOf(weight);
    CSprite* b = p ? ShapeOf(*p) : nullptr;
    if (!a || !b)
        return false;
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    a->GetAnchor(ax, ay);
    b->GetAnchor(bx, by);
    // Positions are those of the anchors, so the anchor is taken off to get the picture's corner.
    // The corner is cut to whole pixels toward zero, 80.7 to 80 and -3.6 to -3, and a value that
    // is not finite becomes 0.
    const auto whole = [](float v) { return std::isfinite(v) ? std::trunc(v) : 0.0f; };
    return SpritesOverlapByMask(a, whole(weight.position.x - ax), whole(weight.position.y - ay), b,
                                whole(p->position.x - bx), whole(p->position.y - by));
}

// Takes the first free place and keeps m_Places and the weight's "sequence" in step. If only the
// first of three places is taken, the weight gets index 1, and with it Points[1] unless it has its
// own offset. A full pan changes nothing and gives false.
bool CWeigher::TakePlace(int index, int pan)
{
    TSpriteStates& weight = *ElementAt(index);
    std::vector<int>& places = m_Places[static_cast<size_t>(pan)];
    const auto free = std::find(places.begin(), places.end(), 0);
    if (free == places.end())
        return false;
    *free = weight.mutex;
    weight.sequence = ElementAt(pan)->mutex;
    weight.position = WeightPlace(weight, pan, static_cast<size_t>(free - places.begin()));
    return true;
}

void CWeigher::PickUp(int index, const engVector& pointer)
{
    TSpriteStates& weight = *ElementAt(index);
    // If the carry refuses the pick, places, look and sound all stay as they were.
    if (!m_Carry.Pick(Elements(), index, pointer))
        return;
    SetElementState(&weight, kCarried);
    PlayNamedSound(weight.press_sound);
    // Taking the weight off changes the load, so the pans start moving while it is still in the
    // air.
    m_Pending = true;
    // Off every pan it lay on (the first place holding it).
    for (std::vector<int>& places : m_Places)
        if (const auto at = std::find(places.begin(), places.end(), weight.mutex); at != places.end())
            *at = 0;
    weight.sequence = 0;
}

// The left pan is tested first, so a weight touching both goes to the left. The right one is
// considered only when both pans exist.
bool CWeigher::PutDown(int index)
{
    TSpriteStates& weight = *ElementAt(index);
    bool placed = false;
    // A full pan sends it back, even when the other has room.
    if (m_Left >= 0 && Touches(weight, m_Left))
        placed = TakePlace(index, m_Left);
    else if (m_Left >= 0 && m_Right >= 0 && Touches(weight, m_Right))
        placed = TakePlace(index, m_Right);
    // The weight was taken off its old place at the pick-up, so a failed drop sends it to its
    // start and not back to the pan it came from.
    if (!placed)
        weight.position = weight.startPosition;
    weight.drawPosition = weight.position;
    SetElementState(&weight, kIdle);
    PlayNamedSound(weight.user_sound1);
    m_Pending = true;
    return true;
}

void CWeigher::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save finds the carried weight back at its start, off the pans.
        const int index = m_Carry.PutBack(Elements());
        // PickUp has already freed its place, so only its position and look need mending here.
        if (TSpriteStates* weight = ElementAt(index))
        {
            weight->position = weight->drawPosition = weight->startPosition;
            SetElementState(weight, kIdle);
            m_Pending = true;
        }
        return;
    }
    if (!input.open)
        return;
    if (m_Carry.IsCarrying())
    {
        m_CursorIndex = -1;
        GameServices().SetCurrentCursor(-1);
    }
    // The balance advances before the click is handled, so a load changed by this click moves the
    // pans from the next call on. It also runs while a weight is carried.
    m_FixedStep.Advance(dt, [this](float step) { Balance(step, true); });
    const engVector pointer = input.mouse - m_Puzzle.field_data.position;
    if (!m_Carry.IsCarrying())
    {
        // The return below keeps the click that picked a weight up from dropping it in the same
        // call.
        if (input.click && input.under && IsWeight(*input.under))
            PickUp(input.underIndex, pointer);
        return;
    }
    m_Carry.Follow(Elements(), pointer);
    if (input.click)
        m_Carry.Drop(Elements(), pointer, [this](int index) { return PutDown(index); });
}

void CWeigher::KeepState(TStateKeeper& keep)
{
    std::vector<TSpriteStates>& elements = Elements();
    std::vector<int> saved;
    // Each pan, in element order, writes its number of places and then the places, 0 for a free
    // one. A pan with three places and one with two thus give seven numbers: 3 and its three, then
    // 2 and its two.
    if (!keep.Reading())
        for (size_t i = 0; i < elements.size(); ++i)
            if (IsPan(elements[i]))
            {
                const std::vector<int>& places = m_Places[i];
                saved.push_back(static_cast<int>(places.size()));
                saved.insert(saved.end(), places.begin(), places.end());
            }
    keep.List<int>(saved, [](int& value, TKeptItem& item) { return item.Int(value, INT_MIN, INT_MAX, "place"); });
    if (!keep.Reading())
        return;
    m_Carry.Clear();
    std::set<int> placed;
    size_t at = 0;
    for (size_t i = 0; i < elements.size() && at < saved.size(); ++i)
    {
        if (!IsPan(elements[i]))
            continue;
        const TSpriteStates& pan = elements[i];
        std::vector<int>& places = m_Places[i];
        // The pan keeps the size its present Points give it. The loop below still reads as many
        // values as were saved, so that the next pan's count is found where it belongs.
        places.assign(pan.Points.size(), 0);
        int count = saved[at++];
        if (count < 0)
        {
            keep.Log("the saved place count %d of pan %d is below 0; it holds none", count, pan.id);
            count = 0;
        }
        if (static_cast<size_t>(count) != places.size())
            keep.Log("pan %d is saved with %d places for its %zu; the places past its own are dropped", pan.id, count,
                     places.size());
        for (int k = 0; k < count && at < saved.size(); ++k)
        {
            const int value = saved[at++];
            if (static_cast<size_t>(k) >= places.size() || value == 0)
                continue;
            const TSpriteStates* weight = FindElementByMutex(value);
            // A weight may lie in one place only; taking it twice would count its load twice.
            if (!weight || !IsWeight(*weight) || placed.count(value))
            {
                keep.Log("pan %d: the saved weight %d names no weight, or one placed already; the place stays free",
                         pan.id, value);
                continue;
            }
            placed.insert(value);
            places[static_cast<size_t>(k)] = value;
        }
    }
    for (TSpriteStates& e : elements)
        if (IsWeight(e))
        {
            e.sequence = 0;
            // Weights not on a pan go to their starts. Where several share a number, the one the
            // lookup finds is the one on the pan, and the others go back as well.
            if (!placed.count(e.mutex) || FindElementByMutex(e.mutex) != &e)
                e.position = e.drawPosition = e.startPosition;
            SetElementState(&e, kIdle);
        }
    // This second pass comes after the loop above, which cleared "sequence" on every weight.
    for (size_t i = 0; i < m_Places.size(); ++i)
        for (int value : m_Places[i])
            if (TSpriteStates* w = value ? FindElementByMutex(value) : nullptr)
                w->sequence = elements[i].mutex;
    // The pans go where the restored loads send them.
    m_Pending = true;
    // The pans are set on their targets without travel or sound; m_Pending stays set, so the next
    // fixed step tests for the win.
    PlaceWeights();
}

void CWeigher::DrawElement(int index)
{
    const TSpriteStates* rope = ElementAt(index);
    CSprite* sprite = rope && !rope->statesSprites.empty() ? rope->statesSprites.front() : nullptr;
    const TSpriteStates* pan = nullptr;
    // Looks for the pan whose "sequence" leads to this rope. If both name the same rope, the right
    // pan decides its length. With no pan or no picture, the element is drawn uncut.
    for (int p : {m_Left, m_Right})
        if (const TSpriteStates* e = ElementAt(p); e && e->sequence != 0 && FindElementByMutex(e->sequence) == rope)
            pan = e;
    if (!sprite || !pan)
    {
        DrawChosenLook(index);
        return;
    }
    // Cut (or drawn on) to reach the pan, within its texture, and its region put back.
    const float x = sprite->regionX, y = sprite->regionY, w = sprite->regionW, h = sprite->regionH;
    // The length is the drop from the rope to the pan: rope at y 100 and pan at y 260 give 160. It
    // is held between 0 and the texture left below the region's top, so a reach of 300 in a 256
    // high texture with its region at 0 gives 256.
    const float reach = pan->position.y - rope->position.y;
    const float height = std::isfinite(reach) ? ClampFloat(reach, 0.0f, std::max(0.0f, sprite->textureH - y)) : h;
    sprite->SetRegion(x, y, w, height);
    DrawChosenLook(index);
    sprite->SetRegion(x, y, w, h);
}

void CWeigher::DrawExtras()
{
    // Nothing is added when no weight is carried or no look is chosen for it.
    TElementLook look;
    if (m_Carry.IsCarrying() && ChosenLook(m_Carry.Carried(), look))
        DrawLook(look);
}

void CWeigher::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Gives the pan's load, cut to a whole number, and its count of free places: a load of 35.7
    // with one place free reads "35,1". The pan index is captured by value when the report is
    // declared, while load and places are read when the row is made.
    const auto pan = [this](int index) {
        return Of([this, index](int, const TSpriteStates&) {
            const std::vector<int>& places = PlacesOf(index);
            return std::to_string(static_cast<long>(PanLoad(index))) + "," +
                   std::to_string(std::count(places.begin(), places.end(), 0));
        });
    };
    sheet.Answer("scales")
        .Kind("scales")
        .Open()
        .Ready()
        .Solved()
        .Int("busy", [this] { return long{m_Carry.IsCarrying() || m_Pending}; })
        .Int("goal", m_Words.max_count)
        .Int("left", m_Left)
        .Int("right", m_Right)
        .Int("carried", [this] { return long{m_Carry.Carried()}; })
        .Rows("l", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Left; }, {Index(), Click(), StartPlace(), pan(m_Left), Field(&TSpriteStates::max_height)}, "lefts")
        .Rows("r", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Right; }, {Index(), Click(), StartPlace(), pan(m_Right), Field(&TSpriteStates::max_height)}, "rights")
        .Rows("w", IsWeight, {Index(), Click(), Place(), StartPlace(), Field(&TSpriteStates::max_height), Field(&TSpriteStates::sequence)});
}

DEFINE_GAME_CREATOR(CWeigher)
