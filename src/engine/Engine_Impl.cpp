// Engine_Impl core: the shared instance, construction, states, start-up, the frame
// loop, shut-down, the log and the ten timers.
#include "engine/Engine_Impl.h"

#include "engine/EngineGfxState.h"
#include "engine/EngineInputState.h"
#include "engine/EngineSoundState.h"
#include "engine/EngineSplash.h"
#include "engine/EngineWindowState.h"
#include "platform/Clock.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformLog.h"
#include "platform/PlatformWindow.h"
#include "platform/Power.h"

#include <clocale>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

// Holds the one shared engine object and drives it through its life. AcquireEngine creates and
// counts it, System_Initiate brings up window, input, graphics and sound in that order,
// System_Start repeats passes until a quit or a frame function ends them, and System_Terminate
// stops the families again. Each pass reads the clock and hands the elapsed milliseconds to
// RunFrame, which advances the timers and calls the game's callbacks. The state setters mostly
// store a value and push it into a family once that family is running. Log and error text are
// shared between threads under one mutex.
Engine_Impl* g_EngineImpl = nullptr;
int32_t g_EngineRefCount = 0;

namespace
{
constexpr size_t kTitleLimit = 255;
constexpr size_t kErrorLimit = 255;

// The log may be written by the music loader thread as well as the engine thread.
std::mutex& LogMutex()
{
    // Not recursive: code that holds this lock must not call System_WriteLog, PostError or
    // System_GetErrorText, which take it themselves.
    static std::mutex mutex;
    return mutex;
}

// Formats in two passes: the first measures, the second writes. An empty result and a formatting
// error both give an empty string.
std::string FormatV(const char* format, va_list args)
{
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and `args` stays valid for
    // the second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    // One byte more than the text, for the terminator vsnprintf writes; the resize below takes it
    // off again.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(n));
    return text;
}

// Cuts a UTF-8 text to at most `limit` bytes without splitting a character.
std::string CutUtf8(const char* text, size_t limit)
{
    std::string s(text);
    if (s.size() <= limit)
        return s;
    size_t end = limit;
    // s[end] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the cut
    // falls inside a character, so it moves back to that character's lead byte. With limit 255,
    // 254 ASCII letters and a two-byte character: s[255] is a continuation byte, s[254] the lead
    // byte, and 254 bytes remain.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.resize(end);
    return s;
}

// Kernel release ("6.1.0-18-amd64") as three numbers, for the start-up log.
void ReadOsVersion(long& major, long& minor, long& build)
{
    // Zeroed first, so that an unreadable file logs 0.0.0 instead of indeterminate values.
    major = minor = build = 0;
    std::ifstream in("/proc/sys/kernel/osrelease");
    std::string release;
    if (!(in >> release))
        return;
    char dot = 0;
    std::istringstream parse(release);
    parse >> major >> dot >> minor >> dot >> build;
}

// Total and available physical memory in KiB, for the start-up log.
void ReadMemory(long& totalK, long& freeK)
{
    totalK = freeK = 0;
    std::ifstream in("/proc/meminfo");
    std::string key;
    long value = 0;
    std::string unit;
    // Reads key, value and unit as a triple and stops at the first entry that does not fit this
    // form.
    while (in >> key >> value >> unit)
    {
        if (key == "MemTotal:")
            totalK = value;
        else if (key == "MemAvailable:")
            freeK = value;
    }
}
}

// Each successful call adds one reference, to be given back with System_DropReference. A wrong
// version returns null and leaves the count alone, so it must not be paired with a drop.
Engine* AcquireEngine(int version)
{
    if (version != ENGINE_VERSION)
        return nullptr;
    if (!g_EngineImpl)
        g_EngineImpl = new Engine_Impl();
    ++g_EngineRefCount;
    return g_EngineImpl;
}

