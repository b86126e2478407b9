// The wagons on the rails, a field at (100, 100): the track (id 11) is a 400 x 400 picture at the
// field's corner, opaque in a row y < 40 and a column x < 40; wagons (mutex 100) of 20 x 20 drawn
// about their place, each with a mask of 20 x 20 (a masked file, so that the overlap test reads
// it). A drag is 10 pixels a frame (100 px/s, frames of 0.1 s), the dead zone 2, the snap 5.
// - a wagon lying within the snap of its mark at the load snaps there; one exactly the snap away
//   does not; a snap plays "sound_win", and with two more of its "brush" on their marks
//   "user_sound1";
// - a dragged wagon stands within the dead zone, slides along x first at 1.3 times the step
//   where the track is blocked, and a step into another wagon is undone in the same frame;
// - the release snaps and judges; the solved flag on the next update; a placed wagon can be
//   taken again;
// - a missing track is logged and nothing hangs; nothing is saved.
#include "../framework/MaskedSprite.h"
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/Engine_Impl.h"
#include "games/mini/drag/CSpriteOnTheWay_2.h"
#include "platform/AudioDevice.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace drag_track_pieces_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.1f;

class Wagons : public CSpriteOnTheWay_2
{
public:
    explicit Wagons(ScratchFolder& folder) : mask(folder, "wagon_mask", 20, 0, 0, 20, 20) {}
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "rails")
            return rails.sprite.get();
        if (name == "mask")
            return mask.get();
        return name == "wagon" ? wagon.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    framework_fixture::PaintedSprite rails{400, 0, 0, 400, 40};
    framework_fixture::PaintedSprite wagon{20, 0, 0, 20, 20};
    framework_fixture::MaskedSprite mask;
};

struct SoundAccess : Engine_Impl
{
    static bool Start(Engine_Impl& e) { return (e.*(&SoundAccess::StartSound))(); }
    static void Stop(Engine_Impl& e) { (e.*(&SoundAccess::StopSound))(); }
};

std::string Wagon(int id, float x, float y, float nx, float ny, int brush = 0)
{
    std::string looks = "<States>";
    for (int i = 0; i < 5; ++i)
        looks += "<action>wagon</action>";
    return "<Sprite>" + looks + "</States>" + XmlTag("id", std::to_string(id)) + "<mutex>100</mutex>" +
           XmlPoint("position", x, y) + XmlPoint("need_position", nx, ny) + XmlTag("brush", std::to_string(brush)) +
           "<mask_spt>mask</mask_spt></Sprite>\n";
}

const std::string kRails =
    "<Sprite><States><action>rails</action></States><id>11</id>" + XmlPoint("position", 0, 0) + "</Sprite>\n";

std::string Description(const std::string& elements, const std::string& head = std::string())
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n<divide_min_lim>100</divide_min_lim><divide_max_lim>2</divide_max_lim>"
           "<coeff_swap>5</coeff_swap>" + head + "<Sprites_Desc_States>\n" +
           elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class DragTrackPiecesTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Wagons> Start(const std::string& elements, const std::string& head = std::string())
    {
        auto game = Enter(std::make_unique<Wagons>(folder), "track.xml", Description(elements, head), {.pastDelay = true});
        driver().MoveMouse(5, 5);
        driver().Frame(kDt);
        return game;
    }
    void Grab(Wagons& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        driver().MoveMouse(static_cast<int>(e.position.x) + 100, static_cast<int>(e.position.y) + 100);
        driver().Frame(kDt);
        driver().ButtonDown();
        driver().Frame(kDt);
    }
    void Aim(float x, float y, int frames = 1)
    {
        driver().MoveMouse(static_cast<int>(x) + 100, static_cast<int>(y) + 100);
        driver().Frames(frames, kDt);
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame(kDt);
    }
};
} // namespace

TEST_F(DragTrackPiecesTest, AWagonNearItsMarkAtTheLoadSnapsThereAndOneExactlyTheSnapAwayDoesNot)
{
    auto game = Start(kRails + Wagon(1, 53, 19.5f, 50, 16) + Wagon(2, 205, 20, 200, 20));
    EXPECT_EQ(game->E(1).position, engVector(50.0f, 16.0f)) << "5 away less a little: snapped";
    EXPECT_EQ(game->E(1).currentState, 4);
    EXPECT_EQ(game->E(2).position, engVector(205.0f, 20.0f)) << "exactly 5 away is not in place";
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kIdle) << "the load's check decides nothing";
    EXPECT_FALSE(game->IsWon());
}

TEST_F(DragTrackPiecesTest, ASnapPlaysTheWinSoundAndAThirdWagonOfABrushOnItsMarkTheGroupSound)
{
    // Over the engine's audio on null devices, with sounds of the game's own settings.
    UseNullAudioDevices(true);
    ASSERT_TRUE(SoundAccess::Start(driver().Engine()));
    g_Vfs = CreateVfs();
    g_SoundManager.Init();
    const std::string sounds = "<sound_win>movie_chime</sound_win><user_sound1>movie_wind</user_sound1>";
    {
        // Two of brush 1 on their marks and a third snapped: the group sound.
        auto game = Start(kRails + Wagon(1, 103, 20, 100, 20, 1) + Wagon(2, 200, 20, 200, 20, 1) +
                              Wagon(3, 300, 20, 300, 20, 1),
                          sounds);
        EXPECT_EQ(game->E(1).position, engVector(100.0f, 20.0f));
        EXPECT_TRUE(g_SoundManager.IsPlaying("movie_chime"));
        EXPECT_TRUE(g_SoundManager.IsPlaying("movie_wind"));
    }
    g_SoundManager.PauseSound("movie_chime");
    g_SoundManager.PauseSound("movie_wind");
    {
        // The third of another brush: the win sound alone.
        auto game = Start(kRails + Wagon(1, 103, 20, 100, 20, 1) + Wagon(2, 200, 20, 200, 20, 1) +
                              Wagon(3, 300, 20, 300, 20, 2),
                          sounds);
        EXPECT_TRUE(g_SoundManager.IsPlaying("movie_chime"));
        EXPECT_FALSE(g_SoundManager.IsPlaying("movie_wind"));
        driver().afterGuiUpdate = nullptr;
    }
    g_SoundManager.Release();
    delete g_Vfs;
    g_Vfs = nullptr;
    SoundAccess::Stop(driver().Engine());
    UseNullAudioDevices(false);
}

