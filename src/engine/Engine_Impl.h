// Engine_Impl: the one implementation of the engine interface, its shared instance and
// reference count, its settings and the frame loop. The window, input, graphics,
// texture and sound families keep their state in their own structs (Engine*State.h)
// and their operations in Engine_Impl_<Family>.cpp; the core calls them through the
// private hook points below. Engine thread only, unless an operation says otherwise.
#pragma once

#include "engine/Engine.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct EngineWindowState;
struct EngineInputState;
struct EngineGfxState;
struct EngineSoundState;

class Engine_Impl;

// The shared instance (null while none exists) and its reference count.
extern Engine_Impl* g_EngineImpl;
extern int32_t g_EngineRefCount;

// One of the ten frame timers.
struct TEngineTimer
{
    bool paused = false;
    double elapsed = 0.0; // seconds; double, so that it still takes a frame exactly after days
    float step = 0.0f;    // seconds of the last frame: the frame time itself
};

constexpr int ENGINE_TIMER_COUNT = 10;
constexpr float ENGINE_KEEP_AWAKE_PERIOD = 5.0f;

class Engine_Impl : public Engine
{
public:
    Engine_Impl();
    virtual ~Engine_Impl();
    Engine_Impl(const Engine_Impl&) = delete;
    Engine_Impl& operator=(const Engine_Impl&) = delete;