Engine_Impl::Engine_Impl()
    : m_windowState(std::make_unique<EngineWindowState>()),
      m_inputState(std::make_unique<EngineInputState>()),
      m_gfxState(std::make_unique<EngineGfxState>()),
      m_soundState(std::make_unique<EngineSoundState>())
{
    // The game's root is the working folder: data paths are relative to it.
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).generic_string();
    // The empty test comes first because back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    m_programFolder = folder;
    m_timers.resize(ENGINE_TIMER_COUNT);

    // Narrow text is UTF-8 throughout, so that "%ls" in log lines and the wide
    // conversions of the C library work; numbers keep the "C" rules (LC_NUMERIC).
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    // Only the untouched default locale is replaced; one that the host program has already chosen
    // stays.
    if (!ctype || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

Engine_Impl::~Engine_Impl()
{
    CloseFileSearch();
    // The music loader thread may be writing a line, so the file is closed under the log lock.
    std::lock_guard<std::mutex> lock(LogMutex());
    m_logHandle.reset();
}

// Gives back one reference. The last one shuts the engine down if it still has a window, then
// deletes the object, so the caller's pointer is dead after that call.
void Engine_Impl::System_DropReference()
{
    --g_EngineRefCount;
    if (g_EngineRefCount != 0)
        return;
    if (m_window)
        System_Terminate();
    Resource_DropAllPacks();
    // Cleared before the deletion, so that the next AcquireEngine builds a new instance.
    if (g_EngineImpl == this)
        g_EngineImpl = nullptr;
    delete this;
}

void Engine_Impl::System_Reserved(uint32_t)
{
}

// Brings the families up one after another. When graphics or sound fails, System_Terminate runs
// all the stop hooks, including those of families that have not started yet, so a stop hook must
// cope with that.
bool Engine_Impl::System_Initiate()
{
    System_WriteLog("Engine Started..\n");
    System_WriteLog("Engine version: %X.%X", 1, 0x80);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    System_WriteLog("Date: %02d.%02d.%d, %02d:%02d:%02d\n", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                    local.tm_hour, local.tm_min, local.tm_sec);
    System_WriteLog("Application: %s", m_title.c_str());
    long major, minor, build;
    ReadOsVersion(major, minor, build);
    System_WriteLog("OS: Linux %ld.%ld.%ld", major, minor, build);
    long totalK, freeK;
    ReadMemory(totalK, freeK);
    System_WriteLog("Memory: %ldK total, %ldK free\n", totalK, freeK);

    // A quit left over from an earlier run would end the next System_Start before its first pass.
    m_quitRequested = false;
    if (!StartWindow())
        return false;

    Random_SetSeed(0);
    ReadPowerStatus();
    StartInput();

    if (!StartGraphics())
    {
        System_Terminate();
        return false;
    }
    if (!StartSound())
    {
        System_Terminate();
        return false;
    }

    System_WriteLog("Init done.\n");
    m_totalTime = 0.0;
    // The clock starts only after everything is loaded, so start-up time does not count as the
    // first frame's duration.
    m_lastFrameMs = ClockMs();
    m_fpsCountStartMs = m_lastFrameMs;
    m_framesCounted = 0;
    m_msSinceLastFrame = 0;
    m_fps = 0;

    if (m_showSplash)
    {
        SleepMs(200);
        // The splash borrows the normal loop: the game's callbacks and host window are put aside,
        // System_Start runs until the splash ends, and they are put back afterwards.
        const EngineCallback frame = m_frameFunc;
        const EngineCallback render = m_renderFunc;
        const EngineWindowHandle parent = m_parentWindow;
        // With a parent window RunFrame ends the loop after one pass, which would cut the splash
        // off at its first frame.
        m_parentWindow = nullptr;
        m_frameFunc = EngineSplashFrame;
        m_renderFunc = nullptr;
        SplashStart();
        System_Start();
        SplashStop();
        m_parentWindow = parent;
        m_frameFunc = frame;
        m_renderFunc = render;
    }
    return true;
}

// Runs passes until a quit, a frame function that returns true or, inside a host's window, after a
// single frame. The result is true however the loop ended; false means it never began.
bool Engine_Impl::System_Start()
{
    if (!m_window)
    {
        PostError("System_Start: System_Initiate wasn't called");
        return false;
    }
    if (!m_frameFunc)
    {
        PostError("System_Start: No frame function defined");
        return false;
    }

    m_active = true;
    while (!m_quitRequested && System_PumpMessage())
    {
        if (m_active)
            UpdateMouseOverWindow();
        // An inactive engine keeps pumping messages but runs no frames. m_lastFrameMs stands still
        // meanwhile, so the first frame after the pause sees the whole gap, which RunFrame then
        // replaces by a short step.
        if (!m_active && !m_runInactive)
        {
            SleepMs(1);
            continue;
        }
        // Counts passes, including those that turn out too early for a frame; texture eviction
        // measures idleness in this unit.
        ++m_passCounter;

        uint32_t now;
        uint32_t elapsed;
        // Waits for the millisecond clock to move, so that a frame never gets a step of zero.
        do
        {
            now = ClockMs();
            elapsed = PlatformTicksSince(now, m_lastFrameMs);
        } while (elapsed < 1);
        m_msSinceLastFrame = elapsed;

        // Without a frame limit m_fixedStepMs is 0 and each pass runs a frame.
        if (elapsed >= m_fixedStepMs)
        {
            if (!RunFrame(now, elapsed))
                break;
        }
        else if (m_fixedStepMs != 0 && elapsed + 3 < m_fixedStepMs)
        {
            SleepMs(1);
        }
    }
    // A pass that ends the loop leaves RunFrame before its own clear, so the input of that pass is
    // dropped here.
    ClearInputQueue();
    m_active = false;
    return true;
}

// Differs from a System_Start pass in that it neither waits for the fixed step nor skips inactive
// passes, and it leaves m_active set between calls.
bool Engine_Impl::StepFrame(uint32_t elapsedMs)
{
    if (!m_window || !m_frameFunc)
        return false;
    m_active = true;
    if (m_quitRequested || !System_PumpMessage())
        return false;
    UpdateMouseOverWindow();
    ++m_passCounter;
    m_msSinceLastFrame = elapsedMs;
    // Comes before the frame, so that the frame function already sees which sounds have ended in
    // this step.
    PlayStepOnNullDevice(elapsedMs);
    // The frame's time is the previous one plus the step; the real clock is not read, which keeps
    // the run repeatable.
    return RunFrame(m_lastFrameMs + elapsedMs, elapsedMs);
}

bool Engine_Impl::RunFrame(uint32_t now, uint32_t elapsedMs)
{
    // The step comes from the integer clock difference, never from a difference of
    // float totals: those lose the milliseconds after some hours of play.
    uint32_t stepMs = elapsedMs;
    // A long gap, such as loading or an inactive window, must not make the game jump. 200 ms still
    // passes unchanged; 250 ms becomes the fixed step, or 10 ms without one. The lost time is
    // missing from the total time and the timers as well.
    if (stepMs > 200)
        stepMs = m_fixedStepMs != 0 ? m_fixedStepMs : 10;
    const float frameTime = static_cast<float>(stepMs) / 1000.0f;
    const double frameSeconds = static_cast<double>(stepMs) / 1000.0;
    m_frameTime = frameTime;
    m_totalTime += frameSeconds;

    for (TEngineTimer& timer : m_timers)
    {
        if (timer.paused)
            continue;
        timer.step = frameTime;
        timer.elapsed += frameSeconds;
    }

    // Stores the real clock reading, not the shortened step, so that a long gap is dealt with once
    // and not carried into the next frame.
    m_lastFrameMs = now;
    if (PlatformTicksSince(now, m_fpsCountStartMs) > 1000)
    {
        // The frame that closes the period is not counted itself. With frames every 16 ms, the
        // 63rd comes at 1008 ms and publishes 62. The power status is refreshed at the same pace.
        m_fps = static_cast<int32_t>(m_framesCounted);
        m_framesCounted = 0;
        m_fpsCountStartMs = now;
        ReadPowerStatus();
    }
    else
    {
        ++m_framesCounted;
    }

    if (MouseScale() != 1.0f)
    {
        float x = 0.0f, y = 0.0f;
        Input_GetMouseXY(&x, &y);
        Input_MoveMouse(x, y);
    }

    // True means the game wants to end: the pass stops here, without rendering or texture
    // eviction.
    if (m_frameFunc && m_frameFunc())
        return false;
    if (m_renderFunc)
        m_renderFunc();
    EvictIdleTextures(m_passCounter);
    // Inside a host's window the host owns the loop, so System_Start does one frame per call. Its
    // clear after the loop replaces the one below.
    if (m_parentWindow)
        return false;
    ClearInputQueue();

    m_keepAwakeCountdown -= frameTime;
    // Renews the keep-awake request after each 5 s of frame time.
    if (m_keepAwakeCountdown < 0.0f)
    {
        DeclareExecutionState(!m_windowed);
        m_keepAwakeCountdown = ENGINE_KEEP_AWAKE_PERIOD;
    }
    return true;
}

// Stops the families in the reverse order of their start. m_logFile is kept, so a later line
// reopens the log for appending.
void Engine_Impl::System_Terminate()
{
    System_WriteLog("\nFinishing..");
    CloseFileSearch();
    ClearInputQueue();
    StopSound();
    StopGraphics();
    StopWindow();
    System_WriteLog("The End.");
    // Taken only after the last line is written: System_WriteLog needs the same lock.
    std::lock_guard<std::mutex> lock(LogMutex());
    m_logHandle.reset();
}

std::string Engine_Impl::System_GetErrorText()
{
    // Returns a copy made under the lock, as another thread may be posting an error.
    std::lock_guard<std::mutex> lock(LogMutex());
    return m_lastError;
}

void Engine_Impl::System_WriteLog(const char* format, ...)
{
    if (!format)
        return;
    std::lock_guard<std::mutex> lock(LogMutex());
    if (m_logFile.empty())
        return;
    va_list args;
    va_start(args, format);
    const std::string line = FormatV(format, args);
    va_end(args);
    // Reopened with "a", so the lines from before a System_Terminate survive. If opening fails,
    // this line is lost and the next one tries again.
    if (!m_logHandle)
        m_logHandle.reset(std::fopen(m_logFile.c_str(), "a"));
    if (std::FILE* f = m_logHandle.get())
    {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        // Flushed per line: the file must hold everything written before a crash.
        std::fflush(f);
    }
}

void Engine_Impl::PostError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    // Cut by bytes; the stored text, the log line and the platform log all get the shortened form.
    if (text.size() > kErrorLimit)
        text.resize(kErrorLimit);
    {
        // The lock ends with this block, because System_WriteLog below takes it again.
        std::lock_guard<std::mutex> lock(LogMutex());
        m_lastError = text;
    }
    // Passed through "%s", so that percent signs in the finished text are not read as format
    // directives.
    System_WriteLog("%s", text.c_str());
    // Also without a log file the player learns what failed.
    PlatformLogError("%s", text.c_str());
}

