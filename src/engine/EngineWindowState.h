// Window state of the engine: the platform window, its geometry in both display
// modes, the iconic-thumbnail bitmap and what the message handling keeps between
// messages. Owned by the window family (Engine_Impl_Window.cpp).
#pragma once

struct EngineWindowState
{
};