TEST_F(DragTrackPiecesTest, ADraggedWagonStandsInTheDeadZoneSlidesAlongXAndNeverEntersAnother)
{
    auto game = Start(kRails + Wagon(1, 100, 35, 380, 20) + Wagon(2, 200, 20, 380, 20));
    Grab(*game, 1);
    EXPECT_EQ(game->Dragged(), game->IndexOf(&game->E(1)));
    EXPECT_EQ(game->E(1).currentState, 3);
    Aim(101, 36, 3);
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 35.0f)) << "within the dead zone";
    // Below the row the track is blocked: the wagon slides along x at 1.3 times the step.
    Aim(130, 75);
    EXPECT_NEAR(game->E(1).position.x, 100.0f + 13.0f * 0.6f, 1e-3f);
    EXPECT_FLOAT_EQ(game->E(1).position.y, 35.0f);
    // Toward wagon 2: its mask at 200 stops wagon 1 short of it, 20 apart at least.
    Aim(300, 20, 30);
    EXPECT_LT(game->E(1).position.x, 181.0f);
    EXPECT_GT(game->E(1).position.x, 170.0f);
    EXPECT_EQ(game->E(2).position, engVector(200.0f, 20.0f));
    Release();
    EXPECT_EQ(game->E(1).currentState, 1);
    EXPECT_EQ(game->Dragged(), -1);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kIdle);
}

TEST_F(DragTrackPiecesTest, TheReleaseSnapsAndJudgesAndAPlacedWagonCanBeTakenAgain)
{
    auto game = Start(kRails + Wagon(1, 100, 20, 200, 20) + Wagon(2, 300, 20, 300, 20));
    EXPECT_EQ(game->E(2).currentState, 4);
    Grab(*game, 1);
    Aim(197, 20, 12);
    EXPECT_EQ(game->E(1).position, engVector(197.0f, 20.0f));
    Release();
    EXPECT_EQ(game->E(1).position, engVector(200.0f, 20.0f)) << "snapped at the release";
    EXPECT_EQ(game->E(1).currentState, 4);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kWon);
    EXPECT_FALSE(game->IsWon()) << "not on the update of the release";
    driver().Frame(kDt);
    EXPECT_TRUE(game->IsWon());

    // Reset: the start layout, the check again.
    game->Reset();
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 20.0f));
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kIdle);
    // A placed wagon is taken again, shown dragged, and idle after a release away from its mark.
    Grab(*game, 2);
    EXPECT_EQ(game->E(2).currentState, 3);
    Aim(350, 20, 3);
    Release();
    EXPECT_EQ(game->E(2).position, engVector(330.0f, 20.0f));
    EXPECT_EQ(game->E(2).currentState, 1);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kIdle);
}

TEST_F(DragTrackPiecesTest, AMissingTrackIsLoggedAndNothingHangs)
{
    NewLog();
    auto game = Start(Wagon(1, 100, 20, 200, 20));
    EXPECT_NE(NewLog().find("CSpriteOnTheWay_2 game_n=9: the description has no track (id 11)"), std::string::npos);
    Grab(*game, 1);
    Aim(300, 300, 20);
    Release();
    game->Render();
    auto zero = Enter(std::make_unique<Wagons>(folder), "zero.xml",
                      "<?xml version=\"1.0\" ?>\n<TWordsDesc><divide_min_lim>0</divide_min_lim><coeff_swap>-1</coeff_swap>"
                      "<Sprites_Desc_States>" +
                          kRails + Wagon(1, 100, 20, 200, 20) + "</Sprites_Desc_States></TWordsDesc>\n");
    const std::string log = NewLog();
    EXPECT_NE(log.find("divide_min_lim"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
}

TEST_F(DragTrackPiecesTest, NothingIsSavedAndARestoreMidDragStartsOver)
{
    auto game = Start(kRails + Wagon(1, 100, 20, 300, 20));
    Grab(*game, 1);
    Aim(300, 20, 4);
    const engVector dragged = game->E(1).position;
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    EXPECT_EQ(game->E(1).position, dragged);
    EXPECT_EQ(game->Phase(), CSpriteOnTheWay_2::kDragging);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));

    TSaveSubLocation record;
    record.m_TextA = saved;
    auto restored = std::make_unique<Wagons>(folder);
    restored->SetDescription(&desc);
    EXPECT_FALSE(restored->RestoreFromSave(record, false));
    EXPECT_EQ(restored->E(1).position, engVector(100.0f, 20.0f));
    EXPECT_EQ(restored->Phase(), CSpriteOnTheWay_2::kIdle);
    EXPECT_EQ(restored->Dragged(), -1);
}

} // namespace drag_track_pieces_test