bool Engine_Impl::System_ShellOpen(const char* address)
{
    if (!address)
        return false;
    return PlatformOpenLink(address);
}

// --- states ---

void Engine_Impl::System_SetFlag(int state, bool value)
{
    switch (state)
    {
    case ENGINE_WINDOWED:
        // The mode cannot change in the middle of a batch, nor inside a host's window.
        if (IsBatchOpen() || m_parentWindow)
            return;
        if (!HasDevice())
        {
            m_windowed = value;
            return;
        }
        // Asking for the current mode again still goes through when the screen size has changed
        // since, which is how a new width and height reach the display.
        if (value == m_windowed && DisplayModeFitsScreen())
            return;
        SwitchDisplayMode(value);
        return;
    case ENGINE_ZBUFFER:
        // Read-only once the device exists; set it before System_Initiate.
        if (!HasDevice())
            m_zBuffer = value;
        return;
    case ENGINE_TEXTURE_FILTER:
        m_textureFilter = value;
        if (HasDevice())
            ApplyTextureFilter();
        return;
    case ENGINE_USE_SOUND:
        if (value == m_useSound)
            return;
        // Stored before StartSound, which goes by this flag. Without a window only the flag
        // changes, and System_Initiate starts the sound later.
        m_useSound = value;
        if (!m_window)
            return;
        if (value)
            StartSound();
        else
            StopSound();
        return;
    case ENGINE_RUN_INACTIVE:
        m_runInactive = value;
        return;
    case ENGINE_HIDE_MOUSE:
        m_hideMouse = value;
        return;
    case ENGINE_SHOW_SPLASH:
        m_showSplash = value;
        return;
    default:
        return;
    }
}

