#include "platform/ImGuiSeam.h"

#include "platform/PlatformLog.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>

namespace
{
ImGuiSeamFrame s_Frame = nullptr;
SDL_Window* s_Window = nullptr; // the window the backends were made for; null until then
bool s_Failed = false;

// The dialogs' captions are partly Russian: a font with the Cyrillic range when one is there.
// The second font, when it is there, is a fixed-width one for the script editor.
void LoadDialogFont()
{
    ImGuiIO& io = ImGui::GetIO();
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* fixedPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    std::error_code error;
    if (std::filesystem::exists(path, error))
        io.Fonts->AddFontFromFileTTF(path, 15.0f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
    else
        io.Fonts->AddFontDefault();
    if (std::filesystem::exists(fixedPath, error))
        io.Fonts->AddFontFromFileTTF(fixedPath, 15.0f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
}

bool Ready(SDL_Window* window)
{
    if (s_Window)
        return s_Window == window;
    if (s_Failed || !window)
        return false;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini in the game's folder
    ImGui::StyleColorsDark();
    // Opaque windows: a dialog opened over another must not show the one below through it.
    ImGuiStyle& style = ImGui::GetStyle();
    style.Colors[ImGuiCol_WindowBg].w = 1.0f;
    style.Colors[ImGuiCol_PopupBg].w = 1.0f;
    LoadDialogFont();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, SDL_GL_GetCurrentContext()) || !ImGui_ImplOpenGL3_Init("#version 130"))
    {
        PlatformLog("Dear ImGui: the SDL2 or OpenGL 3 backend did not start");
        ImGui::DestroyContext();
        s_Failed = true;
        return false;
    }
    s_Window = window;
    return true;
}
} // namespace

void ImGuiSeamSetFrame(ImGuiSeamFrame frame) { s_Frame = frame; }

bool ImGuiSeamHasFrame() { return s_Frame != nullptr; }

void ImGuiSeamShutdown()
{
    if (!s_Window)
        return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    s_Window = nullptr;
}

bool ImGuiSeamTakeEvent(const void* sdlEvent)
{
    if (!s_Frame || !s_Window || !sdlEvent)
        return false;
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        // An open popup (a context menu) takes the keys as it takes the mouse: Escape closes it
        // and does not reach the game.
        return io.WantCaptureKeyboard || ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
    default:
        return false;
    }
}

void ImGuiSeamDrawBeforePresent(void* sdlWindow)
{
    if (!s_Frame || !Ready(static_cast<SDL_Window*>(sdlWindow)))
        return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    s_Frame();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}
