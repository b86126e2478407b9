// A fresh engine per test, files served from memory through the engine's load hook, and the
// engine log written to a file of the test's own folder.
#pragma once

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

inline std::map<std::string, std::string>& MemoryFiles()
{
    static std::map<std::string, std::string> files;
    return files;
}

inline void* LoadMemoryFile(const char* name, uint32_t* size)
{
    const auto it = MemoryFiles().find(name ? name : "");
    if (it == MemoryFiles().end())
        return nullptr;
    char* buffer = new char[it->second.size() + 1];
    std::memcpy(buffer, it->second.data(), it->second.size());
    buffer[it->second.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(it->second.size());
    return buffer;
}

inline void FreeMemoryFile(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        folder = std::filesystem::temp_directory_path() /
                 ("drawing_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        logPath = (folder / "engine.log").string();
        engine->System_SetText(ENGINE_LOG_FILE, logPath.c_str());
        engine->System_SetLoadHook(ENGINE_LOAD_HOOK, &LoadMemoryFile);
        engine->System_SetFreeHook(ENGINE_FREE_HOOK, &FreeMemoryFile);
        engine->Random_SetSeed(12345);
    }

    void TearDown() override
    {
        engine->System_SetLoadHook(ENGINE_LOAD_HOOK, nullptr);
        engine->System_SetFreeHook(ENGINE_FREE_HOOK, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        MemoryFiles().clear();
        engine->System_DropReference();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string Log() const
    {
        std::ifstream in(logPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Engine* engine = nullptr;
    std::filesystem::path folder;
    std::string logPath;
};
