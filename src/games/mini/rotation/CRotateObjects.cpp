/*
 * Runs a board on which pieces are dragged onto slots and then turned by hand to listed angles.
 * Loading prepares the angle lists and required names; Step then moves m_State, with m_Active as
 * the index of the piece being handled and of its angle list. OverSlot judges a drop,
 * TurnWithPointer sums a turn from pointer movement, and ReleaseTurn snaps the angle and asks
 * CheckNames for the win. Winning takes two Steps: the release sets kWon, and a later Step in that
 * state raises m_Solved.
 */
#include "games/mini/rotation/CRotateObjects.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Degrees in a radian, as the turn and the snap compare them.
constexpr float kDegreesPerRadian = 57.295776f;
// A flight home: MovePointToward's units (333 pixels a second each).
constexpr float kFlightSpeed = 10.0f;

// Pieces take the press (a turn) and the release (a pick-up, a drop, the end of a turn); the
// game's pick takes every element with its turn undone, lit by its "mutex"; the hint button
// is the game's own.
constexpr TMiniGameRow kRotateObjectsRow = {
    .name = "CRotateObjects",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRoleAnyLeaves, .cursor = true},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

engVector HotSpot(const CSprite* sprite)
{
    float x = 0.0f;
    float y = 0.0f;
    if (sprite)
        sprite->GetAnchor(x, y);
    return {x, y};
}

// Sets the caller's index and the service's cursor together so the two agree; Step repeats this
// while a piece is carried or turned.
void HideCursor(int& cursorIndex)
{
    cursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
}
} // namespace

CRotateObjects::CRotateObjects() : CTemplateMiniGame(kRotateObjectsRow) {}

// The name is what stands between the first colon and the second, so "0:up|90:right:x" gives "up"
// at 0 and "right" at 90.
CRotateObjects::TAngleNames CRotateObjects::ParseAngleNames(const std::string& text)
{
    TAngleNames names;
    const std::string bare = StripBlanks(text);
    size_t from = 0;
    // Equality is let in so that the stretch after the last bar gets its pass even when empty;
    // from then lies beyond the end and the loop stops.
    while (from <= bare.size())
    {
        size_t bar = bare.find('|', from);
        if (bar == std::string::npos)
            bar = bare.size();
        const std::string entry = bare.substr(from, bar - from);
        if (const size_t colon = entry.find(':'); colon != std::string::npos)
        {
            const size_t next = entry.find(':', colon + 1);
            const std::string name = entry.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
            names[LeadingInt(entry.substr(0, colon))] = name;
        }
        from = bar + 1;
    }
    return names;
}

// The map runs in ascending degrees, so of two entries in reach the smaller is returned. The bound
// is inclusive: with a tolerance of 5, 95 still matches an entry of 90. The result points into
// `names` and must not outlive it.
const CRotateObjects::TAngleNames::value_type* CRotateObjects::MatchAngle(const TAngleNames& names, float degrees,
                                                                         float tolerance)
{
    for (const TAngleNames::value_type& entry : names)
        if (std::fabs(degrees - static_cast<float>(entry.first)) <= tolerance)
            return &entry;
    return nullptr;
}

int CRotateObjects::PickByGame(const engVector& point)
{
    TElementFilter every;
    every.scenery = true;
    return FindElementAtRotated(point, every);
}

