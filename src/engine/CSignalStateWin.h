// The auto-reset event on a standard mutex and condition variable.
#pragma once

#include "engine/CSignalState.h"

#include <memory>

class CSignalStateWin final : public CSignalState
{
public:
    CSignalStateWin() = default;
    ~CSignalStateWin() override = default;
    bool Wait(int milliseconds) override;
    bool Create() override;
    bool Close() override;
    bool Signal() override;

    struct Event;

private:
    bool m_created = false;
    std::shared_ptr<Event> m_event;
};
