// The real program on the demo data: a click on the compass of the pier hands out a star and
// earns the navigator achievement; the star's notice (top middle) and the achievement's notice
// (top right) show over the scene, then close by themselves and leave the scene as it was. The
// save keeps the star and the achievement.
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// The window in design coordinates (1024 x 768), scaled to its size: the mouse, and the mean
// colour of a design rectangle in a screenshot.
class Window
{
public:
    explicit Window(std::string id) : window(std::move(id))
    {
        const std::string size = ShellOutput("xdotool getwindowgeometry " + window + " | awk '/Geometry/ {print $2}'");
        w = std::atoi(size.c_str());
        h = std::atoi(size.c_str() + size.find('x') + 1);
    }
    void MoveTo(int x, int y) const
    {
        ShellOutput("xdotool mousemove --window " + window + " " + std::to_string(x * w / 1024) + " " +
                    std::to_string(y * h / 768) + " 2>/dev/null");
    }
    void Click(int x, int y) const
    {
        MoveTo(x, y);
        std::this_thread::sleep_for(150ms);
        ShellOutput("xdotool click 1 2>/dev/null");
    }
    // Mean red, green and blue (0 to 255) of the design rectangle.
    std::array<int, 3> Mean(int x, int y, int width, int height) const
    {
        const std::string crop = std::to_string(width * w / 1024) + "x" + std::to_string(height * h / 768) + "+" +
                                 std::to_string(x * w / 1024) + "+" + std::to_string(y * h / 768);
        const std::string text = ShellOutput("import -silent -window " + window + " -crop " + crop +
                                             " -resize 1x1! -depth 8 txt:- 2>/dev/null | tail -1");
        std::array<int, 3> rgb{-1, -1, -1};
        const size_t open = text.find('(');
        if (open != std::string::npos)
            std::sscanf(text.c_str() + open, "(%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]);
        return rgb;
    }
    std::string window;
    int w = 1024;
    int h = 768;
};

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

std::string ReadSave(const ScratchFolder& root)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
        if (entry.path().filename() == "Tester.save")
            return ScratchFolder::Read(entry.path().string());
    return std::string();
}

// Where the notices show (Data/Game_Param.xml and Data/Gui/Hiding/main.xml), inside their panels.
struct Area
{
    const char* what;
    int x, y, width, height;
};
constexpr Area kResourceNotice{"the star's notice", 372, 30, 280, 68};
constexpr Area kAchievementNotice{"the achievement's notice", 708, 30, 280, 68};
} // namespace

TEST(NoticePlayTest, TheCompassHandsOutAStarAndAnAchievementWhoseNoticesShowAndGo)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    std::filesystem::create_directories(root.File("run"));
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    std::string id;
    ASSERT_TRUE(Until([&] { return !id.empty(); },
                      [&] { id = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null | head -1"); },
                      200ms, 60s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(500ms);
    const Window window(id);
    const auto skip = [&] { window.Click(927, 727); }; // "ButtonSkip" of movies and talks
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 1; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(2s);
    window.Click(512, 354); // the name field of the new profile
    ShellOutput("xdotool key --delay 50 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace 2>/dev/null");
    ShellOutput("xdotool type --delay 50 Tester 2>/dev/null");
    window.Click(416, 460); // OK
    std::this_thread::sleep_for(2s);
    window.Click(512, 252); // Play
    std::this_thread::sleep_for(2s);
    window.Click(512, 466); // OK of the difficulty offer
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 2; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the scene fades in from black
    window.Click(512, 476); // OK of the pier's title card
    std::this_thread::sleep_for(2s);
    // The tutorial's welcome: "No more tutorial" ticked, so that its steps let every object be
    // clicked, then OK.
    window.Click(336, 372);
    std::this_thread::sleep_for(500ms);
    window.Click(512, 420);
    std::this_thread::sleep_for(2s);
    window.MoveTo(512, 300);
    std::this_thread::sleep_for(500ms);

    const Area areas[] = {kResourceNotice, kAchievementNotice};
    std::array<int, 3> before[2];
    for (int i = 0; i < 2; ++i)
    {
        before[i] = window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height);
        ASSERT_NE(before[i][0], -1) << "no screenshot of " << areas[i].what;
    }

    window.Click(950, 505); // the compass, at the right edge of the first view of the pier
    window.MoveTo(512, 300);
    // Each notice covers its place for a while (one may wait for the other: a resource shows on
    // a screen without notices), then both go.
    bool seen[2] = {false, false};
    EXPECT_TRUE(Until(
        [&] { return seen[0] && seen[1]; },
        [&] {
            for (int i = 0; i < 2; ++i)
                seen[i] = seen[i] || Distance(window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height), before[i]) > 60;
        },
        250ms, 20s))
        << "shown: " << seen[0] << " " << seen[1] << "\n" << ScratchFolder::Read(log);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Until([&] { return Distance(window.Mean(areas[i].x, areas[i].y, areas[i].width, areas[i].height), before[i]) < 20; },
                          [] {}, 250ms, 20s))
            << areas[i].what << " stays";

    // The star and the achievement are kept: the save is written when the game is stored.
    ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py close " + id);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    const std::string save = ReadSave(root);
    EXPECT_NE(save.find("star"), std::string::npos) << save.substr(0, 4000);
    EXPECT_NE(save.find("harbour_navigator"), std::string::npos) << save.substr(0, 4000);
}
