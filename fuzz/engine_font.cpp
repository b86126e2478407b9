// Fuzz target: an "[ENGFONT]" font description read through the engine's load hook, then
// measured and drawn.
#include "engine/CEngineFont.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The load hook's signature has no room for a context pointer, so the current input reaches it
// through these two globals. They borrow the fuzzer's memory and must be set before the font is
// constructed.
const uint8_t* g_data = nullptr;
size_t g_size = 0;

// Ignores the requested name, so every load gets the same input. The added zero byte is left out
// of the reported size.
void* Load(const char*, uint32_t* size)
{
    char* buffer = new char[g_size + 1];
    if (g_size)
        std::memcpy(buffer, g_data, g_size);
    buffer[g_size] = 0;
    if (size)
        *size = static_cast<uint32_t>(g_size);
    return buffer;
}

void Free(void* buffer)
{
    // Must match the new char[] in Load.
    delete[] static_cast<char*>(buffer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The hooks are installed once, on the first input, and the engine is kept for later ones.
    static Engine* engine = [] {
        Engine* e = AcquireEngine(ENGINE_VERSION);
        e->System_SetLoadHook(ENGINE_LOAD_HOOK, &Load);
        e->System_SetFreeHook(ENGINE_FREE_HOOK, &Free);
        return e;
    }();
    (void)engine;
    g_data = data;
    g_size = size;
    CEngineFont font("fuzz/font.fnt", false);
    std::wstring text;
    // Zero bytes become line feeds: 65, 0, 66 gives "A", a line break, "B".
    for (size_t i = 0; i < size && i < 64; ++i)
        text.push_back(static_cast<wchar_t>(data[i] == 0 ? 10 : data[i]));
    font.SetScale(1.5f);
    font.SetTracking(1.0f);
    (void)font.MeasureWidth(text, true);
    (void)font.MeasureWidthA(std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64), true);
    float x = 0, y = 0;
    font.DrawText(10, 10, static_cast<int>(size % 4), text, static_cast<int>(size % 7), 128, &x, &y);
    font.SetTextColor(0x80FFFFFFu);
    return 0;
}
