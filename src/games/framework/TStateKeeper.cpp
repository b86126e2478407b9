/*
 * Turns a game's state into container text and back through one neutral form: a list of items,
 * each a row of doubles, with texts, scalars and second lists held beside it. Writing, the game's
 * calls fill that form and Print casts it into the container's record. Reading, Read fills it from
 * the text first, and the same calls then copy values out, the direction chosen by m_Reading.
 * Written items are appended, but each reading call starts again at item 0, so one pass has room
 * for one call that makes items.
 */
#include "games/framework/TStateKeeper.h"

#include "data/TCirclesDesc.h"
#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameSavedState.h"
#include "platform/SaturateCast.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <string>
#include <utility>

namespace
{
// One item of one number per value of a list the reader gives.
template <class T>
bool ReadItems(const char* text, bool (*read)(const char*, std::vector<T>*), std::vector<std::vector<double>>* items)
{
    // The items are touched only after the whole text has parsed, so a failed read adds nothing.
    std::vector<T> values;
    if (!read(text, &values))
        return false;
    for (T v : values)
        items->push_back({static_cast<double>(v)});
    return true;
}
} // namespace

TStateKeeper::TStateKeeper(CTemplateMiniGame& game, EKeptContainer container) : m_Game(game), m_Container(container) {}

// Numbers per item. This must agree with the rows that Read builds and the columns that Print
// takes, because ElementRuns pads and cuts its flat list by it; Ints, Floats and PaletteFlower
// fall to the default of 1.
size_t TStateKeeper::Columns() const
{
    switch (m_Container)
    {
    case EKeptContainer::Points:
    case EKeptContainer::Circles:
    case EKeptContainer::VectorsAndStrings:
        return 2;
    case EKeptContainer::IntsAndPoints:
        return 3;
    case EKeptContainer::Flowers:
        return 6;
    default:
        return 1;
    }
}

// Adds an item and its empty text together, so both lists keep the same indexes. The returned
// reference holds only until the next NewItem, which may move the rows, so a callback filling one
// item must not start another.
std::vector<double>& TStateKeeper::NewItem()
{
    m_Texts.emplace_back();
    m_Items.emplace_back();
    m_Items.back().reserve(Columns());
    return m_Items.back();
}

// Parses into locals and replaces the members only once the parser has succeeded, so a refused
// text leaves the keeper as it was, still writing.
bool TStateKeeper::Read(const char* text)
{
    std::vector<std::vector<double>> items;
    std::vector<std::string> texts;
    switch (m_Container)
    {
    case EKeptContainer::None:
        return false;
    case EKeptContainer::Ints:
        if (!ReadItems(text, DeserializeInts, &items))
            return false;
        break;
    case EKeptContainer::Floats:
        if (!ReadItems(text, DeserializeFloats, &items))
            return false;
        break;
    case EKeptContainer::Points:
    {
        std::vector<engVector> points;
        if (!DeserializePoints(text, &points))
            return false;
        for (const engVector& p : points)
            items.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        break;
    }
    case EKeptContainer::IntsAndPoints:
    {
        std::vector<TIntAndEngVector> pairs;
        if (!DeserializeIntsAndPoints(text, &pairs))
            return false;
        for (const TIntAndEngVector& pair : pairs)
            items.push_back({static_cast<double>(pair.int_), static_cast<double>(pair.coord.x), static_cast<double>(pair.coord.y)});
        break;
    }
    case EKeptContainer::Circles:
    {
        TCirclesDesc circles;
        if (!DeserializeCircles(text, &circles))
            return false;
        // Only the first list of points becomes items. The second list, the texts and the four
        // limits go to members of their own, where SecondPoints, CircleText and Scalar find them.
        for (const engVector& p : circles.Circles1_pos)
            items.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        m_SecondPoints = std::move(circles.Circles2_pos);
        m_CircleTexts[0] = std::move(circles.Circle_Light1);
        m_CircleTexts[1] = std::move(circles.Circle_Light2);
        m_CircleTexts[2] = std::move(circles.Circle_Open);
        m_Scalars[static_cast<int>(EKeptScalar::MinWait)] = circles.min_random_limit_wait;
        m_Scalars[static_cast<int>(EKeptScalar::MaxWait)] = circles.max_random_limit_wait;
        m_Scalars[static_cast<int>(EKeptScalar::MinPlay)] = circles.min_random_limit_play;
        m_Scalars[static_cast<int>(EKeptScalar::MaxPlay)] = circles.max_random_limit_play;
        break;
    }
    case EKeptContainer::Flowers:
    {
        std::vector<TSpriteFlower> parts;
        if (!DeserializeFlowers(text, &parts))
            return false;
        for (const TSpriteFlower& part : parts)
        {
            // The column order is a contract with Print: 0 is spt_number, 1 and 2 the coordinates,
            // 3 coormove, 4 activflower, 5 angle. A change here needs the same change there.
            items.push_back({static_cast<double>(part.spt_number), static_cast<double>(part.coord.x),
                             static_cast<double>(part.coord.y), static_cast<double>(part.coormove),
                             static_cast<double>(part.activflower), static_cast<double>(part.angle)});
            // The name cannot live in a row of doubles, so it goes into the parallel list under
            // the same index.
            texts.push_back(part.spt_name);
        }
        break;
    }
    case EKeptContainer::PaletteFlower:
    {
        TSerializePaletteFlower layers;
        if (!DeserializePaletteFlower(text, &layers))
            return false;
        // Each disabled value is an item of its own; the single current value has no place among
        // them and travels in a scalar slot.
        for (int v : layers.disabled.int_array)
            items.push_back({static_cast<double>(v)});
        // An integer past the float's exact range stays past any layer's.
        m_Scalars[static_cast<int>(EKeptScalar::Current)] = static_cast<float>(layers.current);
        break;
    }
    case EKeptContainer::VectorsAndStrings:
    {
        TVectorAndStrings state;
        if (!DeserializeVectorsAndStrings(text, &state))
            return false;
        for (const engVector& p : state.vectors)
            items.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        m_TextLists[0] = std::move(state.strings1);
        m_TextLists[1] = std::move(state.strings2);
        break;
    }
    }
    // Containers other than Flowers have added no texts, so this gives each item an empty one and
    // ItemText can use the item's index for any container.
    texts.resize(items.size());
    m_Items = std::move(items);
    m_Texts = std::move(texts);
    // Set last: from here on the same calls hand values out instead of taking them in.
    m_Reading = true;
    return true;
}

