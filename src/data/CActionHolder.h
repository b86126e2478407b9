// CActionHolder: the event-to-command bindings (TAction records) that a control or
// an object state carries. Only the part that the data records need lives here:
// the list itself and the holder's kind; running the actions belongs to the GUI.
#pragma once

#include "data/TAction.h"

#include <vector>

class CActionHolder
{
public:
    explicit CActionHolder(int kind = 0) : m_kind(kind) {}
    virtual ~CActionHolder() = default;
    CActionHolder(const CActionHolder&) = default;
    CActionHolder& operator=(const CActionHolder&) = default;
    CActionHolder(CActionHolder&&) = default;
    CActionHolder& operator=(CActionHolder&&) = default;

    int GetActionHolderKind() const { return m_kind; }

    std::vector<TAction> actions; // bound under "actions" by the records that derive from it

private:
    int m_kind;
};
