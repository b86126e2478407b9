/*
 * Runs a puzzle in which a click turns a tile and the tiles linked to it, until the items on the
 * upturned sides reach their required counts. Loading parses the item and count texts into tables,
 * so play works on numbers alone. A click takes Step from idle through the closing movies, the
 * turn and the opening movies back to idle, and m_Playing lists the tiles either movie phase still
 * waits for. m_Side and the order of an element's looks have to change together. Evaluate sets the
 * indicators, and its result becomes the solved flag after a turn or a restore.
 */
#include "games/mini/cards/CCollectIdenticObject.h"

#include "data/TSpriteStates.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace
{
// Input opens once more than 700 ms have passed; nothing runs under a dialog. A tile turns on
// the release over it; every element of a nonzero "mutex" is picked and lit by look. Only a
// turn (and a restore) sets the solved flag; the hint button every frame. Elements are drawn
// with their playing movies; each element's side is kept.
constexpr TMiniGameRow kCollectIdenticObjectRow = {
    .name = "CCollectIdenticObject",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

// The pieces of a text between "|", empty ones left out.
std::vector<std::string_view> Pieces(std::string_view text)
{
    // The views point into the caller's text, so they hold only while that string lives unchanged.
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (from <= text.size())
    {
        size_t bar = text.find('|', from);
        if (bar == std::string_view::npos)
            bar = text.size();
        // In "3||5" the second bar is found at from itself, so nothing is added and the result is
        // "3" and "5". After the last piece from becomes size + 1, which ends the loop.
        if (bar > from)
            pieces.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    return pieces;
}

// A piece that is a whole integer, blanks around it allowed.
bool WholeInt(std::string_view piece, int& value)
{
    const TEngParsedInt r = engParseInteger(piece, 10, INT32_MIN, INT32_MAX);
    // The value is written only on success: "5 " passes, while "5x" and a number past the int
    // range are refused and leave it as it was.
    if (!r.digits || r.overflowed)
        return false;
    for (size_t i = r.used; i < piece.size(); ++i)
        if (!engIsBlank(piece[i]))
            return false;
    value = static_cast<int>(r.value);
    return true;
}

std::string Joined(const std::vector<int>& values)
{
    if (values.empty())
        return "-";
    std::string out;
    for (const int v : values)
    {
        if (!out.empty())
            out += '+';
        out += std::to_string(v);
    }
    return out;
}
} // namespace

CCollectIdenticObject::CCollectIdenticObject() : CTemplateMiniGame(kCollectIdenticObjectRow) {}

int CCollectIdenticObject::SideOf(int index) const
{
    // An index outside the table reads as side A, so callers need no range check of their own.
    return index >= 0 && static_cast<size_t>(index) < m_Side.size() ? m_Side[static_cast<size_t>(index)] : 0;
}

void CCollectIdenticObject::ReadItems()
{
    // Both tables get an entry for every element, empty for those that are no tiles, so an element
    // index can be used on them directly.
    const size_t count = Elements().size();
    m_ItemsA.assign(count, {});
    m_ItemsB.assign(count, {});
    for (size_t i = 0; i < count; ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (!IsTile(e))
            continue;
        // Repeats are kept: with "3|5|5" a single tile adds two to the count of item 5.
        for (size_t s = 0; s < e.Animations.size(); ++s)
            for (const std::string_view piece : Pieces(e.Animations[s]))
            {
                int item = 0;
                if (WholeInt(piece, item))
                    (s == 0 ? m_ItemsA : m_ItemsB)[i].push_back(item);
                else
                    GameLog("the item \"%.*s\" of Animations of element %d is no number; it is left out",
                            static_cast<int>(piece.size()), piece.data(), e.id);
            }
    }
}

void CCollectIdenticObject::ReadTargetCounts()
{
    m_TargetCounts.clear();
    for (const std::string_view piece : Pieces(m_Words.words))
    {
        // "5#2" splits into item 5 and count 2. Only the first mark splits, so "5#2#3" leaves
        // "2#3" as the count, which is no whole integer.
        const size_t hash = piece.find('#');
        int item = 0;
        int count = 0;
        // A count that could never be reached would leave the game unsolvable: such a piece is
        // left out.
        if (hash == std::string_view::npos || !WholeInt(piece.substr(0, hash), item) || !WholeInt(piece.substr(hash + 1), count) ||
            count < 1)
        {
            GameLog("the piece \"%.*s\" of words is no item#count with a count of 1 or more; it is left out",
                    static_cast<int>(piece.size()), piece.data());
            continue;
        }
        // A later piece for the same item replaces the earlier one: "5#2|5#3" asks for three.
        m_TargetCounts[item] = count;
    }
}

bool CCollectIdenticObject::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Phase = kIdle;
    m_Clicked = -1;
    m_Playing.clear();
    // The sides have to be sized and zeroed before the loop, because FlipElement toggles the entry
    // rather than setting it.
    m_Side.assign(Elements().size(), 0);
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (IsTile(e) && e.first_state != 0)
        {
            FlipElement(static_cast<int>(i));
            SetElementState(&e, kLookIdle);
        }
    }
    // The items are read even after a failed load: CountsAreRight indexes these tables by element
    // without a check, so they must match the element list.
    ReadItems();
    if (loaded)
        ReadTargetCounts();
    else
        m_TargetCounts.clear();
    m_Closing.Take(Elements(), GetGameNumber(), &TSpriteStates::dialog, "dialog");
    m_Opening.Take(Elements(), GetGameNumber(), &TSpriteStates::error_dialog, "error_dialog");
    Evaluate();
    return loaded;
}