// The reverse of Read: each case rebuilds the container's record from the rows, with the columns
// in the order Read stores them.
char* TStateKeeper::Print() const
{
    // Values were written from the game's ints and floats, so the conversions back are exact.
    const auto value = [](const std::vector<double>& item, size_t column) {
        // A row shorter than its container needs is filled up with zeros: a Points item holding
        // only 5 prints as the point (5, 0).
        return column < item.size() ? item[column] : 0.0;
    };
    switch (m_Container)
    {
    case EKeptContainer::None:
        return nullptr;
    case EKeptContainer::Ints:
    {
        std::vector<int> ints;
        for (const std::vector<double>& item : m_Items)
            ints.push_back(SaturateCast<int>(value(item, 0)));
        return SerializeInts(ints);
    }
    case EKeptContainer::Floats:
    {
        std::vector<float> floats;
        for (const std::vector<double>& item : m_Items)
            floats.push_back(static_cast<float>(value(item, 0)));
        return SerializeFloats(floats);
    }
    case EKeptContainer::Points:
    {
        std::vector<engVector> points;
        for (const std::vector<double>& item : m_Items)
            points.emplace_back(static_cast<float>(value(item, 0)), static_cast<float>(value(item, 1)));
        return SerializePoints(points);
    }
    case EKeptContainer::IntsAndPoints:
    {
        std::vector<TIntAndEngVector> pairs;
        for (const std::vector<double>& item : m_Items)
            pairs.push_back({SaturateCast<int>(value(item, 0)),
                             engVector(static_cast<float>(value(item, 1)), static_cast<float>(value(item, 2)))});
        return SerializeIntsAndPoints(pairs);
    }
    case EKeptContainer::Circles:
    {
        TCirclesDesc circles;
        for (const std::vector<double>& item : m_Items)
            circles.Circles1_pos.emplace_back(static_cast<float>(value(item, 0)), static_cast<float>(value(item, 1)));
        // These come from the side members, not from the items, so whatever the game did not hand
        // over prints as its default: no points, empty texts, limits of 0.
        circles.Circles2_pos = m_SecondPoints;
        circles.Circle_Light1 = m_CircleTexts[0];
        circles.Circle_Light2 = m_CircleTexts[1];
        circles.Circle_Open = m_CircleTexts[2];
        circles.min_random_limit_wait = m_Scalars[static_cast<int>(EKeptScalar::MinWait)];
        circles.max_random_limit_wait = m_Scalars[static_cast<int>(EKeptScalar::MaxWait)];
        circles.min_random_limit_play = m_Scalars[static_cast<int>(EKeptScalar::MinPlay)];
        circles.max_random_limit_play = m_Scalars[static_cast<int>(EKeptScalar::MaxPlay)];
        return SerializeCircles(circles);
    }
    case EKeptContainer::Flowers:
    {
        std::vector<TSpriteFlower> parts;
        for (size_t i = 0; i < m_Items.size(); ++i)
        {
            const std::vector<double>& item = m_Items[i];
            TSpriteFlower part;
            part.spt_number = SaturateCast<int>(value(item, 0));
            part.spt_name = i < m_Texts.size() ? m_Texts[i] : std::string();
            part.coord = engVector(static_cast<float>(value(item, 1)), static_cast<float>(value(item, 2)));
            part.coormove = SaturateCast<int>(value(item, 3));
            part.activflower = SaturateCast<int>(value(item, 4));
            part.angle = static_cast<float>(value(item, 5));
            parts.push_back(part);
        }
        return SerializeFlowers(parts);
    }
    case EKeptContainer::PaletteFlower:
    {
        TSerializePaletteFlower layers;
        for (const std::vector<double>& item : m_Items)
            layers.disabled.int_array.push_back(SaturateCast<int>(value(item, 0)));
        // The slot is a float, so the value is brought back to an int by a saturating cast.
        layers.current = SaturateCast<int>(m_Scalars[static_cast<int>(EKeptScalar::Current)]);
        return SerializePaletteFlower(layers);
    }
    case EKeptContainer::VectorsAndStrings:
    {
        TVectorAndStrings state;
        for (const std::vector<double>& item : m_Items)
            state.vectors.emplace_back(static_cast<float>(value(item, 0)), static_cast<float>(value(item, 1)));
        state.strings1 = m_TextLists[0];
        state.strings2 = m_TextLists[1];
        return SerializeVectorsAndStrings(state);
    }
    }
    return nullptr;
}

