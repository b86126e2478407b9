// The seam between Dear ImGui and the engine's window: Dear ImGui's SDL2 and OpenGL 3 backends
// run over the SDL window and GL context the graphics device already has. Code above installs
// one frame function; while it is installed, every present draws its windows over the game,
// and the window's events go to Dear ImGui first: the ones it wants (the mouse over its
// windows, the keyboard while one of them has the focus) never reach the engine. The null
// backend has no GL context: nothing is drawn and every event goes on. Game thread only.
#pragma once

// Builds the Dear ImGui windows of one frame (between its NewFrame and Render).
using ImGuiSeamFrame = void (*)();

// Installs the frame function (null: no overlay). The context is made at the first present
// after an install and kept until ImGuiSeamShutdown.
void ImGuiSeamSetFrame(ImGuiSeamFrame frame);
bool ImGuiSeamHasFrame();
// Frees the backends and the context (the device calls it before its GL context goes).
void ImGuiSeamShutdown();

// Called by the SDL window for each event (an SDL_Event); true when Dear ImGui keeps it.
bool ImGuiSeamTakeEvent(const void* sdlEvent);
// Whether the windows keep the event from the engine, as the last frame left them (Dear ImGui
// has seen it already): the mouse over them; the keys while a widget edits text, a popup is open
// or one of them has the focus, a key's repeats and release going where its press went. False
// without a context. ImGuiSeamTakeEvent asks it; tests ask it over a context of their own.
bool ImGuiSeamKeepsEvent(const void* sdlEvent);
// Called by the GL device before it swaps (an SDL_Window with its context current).
void ImGuiSeamDrawBeforePresent(void* sdlWindow);
