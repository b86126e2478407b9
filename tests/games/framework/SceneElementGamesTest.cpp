// The two element games of a picture searched by the player:
// - find the details: hits that follow the turned and hung drawing (a table of probes), start
//   angles brought into the circle, the win once every detail is found and only then, what takes
//   no click, a picture without details, the saved places;
// - the flashlight: an item's alpha by the light's distance, a find by the release only, stages
//   that change when the companion movie ends, the last pause and the win, a save taken with a
//   dialog open that plays the movies out and returns, and the saved text restored.
#include "MaskedSprite.h"
#include "MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/scene/CFindDetail.h"
#include "games/mini/scene/CFlashlight.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"

#include "support/GuiFrameDriver.h"
#include "support/MovieDeclarations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace scene_element_games_test {

using framework_fixture::MaskedSprite;

namespace
{

std::string Description(const std::string& elements, const std::string& head = std::string())
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/></field_data></Puzzle>\n" +
           head + "<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// An element with three looks of the bar.
std::string Element(int id, int mutex, float x, float y, const std::string& more = std::string())
{
    return "<Sprite><States><action>bar</action><action>bar</action><action>bar</action><action>bar</action>"
           "<action>bar</action><action>bar</action></States><id>" +
           std::to_string(id) + "</id><mutex>" + std::to_string(mutex) + "</mutex><position x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\"/>" + more + "</Sprite>\n";
}

template <class Base>
class Bars : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "bar" ? bar : nullptr; }
    CSprite* bar = nullptr;
};

using Details = Bars<CFindDetail>;
using Flashlight = Bars<CFlashlight>;

class SceneElementGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    SceneElementGamesTest() : MiniGameTest(9, 160) {}
    void TearDown() override
    {
        MiniGameTest::TearDown();
        g_MovieManager.DestroyAll();
    }

    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml)
    {
        auto game = std::make_unique<Game>();
        game->bar = bar.get();
        return Enter(std::move(game), "scene.xml", xml, {.frames = 2, .pastDelay = true});
    }

    // The pointer to (x, y), the press and the release, a frame each.
    void Release(float x, float y, float dt = 0.016f)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(dt);
        driver().ButtonDown();
        driver().Frame(dt);
        driver().ButtonUp();
        driver().Frame(dt);
    }

    // A bar of 40 x 10 across the middle of a 40-pixel square, its anchor in the middle.
    MaskedSprite bar{folder, "bar", 40, 0, 15, 40, 25};
};

// --- Find the details ---

// The detail drawn at the design point (300, 300): field (200, 200) plus (100, 100), hung or not.
TEST_F(SceneElementGamesTest, ADetailIsHitWhereItIsDrawnTurnedAndHung)
{
    struct TCase
    {
        const char* what;
        int firstAngle;
        bool hung;
        float x;
        float y;
        bool found;
    };
    // (315, 300) lies on the bar as it lies; (300, 315) on the bar stood upright.
    const TCase cases[] = {
        {"as it lies, on the bar", 0, false, 315, 300, true},
        {"as it lies, beside the bar", 0, false, 300, 315, false},
        {"turned by 90 degrees, where it is drawn", 90, false, 300, 315, true},
        {"turned by 90 degrees, where its unturned bar would lie", 90, false, 315, 300, false},
        {"turned by -270 degrees, as by 90", -270, false, 300, 315, true},
        {"hung on its parent, at the sum of the places", 0, true, 315, 300, true},
        {"turned and hung", 90, true, 300, 315, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The parent (mutex 1000) stands at (50, 0); a hung detail at (50, 100) from it.
        const std::string detail = Element(2, 5, c.hung ? 50.0f : 100.0f, 100.0f,
                                           "<first_angle>" + std::to_string(c.firstAngle) + "</first_angle>" +
                                               (c.hung ? "<parent>1000</parent>" : ""));
        auto game = Started<Details>(Description(Element(1, 1000, 50, 0) + detail));
        Release(c.x, c.y);
        EXPECT_EQ(game->Elements()[1].currentState == CFindDetail::kFound, c.found);
    }
}

TEST_F(SceneElementGamesTest, StartAnglesAreBroughtIntoOneTurn)
{
    const int degrees[] = {-90, 450, 0, 360, -720};
    const float radians[] = {4.712389f, 1.5707964f, 0.0f, 0.0f, 0.0f};
    std::string elements;
    for (int i = 0; i < 5; ++i)
        elements += Element(i + 1, 5, 40.0f * static_cast<float>(i), 0, "<first_angle>" + std::to_string(degrees[i]) + "</first_angle>");
    auto game = Started<Details>(Description(elements));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(game->Elements()[static_cast<size_t>(i)].angle, radians[i], 1e-5f) << degrees[i] << " degrees";
        EXPECT_GE(game->Elements()[static_cast<size_t>(i)].angle, 0.0f);
        EXPECT_LT(game->Elements()[static_cast<size_t>(i)].angle, 6.2831855f);
    }
}

