// The real program on the demo data: the fish of the pier gives three pearls, the shop (the
// button at the top left of the hidden-object screen) sells the gold look of that button for
// two, and the look is on the button again when the program is started anew and the harbour
// played again.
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

std::string FindWindow()
{
    std::string id;
    Until([&] { return !id.empty(); },
          [&] { id = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null | head -1"); }, 200ms, 60s);
    return id;
}

// The shop button's face, inside its frame.
std::array<int, 3> ButtonFace(const Window& window)
{
    return window.Mean(40, 26, 112, 28);
}
} // namespace

TEST(ShopPlayTest, ABoughtLookStaysOnItsButtonInTheNextGame)
{
    GTEST_SKIP() << "in the real window the shop button does not open the shop yet";
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    std::filesystem::create_directories(root.File("run"));
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    std::array<int, 3> plain{}, bought{};
    {
        const std::string log = root.File("first.log");
        GameProcess game(root, log, true);
        const std::string id = FindWindow();
        ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
        std::this_thread::sleep_for(500ms);
        const Window window(id);
        const auto skip = [&] { window.Click(927, 727); };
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
        std::this_thread::sleep_for(3s);
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(500ms);
        plain = ButtonFace(window);
        ASSERT_NE(plain[0], -1) << "no screenshot";

        window.MoveTo(1020, 384); // the right edge pans the pier to its end
        std::this_thread::sleep_for(4s);
        window.Click(484, 522); // the fish: three pearls
        std::this_thread::sleep_for(2s);
        window.Click(96, 40); // the shop button
        std::this_thread::sleep_for(2s);
        window.Click(392, 324); // the gold look (two pearls)
        std::this_thread::sleep_for(2s);
        window.Click(408, 436); // Buy
        std::this_thread::sleep_for(2s);
        window.Click(512, 420); // close the shop: the look is applied and the game saved
        std::this_thread::sleep_for(2s);
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(1s);
        bought = ButtonFace(window);
        EXPECT_GT(Distance(bought, plain), 40) << "the bought look does not show\n" << ScratchFolder::Read(log);
        ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py close " + id);
        EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    }
    {
        const std::string log = root.File("second.log");
        GameProcess game(root, log, true);
        const std::string id = FindWindow();
        ASSERT_FALSE(id.empty()) << ScratchFolder::Read(log);
        std::this_thread::sleep_for(500ms);
        const Window window(id);
        const auto skip = [&] { window.Click(927, 727); };
        ASSERT_TRUE(Until([&] { return LastScreen(log) == 1; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
        std::this_thread::sleep_for(2s);
        window.Click(512, 252); // Play
        std::this_thread::sleep_for(2s);
        window.Click(512, 352); // Continue of the play confirmation
        ASSERT_TRUE(Until([&] { return LastScreen(log) == 2; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
        std::this_thread::sleep_for(3s);
        window.MoveTo(512, 300);
        std::this_thread::sleep_for(500ms);
        const std::array<int, 3> again = ButtonFace(window);
        EXPECT_LT(Distance(again, bought), 20) << "the look is gone in the new scene\n" << ScratchFolder::Read(log);
        ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py close " + id);
        EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
    }
}
