// The real program on the demo data: a click on the compass of the pier hands out a star and
// earns the navigator achievement; the star's notice (top middle) and the achievement's notice
// (top right) show over the scene, then close by themselves and leave the scene as it was. The
// save keeps the star and the achievement.
#include "support/GameSession.h"
#include "support/LinkedGameRoot.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace notice_play_test {

namespace
{
// The notices: clones of the templates "ResourceObtainDialog" and "achiev_dialog" of
// Data/Gui/Hiding/main.xml.
struct Notice
{
    const char* what;
    const char* clonesOf;
};
constexpr Notice kNotices[] = {{"the star's notice", "ResourceObtainDialog"}, {"the achievement's notice", "achiev_dialog"}};

// The game's folder with notices that stay 20 s of game time instead of the demo's 4: between
// the compass's click and the first look at the screen this test's own steps take wall time,
// which a loaded machine stretches past a short notice.
std::string LongNoticesRoot(const ScratchFolder& root)
{
    std::string params = ScratchFolder::Read(TestSourceDir() + "/Data/Game_Param.xml");
    const std::string life = "<achiev_dlg_life_time>4</achiev_dlg_life_time>";
    const size_t at = params.find(life);
    if (at == std::string::npos)
        return std::string();
    params.replace(at, life.size(), "<achiev_dlg_life_time>20</achiev_dlg_life_time>");
    return LinkedGameRoot(root, "Data/Game_Param.xml", params);
}
} // namespace

TEST(NoticePlayTest, TheCompassHandsOutAStarAndAnAchievementWhoseNoticesShowAndGo)
{
    ScratchFolder root;
    const std::string gameRoot = LongNoticesRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "no game folder with long notices";
    GameSession game(root, InGameFolder(gameRoot));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    // "No more tutorial" ticked on the welcome, so that its steps let every object be clicked.
    ASSERT_TRUE(PassPierIntro(game, true)) << "the tutorial's welcome did not show and close";
    ASSERT_TRUE(PanToEdge(game, false));
    // The scene before: the notices' places are compared with it.
    const std::string before = root.File("before.png");
    ASSERT_TRUE(TakeScreenshot(game, before)) << "no screenshot of the scene";

    ASSERT_TRUE(FindObject(game, "harbour_compass")); // at the right edge of the first view of the pier
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
    // Each notice covers its place for a while (one may wait for the other: a resource shows on
    // a screen without notices), then both go.
    bool seen[2] = {false, false};
    const std::string now = root.File("now.png");
    TWindowRect place[2];
    TNoticeWatch watch[2] = {TNoticeWatch(kNotices[0].clonesOf), TNoticeWatch(kNotices[1].clonesOf)};
    EXPECT_TRUE(game.WaitUntil(
        "the star's and the achievement's notices to show", [&] { return seen[0] && seen[1]; },
        [&] {
            // A notice lasts a few seconds: the window is taken at once, compared after.
            bool shown[2] = {false, false};
            for (int i = 0; i < 2; ++i)
                shown[i] = !seen[i] && watch[i].Shown(game, &place[i]);
            if ((!shown[0] && !shown[1]) || !TakeScreenshot(game, now))
                return;
            for (int i = 0; i < 2; ++i)
                if (shown[i])
                    seen[i] = ColourDistance(MeanOfPicture(now, place[i]), MeanOfPicture(before, place[i])) > 60;
        }))
        << "shown: " << seen[0] << " " << seen[1];
    for (int i = 0; i < 2; ++i)
        if (seen[i]) {
            EXPECT_TRUE(game.WaitUntil(std::string(kNotices[i].what) + " to go", [&] {
                return !watch[i].Shown(game, nullptr) &&
                       ColourDistance(MeanOnScreen(game, place[i]), MeanOfPicture(before, place[i])) < 20;
            })) << kNotices[i].what << " stays";
        }

    // The star and the achievement are kept: the save is written when the game is stored.
    EXPECT_EQ(game.Close(), 0) << game.Log();
    const std::string save = ReadSave(root);
    EXPECT_NE(save.find("star"), std::string::npos) << save.substr(0, 4000);
    EXPECT_NE(save.find("harbour_navigator"), std::string::npos) << save.substr(0, 4000);
}

} // namespace notice_play_test