// Two details at (300, 300) and (400, 300), scenery of mutex 1000 at (500, 300), one of mutex 0
// at (600, 300).
TEST_F(SceneElementGamesTest, ThePictureIsSolvedOnceEveryDetailIsFound)
{
    auto game = Started<Details>(Description(Element(1, 5, 100, 100) + Element(2, 999, 200, 100) + Element(3, 1000, 300, 100) +
                                             Element(4, 0, 400, 100)));
    Release(500, 300);
    Release(600, 300);
    EXPECT_EQ(game->Elements()[2].currentState, 1) << "scenery lights only";
    EXPECT_EQ(game->Elements()[3].currentState, 0) << "mutex 0 is never hit";
    driver().MoveMouse(315, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->Elements()[0].currentState, 2) << "a press alone finds nothing";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Elements()[0].currentState, CFindDetail::kFound);
    EXPECT_FALSE(game->IsWon());
    Release(415, 300);
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(game->IsFinished());
    // The found looks stay with the pointer gone and come back idle by Reset (the win stays).
    driver().MoveMouse(5, 5);
    driver().Frame();
    EXPECT_EQ(game->Elements()[1].currentState, CFindDetail::kFound);
    game->Reset();
    EXPECT_EQ(game->Elements()[1].currentState, 1);
    EXPECT_TRUE(game->IsWon());

    // A picture of scenery alone is logged and never solved.
    NewLog();
    auto scenery = Started<Details>(Description(Element(1, 1000, 100, 100)));
    EXPECT_NE(NewLog().find("CFindDetail game_n=9: the description has no detail"), std::string::npos);
    Release(315, 300);
    driver().Frames(3);
    EXPECT_FALSE(scenery->IsWon());
}

TEST_F(SceneElementGamesTest, NoDetailIsFoundBeforeTheStartDelayHasPassed)
{
    auto game = std::make_unique<Details>();
    game->bar = bar.get();
    game = Enter(std::move(game), "scene.xml", Description(Element(1, 5, 100, 100)));
    Release(315, 300, 0.2f);
    EXPECT_NE(game->Elements()[0].currentState, CFindDetail::kFound) << "0.6 s of game time";
    Release(315, 300, 0.2f);
    EXPECT_EQ(game->Elements()[0].currentState, CFindDetail::kFound);
}

TEST_F(SceneElementGamesTest, TheDetailsSavedPlacesComeBackAndAreSavedAgainByteForByte)
{
    const std::string xml = Description(Element(1, 5, 100, 100) + Element(2, 1000, 30, 40));
    auto game = Started<Details>(xml);
    game->Elements()[0].position = engVector(7.5f, -3.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos);

    auto restored = Started<Details>(xml);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_FLOAT_EQ(restored->Elements()[0].position.x, 7.5f);
    EXPECT_FLOAT_EQ(restored->Elements()[0].position.y, -3.0f);
    char* again = restored->Serialize();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    // Reset puts the description's places back.
    restored->Reset();
    EXPECT_FLOAT_EQ(restored->Elements()[0].position.x, 100.0f);

    // A foreign text changes nothing.
    EXPECT_FALSE(restored->Deserialize("<?xml version=\"1.0\" ?><serialize/>"));
    EXPECT_FLOAT_EQ(restored->Elements()[0].position.x, 100.0f);
}

// --- The flashlight ---

// The light (mutex 10) at the field's corner, then item 5 of stage 1 at (100, 100) and item 6 of
// stage 2 at (200, 100), each with a companion movie; the companion of item 5 (id 8) shows look
// 2 when its movie ends.
std::string Flashlights(const std::string& head = "<time_spawn_period>0.1</time_spawn_period>"
                                                  "<time_gun_spawn>0.2</time_gun_spawn><wait_demo_step>2550</wait_demo_step>")
{
    return Description(Element(1, CFlashlight::kLight, 0, 0) +
                           Element(5, CFlashlight::kItem, 100, 100, "<sequence>1</sequence><min_length>100</min_length><brush>8</brush>") +
                           Element(6, CFlashlight::kItem, 200, 100, "<sequence>2</sequence><min_length>100</min_length>") +
                           Element(7, CFlashlight::kCompanionMovie, 0, 300, "<brush>5</brush><movie>glow</movie>") +
                           Element(8, CFlashlight::kCompanion, 100, 300, "<brush>5</brush>") +
                           Element(9, CFlashlight::kCompanionMovie, 200, 300, "<brush>6</brush><movie>glow</movie>") +
                           Element(11, 0, 300, 300, "<sequence>2</sequence>"),
                       head);
}

