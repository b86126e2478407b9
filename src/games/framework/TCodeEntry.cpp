/*
 * Keeps a code and the presses entered, and judges each new press by the chosen miss rule. SetCode
 * comes first; Press then grows, trims or clears the entry and reports the outcome through
 * IsComplete, IsOnCode or Next.
 */
#include "games/framework/TCodeEntry.h"

#include "engine/engParse.h"

#include <algorithm>

std::vector<int> TCodeEntry::ReadEveryPiece(const std::string& text, const std::string& delimiters)
{
    std::vector<int> numbers;
    size_t from = 0;
    for (;;)
    {
        const size_t cut = text.find_first_of(delimiters, from);
        // "3,,7" cut at commas gives 3, 0, 7; a text without a delimiter gives one number.
        numbers.push_back(engLeadingInt(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from)));
        if (cut == std::string::npos)
            return numbers;
        from = cut + 1;
    }
}

void TCodeEntry::SetCode(std::vector<int> code)
{
    m_Code = std::move(code);
    m_Entry.clear();
}

bool TCodeEntry::Next(int& value) const
{
    if (m_Entry.size() >= m_Code.size())
        return false;
    value = m_Code[m_Entry.size()];
    return true;
}

bool TCodeEntry::Holds(int value) const
{
    return std::find(m_Entry.begin(), m_Entry.end(), value) != m_Entry.end();
}

bool TCodeEntry::IsOnCode() const
{
    // Only the shared length is compared, so an empty entry agrees with every code.
    const size_t common = std::min(m_Entry.size(), m_Code.size());
    return std::equal(m_Entry.begin(), m_Entry.begin() + static_cast<long>(common), m_Code.begin());
}

bool TCodeEntry::IsComplete() const
{
    return !m_Code.empty() && m_Entry == m_Code;
}

ECodePress TCodeEntry::Press(int value)
{
    switch (m_Miss)
    {
    case ECodeMiss::Slides:
        // Makes room for one press: with a code of 4 and an entry of 4, one is erased and the push
        // brings it back to 4. The minimum of 1 keeps the last press when the code is empty.
        if (!m_Entry.empty() && m_Entry.size() >= m_Code.size())
            m_Entry.erase(m_Entry.begin(), m_Entry.begin() + static_cast<long>(m_Entry.size() - std::max<size_t>(m_Code.size(), 1) + 1));
        // This rule never answers Wrong; a press that breaks the code still gives Right.
        m_Entry.push_back(value);
        return IsComplete() ? ECodePress::Complete : ECodePress::Right;
    case ECodeMiss::Ignored:
    {
        int next = 0;
        if (!Next(next) || next != value)
            return ECodePress::Wrong;
        m_Entry.push_back(value);
        return IsComplete() ? ECodePress::Complete : ECodePress::Right;
    }
    case ECodeMiss::Clears:
        break;
    }
    m_Entry.push_back(value);
    if (!IsOnCode())
    {
        // The wrong press goes too, even if it equals the code's first number.
        m_Entry.clear();
        return ECodePress::Wrong;
    }
    return m_Entry.size() == m_Code.size() ? ECodePress::Complete : ECodePress::Right;
}

bool TCodeEntry::SetProgress(size_t count)
{
    if (count > m_Code.size())
        return false;
    m_Entry.assign(m_Code.begin(), m_Code.begin() + static_cast<long>(count));
    return true;
}