void CCollectIdenticObject::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Closing.StopAll();
    m_Opening.StopAll();
    m_Playing.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        // The side is assigned here without exchanging any looks, so this relies on the template's
        // reset having put the looks back in their order after loading.
        m_Side[i] = IsTile(e) && e.first_state != 0 ? 1 : 0;
        SetElementState(&e, kLookIdle);
    }
    m_Phase = kIdle;
    m_Clicked = -1;
    Evaluate();
}

void CCollectIdenticObject::FlipElement(int index)
{
    // The index must be valid, as neither the element nor its side entry is checked. Look numbers
    // keep their meaning across a turn (1 idle, 2 lit) while the sprites behind them change, so
    // each caller sets the look again afterwards. Two calls cancel out.
    TSpriteStates& e = *ElementAt(index);
    std::vector<CSprite*>& looks = e.statesSprites;
    if (looks.size() >= 4)
        std::swap(looks[1], looks[3]);
    if (looks.size() >= 5)
        std::swap(looks[2], looks[4]);
    m_Side[static_cast<size_t>(index)] ^= 1;
}

bool CCollectIdenticObject::CountsAreRight(std::vector<int>* rightItems) const
{
    // Counts every item on the sides now up. For targets 5#2 and 7#1, tiles showing "3|5|5" and
    // "7" give 3:1, 5:2 and 7:1, which is right; item 3 is ignored because no target names it.
    std::map<int, int> counts;
    for (size_t i = 0; i < m_Words.Sprites_Desc_States.size(); ++i)
        if (IsTile(m_Words.Sprites_Desc_States[i]))
            for (const int item : (SideOf(static_cast<int>(i)) == 1 ? m_ItemsB : m_ItemsA)[i])
                ++counts[item];
    bool all = true;
    for (const auto& [item, required] : m_TargetCounts)
    {
        const auto counted = counts.find(item);
        // The match is exact, so an item up too often is as wrong as one missing. The loop goes on
        // after a wrong item, since rightItems must name all the right ones.
        const bool right = counted != counts.end() && counted->second == required;
        if (right && rightItems)
            rightItems->push_back(item);
        all = all && right;
    }
    return all;
}

bool CCollectIdenticObject::Evaluate()
{
    std::vector<int> right;
    const bool all = CountsAreRight(&right);
    for (const auto& [item, required] : m_TargetCounts)
    {
        (void)required;
        // An item past the range of a "mutex" has no indicator.
        if (item > INT32_MAX - kIndicatorOffset)
            continue;
        // Item 5 is shown by the element of "mutex" 255. The look is set in both cases, so an
        // indicator goes back to idle once a turn spoils its item.
        if (TSpriteStates* indicator = FindElementByMutex(item + kIndicatorOffset))
            SetElementState(indicator, std::find(right.begin(), right.end(), item) != right.end() ? kLookRight : kLookIdle);
    }
    return all;
}

std::vector<int> CCollectIdenticObject::LinkedTiles(int index)
{
    // Duplicates are not removed, nor is the tile itself if its own points name it. A tile named
    // twice is therefore turned twice and ends on the side it started from.
    std::vector<int> linked;
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return linked;
    for (const engVector& point : e->Points)
        for (const float value : {point.x, point.y})
        {
            // Each coordinate is a separate tile number: the point (12, 0) links the tile of
            // "mutex" 12 and nothing else.
            const int mutex = SaturateCast<int>(value);
            if (mutex == 0)
                continue;
            const int tile = IndexOf(FindElementByMutex(mutex));
            if (tile >= 0)
                linked.push_back(tile);
        }
    return linked;
}

void CCollectIdenticObject::StartMovies(TElementMovies& movies, const std::vector<int>& indices)
{
    for (const int index : indices)
    {
        // The test for a playing tile comes first, so a tile listed twice does not have its movie
        // started again. A tile whose movie does not start is not added, and no phase waits for
        // it.
        if (std::find(m_Playing.begin(), m_Playing.end(), index) != m_Playing.end() || !movies.Start(static_cast<size_t>(index)))
            continue;
        m_Playing.push_back(index);
        if (m_Words.type_no_demo)
            ElementAt(index)->visible = false;
    }
}