TEST_F(SceneElementGamesTest, AnItemShowsByTheLightsDistanceAndIsFoundByARelease)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Flashlights());
    struct TCase
    {
        float x;
        float alpha;
    };
    // Item 5 stands at (300, 300) on the screen; its light reaches 100 pixels.
    const TCase cases[] = {{300, 255.0f}, {350, 127.5f}, {400, 0.0f}, {500, 0.0f}};
    for (const TCase& c : cases)
    {
        driver().MoveMouse(static_cast<int>(c.x), 300);
        driver().Frame();
        EXPECT_NEAR(game->Elements()[1].alpha, c.alpha, 0.01f) << "pointer at " << c.x;
        EXPECT_FLOAT_EQ(game->Elements()[0].position.x, c.x - 200.0f) << "the light follows the pointer";
    }
    EXPECT_FLOAT_EQ(game->Elements()[2].alpha, 0.0f) << "stage 2 is not shown";
    EXPECT_FLOAT_EQ(game->Elements()[6].alpha, 0.0f);

    // A press alone finds nothing; the release does, unlit or not.
    driver().MoveMouse(315, 300);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_FALSE(game->Elements()[1].accept_good_state);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_TRUE(game->Elements()[1].accept_good_state);
    EXPECT_NE(game->MovieOf(3), nullptr) << "its companion movie plays";
    EXPECT_EQ(game->Elements()[4].currentState, 5) << "its companion element shows it";
}

TEST_F(SceneElementGamesTest, StagesChangeWhenTheCompanionMovieEndsAndTheLastPauseWins)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Flashlights());
    Release(315, 300);
    ASSERT_TRUE(game->Elements()[1].accept_good_state);
    EXPECT_EQ(game->m_Stage, 1);
    EXPECT_TRUE(RunWhile([&] { return game->m_Stage == 1; }, 120));
    EXPECT_EQ(game->Elements()[4].currentState, 2) << "the element the item's brush names";
    EXPECT_EQ(game->m_State, CFlashlight::kStageChange);
    // A release during the change finds nothing.
    Release(415, 300);
    EXPECT_FALSE(game->Elements()[2].accept_good_state);
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CFlashlight::kStageChange; }, 120));
    EXPECT_FLOAT_EQ(game->Elements()[6].alpha, 255.0f) << "the new stage's scenery faded in";
    Release(415, 300);
    ASSERT_TRUE(game->Elements()[2].accept_good_state);
    EXPECT_TRUE(RunWhile([&] { return game->m_State != CFlashlight::kLastPause; }, 120));
    EXPECT_FALSE(game->IsWon());
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }, 120));
}

TEST_F(SceneElementGamesTest, AResetGivesTheSceneBackAsLoadedWithItsBackgroundMoviePlaying)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    // Element 12 becomes a hidden item when the chain has run (it is the "gun_default_strings").
    auto game = Started<Flashlight>(Description(
        Element(1, CFlashlight::kLight, 0, 0) + Element(5, CFlashlight::kItem, 100, 100, "<sequence>1</sequence>") +
            Element(12, CFlashlight::kBecomesItem, 200, 100, "<sequence>1</sequence>") +
            Element(13, CFlashlight::kBackgroundMovie, 0, 0, "<movie>glow</movie>"),
        "<gun_default_strings>12</gun_default_strings>"));
    const int loadedLook = game->Elements()[2].currentState;
    ASSERT_NE(game->MovieOf(3), nullptr) << "the background movie plays from the load";

    // The chain has made element 12 an item, the background movie has played out, item 5 is found.
    game->Elements()[2].mutex = CFlashlight::kItem;
    game->Elements()[2].currentState = 2;
    game->ReleaseMovie(3);
    Release(315, 300);
    ASSERT_TRUE(game->Elements()[1].accept_good_state);

    game->Reset();
    EXPECT_EQ(game->Elements()[2].mutex, CFlashlight::kBecomesItem) << "no hidden item before the chain runs";
    EXPECT_FALSE(game->Elements()[1].accept_good_state);
    EXPECT_NE(game->MovieOf(3), nullptr) << "the background movie plays again";
    EXPECT_EQ(game->Elements()[2].currentState, loadedLook);
    EXPECT_EQ(game->m_Stage, 1);
    EXPECT_FALSE(game->IsWon());

    TSaveSubLocation record;
    game->SaveState(record);
    ASSERT_TRUE(game->RestoreFromSave(record, false));
    EXPECT_EQ(game->Elements()[2].mutex, CFlashlight::kBecomesItem) << "nor after a save and restore of the Reset";
}

