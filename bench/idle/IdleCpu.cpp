// The processor time of the real program (this build's src/game) standing on a screen that
// waits for the player: the main menu of a new player, the map that a new game opens with,
// then the pier's hidden-object scene once its talk, title card and tutorial welcome have
// gone. Each is read from /proc (all the program's threads) over IDLE_SECONDS (default 5)
// once the screen has stood for a second, and given in cores (1 is one core kept busy):
//   idle cpu=<the largest> menu=<cores> map=<cores> scene=<cores>
// Exits 1 when a screen is not reached. The goal is under 0.5.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// User and system time of the process so far, in seconds; negative when it cannot be read.
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces: the fields are counted after its end.
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        else if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The cores the program keeps busy over the measuring time, after a second to settle.
double IdleCores(GameSession& game, std::chrono::seconds over)
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double cpuStart = ProcessCpuSeconds(game.Pid());
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(over);
    const double cpu = ProcessCpuSeconds(game.Pid()) - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return cpuStart < 0.0 ? -1.0 : cpu / wall;
}

int Fail(const std::string& why)
{
    std::fprintf(stderr, "idle: %s\n", why.c_str());
    return 1;
}
} // namespace

int main()
{
    const char* seconds = std::getenv("IDLE_SECONDS");
    const std::chrono::seconds over(seconds && std::atoi(seconds) > 0 ? std::atoi(seconds) : 5);
    ScratchFolder root;
    GameSession game(root);
    if (!game.Started())
        return Fail("the program did not start");
    if (auto menu = ReachMenuAsNewPlayer(game, "Bench"); !menu)
        return Fail(menu.message());
    if (auto menu = SkipToMenu(game); !menu)
        return Fail(menu.message());
    const double menu = IdleCores(game, over);
    if (auto play = PlayUntilHiddenObjectScreen(game); !play)
        return Fail(play.message());
    if (auto map = game.WaitForLine("map_report room="); !map)
        return Fail(map.message());
    const double map = IdleCores(game, over);
    if (auto passed = PassMap(game); !passed)
        return Fail(passed.message());
    if (auto talk = PassConversation(game, kPierConversation); !talk)
        return Fail(talk.message());
    if (auto intro = PassPierIntro(game); !intro)
        return Fail(intro.message());
    // The pointer rests in the middle of the scene, where no edge pans it.
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() / 2);
    const double scene = IdleCores(game, over);
    game.Close();
    if (menu < 0.0 || map < 0.0 || scene < 0.0)
        return Fail("the program's processor time could not be read");
    std::printf("idle cpu=%.2f menu=%.2f map=%.2f scene=%.2f\n", std::max({menu, map, scene}), menu, map, scene);
    return 0;
}
