// The recursive lock on a standard recursive mutex.
#pragma once

#include "engine/CMutex.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class CMutexWin final : public CMutex
{
public:
    CMutexWin() = default;
    ~CMutexWin() override;
    bool Init() override;
    bool Destroy() override;
    bool Lock() override;
    bool Unlock() override;

private:
    bool m_initialised = false;
    std::unique_ptr<std::recursive_mutex> m_section;
    // Who holds the lock and how often, so that a stray Unlock is refused.
    std::atomic<std::thread::id> m_owner{};
    int m_depth = 0;
};