    // --- system ---
    void System_DropReference() override;
    void System_Reserved(uint32_t value) override;
    bool System_Initiate() override;
    void System_Terminate() override;
    bool System_Start() override;
    std::string System_GetErrorText() override;
    void System_WriteLog(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    bool System_ShellOpen(const char* address) override;
    void System_SaveThumbnail(const wchar_t* path) override;
    void System_SaveScreenshot(const char* fileName) override;
    bool System_PumpMessage() override;

    void System_SetFlag(int state, bool value) override;
    void System_SetCallback(int state, EngineCallback func) override;
    void System_SetLoadHook(int state, EngineLoadHook hook) override;
    void System_SetFreeHook(int state, EngineFreeHook hook) override;
    void System_SetWindow(int state, EngineWindowHandle window) override;
    void System_SetNumber(int state, int32_t value) override;
    void System_SetText(int state, const char* value) override;
    void System_SetTitleW(int state, const wchar_t* value) override;
    bool System_GetFlag(int state) override;
    EngineCallback System_GetCallback(int state) override;
    EngineWindowHandle System_GetWindow(int state) override;
    int32_t System_GetNumber(int state) override;
    const char* System_GetText(int state) override;
    EngineLoadHook System_GetLoadHook(int state) override;
    EngineFreeHook System_GetFreeHook(int state) override;

    void Gfx_ResetProjection() override;

    // --- files, settings, random numbers ---
    void* Resource_ReadFile(const char* fileName, uint32_t* size) override;
    void Resource_ReleaseFile(void* buffer) override;
    bool Resource_AddPack(const char* packName, const char* password) override;
    void Resource_DropPack(const char* packName) override;
    void Resource_DropAllPacks() override;
    const char* Resource_BuildPath(const char* fileName) override;
    const char* Resource_ListFiles(const char* mask) override;
    const char* Resource_ListFolders(const char* mask) override;
    void Ini_WriteInt(const char* section, const char* key, int value) override;
    int Ini_ReadInt(const char* section, const char* key, int defaultValue) override;
    void Ini_WriteFloat(const char* section, const char* key, float value) override;
    float Ini_ReadFloat(const char* section, const char* key, float defaultValue) override;
    void Ini_WriteString(const char* section, const char* key, const char* value) override;
    const char* Ini_ReadString(const char* section, const char* key, const char* defaultValue) override;
    void Random_SetSeed(uint32_t seed) override;
    int Random_NextInt(int min, int max) override;
    float Random_NextFloat(float min, float max) override;

    // --- timers ---
    float Timer_GetElapsed(int index) override;
    float Timer_GetStep(int index) override;
    void Timer_Pause(int index) override;
    void Timer_Unpause(int index) override;
    bool Timer_IsPaused(int index) override;
    int Timer_GetFrameRate() override;

    // --- audio ---
    uint32_t Sound_LoadEffect(const void* fileOrData, uint32_t size) override;
    void Sound_FreeEffect(uint32_t effect) override;
    uint32_t Sound_PlayEffect(uint32_t effect) override;
    uint32_t Sound_PlayEffectWithParams(uint32_t effect, int volume, int pan, float pitch, bool loop) override;
    uint32_t Sound_LoadMusic(const void* fileOrData, uint32_t size) override;
    void Sound_FreeMusic(uint32_t music) override;
    uint32_t Sound_PlayMusic(uint32_t music, bool loop, int volume, int order, int row) override;
    void Sound_SetMusicAmplify(uint32_t music, int value) override;
    int Sound_GetMusicAmplify(uint32_t music) override;
    int Sound_GetMusicOrders(uint32_t music) override;
    void Sound_SetMusicPosition(uint32_t music, int order, int row) override;
    bool Sound_GetMusicPosition(uint32_t music, int* order, int* row) override;
    void Sound_SetInstrumentVolume(uint32_t music, int instrument, int volume) override;
    int Sound_GetInstrumentVolume(uint32_t music, int instrument) override;
    void Sound_SetMusicChannelVolume(uint32_t music, int channel, int volume) override;
    int Sound_GetMusicChannelVolume(uint32_t music, int channel) override;
    uint32_t Sound_OpenStream(const void* fileOrData, uint32_t size) override;
    void Sound_CloseStream(uint32_t stream) override;
    uint32_t Sound_PlayStream(uint32_t stream, bool loop, int volume) override;
    uint32_t Sound_LoadSample(const char* fileName) override;
    void Sound_FreeSample(uint32_t sample) override;
    uint32_t Sound_PlaySample(uint32_t sample, bool loop, int volume, bool onlyFree) override;
    void Sound_SetChannelPan(uint32_t channel, int pan) override;
    void Sound_SetChannelVolume(uint32_t channel, int volume) override;
    int Sound_GetChannelVolume(uint32_t channel) override;
    void Sound_SetChannelPitch(uint32_t channel, float pitch) override;
    void Sound_PauseChannel(uint32_t channel) override;
    void Sound_ResumeChannel(uint32_t channel) override;
    void Sound_RewindChannel(uint32_t channel) override;
    void Sound_StopChannel(uint32_t channel) override;
    void Sound_PauseOutput() override;
    void Sound_ResumeOutput() override;
    void Sound_StopOutput() override;
    bool Sound_IsChannelPlaying(uint32_t channel) override;
    bool Sound_IsChannelPaused(uint32_t channel) override;
    float Sound_GetChannelLength(uint32_t channel) override;
    float Sound_GetChannelPosition(uint32_t channel) override;
    void Sound_SetChannelPosition(uint32_t channel, float seconds) override;
    void Sound_SlideChannel(uint32_t channel, float time, int volume, int pan, float pitch) override;
    bool Sound_IsChannelSliding(uint32_t channel) override;

    // --- input ---
    void Input_GetMouseXY(float* x, float* y) override;
    void Input_MoveMouse(float x, float y) override;
    void Input_SetMouseScale(float scale) override;
    int Input_GetWheel() override;
    bool Input_MouseInWindow() override;
    bool Input_WasKeyPressed(int key) override;
    bool Input_WasKeyReleased(int key) override;
    bool Input_IsKeyHeld(int key) override;
    const char* Input_KeyCodeName(int key) override;
    int Input_LastKey() override;
    int Input_LastChar() override;
    bool Input_PopEvent(TEngineInputEvent* event) override;
    void Input_ClearKeyFlags() override;
    void Input_SetEnabled(bool enabled) override;
    bool Input_IsEnabled() override;

    // --- drawing ---
    bool Gfx_BeginScene(TEngineRenderTarget* target) override;
    void Gfx_CloseScene() override;
    bool Gfx_SwitchToTarget(TEngineRenderTarget* target) override;
    int32_t Gfx_SwitchToScreen() override;
    void Gfx_Clear(uint32_t color) override;
    void Gfx_DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float z) override;
    void Gfx_DrawTriangle(const TEngineTriangle* triangle) override;
    void Gfx_DrawTexturedQuad(const TEngineQuad* quad) override;
    TEngineVertex* Gfx_OpenBatch(int primitiveKind, const EngineDeviceTexture* texture, uint32_t blend, int* maxCount) override;
    void Gfx_SetBatchCount(int count) override;
    void Gfx_SetClipRect(int x, int y, int width, int height) override;
    void Gfx_SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) override;
    TEngineRenderTarget* RenderTarget_Make(int width, int height, bool depthBuffer, bool useModeFormat) override;
    void RenderTarget_Destroy(TEngineRenderTarget* target) override;
    TEngineTexture* RenderTarget_Texture(TEngineRenderTarget* target) override;
    void Gfx_SetDevice(EngineDeviceHandle device) override;

    // --- textures ---
    TEngineTexture* Texture_MakeBlank(int width, int height, int kind, int format) override;
    TEngineTexture* Texture_FromMemoryNamed(const void* data, uint32_t size, TEngineImageInfo* info, const char* name) override;
    TEngineTexture* Texture_Open(const void* fileOrData, uint32_t size, bool mipmap) override;
    void Texture_Release(TEngineTexture* texture, int reserved) override;
    int Texture_Width(TEngineTexture* const* texture, bool imageSize) override;
    int Texture_Height(TEngineTexture* const* texture, bool imageSize) override;
    uint32_t* Texture_LockPixels(TEngineTexture* texture, bool readOnly, int left, int top, int width, int height) override;
    void Texture_UnlockPixels(TEngineTexture* texture) override;
    int32_t Texture_CopyFromBitmap(const void* bitmap, TEngineTexture* texture, bool discard, const uint8_t* alpha) override;
    bool Texture_IsPixelOpaque(TEngineTexture* texture, int x, int y, bool rectOnly, int reserved) override;
    bool Texture_MasksOverlap(TEngineTexture* a, int ax, int ay, TEngineTexture* b, int bx, int by, bool rectOnly) override;
    // The same test on a cell of each texture (x, y, width, height in texture pixels, as a
    // sprite of an atlas is cut), each cell's top-left placed at its position.
    bool Texture_CellMasksOverlap(TEngineTexture* a, const int cellA[4], int ax, int ay, TEngineTexture* b,
                                  const int cellB[4], int bx, int by, bool rectOnly);
    int32_t Texture_UploadToDevice(TEngineTexture* source, TEngineTexture* destination) override;
    bool Texture_FillFromPixels(int width, int height, const void* pixels, TEngineTexture* const* texture, TEngineTexture* const* alpha) override;
    bool Texture_WriteRect(TEngineTexture* texture, int x, int y, int width, int height, const uint32_t* pixels, int pitch, bool opaque = false) override;
    bool Texture_WriteYuv(TEngineTexture* texture, const GfxYuvFrame& frame) override;

    EngineDeviceHandle Gfx_GetDevice() override;
    EngineDeviceHandle Gfx_GetDirect3D() override;
    void System_SetDialogWindow(EngineWindowHandle window) override;

    // Sets the last error text and writes it to the log. Any thread that may log.
    void PostError(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // One pass of the frame loop that took `elapsedMs`, on a clock the caller steps: the
    // window's events, then the frame and render functions. False when the loop would end
    // there (a quit, or the frame function asked to end). For tests on the null backends:
    // a null audio device plays the same `elapsedMs` first, so that sounds end on the
    // stepped clock and not on the wall clock.
    bool StepFrame(uint32_t elapsedMs);

    // Frame time of the last frame and total time, in seconds.
    float FrameTime() const { return m_frameTime; }
    double TotalTime() const { return m_totalTime; }

protected:
    // Platform seams of the frame loop: the millisecond clock, sleep, the keep-awake
    // request and the power status. Tests override them to step time exactly.
    virtual uint32_t ClockMs();
    virtual void SleepMs(uint32_t ms);
    virtual void DeclareExecutionState(bool fullScreen);
    virtual int QueryPowerStatus();

    // Hook points of the families, defined in Engine_Impl_<Family>.cpp. Virtual so
    // that tests of the core can run without a display or audio device.
    // Window: register and create the window (error text on failure); destroy it.
    virtual bool StartWindow();
    virtual void StopWindow();
    // Push the stored title, icon and cursor into the window when it exists.
    virtual void ApplyTitle();
    virtual void ApplyIcon();
    virtual void ApplyCursor();
    // True when the full-screen rectangle already has the screen width and height.
    virtual bool DisplayModeFitsScreen();
    // The display-mode switch to windowed or full screen (stores the mode).
    virtual void SwitchDisplayMode(bool windowed);
    // Input: initial mouse position and cleared key flags; end-of-frame clear; the
    // mouse-over-window flag; the mouse scale.
    virtual void StartInput();
    virtual void ClearInputQueue();
    virtual void UpdateMouseOverWindow();
    virtual float MouseScale();
    // Graphics: start (device and device objects), stop (every graphics object).
    virtual bool StartGraphics();
    virtual void StopGraphics();
    virtual bool HasDevice();
    virtual bool IsBatchOpen();
    // Flush the open batch and set the stage-0 filter from m_textureFilter.
    virtual void ApplyTextureFilter();
    // Called before the new rate is stored: resets the device when old and new lie on
    // different sides of zero.
    virtual void ApplyFrameRate(int oldRate, int newRate);
    // Textures: release device textures idle for more than 180 passes.
    virtual void EvictIdleTextures(uint32_t pass);
    // Sound: load and start the audio back end (true also when use sound is off);
    // stop and unload it; whether it is loaded; push one global volume state.
    virtual bool StartSound();
    virtual void StopSound();
    virtual bool IsSoundLoaded();
    // Renders `ms` of the mixer into a null output device (a real device plays by itself).
    void PlayStepOnNullDevice(uint32_t ms);
    virtual void ApplyVolume(int state);

    // One pass of the loop's frame part, from the clock reading on; false ends the loop.
    bool RunFrame(uint32_t now, uint32_t elapsedMs);
    void ReadPowerStatus() { m_powerStatus = QueryPowerStatus(); }
    void CloseFileSearch();
    const char* NextSearchMatch(bool folders);

public:
    // --- system ---
    EngineWindowHandle m_window = nullptr;
    EngineWindowHandle m_dialogWindow = nullptr;
    bool m_active = false;
    std::string m_lastError;
    std::string m_programFolder; // ends with '/'
    std::string m_iniReadBuffer;

    // --- callbacks and hooks ---
    EngineCallback m_frameFunc = nullptr;
    EngineCallback m_renderFunc = nullptr;
    EngineCallback m_focusLostFunc = nullptr;
    EngineCallback m_focusGainedFunc = nullptr;
    EngineCallback m_gfxRestoreFunc = nullptr;
    EngineCallback m_deviceLostFunc = nullptr;
    EngineCallback m_exitFunc = nullptr;
    EngineLoadHook m_loadHook = nullptr;
    EngineFreeHook m_freeHook = nullptr;

    // --- texts ---
    const char* m_iconName = nullptr; // the caller's reference, not a copy
    std::string m_title = "Engine";   // UTF-8, at most 255 bytes
    std::wstring m_titleW;            // at most 255 characters
    std::string m_iniFile;
    std::string m_logFile;
    // The log stays open between lines; reopened for appending after System_Terminate.
    struct FileCloser
    {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> m_logHandle;

    // --- screen ---
    int32_t m_designWidth = 800;
    int32_t m_designHeight = 600;
    int32_t m_screenWidth = 800;
    int32_t m_screenHeight = 600;
    int32_t m_backBufferWidth = 800;
    int32_t m_backBufferHeight = 600;
    int32_t m_screenBpp = 32;
    bool m_windowed = false;
    bool m_zBuffer = false;
    bool m_textureFilter = true;

    // --- audio settings ---
    bool m_useSound = true;
    int32_t m_sampleRate = 44100;
    int32_t m_fxVolume = 100;
    int32_t m_musicVolume = 100;
    int32_t m_streamVolume = 100;
    int32_t m_frameRate = 0;

    // --- more flags ---
    bool m_hideMouse = true;
    bool m_runInactive = false;
    EngineWindowHandle m_parentWindow = nullptr;
    bool m_keyInputEnabled = true;
    bool m_quitRequested = false;
    bool m_showSplash = true;
    bool m_noSoundDevice = false;

    // --- power ---
    int32_t m_powerStatus = ENGINE_POWER_UNKNOWN;

    // --- family state ---
    std::unique_ptr<EngineWindowState> m_windowState;
    std::unique_ptr<EngineInputState> m_inputState;
    std::unique_ptr<EngineGfxState> m_gfxState;
    std::unique_ptr<EngineSoundState> m_soundState;

    // --- files ---
    std::string m_pathBuffer;
    std::vector<std::string> m_packs; // always empty: packs belong to the file system
    // One open file search: the matches of its mask in name order, and the next one.
    struct FileSearch
    {
        struct Match
        {
            std::string name;
            bool folder = false;
        };
        std::vector<Match> matches;
        size_t next = 0;
        std::string current;
    };
    std::unique_ptr<FileSearch> m_search;

    // --- timing ---
    double m_totalTime = 0.0;
    float m_frameTime = 0.0f;
    uint32_t m_fixedStepMs = 0; // 0 = none
    int32_t m_fps = 0;
    uint32_t m_lastFrameMs = 0;
    uint32_t m_fpsCountStartMs = 0;
    uint32_t m_msSinceLastFrame = 0;
    uint32_t m_framesCounted = 0;
    int32_t m_cursorId = 32512;
    float m_keepAwakeCountdown = ENGINE_KEEP_AWAKE_PERIOD;

    std::vector<TEngineTimer> m_timers;
    uint32_t m_passCounter = 0;
};