// Pairs items with elements by position alone; no id is compared, so a description whose elements
// changed order would receive the values in the new order.
void TStateKeeper::EachElement(const std::function<void(int index, TKeptItem& item)>& each)
{
    const int elements = static_cast<int>(m_Game.Elements().size());
    if (!m_Reading)
    {
        for (int i = 0; i < elements; ++i)
        {
            std::vector<double>& values = NewItem();
            // The index comes from the item list rather than from i, so it names the new row even
            // when items were there before.
            TKeptItem item(*this, values, m_Items.size() - 1);
            each(i, item);
        }
        return;
    }
    if (m_Items.size() != static_cast<size_t>(elements))
        Log("the save holds %zu elements, the description %d; the rest keep their state", m_Items.size(), elements);
    // Stops at the shorter of the two. With 5 saved items and 7 elements, elements 0 to 4 are
    // called and 5 and 6 are left alone; with 7 and 5, the last two items go unused.
    for (int i = 0; i < elements && static_cast<size_t>(i) < m_Items.size(); ++i)
    {
        TKeptItem item(*this, m_Items[static_cast<size_t>(i)], static_cast<size_t>(i));
        each(i, item);
    }
}

// All runs share one flat list of numbers. Writing cuts it into items after the last element;
// reading joins the items into such a list first and then walks it, so a run may span several
// items.
void TStateKeeper::ElementRuns(const std::function<void(int index, TKeptItem& run)>& each)
{
    const int elements = static_cast<int>(m_Game.Elements().size());
    const size_t columns = Columns();
    std::vector<double> numbers;
    if (!m_Reading)
    {
        for (int i = 0; i < elements; ++i)
        {
            TKeptItem run(*this, numbers, static_cast<size_t>(i));
            each(i, run);
            // Closes the run on a whole item. With 2 columns, a run that leaves 3 numbers gets one
            // zero and the next starts at number 4; an element that added nothing gets no padding.
            while (numbers.size() % columns != 0)
                numbers.push_back(0.0);
        }
        // The padding above makes the size a multiple of the columns, so the last slice is full
        // too.
        for (size_t at = 0; at < numbers.size(); at += columns)
            NewItem().assign(numbers.begin() + static_cast<std::ptrdiff_t>(at),
                             numbers.begin() + static_cast<std::ptrdiff_t>(at + columns));
        return;
    }
    // Each item must give exactly its number of columns, or every later run would start at the
    // wrong number.
    for (const std::vector<double>& item : m_Items)
        for (size_t c = 0; c < columns; ++c)
            numbers.push_back(c < item.size() ? item[c] : 0.0);
    size_t next = 0;
    int i = 0;
    // Elements after the last saved number get no call at all, not one with an empty run.
    for (; i < elements && next < numbers.size(); ++i)
    {
        TKeptItem run(*this, numbers, static_cast<size_t>(i), next);
        each(i, run);
        // Rounds the position up to the next whole item, matching the padding on writing. With 2
        // columns, 3 gives 3 + 1 = 4, while 4 gives 4 + 0 = 4; without the outer remainder, a run
        // ending on a whole item would skip the one after it.
        next = run.Column() + (columns - run.Column() % columns) % columns;
    }
    if (i < elements)
        Log("the save ends at element %d of %d; the rest keep their state", i, elements);
}