void Engine_Impl::System_SetCallback(int state, EngineCallback func)
{
    switch (state)
    {
    case ENGINE_FRAME_FUNC: m_frameFunc = func; return;
    case ENGINE_RENDER_FUNC: m_renderFunc = func; return;
    case ENGINE_FOCUS_LOST_FUNC: m_focusLostFunc = func; return;
    case ENGINE_FOCUS_GAINED_FUNC: m_focusGainedFunc = func; return;
    case ENGINE_GFX_RESTORE_FUNC: m_gfxRestoreFunc = func; return;
    case ENGINE_EXIT_FUNC: m_exitFunc = func; return;
    case ENGINE_DEVICE_LOST_FUNC: m_deviceLostFunc = func; return;
    default: return;
    }
}

void Engine_Impl::System_SetLoadHook(int state, EngineLoadHook hook)
{
    if (state == ENGINE_LOAD_HOOK)
        m_loadHook = hook;
}

void Engine_Impl::System_SetFreeHook(int state, EngineFreeHook hook)
{
    if (state == ENGINE_FREE_HOOK)
        m_freeHook = hook;
}

void Engine_Impl::System_SetWindow(int state, EngineWindowHandle window)
{
    // Ignored once the engine's own window exists.
    if (state == ENGINE_PARENT_WINDOW && !m_window)
        m_parentWindow = window;
}

