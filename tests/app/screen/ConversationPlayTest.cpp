// The real program on the demo data: the harbour master's conversation before the pier plays
// line by line, its skip button moves it on at once, its OK ends it and the pier's game starts;
// after the pier the conversation after it and the end comic play.
#include "support/DesignMouse.h"
#include "support/TestPaths.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace conversation_play_test {

namespace
{
using namespace std::chrono_literals;

constexpr int kSkipX = 928, kSkipY = 667; // "button_skip_to_next" of the conversation
constexpr int kOkX = 928, kOkY = 727;     // its "button_ok"

bool Reported(const std::string& log, const std::string& line)
{
    return ScratchFolder::Read(log).find(line + "\n") != std::string::npos;
}

std::string Line(int dialog, int line)
{
    return "conversation_report file=" + kPierConversation + " dialog=" + std::to_string(dialog) +
           " line=" + std::to_string(line);
}

// From a first start to the pier's conversation: the menu, Play, the map's pier.
bool ReachPierConversation(const std::string& log, const DesignMouse& mouse)
{
    if (!ReachMenuAsNewPlayer(log, mouse))
        return false;
    if (!PlayUntilHiddenObjectScreen(log, mouse))
        return false;
    std::this_thread::sleep_for(3s);
    if (!PassMap(log, [&](int x, int y) { mouse.Click(x, y); }))
        return false;
    return Until([&] { return Reported(log, Line(0, 0)); }, [] {}, 200ms, 20s);
}
} // namespace

TEST(ConversationPlayTest, TheTalkBeforeThePierPlaysItsOkEndsItAndTheGameStarts)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachPierConversation(log, mouse)) << ScratchFolder::Read(log);

    // OK, shown after the game's "delay_skip" of 2 s, ends it after its fade to black (the
    // first line lasts 8 s); then the pier's game opens with its title card.
    EXPECT_TRUE(Until([&] { return Reported(log, "conversation_report file=" + kPierConversation + " ended"); },
                      [&] { mouse.Click(kOkX, kOkY); }, 1500ms, 7s))
        << ScratchFolder::Read(log);
    EXPECT_FALSE(Reported(log, Line(0, 1))) << "OK ended the conversation on its first line";
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }))
        << "the pier's game did not start after the conversation\n" << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

TEST(ConversationPlayTest, TheSkipButtonShowsTheNextLineAtOnce)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachPierConversation(log, mouse)) << ScratchFolder::Read(log);
    // Each line lasts 8 s by itself; the skip button, shown after the game's "delay_skip" of
    // 2 s, shows the next line at once.
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(2500ms);
    EXPECT_FALSE(Reported(log, Line(0, 1)));
    EXPECT_TRUE(Until([&] { return Reported(log, Line(0, 1)); }, [&] { mouse.Click(kSkipX, kSkipY); }, 1s, 4s))
        << ScratchFolder::Read(log);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 7s) << "the line ended by its time, not by the skip";
    std::this_thread::sleep_for(2500ms);
    EXPECT_TRUE(Until([&] { return Reported(log, Line(1, 0)); }, [&] { mouse.Click(kSkipX, kSkipY); }, 1s, 4s))
        << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

TEST(ConversationPlayTest, AfterThePierItsTalkAndTheEndComicPlay)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    ScratchFolder root;
    const std::string log = root.File("play.log");
    GameProcess game(root, log, true);
    const std::string window = FindGameWindow();
    ASSERT_FALSE(window.empty()) << ScratchFolder::Read(log);
    const DesignMouse mouse(window);
    ASSERT_TRUE(ReachMenuAsNewPlayer(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(StartNewGame(log, mouse)) << ScratchFolder::Read(log);
    ASSERT_TRUE(PassPierIntro(log, [&](int x, int y) { mouse.Click(x, y); }, true)) << ScratchFolder::Read(log);

    // The pier as the harbour test plays it, from the pier's start: the key, two coins, the door,
    // the last coin.
    PanPier(mouse);
    mouse.Click(777, 568);
    std::this_thread::sleep_for(3s);
    mouse.Click(660, 530);
    std::this_thread::sleep_for(3s);
    mouse.Click(87, 695);
    std::this_thread::sleep_for(2s);
    mouse.Click(258, 698); // the key's slot, the first: it was taken first
    std::this_thread::sleep_for(400ms);
    mouse.Glide(258, 698, 239, 474);
    mouse.Click(239, 474);
    std::this_thread::sleep_for(3s);
    mouse.Click(240, 502);
    std::this_thread::sleep_for(3s);
    mouse.MoveTo(1020, 384);
    std::this_thread::sleep_for(4s);
    mouse.Click(574, 566);
    mouse.MoveTo(512, 300);

    // The final picture closes by itself; the talk after the pier plays its line and ends by
    // itself too; then the comic shows its two pages.
    const std::string after = "conversation_report file=Data/Scripts/Dialogs/pier_after.xml";
    EXPECT_TRUE(Until([&] { return Reported(log, after + " dialog=0 line=0"); }, [] {}, 250ms, 40s))
        << ScratchFolder::Read(log);
    EXPECT_TRUE(Until([&] { return Reported(log, after + " ended"); }, [] {}, 250ms, 15s)) << ScratchFolder::Read(log);
    EXPECT_TRUE(Until([&] { return Reported(log, "comics_report opened pages=2"); }, [] {}, 250ms, 10s))
        << ScratchFolder::Read(log);
    EXPECT_TRUE(Until([&] { return Reported(log, "comics_report closed"); }, [] {}, 500ms, 30s)) << ScratchFolder::Read(log);

    ShellOutput("python3 " + TestSourceDir() + "/tests/app/screen/xwin.py close " + window);
    EXPECT_EQ(game.Wait(30s), 0) << ScratchFolder::Read(log);
}

} // namespace conversation_play_test