// Writing asks `which` about each element in list order. Reading does not ask it: the saved ids
// alone decide which elements `apply` gets. As `apply` receives a reference into the game's list,
// it must not add or remove elements there.
void TStateKeeper::ElementIds(const std::function<bool(const TSpriteStates&)>& which,
                              const std::function<void(TSpriteStates&)>& apply)
{
    std::vector<TSpriteStates>& elements = m_Game.Elements();
    if (!m_Reading)
    {
        for (const TSpriteStates& e : elements)
            if (which(e))
                NewItem().push_back(static_cast<double>(e.id));
        return;
    }
    for (size_t i = 0; i < m_Items.size(); ++i)
    {
        int index = -1;
        TKeptItem item(*this, m_Items[i], i);
        // The index is good for use only when ElementId answers true; until then it is -1.
        if (item.ElementId(index, "element id"))
            apply(elements[static_cast<size_t>(index)]);
    }
}

// Copies one number to or from its slot. Slots start at 0 and only some containers fill them in
// Read, so reading a slot its container does not fill sets the value to 0.
bool TStateKeeper::Scalar(EKeptScalar slot, float& value, const char* field)
{
    float& kept = m_Scalars[static_cast<int>(slot)];
    if (!m_Reading)
    {
        kept = value;
        return true;
    }
    // NaN or an infinity would spread through whatever the game computes from the value, so the
    // game's own number stays.
    if (!std::isfinite(kept))
    {
        Log("the saved %s %g is no number; it stays %g", field, static_cast<double>(kept), static_cast<double>(value));
        return false;
    }
    value = kept;
    return true;
}

bool TStateKeeper::LastInt(int& value, int lo, int hi, const char* field)
{
    // The starting entry matters for writing only; on reading, List empties the vector and appends
    // the saved items.
    std::vector<int> items = {value};
    // The full int range is passed so that the limits are tested once, below, on the last item
    // alone. An item refused here is not appended, so the one before it may count as the last.
    List<int>(items, [field](int& saved, TKeptItem& item) { return item.Int(saved, INT_MIN, INT_MAX, field); });
    if (!m_Reading)
        return true;
    // The empty test must come first, as back() needs an entry. Saved items 3, 12, 5 with limits 0
    // to 9 give 5: the 12 is not looked at.
    if (items.empty() || items.back() < lo || items.back() > hi)
    {
        // The string made by to_string lives until the whole call ends, so its c_str() holds while
        // the line is logged.
        Log("the saved %s %s does not exist; the game starts from its loaded layout", field,
            items.empty() ? "(none)" : std::to_string(items.back()).c_str());
        return false;
    }
    value = items.back();
    return true;
}

bool TStateKeeper::ScalarInt(EKeptScalar slot, int& value, int lo, int hi, const char* field)
{
    float& kept = m_Scalars[static_cast<int>(slot)];
    if (!m_Reading)
    {
        // A float holds every whole number up to 16777216 in size exactly; larger ones may be
        // rounded.
        kept = static_cast<float>(value);
        return true;
    }
    const int saved = SaturateCast<int>(kept);
    // The finite test stands beside the range test because the cast turns even a NaN into some
    // int, which could fall within the limits.
    if (!std::isfinite(kept) || saved < lo || saved > hi)
    {
        Log("the saved %s %g lies outside %d to %d; it stays %d", field, static_cast<double>(kept), lo, hi, value);
        return false;
    }
    value = saved;
    return true;
}

void TStateKeeper::Log(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    m_Game.GameLogV(format, args);
    va_end(args);
}

// Writing copies the caller's text into the keeper and reading copies it back, so `text` is input
// in one direction and output in the other.
void TStateKeeper::CircleText(EKeptCircleText which, std::string& text)
{
    std::string& held = m_CircleTexts[static_cast<int>(which)];
    if (m_Reading)
        text = held;
    else
        held = text;
}

void TStateKeeper::ItemText(size_t item, std::string& text)
{
    if (m_Texts.size() < m_Items.size())
        m_Texts.resize(m_Items.size());
    // An index without an item leaves the caller's text untouched. The item must therefore exist
    // before its text is handed over, as it does in EachElement and List.
    if (item >= m_Texts.size())
        return;
    if (m_Reading)
        text = m_Texts[item];
    else
        m_Texts[item] = text;
}

// Replaces the whole list in either direction; nothing is merged, so entries the caller held
// before a read are gone.
void TStateKeeper::SecondPoints(std::vector<engVector>& points)
{
    if (m_Reading)
        points = m_SecondPoints;
    else
        m_SecondPoints = points;
}

// Each of the two lists has its own slot and is copied whole, with no tie to the number of items.
void TStateKeeper::Texts(EKeptTexts which, std::vector<std::string>& texts)
{
    std::vector<std::string>& kept = m_TextLists[which == EKeptTexts::First ? 0 : 1];
    if (m_Reading)
        texts = kept;
    else
        kept = texts;
}
