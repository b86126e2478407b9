// Runs a second process of the test program itself, for what needs two
// processes (the single-instance lock). The child runs a named helper from a
// static initialiser before GoogleTest starts and ends with its result.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace selfproc
{
using Helper = std::function<int()>;

inline std::map<std::string, Helper>& Helpers()
{
    static std::map<std::string, Helper> helpers;
    return helpers;
}

// Runs the helper this process was started for, once every static object of
// the program is built (inside RUN_ALL_TESTS, before any test), then exits.
class HelperEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const char* asked = std::getenv("GAME_TEST_HELPER");
        if (!asked)
            return;
        auto it = Helpers().find(asked);
        std::_Exit(it == Helpers().end() ? 125 : it->second());
    }
};

// Registers a helper (call from a namespace-scope initialiser).
inline bool RegisterHelper(const std::string& name, Helper helper)
{
    static const bool installed = (::testing::AddGlobalTestEnvironment(new HelperEnvironment), true);
    (void)installed;
    Helpers()[name] = std::move(helper);
    return true;
}

// A private HOME and XDG folders under `root`, created.
inline std::vector<std::pair<std::string, std::string>> PrivateHome(const std::filesystem::path& root)
{
    std::vector<std::pair<std::string, std::string>> env = {
        {"HOME", (root / "home").string()},
        {"XDG_DATA_HOME", (root / "data").string()},
        {"XDG_CONFIG_HOME", (root / "config").string()},
        {"XDG_CACHE_HOME", (root / "cache").string()},
        {"XDG_RUNTIME_DIR", (root / "runtime").string()},
    };
    for (auto& [key, value] : env)
        std::filesystem::create_directories(value);
    std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
    return env;
}

// Starts this program for helper `name` with the extra environment; returns the pid.
inline pid_t Start(const std::string& name, const std::vector<std::pair<std::string, std::string>>& env)
{
    // Everything is built before fork: the child only calls execve.
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e)
    {
        const std::string entry = *e;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos)
            vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (auto& [key, value] : env)
        vars[key] = value;
    vars["GAME_TEST_HELPER"] = name;
    std::vector<std::string> entries;
    for (auto& [key, value] : vars)
        entries.push_back(key + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* const argv[] = {self, nullptr};

    const pid_t pid = fork();
    if (pid == 0)
    {
        execve(self, argv, envp.data());
        _exit(126);
    }
    return pid;
}

// Waits up to `timeout` for the child; its exit code, or -1 when it was killed or hung.
inline int Wait(pid_t pid, std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;)
    {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 || std::chrono::steady_clock::now() > until)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// A fresh temporary folder, removed by the destructor.
struct TempFolder
{
    std::filesystem::path path;
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plat-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
}
