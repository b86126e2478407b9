// Window family of the engine: the window, display modes and the message pump.
#include "engine/Engine_Impl.h"
#include "engine/EngineWindowState.h"

bool Engine_Impl::System_PumpMessage()
{
    return !m_quitRequested;
}

void Engine_Impl::System_SetDialogWindow(EngineWindowHandle window)
{
    m_dialogWindow = window;
}

bool Engine_Impl::StartWindow()
{
    PostError("Can't register window class");
    return false;
}

void Engine_Impl::StopWindow()
{
    m_window = nullptr;
}

void Engine_Impl::ApplyTitle()
{
}

void Engine_Impl::ApplyIcon()
{
}

void Engine_Impl::ApplyCursor()
{
}

bool Engine_Impl::DisplayModeFitsScreen()
{
    return true;
}

void Engine_Impl::SwitchDisplayMode(bool windowed)
{
    m_windowed = windowed;
}