TEST_F(SceneElementGamesTest, AStageWithoutCompanionMoviesNeverChanges)
{
    auto game = Started<Flashlight>(Description(
        Element(1, CFlashlight::kLight, 0, 0) + Element(5, CFlashlight::kItem, 100, 100, "<sequence>1</sequence>")));
    Release(315, 300);
    ASSERT_TRUE(game->Elements()[1].accept_good_state);
    driver().Frames(30);
    EXPECT_EQ(game->m_Stage, 1);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(SceneElementGamesTest, ASaveWithADialogOpenPlaysTheMoviesOutAndReturns)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Flashlights());
    Release(315, 300);
    ASSERT_NE(game->MovieOf(3), nullptr);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    char* text = game->Serialize();
    g_ModalDialogs.clear();
    ASSERT_NE(text, nullptr);
    delete[] text;
    EXPECT_FALSE(game->IsMidMove()) << "the companion movie played to its end";
    EXPECT_EQ(game->m_Stage, 2) << "and the stage changed with it";
    EXPECT_EQ(game->Elements()[4].currentState, 2);

    // The stage's pause and fade are not kept (a restore shows the stage at once): the text of
    // the stage in play comes back whole.
    EXPECT_TRUE(RunWhile([&] { return game->m_State == CFlashlight::kStageChange; }, 120));
    text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;

    auto restored = Started<Flashlight>(Flashlights());
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Stage, 2);
    EXPECT_TRUE(restored->Elements()[1].accept_good_state);
    EXPECT_FLOAT_EQ(restored->Elements()[6].alpha, 255.0f);
    char* again = restored->Serialize();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again), saved);
    delete[] again;

    // A saved last pause ends in a win at the next update; an empty list is refused.
    game->m_State = CFlashlight::kLastPause;
    char* pause = game->Serialize();
    ASSERT_NE(pause, nullptr);
    const std::string paused = pause;
    delete[] pause;
    char* none = SerializeIntsAndPoints({});
    ASSERT_NE(none, nullptr);
    const std::string empty = none;
    delete[] none;
    auto won = Started<Flashlight>(Flashlights());
    EXPECT_FALSE(won->Deserialize(empty.c_str()));
    EXPECT_EQ(won->m_State, CFlashlight::kPlaying);
    ASSERT_TRUE(won->Deserialize(paused.c_str()));
    EXPECT_FALSE(won->IsWon());
    driver().Frame();
    EXPECT_TRUE(won->IsWon());
}

// A find's companion looks are not in the saved text: the game saved after item 5 was found,
// as the profile stores it, restores the item found with its companion (id 8) showing it, and
// is finished from there.
TEST_F(SceneElementGamesTest, AGameSavedAfterAFindRestoresTheFindOnItsCompanionAndIsFinished)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Flashlights());
    Release(315, 300);
    ASSERT_TRUE(game->Elements()[1].accept_good_state);
    ASSERT_EQ(game->Elements()[4].currentState, 5) << "the companion shows the find";
    TSaveSubLocation record;
    game->SaveState(record);
    ASSERT_EQ(game->Elements()[4].currentState, 2) << "the save played the companion movie out";
    driver().afterGuiUpdate = nullptr;
    game.reset();

    auto restored = std::make_unique<Flashlight>();
    restored->bar = bar.get();
    restored->SetDescription(&desc);
    record.m_TextB = desc.path;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    restored->Init();
    Flashlight* raw = restored.get();
    driver().afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
    driver().Frames(2);
    EXPECT_TRUE(restored->Elements()[1].accept_good_state);
    EXPECT_EQ(restored->Elements()[4].currentState, 2) << "the found item's companion is empty again";
    EXPECT_EQ(restored->m_Stage, 2);
    Release(415, 300);
    ASSERT_TRUE(restored->Elements()[2].accept_good_state) << "the next stage's item takes its release";
    EXPECT_TRUE(RunWhile([&] { return !restored->IsWon(); }, 240));
}