bool CRotateObjects::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kPieceLow, kPieceHigh, "piece (mutex 10-100)");
    // The step is MatchAngle's tolerance: NaN would match no angle and positive infinity the first
    // one listed.
    if (!std::isfinite(m_Words.step))
    {
        if (loaded)
            GameLog("the step is no number: a piece snaps only onto its angle exactly");
        m_Words.step = 0.0f;
    }
    m_AngleNames.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // Keeps the loaded position as home for ResetPlay, a missed drop and an interrupted carry.
        // It comes before the piece test because ResetPlay moves scenery back too.
        e.startPosition = e.position;
        if (!IsPiece(&e))
            continue;
        m_AngleNames[static_cast<int>(i)] = ParseAngleNames(e.neighbors);
        if (loaded && !FindElementByMutex(e.brush))
            GameLog("the brush (its slot's mutex) %d of piece id %d names no element: it is never placed", e.brush, e.id);
        // Step's idle branch knows just these three phases; with another value a piece could be
        // neither picked up nor turned.
        if (e.sequence < kUnplaced || e.sequence > kSnapped)
        {
            if (loaded)
                GameLog("the sequence (phase) %d of piece id %d is not 0, 1 or 2: it starts unplaced", e.sequence, e.id);
            e.sequence = kUnplaced;
        }
    }
    m_Required.clear();
    for (const std::string& name : m_Words.random_objects)
    {
        const std::string bare = StripBlanks(name);
        if (bare.empty())
        {
            if (loaded)
                GameLog("an empty name of random_objects is passed over");
            continue;
        }
        // CheckNames marks the first equal name it finds, so a second copy would stay unclaimed
        // and put the win out of reach.
        if (std::find(m_Required.begin(), m_Required.end(), bare) == m_Required.end())
            m_Required.push_back(bare);
    }
    m_Font = nullptr;
    if (!m_Words.steam_def_anim.empty() && g_MainResources)
        m_Font = g_MainResources->ObtainFont(m_Words.steam_def_anim.c_str());
    m_State = kIdle;
    m_Active = -1;
    m_Carry.Clear();
    return loaded;
}

void CRotateObjects::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.sequence = kUnplaced;
        e.angle = 0.0f;
        e.position = e.startPosition;
    }
    m_Active = -1;
    m_Carry.Clear();
    m_State = kIdle;
}

// Compares first looks, or the slot's mask where it has one, whatever looks are on screen. A
// missing slot, look or sprite counts as a miss, which sends the piece home.
bool CRotateObjects::OverSlot(int index)
{
    TSpriteStates* piece = ElementAt(index);
    TSpriteStates* slot = piece ? FindElementByMutex(piece->brush) : nullptr;
    if (!slot || piece->statesSprites.empty() || slot->statesSprites.empty())
        return false;
    const CSprite* drawn = piece->statesSprites.front();
    const CSprite* test = slot->maskSprite ? slot->maskSprite : slot->statesSprites.front();
    if (!drawn || !test)
        return false;
    const engVector& origin = m_Puzzle.field_data.position;
    // Subtracting the anchor gives the picture's corner: a position of 100 with an anchor of 20
    // starts it at 80 from the origin. Both corners are floored so that the masks meet on whole
    // pixels.
    const engVector a = origin + piece->position - HotSpot(drawn);
    const engVector b = origin + slot->position - HotSpot(test);
    return SpritesOverlapByMask(drawn, std::floor(a.x), std::floor(a.y), test, std::floor(b.x), std::floor(b.y));
}

void CRotateObjects::TurnWithPointer(TSpriteStates& piece, const engVector& mouse)
{
    // Adds the angle swept since the previous Step instead of aiming the piece at the mouse, so
    // grabbing it off-centre causes no jump. Piece positions are relative to the field, hence the
    // added origin.
    piece.angle += SweepAngle(m_Puzzle.field_data.position + piece.position, mouse, m_PreviousMouse);
    // Keeps the angle comparable with the listed degrees after several turns: 450 degrees becomes
    // 90.
    piece.angle = WrapToTwoPi(piece.angle);
}

// Placed is the fallback when no listed angle is near. The list is found through m_Active, so that
// is cleared afterwards, and CheckNames comes last because it reads the phase and angle set here.
void CRotateObjects::ReleaseTurn(TSpriteStates& piece)
{
    piece.sequence = kPlaced;
    const auto names = m_AngleNames.find(m_Active);
    if (names != m_AngleNames.end())
        if (const auto* match = MatchAngle(names->second, piece.angle * kDegreesPerRadian, m_Words.step))
        {
            // With a step of 5, a release at 93 degrees is 3 away from an entry of 90 and is
            // stored as about 1.5708 radians.
            piece.angle = static_cast<float>(match->first) * kPi / 180.0f;
            piece.sequence = kSnapped;
        }
    m_Active = -1;
    m_State = CheckNames() ? kWon : kIdle;
}

