// The engine interface: the one object through which the game reaches the machine
// (window and message pump, frame loop and timers, graphics, textures, audio, input,
// files, INI settings, log and random numbers). Obtain it with AcquireEngine and give
// it back with System_DropReference; never delete an Engine pointer. Failures are
// reported by false, null or a 0 handle, logged, and kept as the last error text.
#pragma once

#include <cstdint>
#include <string>

struct TEngineTexture;      // reference-counted texture record; null means no texture
struct TEngineRenderTarget; // render target record owned by the engine
struct EngineWindowOpaque;  // the platform's window, never looked into outside it
struct GfxYuvFrame;         // the planes of a video frame (platform/GfxDevice.h)

// Window handles are opaque: only the platform layer knows what they point to.
using EngineWindowHandle = EngineWindowOpaque*;
// Device objects (the device, its "Direct3D" interface, device textures) are our own
// graphics device's objects, handed out untyped; null when there is none.
using EngineDeviceHandle = void*;
using EngineDeviceTexture = void*;

// Frame, exit and graphics-restored functions use the result; for the render, focus and
// device-lost functions it is ignored.
using EngineCallback = bool (*)();
// Reads a whole file: returns the buffer and writes its size, or returns null.
using EngineLoadHook = void* (*)(const char* fileName, uint32_t* size);
// Gives back a buffer that the load hook returned.
using EngineFreeHook = void (*)(void* buffer);

// Interface version accepted by AcquireEngine (1.80).
constexpr int ENGINE_VERSION = 0x180;

// State identifiers; the family is chosen by the operation (26 is the cursor among the
// numbers and the icon among the texts).
enum : int
{
    // flags
    ENGINE_WINDOWED = 1,
    ENGINE_ZBUFFER = 2,
    ENGINE_TEXTURE_FILTER = 3,
    ENGINE_USE_SOUND = 4,
    ENGINE_RUN_INACTIVE = 5,
    ENGINE_HIDE_MOUSE = 6,
    ENGINE_SHOW_SPLASH = 7,
    ENGINE_NO_SOUND_DEVICE = 766, // read only
    // callbacks
    ENGINE_FRAME_FUNC = 8,
    ENGINE_RENDER_FUNC = 9,
    ENGINE_FOCUS_LOST_FUNC = 10,
    ENGINE_FOCUS_GAINED_FUNC = 11,
    ENGINE_GFX_RESTORE_FUNC = 12, // write only
    ENGINE_EXIT_FUNC = 13,
    ENGINE_DEVICE_LOST_FUNC = 1000, // write only
    // hooks
    ENGINE_LOAD_HOOK = 1010,
    ENGINE_FREE_HOOK = 1020,
    // windows
    ENGINE_WINDOW = 15, // read only
    ENGINE_PARENT_WINDOW = 16,
    // numbers
    ENGINE_SCREEN_WIDTH = 17,
    ENGINE_SCREEN_HEIGHT = 18,
    ENGINE_SCREEN_BPP = 19,
    ENGINE_SAMPLE_RATE = 20,
    ENGINE_FX_VOLUME = 21,
    ENGINE_MUSIC_VOLUME = 22,
    ENGINE_STREAM_VOLUME = 23,
    ENGINE_FRAME_RATE = 24,
    ENGINE_POWER_STATUS = 25, // read only
    ENGINE_CURSOR = 26,
    ENGINE_DESIGN_WIDTH = 42321,  // write only
    ENGINE_DESIGN_HEIGHT = 42322, // write only
    // texts
    ENGINE_ICON = 26,
    ENGINE_TITLE = 27,
    ENGINE_INI_FILE = 28,
    ENGINE_LOG_FILE = 29,
};

// Frame-rate values of ENGINE_FRAME_RATE besides a fixed rate N > 0.
constexpr int ENGINE_FPS_UNLIMITED = 0;
constexpr int ENGINE_FPS_VSYNC = -1;

// Power status values besides a battery percentage (0-100, 255 unknown).
constexpr int ENGINE_POWER_MAINS = -1;
constexpr int ENGINE_POWER_UNKNOWN = -2;

