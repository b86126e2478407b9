/*
 * Wraps a recursive mutex that exists from Init to Destroy and records its holder, so that an
 * Unlock from another thread returns false.
 */
#include "engine/CMutexWin.h"

#include <new>

CMutex* CreateLock()
{
    return new (std::nothrow) CMutexWin();
}

CMutexWin::~CMutexWin()
{
    m_section.reset();
}

bool CMutexWin::Init()
{
    if (m_initialised)
        return false;
    m_section = std::make_unique<std::recursive_mutex>();
    m_owner.store(std::thread::id());
    m_depth = 0;
    m_initialised = true;
    return true;
}

bool CMutexWin::Destroy()
{
    if (!m_initialised)
        return false;
    m_section.reset();
    m_initialised = false;
    return true;
}

bool CMutexWin::Lock()
{
    if (!m_initialised)
        return false;
    m_section->lock();
    m_owner.store(std::this_thread::get_id());
    ++m_depth;
    return true;
}

bool CMutexWin::Unlock()
{
    if (!m_initialised || m_owner.load() != std::this_thread::get_id())
        return false;
    // After two Locks the first Unlock leaves the owner in place; the second clears it while the
    // mutex is still held, so the next holder's id cannot be overwritten.
    if (--m_depth == 0)
        m_owner.store(std::thread::id());
    m_section->unlock();
    return true;
}
