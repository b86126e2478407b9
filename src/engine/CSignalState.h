// The game's event: an auto-reset signal (one waiter released per signal, then it
// resets itself). Users: the video decoder's frame-ready, space-in-queue and
// finished events, and the held start of a thread.
#pragma once

class CSignalState
{
public:
    virtual ~CSignalState() = default;
    // Waits for the signal: -1 without limit, 0 or more at most that many
    // milliseconds, other negative values not at all. False only when not created;
    // a time-out is not reported.
    virtual bool Wait(int milliseconds) = 0;
    // Makes the event, unsignalled; false when already created.
    virtual bool Create() = 0;
    // Forgets the event; false when not created or already closed.
    virtual bool Close() = 0;
    // Sets the event; false when there is none.
    virtual bool Signal() = 0;
};

// A new event object, not created.
CSignalState* CreateSignal();