bool CCollectIdenticObject::AdvanceMovies(TElementMovies& movies, float dt, bool endNow)
{
    if (!endNow)
        movies.AdvancePlaying(dt);
    // k moves on only past a movie that still runs; after an erase the next entry has slid into
    // the same place.
    for (size_t k = 0; k < m_Playing.size();)
    {
        const int index = m_Playing[k];
        if (!endNow && !movies.HasEnded(static_cast<size_t>(index)))
        {
            ++k;
            continue;
        }
        movies.Stop(static_cast<size_t>(index));
        ElementAt(index)->visible = true;
        m_Playing.erase(m_Playing.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // An empty list gives true at once, so tiles without movies pass through a phase in one step
    // instead of blocking it.
    return m_Playing.empty();
}

void CCollectIdenticObject::Step(const TMiniInput& input, float dt)
{
    // A save's finishing steps end the movies at once.
    const bool endNow = input.finishing;
    switch (m_Phase)
    {
    case kIdle:
        if (input.open && input.click && input.under && IsClickable(*input.under))
        {
            // The phase changes even if no movie starts. For tiles without movies the click is one
            // step, the turn the next, and the return to idle the one after.
            m_Phase = kClosing;
            m_Clicked = input.underIndex;
            PlayNamedSoundUnlessPlaying(input.under->press_sound);
            std::vector<int> turning = LinkedTiles(m_Clicked);
            turning.insert(turning.begin(), m_Clicked);
            StartMovies(m_Closing, turning);
        }
        break;
    case kClosing:
        // Nothing turns until the longest closing movie has ended, so all the tiles change sides
        // in the same step.
        if (!AdvanceMovies(m_Closing, dt, endNow))
            break;
        if (ElementAt(m_Clicked))
        {
            const std::vector<int> linked = LinkedTiles(m_Clicked);
            FlipElement(m_Clicked);
            // The clicked tile becomes lit and the linked ones idle, which also shows the sprites
            // of the sides just turned up.
            SetElementState(ElementAt(m_Clicked), kLookLit);
            for (const int tile : linked)
            {
                FlipElement(tile);
                SetElementState(ElementAt(tile), kLookIdle);
            }
            std::vector<int> turning = linked;
            turning.insert(turning.begin(), m_Clicked);
            StartMovies(m_Opening, turning);
        }
        m_Phase = kOpening;
        // The result is taken as soon as the sides change, so the solved flag can be up while the
        // opening movies still play.
        m_Solved = Evaluate();
        break;
    case kOpening:
        if (AdvanceMovies(m_Opening, dt, endNow))
        {
            m_Clicked = -1;
            m_Phase = kIdle;
        }
        break;
    default:
        break;
    }
}

void CCollectIdenticObject::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        int side = SideOf(index);
        // FlipElement only toggles, so it is called just where the side read differs from the
        // present one; otherwise a restore would turn tiles that are already right.
        if (item.Int(side, 0, 1, "side") && keep.Reading() && side != SideOf(index))
        {
            FlipElement(index);
            SetElementState(ElementAt(index), kLookIdle);
        }
    });
    // This waits until every element has its side, as the counts depend on all of them together.
    if (keep.Reading())
        m_Solved = Evaluate();
}

void CCollectIdenticObject::DrawElement(int index)
{
    DrawChosenLook(index);
    if (m_Phase == kIdle)
        return;
    // m_Closing and m_Opening cover the same element indices, so the phase decides which of the
    // two is drawn. The movie goes over the look, at the element's place within the field.
    TElementMovies& movies = m_Phase == kClosing ? m_Closing : m_Opening;
    const TSpriteStates* e = ElementAt(index);
    if (e && movies.IsPlaying(static_cast<size_t>(index)))
        movies.Draw(static_cast<size_t>(index), m_Puzzle.field_data.position + e->position, m_Alpha);
}

void CCollectIdenticObject::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The map keeps items in rising order, so the text does not depend on their order in "words":
    // "7#1|5#2" gives "5:2+7:1".
    const auto targets = [this] {
        std::string out;
        for (const auto& [item, count] : m_TargetCounts)
        {
            if (!out.empty())
                out += '+';
            out += std::to_string(item) + ":" + std::to_string(count);
        }
        return out.empty() ? std::string("-") : out;
    };
    // The last column lists element indices, not "mutex" numbers, so its entries can be matched
    // with the index column.
    sheet.Answer("tiles")
        .Kind("sides")
        .Open()
        .Busy()
        .Solved()
        .Int("phase", m_Phase)
        .Text("targets", targets)
        .Rows("t", IsTile,
              {Index(), Click(), Mutex(), Of([](int, const TSpriteStates& e) { return std::string(IsClickable(e) ? "1" : "0"); }),
               Of([this](int index, const TSpriteStates&) { return std::to_string(SideOf(index)); }),
               Of([this](int index, const TSpriteStates&) { return Joined(m_ItemsA[static_cast<size_t>(index)]); }),
               Of([this](int index, const TSpriteStates&) { return Joined(m_ItemsB[static_cast<size_t>(index)]); }),
               Of([this](int index, const TSpriteStates&) { return Joined(LinkedTiles(index)); })});
}

DEFINE_GAME_CREATOR(CCollectIdenticObject)
