// A fresh engine per test with scripts and tables served from memory through the engine's
// load hook, the engine log in a file of a scratch folder, and small image files on disk
// for the textures (the engine probes those by path).
#pragma once

#include "engine/Engine.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline std::map<std::string, std::string>& ScriptFiles()
{
    static std::map<std::string, std::string> files;
    return files;
}

inline void* LoadScriptFile(const char* name, uint32_t* size)
{
    const auto it = ScriptFiles().find(name ? name : "");
    if (it == ScriptFiles().end())
        return nullptr;
    char* buffer = new char[it->second.size() + 1];
    std::memcpy(buffer, it->second.data(), it->second.size());
    buffer[it->second.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(it->second.size());
    return buffer;
}

inline void FreeScriptFile(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

// A 24-bit BMP of the given size, enough for the engine's size probe.
inline std::string TinyBmp(int width, int height)
{
    const int row = (width * 3 + 3) & ~3;
    const uint32_t pixels = static_cast<uint32_t>(row * height);
    std::string b(54 + pixels, '\0');
    auto put32 = [&b](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    put32(34, pixels);
    return b;
}

class ResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        logPath = folder.File("engine.log");
        engine->System_SetText(ENGINE_LOG_FILE, logPath.c_str());
        engine->Random_SetSeed(99);
    }

    void TearDown() override
    {
        UseScriptFiles(false);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        ScriptFiles().clear();
        engine->System_DropReference();
    }

    // Scripts and string tables from memory (the textures then still come from disk).
    void UseScriptFiles(bool on)
    {
        engine->System_SetLoadHook(ENGINE_LOAD_HOOK, on ? &LoadScriptFile : nullptr);
        engine->System_SetFreeHook(ENGINE_FREE_HOOK, on ? &FreeScriptFile : nullptr);
    }

    // The log lines written since the last call.
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> lines;
        std::istringstream in(ScratchFolder::Read(logPath));
        std::string line;
        size_t index = 0;
        while (std::getline(in, line))
        {
            if (index++ >= m_logLinesSeen)
                lines.push_back(line);
        }
        m_logLinesSeen = index;
        return lines;
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    std::string logPath;

private:
    size_t m_logLinesSeen = 0;
};
