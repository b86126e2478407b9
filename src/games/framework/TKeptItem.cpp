/*
 * Writes and reads one saved item through the same calls, so that a game needs a single sequence
 * for both directions. Each typed method sends its number through Pass, which appends it when
 * writing and takes the next column when reading; the method then checks a number read before it
 * changes the game's value. Fields are told apart by position alone, so writing and reading must
 * make the same calls in the same order.
 */
#include "games/framework/TKeptItem.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

TKeptItem::TKeptItem(TStateKeeper& keeper, std::vector<double>& values, size_t item, size_t column)
    : m_Keeper(keeper), m_Values(values), m_Item(item), m_Column(column)
{
}

bool TKeptItem::Reading() const
{
    return m_Keeper.Reading();
}

// The column moves on only when a number was read, before the caller judges it. A refused number
// is therefore used up, and the fields after it stay in line. `saved` is left untouched unless the
// result is Read.
TKeptItem::EPass TKeptItem::Pass(double value, double* saved, const char* field)
{
    if (!Reading())
    {
        m_Values.push_back(value);
        return EPass::Written;
    }
    if (m_Column >= m_Values.size())
    {
        m_Keeper.Log("saved item %zu has no %s; it is passed over", m_Item, field);
        return EPass::Missing;
    }
    *saved = m_Values[m_Column++];
    return EPass::Read;
}

bool TKeptItem::Look(int index, const char* field)
{
    TSpriteStates* element = m_Keeper.Game().ElementAt(index);
    double saved = 0.0;
    // An index without an element still writes a 0, which keeps the later fields in their columns.
    if (const EPass pass = Pass(element ? static_cast<double>(element->currentState) : 0.0, &saved, field); pass != EPass::Read)
        return pass == EPass::Written;
    if (!element)
        return false;
    const int look = SaturateCast<int>(saved);
    // Finiteness is tested on the saved double, since the int made from it can no longer show a
    // NaN or an infinity. The upper limit is the element's current number of looks: with 3 looks,
    // 0 to 2 pass.
    if (!std::isfinite(saved) || look < 0 || static_cast<size_t>(look) >= element->statesSprites.size())
    {
        m_Keeper.Log("the saved %s %g of element %d (id %d) is none of its %zu looks; it keeps %d", field, saved, index,
                     element->id, element->statesSprites.size(), element->currentState);
        return false;
    }
    m_Keeper.Game().SetLook(*element, look);
    return true;
}

bool TKeptItem::Flag(bool& value)
{
    double saved = 0.0;
    if (const EPass pass = Pass(value ? 1.0 : 0.0, &saved, "flag"); pass != EPass::Read)
        return pass == EPass::Written;
    // A NaN compares unequal to 1 and so reads as false.
    value = saved == 1.0;
    return true;
}

bool TKeptItem::Int(int& value, int lo, int hi, const char* field)
{
    double saved = 0.0;
    if (const EPass pass = Pass(static_cast<double>(value), &saved, field); pass != EPass::Read)
        return pass == EPass::Written;
    const int number = SaturateCast<int>(saved);
    if (!std::isfinite(saved) || number < lo || number > hi)
    {
        m_Keeper.Log("the saved %s %g of item %zu lies outside %d to %d; it is passed over", field, saved, m_Item, lo, hi);
        return false;
    }
    value = number;
    return true;
}

bool TKeptItem::Point(engVector& value, const char* field)
{
    float x = value.x;
    float y = value.y;
    const std::string name(field);
    // Both halves are read before either result is tested. Joining the calls with && would leave y
    // unread after a bad x, and the next field would take y's number.
    const bool readX = Float(x, (name + " x").c_str());
    const bool readY = Float(y, (name + " y").c_str());
    if (readX && readY)
        value = engVector(x, y);
    return readX && readY;
}

bool TKeptItem::Float(float& value, const char* field)
{
    double saved = 0.0;
    if (const EPass pass = Pass(static_cast<double>(value), &saved, field); pass != EPass::Read)
        return pass == EPass::Written;
    if (!std::isfinite(saved))
    {
        m_Keeper.Log("the saved %s of item %zu is no number; it is passed over", field, m_Item);
        return false;
    }
    value = static_cast<float>(saved);
    return true;
}

bool TKeptItem::ElementId(int& index, const char* field)
{
    CTemplateMiniGame& game = m_Keeper.Game();
    const TSpriteStates* element = game.ElementAt(index);
    double saved = 0.0;
    // -1 is written when there is no element at the index.
    if (const EPass pass = Pass(element ? static_cast<double>(element->id) : -1.0, &saved, field); pass != EPass::Read)
        return pass == EPass::Written;
    const int id = SaturateCast<int>(saved);
    // The comparison with the double refuses fractions and numbers beyond int: 301.5 differs from
    // whatever int it becomes, so it cannot pass for element 301.
    const int found = std::isfinite(saved) && static_cast<double>(id) == saved ? game.IndexOf(game.GetElementById(id)) : -1;
    if (found < 0)
    {
        m_Keeper.Log("the saved %s %g names no element; it is passed over", field, saved);
        return false;
    }
    index = found;
    return true;
}

void TKeptItem::Constant(double value)
{
    double saved = 0.0;
    // The result is dropped on purpose: reading only has to move past the column.
    Pass(value, &saved, "value");
}

void TKeptItem::Text(std::string& value)
{
    m_Keeper.ItemText(m_Item, value);
}