// The scenery of a stage is saved at the alpha its fade ends on, which the restore gives it: a
// save during a stage's pause or fade, or during the last pause, comes back as the same text.
TEST_F(SceneElementGamesTest, ASaveDuringAStageChangeOrTheLastPauseRestoresAsSaved)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Flashlights());
    const auto text = [](CFlashlight& g) {
        char* raw = g.Serialize();
        std::string out = raw ? raw : "";
        delete[] raw;
        return out;
    };
    // Restored into a game of its own, the frames then driving the saved game again.
    std::vector<std::unique_ptr<Flashlight>> restored;
    const auto restoredText = [&](const std::string& saved) {
        restored.push_back(Started<Flashlight>(Flashlights()));
        EXPECT_TRUE(restored.back()->Deserialize(saved.c_str()));
        driver().afterGuiUpdate = [played = game.get()](float dt) { played->Update(dt); };
        return text(*restored.back());
    };
    Release(315, 300);
    ASSERT_TRUE(RunWhile([&] { return game->m_Stage == 1; }, 120));
    ASSERT_EQ(game->m_State, CFlashlight::kStageChange);
    ASSERT_FLOAT_EQ(game->Elements()[6].alpha, 0.0f) << "stage 2's scenery has not faded in yet";
    const std::string changing = text(*game);
    EXPECT_EQ(restoredText(changing), changing) << "saved in the stage change";
    EXPECT_FLOAT_EQ(game->Elements()[6].alpha, 0.0f) << "the save leaves the fade where it is";

    ASSERT_TRUE(RunWhile([&] { return game->m_State == CFlashlight::kStageChange; }, 120));
    Release(415, 300);
    ASSERT_TRUE(RunWhile([&] { return game->m_State != CFlashlight::kLastPause; }, 120));
    ASSERT_FLOAT_EQ(game->Elements()[6].alpha, 255.0f) << "stage 2's scenery stays through the last pause";
    const std::string pausing = text(*game);
    EXPECT_EQ(restoredText(pausing), pausing) << "saved in the last pause";
}

TEST_F(SceneElementGamesTest, AFadeSpeedThatCouldNotEndAStageIsReplaced)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    NewLog();
    auto game = Started<Flashlight>(Flashlights("<wait_demo_step>0</wait_demo_step>"));
    EXPECT_NE(NewLog().find("CFlashlight game_n=9: wait_demo_step is 0, not above 0; 255 is used"), std::string::npos);
    Release(315, 300);
    EXPECT_TRUE(RunWhile([&] { return game->m_Stage == 1 || game->m_State == CFlashlight::kStageChange; }, 300));
    EXPECT_EQ(game->m_State, CFlashlight::kPlaying);
}

// The chain played for real: slot item 5's companion movie ends and uses up filled slot 55, the
// chain movie plays and element 12 becomes a hidden item; a Reset makes it the chain's element
// again, and so does a save and restore of the Reset.
TEST_F(SceneElementGamesTest, AResetUndoesTheChainThroughASaveAndRestoreToo)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"glow"}));
    auto game = Started<Flashlight>(Description(
        Element(1, CFlashlight::kLight, 0, 0) +
            Element(5, CFlashlight::kSlotItem, 100, 100, "<sequence>1</sequence><min_length>100</min_length>") +
            Element(7, CFlashlight::kCompanionMovie, 0, 300, "<brush>5</brush><movie>glow</movie>") +
            Element(55, CFlashlight::kSlot, 300, 300) + Element(9, CFlashlight::kChainMovie, 0, 300, "<movie>glow</movie>") +
            Element(12, CFlashlight::kBecomesItem, 200, 100, "<sequence>1</sequence>"),
        "<gun_default_strings>12</gun_default_strings>"));
    TSpriteStates& slot = game->Elements()[3];
    TSpriteStates& becomes = game->Elements()[5];
    game->SetElementState(&slot, 2);
    Release(315, 300);
    ASSERT_TRUE(game->Elements()[1].accept_good_state);
    ASSERT_TRUE(RunWhile([&] { return becomes.mutex != CFlashlight::kItem; }, 200)) << "the chain ran";
    EXPECT_EQ(slot.currentState, 3) << "its slot used up";

    game->Reset();
    EXPECT_EQ(becomes.mutex, CFlashlight::kBecomesItem);
    EXPECT_EQ(slot.currentState, 0) << "the slot as loaded";
    TSaveSubLocation record;
    game->SaveState(record);
    ASSERT_TRUE(game->RestoreFromSave(record, false));
    EXPECT_EQ(game->Elements()[5].mutex, CFlashlight::kBecomesItem) << "no hidden item after a save and restore of the Reset";
}

} // namespace
} // namespace scene_element_games_test