// Blend-mode bits of quads and triangles.
constexpr uint32_t BLEND_COLORADD = 1;   // texture and vertex colour added (else multiplied)
constexpr uint32_t BLEND_ALPHABLEND = 2; // normal alpha blending (else additive)
constexpr uint32_t BLEND_ZWRITE = 4;     // depth writes on
constexpr uint32_t BLEND_TEXWRAP = 8;    // the texture repeats beyond its edges (else its edge pixels stretch)
constexpr uint32_t BLEND_DEFAULT = BLEND_ALPHABLEND;

// Primitive kinds of a batch.
constexpr int ENGINE_PRIM_LINES = 2;
constexpr int ENGINE_PRIM_TRIPLES = 3;
constexpr int ENGINE_PRIM_QUADS = 4;

// Result codes of the device-level texture operations.
constexpr int32_t ENGINE_RESULT_OK = 0;
constexpr int32_t ENGINE_RESULT_FAIL = static_cast<int32_t>(0x80004005u);
constexpr int32_t ENGINE_RESULT_INVALIDCALL = static_cast<int32_t>(0x8876086Cu);

// Input event types.
constexpr int INPUT_KEYDOWN = 1;
constexpr int INPUT_KEYUP = 2;
constexpr int INPUT_MBUTTONDOWN = 3;
constexpr int INPUT_MBUTTONUP = 4;
constexpr int INPUT_MOUSEMOVE = 5;
constexpr int INPUT_MOUSEWHEEL = 6;

// Input event flags.
constexpr int INPUT_FLAG_SHIFT = 0x01;
constexpr int INPUT_FLAG_CTRL = 0x02;
constexpr int INPUT_FLAG_ALT = 0x04;
constexpr int INPUT_FLAG_CAPSLOCK = 0x08;
constexpr int INPUT_FLAG_SCROLLLOCK = 0x10;
constexpr int INPUT_FLAG_NUMLOCK = 0x20;
constexpr int INPUT_FLAG_REPEAT = 0x40;

// One vertex: position (z is depth 0..1), ARGB colour, texture coordinates.
struct TEngineVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t col = 0;
    float tx = 0.0f;
    float ty = 0.0f;
};

// Four vertices (top-left, top-right, bottom-right, bottom-left), the texture record
// (loaded on first use) and the blend mode.
struct TEngineQuad
{
    TEngineVertex v[4];
    TEngineTexture* tex = nullptr;
    uint32_t blend = BLEND_DEFAULT;
};

// Three vertices; unlike the quad, the texture is a device texture handed over unchanged.
struct TEngineTriangle
{
    TEngineVertex v[3];
    EngineDeviceTexture tex = nullptr;
    uint32_t blend = BLEND_DEFAULT;
};

// One queued keyboard or mouse event of the current frame.
struct TEngineInputEvent
{
    int32_t type = 0;  // INPUT_KEYDOWN .. INPUT_MOUSEWHEEL
    int32_t key = 0;   // virtual-key code (buttons 1 left, 2 right, 4 middle); 0 for move and wheel
    int32_t flags = 0; // INPUT_FLAG_*
    int32_t chr = 0;   // character the key produces (key events only)
    int32_t wheel = 0; // wheel notches, positive away from the user
    float x = 0.0f;    // mouse position in client pixels
    float y = 0.0f;
};

// Image information filled by Texture_FromMemoryNamed.
struct TEngineImageInfo
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = 0;
    uint32_t mipLevels = 0;
    uint32_t format = 0;
};

// The abstract interface; its one implementation is Engine_Impl. No virtual destructor:
// the object is destroyed by its last System_DropReference.
class Engine
{
public:
    // --- system ---
    virtual void System_DropReference() = 0;
    virtual void System_Reserved(uint32_t value) = 0;
    // Opens window, device, audio and input; false with the reason as last error text.
    virtual bool System_Initiate() = 0;
    // Shuts everything down; also correct after a start-up that failed half way.
    virtual void System_Terminate() = 0;
    // Runs the frame loop until it ends; false only when it cannot start.
    virtual bool System_Start() = 0;
    // A copy of the last error text (empty when none); any thread.
    virtual std::string System_GetErrorText() = 0;
    // Appends one formatted line to the log file and flushes it (nothing while no log file
    // is set); any thread.
    virtual void System_WriteLog(const char* format, ...) = 0;
    // Opens an http, https or mailto address with the desktop's handler.
    virtual bool System_ShellOpen(const char* address) = 0;
    // Writes a half-size JPEG of the screen or current target, cropped to the design aspect.
    virtual void System_SaveThumbnail(const wchar_t* path) = 0;
    // Writes the back buffer as JPEG; null names it "shot%03d.jpg" in the program folder.
    virtual void System_SaveScreenshot(const char* fileName) = 0;
    // Handles at most one window message; false when the quit message arrived.
    virtual bool System_PumpMessage() = 0;