// With no required names the phases alone decide. Otherwise the name a piece shows is worked out
// again from its angle, and names outside m_Required count for nothing.
bool CRotateObjects::CheckNames() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    if (m_Required.empty())
        return std::all_of(elements.begin(), elements.end(),
                           [](const TSpriteStates& e) { return !IsPiece(&e) || e.sequence == kSnapped; });
    std::vector<bool> claimed(m_Required.size(), false);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (!IsPiece(&e))
            continue;
        // Ends the scan instead of skipping the piece, so element order matters: later pieces
        // claim nothing, yet the win still stands if the earlier ones show the required names.
        if (e.sequence != kSnapped)
            break;
        const auto names = m_AngleNames.find(static_cast<int>(i));
        if (names == m_AngleNames.end())
            continue;
        const auto* match = MatchAngle(names->second, e.angle * kDegreesPerRadian, m_Words.step);
        if (!match)
            continue;
        const auto at = std::find(m_Required.begin(), m_Required.end(), match->second);
        if (at != m_Required.end())
            claimed[static_cast<size_t>(at - m_Required.begin())] = true;
    }
    return std::all_of(claimed.begin(), claimed.end(), [](bool c) { return c; });
}

// One state is handled per call, so the release that picks a piece up cannot also drop it:
// carrying is first acted on at the next Step.
void CRotateObjects::Step(const TMiniInput& input, float dt)
{
    const engVector& origin = m_Puzzle.field_data.position;
    TSpriteStates* under = input.under;
    // A turn cut short keeps the angle reached and stays placed without snapping. Its position is
    // left alone, since startPosition would take it out of its slot.
    if (input.finishing)
    {
        // A carry or a flight ends with the piece where it lay.
        if (TSpriteStates* piece = ElementAt(m_Active); piece && IsMidMove())
            piece->position = piece->startPosition;
        m_Carry.Clear();
        m_Active = -1;
        m_State = kIdle;
        return;
    }
    switch (m_State)
    {
    case kIdle:
        if (!IsPiece(under))
            break;
        if (under->sequence == kUnplaced && input.release)
        {
            m_Active = input.underIndex;
            m_Carry.Pick(Elements(), m_Active, input.mouse - origin);
            m_State = kCarrying;
        }
        else if ((under->sequence == kPlaced || under->sequence == kSnapped) && input.click)
        {
            // Taking hold of a snapped piece gives up its snap at once; ReleaseTurn has to find it
            // again.
            under->sequence = kPlaced;
            m_Active = input.underIndex;
            m_State = kTurning;
            PlayNamedSound(under->press_sound);
        }
        break;
    case kCarrying:
    {
        TSpriteStates* piece = ElementAt(m_Active);
        if (!piece || !m_Carry.IsCarrying())
        {
            m_Carry.Clear();
            m_Active = -1;
            m_State = kIdle;
            break;
        }
        HideCursor(m_CursorIndex);
        // Moved before the release is tested, so the drop is judged at the pointer's present
        // place.
        m_Carry.Follow(Elements(), input.mouse - origin);
        if (input.release)
        {
            m_Carry.Clear();
            if (OverSlot(m_Active))
            {
                piece->position = piece->need_position;
                piece->sequence = kPlaced;
                m_Active = -1;
                m_State = kIdle;
            }
            else
                m_State = kFlyingHome;
        }
        break;
    }
    case kFlyingHome:
    {
        TSpriteStates* piece = ElementAt(m_Active);
        if (!piece || !MovePointToward(piece->position, piece->startPosition, kFlightSpeed, dt))
        {
            m_Active = -1;
            m_State = kIdle;
        }
        break;
    }
    case kTurning:
    {
        HideCursor(m_CursorIndex);
        TSpriteStates* piece = ElementAt(m_Active);
        if (!piece)
        {
            m_State = kIdle;
            break;
        }
        if (input.mouse.x != m_PreviousMouse.x || input.mouse.y != m_PreviousMouse.y)
        {
            PlayNamedSoundUnlessPlaying(piece->user_sound_rotate);
            TurnWithPointer(*piece, input.mouse);
        }
        if (input.release)
            ReleaseTurn(*piece);
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
    // Recorded whatever the state, so the first turning Step measures its sweep from where the
    // pointer stood at the press.
    m_PreviousMouse = input.mouse;
}

// Element order is kept within each of the two passes: if 0 and 2 are loose and 1 is not, the
// order is 1, 0, 2.
bool CRotateObjects::DrawOrder(std::vector<int>& order)
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (int loose = 0; loose < 2; ++loose)
        for (size_t i = 0; i < elements.size(); ++i)
            if (IsLoose(elements[i]) == (loose == 1))
                order.push_back(static_cast<int>(i));
    return true;
}

void CRotateObjects::DrawExtras()
{
    const TSpriteStates* piece = ElementAt(m_Active);
    if (!m_Font || !piece)
        return;
    const uint32_t colour = m_Font->GetColor();
    // Clamped to fit the colour's top byte: an m_Alpha of 128 gives 0x80FFFFFF.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
    m_Font->SetTextColor((alpha << 24) | 0xFFFFFFu);
    // Positions are clamped to what an int can hold, since converting a larger float is undefined.
    m_Font->DrawText(10.0f, 10.0f, 0,
                     FormatWideText(L"Spt mutex: %d; pos x: %d y: %d angle: %4.0f", piece->mutex,
                                    static_cast<int>(std::clamp(piece->position.x, -1e9f, 1e9f)),
                                    static_cast<int>(std::clamp(piece->position.y, -1e9f, 1e9f)),
                                    static_cast<double>(piece->angle * kDegreesPerRadian)));
    m_Font->SetTextColor(colour);
}

void CRotateObjects::UseHint()
{
    GameServices().ShowGameInfoDialog();
}

// One lambda serves both saving and restoring, and the order of its calls sets the layout of the
// saved points.
void CRotateObjects::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.angle, "angle");
        run.Int(e.sequence, kUnplaced, kSnapped, "phase");
        run.Point(e.position, "position");
    });
    // The state is not saved but worked out from the restored phases and angles, so this has to
    // follow ElementRuns.
    if (keep.Reading())
    {
        // A board restored with every name shown was won by its last turn.
        m_Active = -1;
        m_Carry.Clear();
        m_State = HasPlayableLoad() && CheckNames() ? kWon : kIdle;
    }
}

