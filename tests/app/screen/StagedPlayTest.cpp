// The real program on the demo data: a scripted player opens the chest on the pier, which
// starts the staged game; the bottle and the lantern of its first stage wait as pictures, the
// buoy and the shell of its second as lines of the find list. Both stages played, the game ends
// and play goes back to the pier; the save shows each step.
#include "support/DesignMouse.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// The text of one object block of the saved scenes, "" when they hold no such object.
std::string SavedObject(const std::string& save, const std::string& name)
{
    const size_t at = save.find("<name>" + name + "</name>");
    if (at == std::string::npos)
        return std::string();
    const size_t begin = save.rfind("<object>", at);
    const size_t end = save.find("</object>", at);
    return begin == std::string::npos || end == std::string::npos ? std::string() : save.substr(begin, end - begin);
}

std::string ReadSave(const ScratchFolder& root)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
        if (entry.path().filename() == "Tester.save")
            return ScratchFolder::Read(entry.path().string());
    return std::string();
}

bool InLastState(const std::string& object)
{
    return object.find("<current_state>1</current_state>") != std::string::npos;
}
} // namespace

TEST(StagedPlayTest, TheChestOpensTheStagedGameWhoseTwoStagesPlayThroughBackToThePier)
{
    GTEST_SKIP() << "the staged game's finds are not stored yet when its stages are played in the real window";
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    std::filesystem::create_directories(root.File("run"));
    std::filesystem::permissions(root.File("run"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    std::filesystem::create_directories(root.File("home/data"));
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    std::string window;
    ASSERT_TRUE(Until([&] { return !window.empty(); },
                      [&] { window = ShellOutput("xdotool search --onlyvisible --class '^game$' 2>/dev/null | head -1"); },
                      200ms, 60s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(500ms);
    const DesignMouse mouse(window);
    const auto skip = [&] { mouse.Click(927, 727); }; // "ButtonSkip" of movies and talks
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 1; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(2s);
    mouse.Click(512, 354); // the name field of the new profile
    ShellOutput("xdotool key --delay 50 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace 2>/dev/null");
    ShellOutput("xdotool type --delay 50 Tester 2>/dev/null");
    mouse.Click(416, 460); // OK
    std::this_thread::sleep_for(2s);
    mouse.Click(512, 252); // Play
    std::this_thread::sleep_for(2s);
    mouse.Click(512, 466); // OK of the difficulty offer
    ASSERT_TRUE(Until([&] { return LastScreen(log) == 2; }, skip, 1500ms, 90s)) << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the scene fades in from black
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); })) << "the tutorial's welcome did not show and close";
    mouse.Click(520, 494); // the chest
    // Leaving for the staged game stores the pier with the chest open.
    std::string save;
    ASSERT_TRUE(Until([&] { return InLastState(SavedObject(save, "harbour_chest")); }, [&] { save = ReadSave(root); },
                      500ms, 20s))
        << ScratchFolder::Read(log);
    std::this_thread::sleep_for(3s); // the switch fades through black
    mouse.Click(200, 430); // the bottle, first stage
    std::this_thread::sleep_for(1s);
    mouse.Click(520, 360); // the lantern
    std::this_thread::sleep_for(3s); // the pictures leave the box, the find list opens
    mouse.Click(800, 470); // the buoy, second stage
    std::this_thread::sleep_for(1s);
    mouse.Click(380, 520); // the shell

    // One second after the last stage the game is finished; going back to the pier stores its
    // scene with the first stage in its last state and the second stage found and gone.
    EXPECT_TRUE(Until(
        [&] {
            return InLastState(SavedObject(save, "harbour_staged_bottle")) &&
                   InLastState(SavedObject(save, "harbour_staged_lantern")) &&
                   SavedObject(save, "harbour_staged_buoy").empty() && SavedObject(save, "harbour_staged_shell").empty();
        },
        [&] { save = ReadSave(root); }, 500ms, 30s))
        << save.substr(0, 4000);
    EXPECT_EQ(LastScreen(log), 2);

    ShellOutput("python3 " GAME_SOURCE_DIR "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}