void Engine_Impl::System_SetNumber(int state, int32_t value)
{
    switch (state)
    {
    // Width and height are only stored here; setting ENGINE_WINDOWED afterwards applies them to a
    // running display.
    case ENGINE_SCREEN_WIDTH: m_screenWidth = value; return;
    case ENGINE_SCREEN_HEIGHT: m_screenHeight = value; return;
    case ENGINE_SCREEN_BPP:
        if (!HasDevice())
            m_screenBpp = value;
        return;
    case ENGINE_SAMPLE_RATE:
        if (!IsSoundLoaded())
            m_sampleRate = value;
        return;
    case ENGINE_FX_VOLUME: m_fxVolume = value; ApplyVolume(state); return;
    case ENGINE_MUSIC_VOLUME: m_musicVolume = value; ApplyVolume(state); return;
    case ENGINE_STREAM_VOLUME: m_streamVolume = value; ApplyVolume(state); return;
    case ENGINE_FRAME_RATE:
        if (IsBatchOpen())
            return;
        // Needs both rates, so it runs before m_frameRate is overwritten.
        if (HasDevice())
            ApplyFrameRate(m_frameRate, value);
        m_frameRate = value;
        // Whole milliseconds, rounded down: 60 gives 16 ms, so frames may come slightly faster
        // than asked. Zero or a negative rate means no limit.
        m_fixedStepMs = value > 0 ? static_cast<uint32_t>(1000 / value) : 0;
        return;
    case ENGINE_CURSOR:
        if (value == m_cursorId)
            return;
        m_cursorId = value;
        ApplyCursor();
        return;
    case ENGINE_DESIGN_WIDTH: m_designWidth = value; return;
    case ENGINE_DESIGN_HEIGHT: m_designHeight = value; return;
    default: return;
    }
}

void Engine_Impl::System_SetText(int state, const char* value)
{
    switch (state)
    {
    case ENGINE_ICON:
        // Keeps the pointer only, so the caller's text must outlive its use here.
        m_iconName = value;
        if (m_window)
            ApplyIcon();
        return;
    case ENGINE_TITLE:
        m_title = value ? CutUtf8(value, kTitleLimit) : std::string();
        if (m_window)
            ApplyTitle();
        return;
    case ENGINE_INI_FILE:
        if (!value)
            m_iniFile.clear();
        else
            m_iniFile = Resource_BuildPath(value);
        return;
    case ENGINE_LOG_FILE:
    {
        // Copied into a string of its own before the lock is taken; the lock then covers closing
        // the old file, creating the new one and changing the path as one step.
        std::string path = value ? std::string(Resource_BuildPath(value)) : std::string();
        std::lock_guard<std::mutex> lock(LogMutex());
        m_logHandle.reset();
        // Created empty at once; a path that cannot be created means no log.
        if (!path.empty())
        {
            m_logHandle.reset(std::fopen(path.c_str(), "w"));
            if (!m_logHandle)
                path.clear();
        }
        m_logFile = path;
        return;
    }
    default:
        return;
    }
}

void Engine_Impl::System_SetTitleW(int state, const wchar_t* value)
{
    if (state != ENGINE_TITLE)
        return;
    m_titleW = value ? std::wstring(value) : std::wstring();
    // wchar_t holds a whole code point on Linux, so this cut needs no search for a character
    // boundary.
    if (m_titleW.size() > kTitleLimit)
        m_titleW.resize(kTitleLimit);
    if (m_window)
        ApplyTitle();
}

bool Engine_Impl::System_GetFlag(int state)
{
    switch (state)
    {
    case ENGINE_WINDOWED: return m_windowed;
    case ENGINE_ZBUFFER: return m_zBuffer;
    case ENGINE_TEXTURE_FILTER: return m_textureFilter;
    case ENGINE_USE_SOUND: return m_useSound;
    case ENGINE_RUN_INACTIVE: return m_runInactive;
    case ENGINE_HIDE_MOUSE: return m_hideMouse;
    case ENGINE_SHOW_SPLASH: return m_showSplash;
    case ENGINE_NO_SOUND_DEVICE: return m_noSoundDevice;
    default: return false;
    }
}