void CRotateObjects::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto names = [this](int index, const TSpriteStates&) {
        std::string out;
        const auto at = m_AngleNames.find(index);
        if (at != m_AngleNames.end())
            for (const auto& [degrees, name] : at->second)
            {
                if (!out.empty())
                    out += '/';
                out += std::to_string(degrees);
                out += ':';
                out += name;
            }
        return out.empty() ? std::string("-") : out;
    };
    const auto slot = [this](int, const TSpriteStates& e) {
        const engVector at = m_Puzzle.field_data.position + e.need_position;
        return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
    };
    const auto phase = [](int, const TSpriteStates& e) { return std::to_string(e.sequence); };
    const auto required = [this] {
        std::string out;
        for (const std::string& name : m_Required)
        {
            if (!out.empty())
                out += '+';
            out += name;
        }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("turnpieces")
        .Kind("turnpieces")
        .Int("state", m_State)
        .Open()
        .Solved()
        .Int("active", m_Active)
        .Number("step", m_Words.step)
        .Text("required", required)
        .Rows("e", [](const TSpriteStates& e) { return IsPiece(&e); },
              {Index(), Mutex(), Of(phase), Place(), TurnedClick(), Milliradians(), Of(slot), Of(names)});
}

DEFINE_GAME_CREATOR(CRotateObjects)
