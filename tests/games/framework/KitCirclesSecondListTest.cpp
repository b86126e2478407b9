// The circles record's second list of points ("Circles2_pos"), on a probe of two tiles that keeps
// each tile's place in the first list and a list of its own in the second: written beside the
// first and read back as saved (a number that is no number as NaN, for the game to check), to
// the same bytes; another container hands back no second list.
#include "StateGamesFixture.h"

#include "games/framework/TStateKeeper.h"

#include <cmath>
#include <string>
#include <vector>

namespace kit_circles_second_list_test {

using namespace state_games_fixture;

namespace
{
class Probe : public CTemplateMiniGame
{
public:
    explicit Probe(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    void KeepState(TStateKeeper& keep) override
    {
        keep.EachElement([&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "place"); });
        keep.SecondPoints(second);
    }

    CSprite* tile = nullptr;
    std::vector<engVector> second;
};

constexpr TMiniGameRow kCircles = {.name = "Probe", .kept = EKeptContainer::Circles};
constexpr TMiniGameRow kPoints = {.name = "Probe", .kept = EKeptContainer::Points};

class KitCirclesSecondListTest : public StateGamesTest
{
protected:
    std::unique_ptr<Probe> Make(const TMiniGameRow& row = kCircles)
    {
        auto game = std::make_unique<Probe>(row);
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        return game;
    }
    void SetUp() override
    {
        StateGamesTest::SetUp();
        desc.path = folder.Write("probe.xml", Description({Element(1, 0, 0), Element(2, 50, 0)}));
    }
};
} // namespace

TEST_F(KitCirclesSecondListTest, TheSecondListIsWrittenBesideTheFirstAndReadBackAsSaved)
{
    auto game = Make();
    game->second = {engVector(3.0f, 1.0f), engVector(0.0f, 2.5f), engVector(-4.0f, 7.0f)};
    const std::string written = Saved(game->Serialize());
    EXPECT_NE(written.find("<Circles1_pos size=\"2\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<Circles2_pos size=\"3\">"), std::string::npos) << written;
    EXPECT_LT(written.find("<Circles1_pos"), written.find("<Circles2_pos"));

    auto copy = Make();
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_EQ(copy->second, game->second);
    EXPECT_EQ(Saved(copy->Serialize()), written);

    // A number that is no number reaches the game as NaN.
    std::string odd = written;
    const std::string from = "<x>-4</x>";
    odd.replace(odd.find(from), from.size(), "<x>nan</x>");
    auto checked = Make();
    ASSERT_TRUE(checked->Deserialize(odd.c_str()));
    ASSERT_EQ(checked->second.size(), 3u);
    EXPECT_TRUE(std::isnan(checked->second[2].x));
}

TEST_F(KitCirclesSecondListTest, AnotherContainerHandsBackNoSecondList)
{
    auto game = Make(kPoints);
    game->second = {engVector(1.0f, 1.0f)};
    const std::string written = Saved(game->Serialize());
    EXPECT_EQ(written.find("Circles2_pos"), std::string::npos) << written;
    auto copy = Make(kPoints);
    copy->second = {engVector(9.0f, 9.0f)};
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_TRUE(copy->second.empty());
}

} // namespace kit_circles_second_list_test
