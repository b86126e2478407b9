// The gallery in the real window on a user data folder of its own small file system (a tmpfs
// mounted over the session's data folder, so root only: the test is skipped elsewhere):
// - the folder filled up while the player plays: the next save fails, the play screen tells so
//   once and the game goes on; once there is room again the next save keeps what was played on
//   the full disk, and a later start continues it;
// - the folder read-only from the start: the menu names it ("progress will not be saved") and
//   the game still plays.
#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/SessionGameController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace saving_play_test {

namespace
{
// A tmpfs of `size` over the folder while the object lives.
class SmallDisk
{
public:
    SmallDisk(const std::string& folder, const std::string& options) : where(folder)
    {
        std::filesystem::create_directories(folder);
        mounted = geteuid() == 0 &&
                  std::system(("mount -t tmpfs -o " + options + " tmpfs '" + folder + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            (void)std::system(("umount -l '" + where + "'").c_str());
    }
    bool Mounted() const { return mounted; }
    // Writes a file until the disk is full; removing it makes room again.
    void Fill(const std::string& file) const
    {
        std::ofstream out(file, std::ios::binary);
        const std::string block(64 * 1024, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush())
        {
        }
    }

private:
    std::string where;
    bool mounted = false;
};

// Until the hall takes clicks again, the screens in the way passed.
testing::AssertionResult BackInHall(GameSession& game, SessionGameController& controller)
{
    return game.WaitUntil("the hall to take clicks", [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}

// The exhibit opened by a click and skipped in its window: the flow stores the hall (a save).
testing::AssertionResult SkipExhibit(GameSession& game, SessionGameController& controller, const std::string& exhibit,
                                     int type)
{
    if (testing::AssertionResult opened = OpenExhibit(game, controller, exhibit, type); !opened)
        return opened;
    if (testing::AssertionResult skipped = game.Click("SkipMiniWindowBtn"); !skipped)
        return skipped;
    return game.WaitUntil("the window of " + exhibit + " to close", [&] { return controller.State().Int("played") == 0; });
}

constexpr int kSwapsType = 20;
constexpr int kDiceType = 249;
} // namespace

TEST(SavingPlayTest, ASaveOnAFullDiskIsToldInPlayAndTheGameGoesOnAndKeepsWhatWasPlayed)
{
    ScratchFolder root;
    // Room for the save, its previous copy and the one being written (1.5 MiB each with the gallery's
    // hundred and more games), until the filler takes the rest.
    const SmallDisk disk(root.File("home/data"), "size=16m");
    if (!disk.Mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here (root only)";
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty());
    const std::string filler = root.File("home/data/filler");
    {
        GameSession game(root, InGameFolder(gameRoot, "full.log"));
        ASSERT_TRUE(game.Started());
        SessionGameController controller(game);
        ASSERT_TRUE(ReachGalleryHall(game, controller));
        EXPECT_FALSE(game.Reported("could not be saved")) << "a save failed before the disk was full";

        // Opening an exhibit stores the hall: that save fails, and is told over the exhibit's window.
        disk.Fill(filler);
        ASSERT_TRUE(game.ClickObject("gallery_swaps"));
        ASSERT_TRUE(game.WaitForControl("save_failed_dialog/button_ok")) << "the failed save is not told";
        EXPECT_EQ(game.Ask("control", "save_failed_dialog/text_desc").Int("visible"), 1);
        ASSERT_TRUE(game.Click("save_failed_dialog/button_ok"));
        ASSERT_TRUE(WaitForModalGone(game, "save_failed_dialog"));
        // The game goes on: the window's game is skipped, and the second failed save says nothing more.
        ASSERT_TRUE(game.WaitUntil("the window of the exhibit", [&] { return controller.State().Int("type") == kSwapsType; }));
        ASSERT_TRUE(game.Click("SkipMiniWindowBtn"));
        ASSERT_TRUE(BackInHall(game, controller)) << "the game does not go on after the notice";
        EXPECT_FALSE(ModalOpen(game, "save_failed_dialog")) << "every failed save is told again";
        EXPECT_EQ(game.Ask("object", "gallery_swaps").Int("state"), 1) << "the skip played on the full disk is kept in play";

        // Room again: the next save keeps both skips, and tells nothing.
        std::filesystem::remove(filler);
        ASSERT_TRUE(SkipExhibit(game, controller, "gallery_dice", kDiceType));
        ASSERT_TRUE(BackInHall(game, controller));
        LetFramesPass(game, 10);
        EXPECT_FALSE(ModalOpen(game, "save_failed_dialog")) << "a save with room is told as failed";
        EXPECT_EQ(game.Close(), 0);
    }
    GameSession again(root, InGameFolder(gameRoot, "again.log"));
    ASSERT_TRUE(again.Started());
    ASSERT_TRUE(SkipToMenu(again));
    ASSERT_TRUE(ContinueSavedGame(again));
    SessionGameController controller(again);
    ASSERT_TRUE(BackInHall(again, controller));
    for (const char* exhibit : {"gallery_swaps", "gallery_dice"})
        EXPECT_EQ(again.Ask("object", exhibit).Int("state"), 1) << exhibit << " skipped before the restart";
    EXPECT_EQ(again.Close(), 0);
}

TEST(SavingPlayTest, AReadOnlyDataFolderIsNamedAtStartAndTheGameStillPlays)
{
    ScratchFolder root;
    const SmallDisk disk(root.File("home/data"), "size=1m,ro");
    if (!disk.Mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here (root only)";
    const std::string gameRoot = GalleryFirstRoot(root);
    ASSERT_FALSE(gameRoot.empty());
    GameSession game(root, InGameFolder(gameRoot, "play.log"));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.WaitUntil("the notice of the folder", [&] { return ModalOpen(game, "folder_unwritable_dialog"); },
                               [&] { ClickIfShown(game, "ButtonSkip"); }));
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(game.Click("folder_unwritable_dialog/button_ok"));
    ASSERT_TRUE(WaitForModalGone(game, "folder_unwritable_dialog"));
    SessionGameController controller(game);
    ASSERT_TRUE(PlayUntilHiddenObjectScreen(game));
    ASSERT_TRUE(BackInHall(game, controller)) << "the game does not play without its folder";
    ASSERT_TRUE(SkipExhibit(game, controller, "gallery_swaps", kSwapsType));
    ASSERT_TRUE(BackInHall(game, controller));
    EXPECT_FALSE(ModalOpen(game, "save_failed_dialog")) << "the folder named at start is told again at each save";
    EXPECT_EQ(game.Close(), 0);
}

} // namespace saving_play_test
