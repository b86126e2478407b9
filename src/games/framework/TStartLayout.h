// A copy of a game's start layout, taken once its description is loaded, from which Reset puts
// the game back: the layout and every bound member a game uses as run-time state come back
// together, because they are one copy.
#pragma once

#include <optional>

template <class T>
class TStartLayout
{
public:
    void Keep(const T& layout) { m_Copy = layout; }
    void Forget() { m_Copy.reset(); }
    bool HasCopy() const { return m_Copy.has_value(); }
    // False (the target untouched) when nothing was kept.
    bool Restore(T* target) const
    {
        if (!target || !m_Copy)
            return false;
        *target = *m_Copy;
        return true;
    }
    const T* Copy() const { return m_Copy ? &*m_Copy : nullptr; }

private:
    std::optional<T> m_Copy;
};
