#include "platform/ImGuiSeam.h"

#include "platform/PlatformLog.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>
#include <set>

namespace
{
ImGuiSeamFrame s_Frame = nullptr;
SDL_Window* s_Window = nullptr; // the window the backends were made for; null until then
bool s_Failed = false;
std::set<int> s_KeptKeys; // the keys (scan codes) whose press went to the windows

// The keyboard belongs to the windows while a widget edits text, a popup is open (Escape closes
// a context menu and goes no further), or one of the windows has the focus; a click outside
// every window takes the focus away. As the last frame left them: a window that was not drawn
// in it has no focus any more.
bool WindowsHoldKeyboard()
{
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantCaptureKeyboard || io.WantTextInput)
        return true;
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel))
        return true;
    const ImGuiWindow* focused = GImGui->NavWindow;
    return focused && focused->Active;
}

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

void ImGuiSeamSetFrame(ImGuiSeamFrame frame)
{
    s_Frame = frame;
    s_KeptKeys.clear();
}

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
    ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(sdlEvent));
    return ImGuiSeamKeepsEvent(sdlEvent);
}

bool ImGuiSeamKeepsEvent(const void* sdlEvent)
{
    if (!sdlEvent || !ImGui::GetCurrentContext())
        return false;
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    const auto key = [&event] { return static_cast<int>(event.key.keysym.scancode); };
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return ImGui::GetIO().WantCaptureMouse;
    case SDL_KEYDOWN:
        // A key's repeats and its release go where its press went, so that neither side is left
        // with a key that never comes up.
        if (event.key.repeat)
            return s_KeptKeys.count(key()) != 0;
        if (WindowsHoldKeyboard())
        {
            s_KeptKeys.insert(key());
            return true;
        }
        s_KeptKeys.erase(key());
        return false;
    case SDL_KEYUP:
        return s_KeptKeys.erase(key()) != 0;
    case SDL_TEXTINPUT:
        return WindowsHoldKeyboard();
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
