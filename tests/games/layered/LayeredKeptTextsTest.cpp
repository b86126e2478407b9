// The saved texts of the demo's layered games, byte for byte: each game is played on its gallery
// description (every look a tile) and saved at a few points; the texts are the ones the games
// wrote before they moved onto the kit, so that saves made then restore now. Each text restored
// into a new game and saved again gives the same bytes (the pop-up and flying targets read back
// only their layer and score: those come back). A Reset after some play saves the loaded text
// again.
#include "../framework/KeptTextsFixture.h"

#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"

#include "support/TestPaths.h"

#include <string>
#include <vector>

namespace layered_kept_texts_test {

using namespace kept_texts_fixture;

namespace
{
// The text the game wrote at point `at` of its run, kept in tests/games/layered/data.
std::string Kept(const std::string& demo, int at)
{
    return ScratchFolder::Read(TestSourceDir() + "/tests/games/layered/data/" + demo + "_" + std::to_string(at) + ".xml");
}

// The text's first two points: the layer with the game's value, and the blank after them.
std::string Header(const std::string& text)
{
    size_t at = 0;
    for (int point = 0; point < 3 && at != std::string::npos; ++point)
        at = text.find("<eng_vector", at + 1);
    return text.substr(0, at);
}

std::vector<std::string> KeptRun(const std::string& demo, int count)
{
    std::vector<std::string> texts;
    for (int at = 0; at < count; ++at)
        texts.push_back(Kept(demo, at));
    return texts;
}

class LayeredResetTest : public KeptTextsTest
{
protected:
    // The game played on the demo by the clicks, then Reset, saves the text of its load.
    template <class Game>
    void ExpectResetSavesTheLoad(const std::string& demo, const std::vector<int>& ids)
    {
        SCOPED_TRACE(demo);
        auto game = Play<Game>(demo);
        const std::string loaded = Saved(game->Serialize());
        ClickIds(*game, ids);
        EXPECT_NE(Saved(game->Serialize()), loaded) << "the clicks play";
        game->Reset();
        EXPECT_EQ(Saved(game->Serialize()), loaded);
    }
};

TEST_F(LayeredResetTest, AResetAfterPlaySavesTheTextOfTheLoad)
{
    ExpectResetSavesTheLoad<CCollectLayers>("layers_swap", {1, 3, 3, 2, 3, 4});
    ExpectResetSavesTheLoad<CCollectLayers2>("layers_wheels", {4, 6, 6, 6});
    ExpectResetSavesTheLoad<CCollectLayers3>("layers_slots", {1, 4, 2, 5, 3, 6, 8, 9});
    ExpectResetSavesTheLoad<CCollectLayers4>("layers_rows", {8, 8, 10, 12});
}

TEST_F(KeptTextsTest, TheSwapsKeepTheirLayerAndTheWheelsTheirCombinationsAndLooks)
{
    EXPECT_EQ(Texts<CCollectLayers>("layers_swap", {{1, 3}, {3, 2, 3, 4}}), KeptRun("layers_swap", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers>(Kept("layers_swap", at)), Kept("layers_swap", at));
    EXPECT_EQ(Texts<CCollectLayers2>("layers_wheels", {{4}, {6, 6, 6}}), KeptRun("layers_wheels", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers2>(Kept("layers_wheels", at)), Kept("layers_wheels", at));
}

TEST_F(KeptTextsTest, TheSlotsAndTheRowsKeepTheirLayerPlacesAndAngles)
{
    EXPECT_EQ(Texts<CCollectLayers3>("layers_slots", {{1, 4}, {2, 5, 3, 6}, {8, 9}}), KeptRun("layers_slots", 4));
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(Again<CCollectLayers3>(Kept("layers_slots", at)), Kept("layers_slots", at));
    EXPECT_EQ(Texts<CCollectLayers4>("layers_rows", {{8}, {8, 10, 12}}), KeptRun("layers_rows", 3));
    for (int at = 0; at < 3; ++at)
        EXPECT_EQ(Again<CCollectLayers4>(Kept("layers_rows", at)), Kept("layers_rows", at));
}

TEST_F(KeptTextsTest, TheTargetsKeepTheirLayerAndScoreAndTheJumperNothing)
{
    EXPECT_EQ(Texts<CCollectLayers5>("layers_popup", {{}}), KeptRun("layers_popup", 2));
    EXPECT_EQ(Header(Again<CCollectLayers5>(Kept("layers_popup", 1))), Header(Kept("layers_popup", 1)));
    EXPECT_EQ(Texts<CCollectLayers6>("layers_flying", {{}}), KeptRun("layers_flying", 2));
    EXPECT_EQ(Header(Again<CCollectLayers6>(Kept("layers_flying", 1))), Header(Kept("layers_flying", 1)));
    EXPECT_EQ(Texts<CCollectLayers7>("layers_jump", {{}}), KeptRun("layers_jump", 2));
    auto jump = Play<CCollectLayers7>("layers_jump");
    EXPECT_FALSE(jump->Deserialize(Kept("layers_jump", 0).c_str())) << "a restored jumper starts afresh";
}

} // namespace
} // namespace layered_kept_texts_test