    // --- states (ids above; ids of another family are ignored on set, read 0/null/false) ---
    virtual void System_SetFlag(int state, bool value) = 0;
    virtual void System_SetCallback(int state, EngineCallback func) = 0;
    virtual void System_SetLoadHook(int state, EngineLoadHook hook) = 0;
    virtual void System_SetFreeHook(int state, EngineFreeHook hook) = 0;
    virtual void System_SetWindow(int state, EngineWindowHandle window) = 0;
    virtual void System_SetNumber(int state, int32_t value) = 0;
    // Texts are copied except the icon reference, which is kept as given.
    virtual void System_SetText(int state, const char* value) = 0;
    virtual void System_SetTitleW(int state, const wchar_t* value) = 0;
    virtual bool System_GetFlag(int state) = 0;
    virtual EngineCallback System_GetCallback(int state) = 0;
    virtual EngineWindowHandle System_GetWindow(int state) = 0;
    virtual int32_t System_GetNumber(int state) = 0;
    // INI and log paths read null while empty; the title buffer is returned also when empty.
    virtual const char* System_GetText(int state) = 0;
    virtual EngineLoadHook System_GetLoadHook(int state) = 0;
    virtual EngineFreeHook System_GetFreeHook(int state) = 0;

    // Rebuilds the stored projection for the screen width and height.
    virtual void Gfx_ResetProjection() = 0;

    // --- files, settings, random numbers ---
    // Whole file through the load hook (or from disk); give it back with Resource_ReleaseFile.
    virtual void* Resource_ReadFile(const char* fileName, uint32_t* size) = 0;
    virtual void Resource_ReleaseFile(void* buffer) = 0;
    // Packs belong to the virtual file system: always false.
    virtual bool Resource_AddPack(const char* packName, const char* password) = 0;
    virtual void Resource_DropPack(const char* packName) = 0;
    virtual void Resource_DropAllPacks() = 0;
    // Completes a relative name against the program folder; null gives the folder.
    // The result lives in an engine buffer until the next call.
    virtual const char* Resource_BuildPath(const char* fileName) = 0;
    // With a mask: the first match; with null: the next one; null at the end.
    virtual const char* Resource_ListFiles(const char* mask) = 0;
    virtual const char* Resource_ListFolders(const char* mask) = 0;
    virtual void Ini_WriteInt(const char* section, const char* key, int value) = 0;
    virtual int Ini_ReadInt(const char* section, const char* key, int defaultValue) = 0;
    virtual void Ini_WriteFloat(const char* section, const char* key, float value) = 0;
    virtual float Ini_ReadFloat(const char* section, const char* key, float defaultValue) = 0;
    virtual void Ini_WriteString(const char* section, const char* key, const char* value) = 0;
    // The result lives in an engine buffer until the next call.
    virtual const char* Ini_ReadString(const char* section, const char* key, const char* defaultValue) = 0;
    // 0 seeds from the millisecond clock.
    virtual void Random_SetSeed(uint32_t seed) = 0;
    virtual int Random_NextInt(int min, int max) = 0;
    virtual float Random_NextFloat(float min, float max) = 0;

    // --- the ten frame timers (index 0 is the common game clock) ---
    virtual float Timer_GetElapsed(int index) = 0;
    virtual float Timer_GetStep(int index) = 0;
    virtual void Timer_Pause(int index) = 0;
    virtual void Timer_Unpause(int index) = 0;
    virtual bool Timer_IsPaused(int index) = 0;
    virtual int Timer_GetFrameRate() = 0;

