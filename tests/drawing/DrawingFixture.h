// A recording engine installed as the shared instance for each test: it keeps every quad,
// line and triangle submitted, serves a scripted timer step and input, and fake textures with
// pixels in memory. Files come from memory through the engine's load hook; the log goes to a
// file of the test's own folder. At the end every drawing object must have dropped its
// engine reference.
#pragma once

#include "engine/Engine_Impl.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The map is a local static, so it is built on first use, and an inline function shares that one
// map between all sources including this header. A test must add its files before it constructs
// the object that loads them. TearDown empties the map, so no file reaches the next test.
inline std::map<std::string, std::string>& MemoryFiles()
{
    static std::map<std::string, std::string> files;
    return files;
}

// Hands back a new[] buffer that the receiver owns and returns through FreeMemoryFile. An unknown
// name gives null and leaves *size untouched; a null name is looked up as the empty name.
inline void* LoadMemoryFile(const char* name, uint32_t* size)
{
    const auto it = MemoryFiles().find(name ? name : "");
    if (it == MemoryFiles().end())
        return nullptr;
    // The extra byte holds a terminating zero that is not counted in *size: 5 bytes of text take a
    // 6-byte buffer and report 5. An empty file therefore still gives a non-null buffer, unlike a
    // missing one.
    char* buffer = new char[it->second.size() + 1];
    std::memcpy(buffer, it->second.data(), it->second.size());
    buffer[it->second.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(it->second.size());
    return buffer;
}

inline void FreeMemoryFile(void* buffer)
{
    // The cast restores the type used in new char[], which delete[] needs; a null buffer does
    // nothing.
    delete[] static_cast<char*>(buffer);
}

struct RecordedLine
{
    float x1, y1, x2, y2;
    uint32_t color;
    float z;
};

// A texture of the recording engine: a size and ARGB pixels.
struct FakeTexture
{
    int width = 1;
    int height = 1;
    // Empty unless filled: MakeTexture sizes it to width * height, but a FakeTexture put into
    // files by hand must bring its own pixels before anything locks it.
    std::vector<uint32_t> pixels;
    int locks = 0;
    int unlocks = 0;
    int releases = 0;
    std::vector<std::vector<int>> lockRects; // left, top, width, height
};

// The overrides either append to the lists below or answer from plain fields that a test sets.
// Calls not overridden here, such as System_SetText, still run the inherited code.
class RecordingEngine : public Engine_Impl
{
public:
    // Copies in order of submission. Nothing here clears the lists, so counts run over the whole
    // test.
    std::vector<TEngineQuad> quads;
    std::vector<RecordedLine> lines;
    std::vector<TEngineTriangle> triangles;
    float step = 0.0f;

    float mouseX = 0.0f, mouseY = 0.0f;
    bool mouseInWindow = true;
    int wheel = 0;
    int lastKey = 0;
    int lastChar = 0;
    std::set<int> pressed, released, held;

    // Keyed by the exact name passed to Texture_Open, with no change of case or slashes.
    std::map<std::string, std::unique_ptr<FakeTexture>> files; // textures Texture_Open finds
    // Held by pointer so that growth of the vector does not move a texture whose handle was
    // already given out.
    std::vector<std::unique_ptr<FakeTexture>> made;

    TEngineTexture* MakeTexture(int w, int h, uint32_t fill = 0xFFFFFFFFu)
    {
        auto t = std::make_unique<FakeTexture>();
        t->width = w;
        t->height = h;
        // Both sides are widened before multiplying, so a large size does not overflow int.
        t->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
        made.push_back(std::move(t));
        return Handle(made.back().get());
    }
    // A handle is just the FakeTexture's address under another type. Fake may only be given
    // handles that came from here.
    static TEngineTexture* Handle(FakeTexture* t) { return reinterpret_cast<TEngineTexture*>(t); }
    static FakeTexture* Fake(TEngineTexture* t) { return reinterpret_cast<FakeTexture*>(t); }

    void Gfx_DrawTexturedQuad(const TEngineQuad* quad) override { quads.push_back(*quad); }
    void Gfx_DrawLine(float x1, float y1, float x2, float y2, uint32_t color, float z) override
    {
        lines.push_back({x1, y1, x2, y2, color, z});
    }
    void Gfx_DrawTriangle(const TEngineTriangle* t) override { triangles.push_back(*t); }
    float Timer_GetStep(int index) override { return index == 0 ? step : 0.0f; }

    void Input_GetMouseXY(float* x, float* y) override
    {
        *x = mouseX;
        *y = mouseY;
    }
    int Input_GetWheel() override { return wheel; }
    bool Input_MouseInWindow() override { return mouseInWindow; }
    // Asking does not use up the key: it counts as pressed until the test takes it out of the set.
    bool Input_WasKeyPressed(int key) override { return pressed.count(key) != 0; }
    bool Input_WasKeyReleased(int key) override { return released.count(key) != 0; }
    bool Input_IsKeyHeld(int key) override { return held.count(key) != 0; }
    int Input_LastKey() override { return lastKey; }
    int Input_LastChar() override { return lastChar; }

    TEngineTexture* Texture_Open(const void* fileOrData, uint32_t size, bool) override
    {
        // Only opening by name is served; with a nonzero size the pointer is not read as a name.
        if (size != 0 || !fileOrData)
            return nullptr;
        const auto it = files.find(static_cast<const char*>(fileOrData));
        return it == files.end() ? nullptr : Handle(it->second.get());
    }
    void Texture_Release(TEngineTexture* t, int) override
    {
        // Counts without deleting, so a test can still read the counter after the texture's user
        // is gone.
        if (t)
            ++Fake(t)->releases;
    }
    // The argument is a pointer to a handle, and both may be null. The size is then 1 by 1, so a
    // division by it leaves coordinates in texels.
    int Texture_Width(TEngineTexture* const* t, bool) override { return t && *t ? Fake(*t)->width : 1; }
    int Texture_Height(TEngineTexture* const* t, bool) override { return t && *t ? Fake(*t)->height : 1; }
    uint32_t* Texture_LockPixels(TEngineTexture* t, bool, int left, int top, int width, int height) override
    {
        if (!t)
            return nullptr;
        FakeTexture* f = Fake(t);
        ++f->locks;
        // The rectangle is only recorded; the pointer returned is the start of the whole pixel
        // array, not the corner at left, top.
        f->lockRects.push_back({left, top, width, height});
        return f->pixels.data();
    }
    void Texture_UnlockPixels(TEngineTexture* t) override
    {
        if (t)
            ++Fake(t)->unlocks;
    }
};

class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_EngineImpl, nullptr) << "another engine is alive";
        g_EngineImpl = &engine;
        // Starting at 1 keeps balanced acquire and release pairs of drawing objects from bringing
        // the count to 0 during a test.
        g_EngineRefCount = 1; // the test's own reference
        logPath = scratch.File("engine.log");
        engine.System_SetText(ENGINE_LOG_FILE, logPath.c_str());
        engine.System_SetLoadHook(ENGINE_LOAD_HOOK, &LoadMemoryFile);
        engine.System_SetFreeHook(ENGINE_FREE_HOOK, &FreeMemoryFile);
        engine.Random_SetSeed(12345);
    }

    void TearDown() override
    {
        // Runs after the test body, so its local objects are already destroyed. A drawing object
        // kept as a fixture member would still be alive here and be counted.
        EXPECT_EQ(g_EngineRefCount, 1) << "a drawing object kept its engine reference";
        MemoryFiles().clear();
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
    }

    std::string Log() const { return ScratchFolder::Read(logPath); }

    RecordingEngine engine;
    ScratchFolder scratch;
    std::string logPath;
};
