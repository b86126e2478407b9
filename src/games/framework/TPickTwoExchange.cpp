/*
 * Keeps a selection, a held pair and a gliding pair as indices, and swaps the places of two pieces
 * in the caller's list. Pick goes through Choose and exchanges the resulting pair at once, while
 * Choose alone leaves the pair held until EndPair. After a glided exchange, Glide has to run frame
 * by frame until it returns false, because picks are refused until then.
 */
#include "games/framework/TPickTwoExchange.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"

#include <utility>

namespace
{
template <class Elements>
auto* At(Elements& elements, int index)
{
    return index >= 0 && static_cast<size_t>(index) < elements.size() ? &elements[static_cast<size_t>(index)] : nullptr;
}
} // namespace

TPickTwoExchange::EPick TPickTwoExchange::Pick(TElements& elements, int index)
{
    if (IsGliding())
        return EPick::Refused;
    // A selected index that no longer fits the list counts as no selection.
    const bool selection = At(elements, m_Selected) != nullptr;
    if (!At(elements, index))
    {
        m_Selected = -1;
        return selection ? EPick::Deselected : EPick::Refused;
    }
    if (selection && index == m_Selected && m_Options.samePieceExchanges)
    {
        m_Selected = -1;
        return EPick::Exchanged;
    }
    switch (Choose(elements, index).what)
    {
    case EChoice::Refused:
        return EPick::Refused;
    case EChoice::First:
        return EPick::Selected;
    case EChoice::Paired:
        ExchangePair(elements);
        // A glided exchange has already put both indices in the gliding pair, so the motion goes
        // on without the held one.
        m_PairFirst = m_PairSecond = -1;
        return EPick::Exchanged;
    default:
        // Without a test passed to Choose, only Again gets here; the selection survives it only
        // under sameAgainKeepsFirst.
        return m_Selected >= 0 ? EPick::Selected : EPick::Deselected;
    }
}

TPickTwoExchange::TChoice TPickTwoExchange::Choose(const TElements& elements, int index, const TFits& fits)
{
    if (HasPair() || IsGliding() || !At(elements, index))
        return {};
    if (!At(elements, m_Selected))
    {
        m_Selected = index;
        return {EChoice::First, index, -1};
    }
    if (index == m_Selected)
    {
        if (!m_Options.sameAgainKeepsFirst)
            m_Selected = -1;
        return {EChoice::Again, index, -1};
    }
    const int first = m_Selected;
    // Dropped before the test, so a rejected pair leaves nothing selected.
    m_Selected = -1;
    if (fits && !fits(elements[static_cast<size_t>(first)], elements[static_cast<size_t>(index)]))
        return {EChoice::Rejected, first, index};
    m_PairFirst = first;
    m_PairSecond = index;
    return {EChoice::Paired, first, index};
}

void TPickTwoExchange::EndPair(TElements& elements)
{
    if (IsGliding())
        for (int index : {m_First, m_Second})
            if (TSpriteStates* piece = At(elements, index))
                piece->drawPosition = piece->position;
    m_First = m_Second = m_PairFirst = m_PairSecond = -1;
}

void TPickTwoExchange::Exchange(TElements& elements, int a, int b)
{
    TSpriteStates* first = At(elements, a);
    TSpriteStates* second = At(elements, b);
    if (!first || !second || a == b)
        return;
    // drawPosition stays untouched here, which gives a glide its starting point.
    std::swap(first->position, second->position);
    if (m_Options.exchangeAngles)
        std::swap(first->angle, second->angle);
    if (m_Options.motion == EMotion::Glided)
    {
        m_First = a;
        m_Second = b;
    }
}

bool TPickTwoExchange::Glide(TElements& elements, float dt)
{
    TSpriteStates* first = At(elements, m_First);
    TSpriteStates* second = At(elements, m_Second);
    if (!first || !second)
    {
        // Forgetting the pair keeps a missing piece from blocking later picks.
        m_First = m_Second = -1;
        return false;
    }
    const auto glide = [&](TSpriteStates& piece) {
        const float speed = m_Options.ownSpeeds ? piece.speed : m_Options.glideSpeed;
        if (!(speed > 0.0f))
        {
            piece.drawPosition = piece.position;
            return false;
        }
        return MovePointToward(piece.drawPosition, piece.position, speed, dt);
    };
    const bool firstMoves = glide(*first);
    // Both glides run before the results are joined; inside the || the second piece would wait for
    // the first to arrive.
    const bool secondMoves = glide(*second);
    if (firstMoves || secondMoves)
        return true;
    m_First = m_Second = -1;
    return false;
}

void TPickTwoExchange::Clear()
{
    m_Selected = m_First = m_Second = m_PairFirst = m_PairSecond = -1;
}
