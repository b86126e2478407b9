// Failures the player must see reach standard error also when no log file is set;
// the ordinary trace lines of the log do not.
#include "FakeEngine.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace error_output_test {

namespace
{
// Standard error of this process, written into a file while the object lives.
class CapturedStderr
{
public:
    explicit CapturedStderr(std::string path) : m_path(std::move(path))
    {
        std::fflush(stderr);
        m_saved = dup(2);
        const int fd = open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, 2);
        close(fd);
    }
    ~CapturedStderr() { Stop(); }
    std::string Stop()
    {
        if (m_saved >= 0)
        {
            std::fflush(stderr);
            dup2(m_saved, 2);
            close(m_saved);
            m_saved = -1;
        }
        return ScratchFolder::Read(m_path);
    }

private:
    std::string m_path;
    int m_saved = -1;
};

void* MissingEverywhere(const char*, uint32_t*)
{
    return nullptr;
}

TEST(ErrorOutput, MissingFilesAndTexturesReachStandardErrorWithoutALogFile)
{
    ScratchFolder dir;
    FakeEngine e;
    ASSERT_EQ(e.System_GetText(ENGINE_LOG_FILE), nullptr);
    CapturedStderr captured(dir.File("stderr.txt"));

    e.System_WriteLog("Engine version: %X.%X", 1, 0x80); // a trace line
    e.System_SetLoadHook(ENGINE_LOAD_HOOK, MissingEverywhere);
    uint32_t size = 0;
    EXPECT_EQ(e.Resource_ReadFile("Data\\Fonts\\menu_0.png", &size), nullptr);
    e.System_SetLoadHook(ENGINE_LOAD_HOOK, nullptr);
    EXPECT_EQ(e.Texture_Open(dir.File("Data/back.jpg").c_str(), 0, false), nullptr);

    const std::string err = captured.Stop();
    EXPECT_NE(err.find("Can't load resource: Data\\Fonts\\menu_0.png\n"), std::string::npos) << err;
    EXPECT_NE(err.find("Can't create texture " + dir.File("Data/back.jpg") + "\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("Engine version"), std::string::npos) << "trace lines stay in the log";
}
} // namespace

} // namespace error_output_test