    // --- audio (handles are 32-bit; 0 is failure; loads give 1 without an output device) ---
    virtual uint32_t Sound_LoadEffect(const void* fileOrData, uint32_t size) = 0;
    virtual void Sound_FreeEffect(uint32_t effect) = 0;
    virtual uint32_t Sound_PlayEffect(uint32_t effect) = 0;
    virtual uint32_t Sound_PlayEffectWithParams(uint32_t effect, int volume, int pan, float pitch, bool loop) = 0;
    virtual uint32_t Sound_LoadMusic(const void* fileOrData, uint32_t size) = 0;
    virtual void Sound_FreeMusic(uint32_t music) = 0;
    virtual uint32_t Sound_PlayMusic(uint32_t music, bool loop, int volume, int order, int row) = 0;
    virtual void Sound_SetMusicAmplify(uint32_t music, int value) = 0;
    virtual int Sound_GetMusicAmplify(uint32_t music) = 0;
    virtual int Sound_GetMusicOrders(uint32_t music) = 0;
    virtual void Sound_SetMusicPosition(uint32_t music, int order, int row) = 0;
    virtual bool Sound_GetMusicPosition(uint32_t music, int* order, int* row) = 0;
    virtual void Sound_SetInstrumentVolume(uint32_t music, int instrument, int volume) = 0;
    virtual int Sound_GetInstrumentVolume(uint32_t music, int instrument) = 0;
    virtual void Sound_SetMusicChannelVolume(uint32_t music, int channel, int volume) = 0;
    virtual int Sound_GetMusicChannelVolume(uint32_t music, int channel) = 0;
    virtual uint32_t Sound_OpenStream(const void* fileOrData, uint32_t size) = 0;
    virtual void Sound_CloseStream(uint32_t stream) = 0;
    virtual uint32_t Sound_PlayStream(uint32_t stream, bool loop, int volume) = 0;
    virtual uint32_t Sound_LoadSample(const char* fileName) = 0;
    virtual void Sound_FreeSample(uint32_t sample) = 0;
    virtual uint32_t Sound_PlaySample(uint32_t sample, bool loop, int volume, bool onlyFree) = 0;
    virtual void Sound_SetChannelPan(uint32_t channel, int pan) = 0;
    virtual void Sound_SetChannelVolume(uint32_t channel, int volume) = 0;
    virtual int Sound_GetChannelVolume(uint32_t channel) = 0;
    virtual void Sound_SetChannelPitch(uint32_t channel, float pitch) = 0;
    virtual void Sound_PauseChannel(uint32_t channel) = 0;
    virtual void Sound_ResumeChannel(uint32_t channel) = 0;
    virtual void Sound_RewindChannel(uint32_t channel) = 0;
    virtual void Sound_StopChannel(uint32_t channel) = 0;
    virtual void Sound_PauseOutput() = 0;
    virtual void Sound_ResumeOutput() = 0;
    virtual void Sound_StopOutput() = 0;
    virtual bool Sound_IsChannelPlaying(uint32_t channel) = 0;
    virtual bool Sound_IsChannelPaused(uint32_t channel) = 0;
    virtual float Sound_GetChannelLength(uint32_t channel) = 0;
    virtual float Sound_GetChannelPosition(uint32_t channel) = 0;
    virtual void Sound_SetChannelPosition(uint32_t channel, float seconds) = 0;
    // Pitch -1 keeps the frequency; time in seconds.
    virtual void Sound_SlideChannel(uint32_t channel, float time, int volume, int pan, float pitch) = 0;
    virtual bool Sound_IsChannelSliding(uint32_t channel) = 0;

    // --- input of the current frame ---
    virtual void Input_GetMouseXY(float* x, float* y) = 0;
    virtual void Input_MoveMouse(float x, float y) = 0;
    virtual void Input_SetMouseScale(float scale) = 0;
    virtual int Input_GetWheel() = 0;
    virtual bool Input_MouseInWindow() = 0;
    virtual bool Input_WasKeyPressed(int key) = 0;
    virtual bool Input_WasKeyReleased(int key) = 0;
    virtual bool Input_IsKeyHeld(int key) = 0;
    virtual const char* Input_KeyCodeName(int key) = 0;
    virtual int Input_LastKey() = 0;
    virtual int Input_LastChar() = 0;
    virtual bool Input_PopEvent(TEngineInputEvent* event) = 0;
    virtual void Input_ClearKeyFlags() = 0;
    virtual void Input_SetEnabled(bool enabled) = 0;
    virtual bool Input_IsEnabled() = 0;