// The graphics-restore and device-lost callbacks can be set but not read back: they give null like
// an unknown state.
EngineCallback Engine_Impl::System_GetCallback(int state)
{
    switch (state)
    {
    case ENGINE_FRAME_FUNC: return m_frameFunc;
    case ENGINE_RENDER_FUNC: return m_renderFunc;
    case ENGINE_FOCUS_LOST_FUNC: return m_focusLostFunc;
    case ENGINE_FOCUS_GAINED_FUNC: return m_focusGainedFunc;
    case ENGINE_EXIT_FUNC: return m_exitFunc;
    default: return nullptr;
    }
}

EngineWindowHandle Engine_Impl::System_GetWindow(int state)
{
    switch (state)
    {
    case ENGINE_WINDOW: return m_window;
    case ENGINE_PARENT_WINDOW: return m_parentWindow;
    default: return nullptr;
    }
}

// States without a case here, among them the design width and height, read as 0.
int32_t Engine_Impl::System_GetNumber(int state)
{
    switch (state)
    {
    case ENGINE_SCREEN_WIDTH: return m_screenWidth;
    case ENGINE_SCREEN_HEIGHT: return m_screenHeight;
    case ENGINE_SCREEN_BPP: return m_screenBpp;
    case ENGINE_SAMPLE_RATE: return m_sampleRate;
    case ENGINE_FX_VOLUME: return m_fxVolume;
    case ENGINE_MUSIC_VOLUME: return m_musicVolume;
    case ENGINE_STREAM_VOLUME: return m_streamVolume;
    case ENGINE_FRAME_RATE: return m_frameRate;
    case ENGINE_POWER_STATUS: return m_powerStatus;
    case ENGINE_CURSOR: return m_cursorId;
    default: return 0;
    }
}

// The title, ini and log pointers lead into the engine's own strings and hold only until that text
// is set again. An unset ini or log file gives null, an empty title gives "".
const char* Engine_Impl::System_GetText(int state)
{
    switch (state)
    {
    case ENGINE_ICON: return m_iconName;
    case ENGINE_TITLE: return m_title.c_str();
    case ENGINE_INI_FILE: return m_iniFile.empty() ? nullptr : m_iniFile.c_str();
    case ENGINE_LOG_FILE: return m_logFile.empty() ? nullptr : m_logFile.c_str();
    default: return nullptr;
    }
}

EngineLoadHook Engine_Impl::System_GetLoadHook(int state)
{
    return state == ENGINE_LOAD_HOOK ? m_loadHook : nullptr;
}

EngineFreeHook Engine_Impl::System_GetFreeHook(int state)
{
    return state == ENGINE_FREE_HOOK ? m_freeHook : nullptr;
}

// --- timers ---

float Engine_Impl::Timer_GetElapsed(int index)
{
    // An unknown index gives -1, a value no real timer reaches, since elapsed time starts at 0 and
    // only grows.
    if (index < 0 || index >= static_cast<int>(m_timers.size()))
        return -1.0f;
    return static_cast<float>(m_timers[static_cast<size_t>(index)].elapsed);
}

float Engine_Impl::Timer_GetStep(int index)
{
    if (index < 0 || index >= static_cast<int>(m_timers.size()))
        return 0.0f;
    return m_timers[static_cast<size_t>(index)].step;
}

void Engine_Impl::Timer_Pause(int index)
{
    if (index < 0 || index >= static_cast<int>(m_timers.size()))
        return;
    // RunFrame skips paused timers, so the step is zeroed here; otherwise the last frame's step
    // would keep being reported.
    m_timers[static_cast<size_t>(index)].step = 0.0f;
    m_timers[static_cast<size_t>(index)].paused = true;
}

void Engine_Impl::Timer_Unpause(int index)
{
    if (index < 0 || index >= static_cast<int>(m_timers.size()))
        return;
    // The step stays 0 until the next frame fills it; elapsed goes on from where it stopped.
    m_timers[static_cast<size_t>(index)].paused = false;
}

bool Engine_Impl::Timer_IsPaused(int index)
{
    if (index < 0 || index >= static_cast<int>(m_timers.size()))
        return true;
    return m_timers[static_cast<size_t>(index)].paused;
}

int Engine_Impl::Timer_GetFrameRate()
{
    return m_fps;
}

// --- platform seams ---

uint32_t Engine_Impl::ClockMs()
{
    return PlatformTicksMs();
}

void Engine_Impl::SleepMs(uint32_t ms)
{
    PlatformSleepMs(ms);
}

void Engine_Impl::DeclareExecutionState(bool fullScreen)
{
    // Windowed mode clears an earlier requirement, as the continuous request alone does.
    PlatformKeepAwake(fullScreen);
}

int Engine_Impl::QueryPowerStatus()
{
    return PlatformPowerStatus();
}
