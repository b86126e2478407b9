// The track flip, a field at (100, 100): pieces (mutex 1) of 40 x 40 on y 100 at field x 100,
// 150, ... in row order, the row listed by the element of id 500.
// - a press on the piece at row index k puts old k+1 .. n-1, then old k .. 0, and the pieces
//   glide to the slots of their new places: against a plain list model over random presses;
// - the last piece changes nothing but still glides (none) and tests the win; the win is exact;
// - presses before 700 ms count not; nothing is read back; Reset is the load's row.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapSprites_4.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace swap_sprites4_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapSprites_4>;

float SlotX(int i)
{
    return 100.0f + 50.0f * static_cast<float>(i);
}

// Pieces with ids `ids` in row order on slots 0, 1, ...; piece id n wants slot `need[n]`.
std::string Description(const std::vector<int>& ids, const std::vector<int>& need)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<step>3</step>\n<Sprites_Desc_States>\n";
    std::string row = "<Sprite><id>500</id><mutex>0</mutex><vector_int size=\"" + std::to_string(ids.size()) + "\">";
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const int id = ids[i];
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States><id>" +
               std::to_string(id) + "</id><mutex>1</mutex>" + XmlPoint("position", SlotX(static_cast<int>(i)), 100) +
               XmlPoint("need_position", SlotX(need[static_cast<size_t>(id)]), 100) + "</Sprite>\n";
        row += "<param>" + std::to_string(id) + "</param>";
    }
    return xml + row + "</vector_int></Sprite>\n</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapSprites4Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::vector<int>& ids, const std::vector<int>& need, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(40), "flips.xml", Description(ids, need), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Painted& game, int id)
    {
        ClickAndLeave(game.E(id).position.x + 100.0f, 200.0f);
        RunWhile([&] { return game.Phase() == CSwapSprites_4::kGliding; });
    }
    // The ids on the slots, left to right, from the pieces' places.
    static std::vector<int> OnSlots(Painted& game, size_t n)
    {
        std::vector<int> ids(n, -1);
        for (TSpriteStates& e : game.Elements())
            for (size_t i = 0; i < n; ++i)
                if (e.mutex == 1 && e.position == engVector(SlotX(static_cast<int>(i)), 100))
                    ids[i] = e.id;
        return ids;
    }
};
} // namespace

TEST_F(SwapSprites4Test, APressFlipsTheGroupUpToItOntoTheEndAsAListModelDoes)
{
    // A B C D E = 1 2 3 4 5; a press on C gives D E C B A. Two pieces want slot 0: no win ends
    // the presses.
    auto game = Start({1, 2, 3, 4, 5}, {0, 0, 0, 1, 2, 3});
    Press(*game, 3);
    EXPECT_EQ(OnSlots(*game, 5), (std::vector<int>{4, 5, 3, 2, 1}));
    // Random presses against the model; the first piece moves alone to the end, the last
    // changes nothing.
    std::vector<int> model = {4, 5, 3, 2, 1};
    std::mt19937 random(7);
    for (int press = 0; press < 40; ++press)
    {
        const size_t k = random() % model.size();
        Press(*game, model[k]);
        if (k + 1 < model.size())
        {
            std::vector<int> next(model.begin() + static_cast<std::ptrdiff_t>(k) + 1, model.end());
            for (size_t j = k + 1; j-- > 0;)
                next.push_back(model[j]);
            model = next;
        }
        ASSERT_EQ(OnSlots(*game, 5), model) << "press " << press << " at row index " << k << " on " << model[k];
    }
}

TEST_F(SwapSprites4Test, TheLastPieceChangesNothingButTestsTheWinAndPressesWaitFor700Ms)
{
    // Already home: a press on the last piece glides nothing and wins.
    auto home = Start({1, 2, 3}, {0, 0, 1, 2});
    Press(*home, 3);
    driver().Frame();
    EXPECT_TRUE(home->IsWon());

    auto early = Start({1, 2, 3}, {0, 2, 1, 0}, false);
    ClickAndLeave(SlotX(0) + 100.0f, 200.0f);
    EXPECT_EQ(early->Phase(), CSwapSprites_4::kPicking);
    EXPECT_EQ(OnSlots(*early, 3), (std::vector<int>{1, 2, 3}));
}

TEST_F(SwapSprites4Test, NothingIsReadBackAndResetGivesTheLoadsRow)
{
    auto game = Start({1, 2, 3}, {0, 2, 1, 0});
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    Press(*game, 1);
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{2, 3, 1}));
    game->Reset();
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{1, 2, 3}));
    Press(*game, 2);
    EXPECT_EQ(OnSlots(*game, 3), (std::vector<int>{3, 2, 1})) << "the row after Reset is the load's";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

} // namespace swap_sprites4_test
