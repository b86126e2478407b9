// The real program on the demo data: the main menu's Extras opens the extras screen on its
// wallpapers; the shown wallpaper is set after its confirmation (the copy lands in the
// player's documents), the music tab plays a track and then the other, and the scenes tab
// replays the pier without saving; Escape leaves the replay for the menu, the save unchanged.
// A replay played to its end comes back to the menu, the save unchanged as well.
#include "support/GameSession.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace extras_play_test {

namespace
{
using namespace std::chrono_literals;

const std::string kExtras = "extras_report ";

size_t Count(const std::string& text, const std::string& line)
{
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}
} // namespace

TEST(ExtrasPlayTest, ExtrasSetAWallpaperPlayATrackAndReplayThePierWithoutSavingThenComeBack)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));

    // The new profile's dialog may still be closing: pressed until the screen opens.
    ASSERT_TRUE(PressUntil(game, "Extra", "the extras screen after a press on Extra",
                           [&] { return game.Reported(kExtras + "page=1\n"); }))
        << "the extras screen did not open";
    ASSERT_TRUE(game.WaitForLine(kExtras + "page=1 index=0 id=0 opened=1\n"));

    // The wallpaper, after its confirmation: a copy in the documents.
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_set", "the wallpaper's confirmation after a press on Set",
                           [&] { return ModalOpen(game, "set_wallpaper_confirm_dialog"); }));
    ASSERT_TRUE(PressUntil(game, "set_wallpaper_confirm_dialog/button_ok", "the wallpaper's confirmation to close",
                           [&] { return !ModalOpen(game, "set_wallpaper_confirm_dialog"); }));
    // The pier at dusk, open from the start (Data/Scripts/Extra/wallpapers.xml), copied byte for byte.
    const std::string copy = root.File("home/Documents/hidden_object_demo/pier_at_dusk.png");
    const std::string wallpaper = ScratchFolder::Read(TestSourceDir() + "/Data/Textures/extras_wall_0.png");
    // Written whole: its size no longer grows.
    std::error_code ec;
    std::uintmax_t size = 0;
    EXPECT_TRUE(game.WaitUntil(
        "the wallpaper copy " + copy,
        [&] {
            const std::uintmax_t now = std::filesystem::file_size(copy, ec);
            const bool whole = !ec && now > 0 && now == size;
            size = ec ? 0 : now;
            return whole;
        },
        nullptr, 300ms));
    EXPECT_EQ(ScratchFolder::Read(copy), wallpaper);

    // A track of the music page.
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_music", "the music page after a press on its tab",
                           [&] { return game.Reported(kExtras + "page=3\n"); }));
    EXPECT_TRUE(PressUntil(game, "music_element_panel_0/ButtonPlay", "the first track to play",
                           [&] { return game.Reported(kExtras + "track=0 playing\n"); }));
    // The second track over the first.
    EXPECT_TRUE(PressUntil(game, "music_element_panel_1/ButtonPlay", "the second track to play",
                           [&] { return game.Reported(kExtras + "track=1 playing\n"); }));

    // The pier again, from the scenes page: the hidden-object screen comes, without saving.
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_free_search", "the scenes page after a press on its tab",
                           [&] { return game.Reported(kExtras + "page=4 index=0 id=0 opened=1\n"); }));
    const std::string saveBefore = ReadSave(root);
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_play_freeSearch", "the replay after a press on Play",
                           [&] { return game.Screen() == 2; }))
        << "the replay did not start";
    // The replayed scene stands, with its title card.
    ASSERT_TRUE(game.WaitForControl("title_game_dialog/button_close"));
    EXPECT_EQ(ReadSave(root), saveBefore) << "the replay saved the game";

    // OK of the pier's title card, then the replay is left with Escape: the game flow brings the
    // menu back, the save is as it was, and the extras open again.
    ASSERT_TRUE(PressUntil(game, "title_game_dialog/button_close", "the pier's title card to close",
                           [&] { return !ModalOpen(game, "title_game_dialog"); }));
    ASSERT_TRUE(game.WaitUntil(
        "the menu after Escape in the replay", [&] { return game.Screen() == 1; },
        [&] {
            game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
            game.Key("Escape");
        },
        3s))
        << "the replay did not come back to the menu";
    ASSERT_TRUE(SkipToMenu(game));
    EXPECT_EQ(ReadSave(root), saveBefore) << "coming back from the replay saved the game";
    const size_t pagesBefore = Count(game.Log(), kExtras + "page=1\n");
    EXPECT_TRUE(PressUntil(game, "Extra", "the extras after the replay",
                           [&] { return Count(game.Log(), kExtras + "page=1\n") > pagesBefore; }))
        << "the extras did not open after the replay";

    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(ExtrasPlayTest, TheReplayOfThePierIsPlayedToItsEndAndTheMenuComesBackWithTheSaveUnchanged)
{
    ScratchFolder root;
    GameSession game(root);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(PressUntil(game, "Extra", "the extras screen after a press on Extra",
                           [&] { return game.Reported(kExtras + "page=1\n"); }));
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_free_search", "the scenes page after a press on its tab",
                           [&] { return game.Reported(kExtras + "page=4 index=0 id=0 opened=1\n"); }));
    const std::string saveBefore = ReadSave(root);
    ASSERT_TRUE(PressUntil(game, "extra_dialog/btn_play_freeSearch", "the replay after a press on Play",
                           [&] { return game.Screen() == 2; }));
    ASSERT_TRUE(game.WaitForControl("title_game_dialog/button_close"));
    ASSERT_TRUE(PressUntil(game, "title_game_dialog/button_close", "the pier's title card to close",
                           [&] { return !ModalOpen(game, "title_game_dialog"); }));

    // The pier as in play: the key from the inventory opens the door, and the coins are found.
    ASSERT_TRUE(PanToEdge(game, false));
    ASSERT_TRUE(FindObject(game, "harbour_key"));
    ASSERT_TRUE(UseItemOn(game, "harbour_key", "harbour_door"));
    for (const char* coin : {"harbour_coin", "harbour_coin_3", "harbour_coin_2"})
        ASSERT_TRUE(FindObject(game, coin)) << coin;
    EXPECT_TRUE(game.WaitUntil("the menu after the replay's end", [&] { return game.Screen() == 1; },
                               [&] { ClickIfShown(game, "exit_splash/button_ok"); }, 30s))
        << "the finished replay did not come back to the menu";
    EXPECT_EQ(ReadSave(root), saveBefore) << "the replay saved the game";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace extras_play_test