    // --- drawing ---
    virtual bool Gfx_BeginScene(TEngineRenderTarget* target) = 0;
    virtual void Gfx_CloseScene() = 0;
    virtual bool Gfx_SwitchToTarget(TEngineRenderTarget* target) = 0;
    virtual int32_t Gfx_SwitchToScreen() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    virtual void Gfx_DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float z) = 0;
    virtual void Gfx_DrawTriangle(const TEngineTriangle* triangle) = 0;
    virtual void Gfx_DrawTexturedQuad(const TEngineQuad* quad) = 0;
    // The vertex array of the open batch for the caller to fill, or null outside a scene.
    virtual TEngineVertex* Gfx_OpenBatch(int primitiveKind, const EngineDeviceTexture* texture, uint32_t blend, int* maxCount) = 0;
    virtual void Gfx_SetBatchCount(int count) = 0;
    // Width 0 means the whole screen or target.
    virtual void Gfx_SetClipRect(int x, int y, int width, int height) = 0;
    // Vertical scale 0 resets the view.
    virtual void Gfx_SetViewTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) = 0;
    virtual TEngineRenderTarget* RenderTarget_Make(int width, int height, bool depthBuffer, bool useModeFormat) = 0;
    virtual void RenderTarget_Destroy(TEngineRenderTarget* target) = 0;
    virtual TEngineTexture* RenderTarget_Texture(TEngineRenderTarget* target) = 0;
    virtual void Gfx_SetDevice(EngineDeviceHandle device) = 0;

    // --- textures ---
    // All zero (transparent black) until written.
    virtual TEngineTexture* Texture_MakeBlank(int width, int height, int kind, int format) = 0;
    virtual TEngineTexture* Texture_FromMemoryNamed(const void* data, uint32_t size, TEngineImageInfo* info, const char* name) = 0;
    // A file name (size 0) or image data (size > 0); mipmaps only for image data.
    virtual TEngineTexture* Texture_Open(const void* fileOrData, uint32_t size, bool mipmap) = 0;
    virtual void Texture_Release(TEngineTexture* texture, int reserved) = 0;
    virtual int Texture_Width(TEngineTexture* const* texture, bool imageSize) = 0;
    virtual int Texture_Height(TEngineTexture* const* texture, bool imageSize) = 0;
    virtual uint32_t* Texture_LockPixels(TEngineTexture* texture, bool readOnly, int left, int top, int width, int height) = 0;
    virtual void Texture_UnlockPixels(TEngineTexture* texture) = 0;
    virtual int32_t Texture_CopyFromBitmap(const void* bitmap, TEngineTexture* texture, bool discard, const uint8_t* alpha) = 0;
    virtual bool Texture_IsPixelOpaque(TEngineTexture* texture, int x, int y, bool rectOnly, int reserved) = 0;
    virtual bool Texture_MasksOverlap(TEngineTexture* a, int ax, int ay, TEngineTexture* b, int bx, int by, bool rectOnly) = 0;
    virtual int32_t Texture_UploadToDevice(TEngineTexture* source, TEngineTexture* destination) = 0;
    virtual bool Texture_FillFromPixels(int width, int height, const void* pixels, TEngineTexture* const* texture, TEngineTexture* const* alpha) = 0;
    // Writes ARGB pixels (`pitch` values a row) into a rectangle of an unlocked A8R8G8B8 or
    // X8R8G8B8 texture without locking it. False when the rectangle is outside or the
    // texture cannot take them. `opaque`: the caller knows every alpha to be 255 (a video
    // frame of a format without alpha), which spares the device looking at the pixels.
    virtual bool Texture_WriteRect(TEngineTexture* texture, int x, int y, int width, int height, const uint32_t* pixels, int pitch, bool opaque = false) = 0;
    // Converts a video frame's planes into the whole of a texture of its size on the graphics
    // device. False when the device cannot (the null one): the caller converts on the CPU and
    // writes the pixels.
    virtual bool Texture_WriteYuv(TEngineTexture* texture, const GfxYuvFrame& frame) = 0;

    // --- device objects ---
    virtual EngineDeviceHandle Gfx_GetDevice() = 0;
    virtual EngineDeviceHandle Gfx_GetDirect3D() = 0;

    // Sets the modeless dialog whose messages the pump routes to dialog handling.
    virtual void System_SetDialogWindow(EngineWindowHandle window) = 0;

protected:
    Engine() = default;
    ~Engine() = default;
};

// The only way to obtain the engine: version must be ENGINE_VERSION, else null and
// nothing is counted. Each call adds one reference.
Engine* AcquireEngine(int version);
