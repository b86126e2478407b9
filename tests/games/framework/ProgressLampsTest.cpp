// The progress lamps on a board of three owners: a lamp is the first element of the "mutex" the
// owner names (by "sequence" or by another member), lit is look 3 and out look 1, an owner
// whose number names nothing has no lamp and the load check names it once.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/TProgressLamps.h"

namespace progress_lamps_test {

using namespace state_games_fixture;

namespace
{
class CLampBoard : public CTemplateMiniGame
{
public:
    CLampBoard() : CTemplateMiniGame(kRow) {}
    bool IsSolved() override { return false; }
    void Step(const TMiniInput&, float) override {}

    static constexpr TMiniGameRow kRow = {.name = "CLampBoard"};
};

// Owners 1-3 (mutex 10) name lamps 500, 501 and 999 by "sequence" and 501, 500, 500 by "paint",
// owner 4 none (0, as the scenery 40 has); two lamps carry mutex 500 (the first one counts).
std::string Board()
{
    return Description({
        Element(40, 0, 300),
        Element(1, 0, 0, Tag("mutex", 10) + Tag("sequence", 500) + Tag("paint", 501)),
        Element(2, 50, 0, Tag("mutex", 10) + Tag("sequence", 501) + Tag("paint", 500)),
        Element(3, 100, 0, Tag("mutex", 10) + Tag("sequence", 999) + Tag("paint", 500)),
        Element(41, 0, 100, Tag("mutex", 500)),
        Element(42, 50, 100, Tag("mutex", 501)),
        Element(43, 100, 100, Tag("mutex", 500)),
        Element(4, 150, 0, Tag("mutex", 10)),
    });
}
} // namespace

class ProgressLampsTest : public StateGamesTest
{
};

TEST_F(ProgressLampsTest, EachOwnerLightsAndPutsOutTheFirstLampOfItsNumber)
{
    auto game = Started<CLampBoard>(Board());
    struct TCase
    {
        const char* what;
        TProgressLamps::TLampMember member;
        int owner;
        int lampId; // 0: none
    };
    const TCase cases[] = {
        {"by sequence", &TSpriteStates::sequence, 1, 41},
        {"by sequence, another lamp", &TSpriteStates::sequence, 2, 42},
        {"a number that names nothing", &TSpriteStates::sequence, 3, 0},
        {"by paint", &TSpriteStates::paint, 1, 42},
        {"two lamps of one number: the first", &TSpriteStates::paint, 3, 41},
        {"no owner at that index", &TSpriteStates::sequence, 17, 0},
        {"0 is no lamp, not the scenery", &TSpriteStates::sequence, 7, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TProgressLamps lamps(c.member);
        for (TSpriteStates& e : game->Elements())
            game->SetElementState(&e, 1);
        const int lamp = lamps.LampOf(*game, c.owner);
        EXPECT_EQ(lamp < 0 ? 0 : game->ElementAt(lamp)->id, c.lampId);
        EXPECT_EQ(lamps.Light(*game, c.owner), c.lampId != 0);
        std::vector<int> looks;
        for (int id : {40, 41, 42, 43})
            looks.push_back(ById(*game, id).currentState);
        std::vector<int> lit = {1, 1, 1, 1};
        if (c.lampId)
            lit[static_cast<size_t>(c.lampId - 40)] = TProgressLamps::kLit;
        EXPECT_EQ(looks, lit);
        lamps.PutOut(*game, c.owner);
        EXPECT_EQ(ById(*game, c.lampId ? c.lampId : 41).currentState, TProgressLamps::kOut);
    }
}

TEST_F(ProgressLampsTest, TheLoadCheckNamesEachOwnerWithoutALamp)
{
    auto game = Started<CLampBoard>(Board());
    NewLog();
    const auto isOwner = [](const TSpriteStates& e) { return e.mutex == 10; };
    EXPECT_EQ(TProgressLamps().CheckNamed(*game, isOwner, "sequence"), 1);
    EXPECT_NE(NewLog().find("CLampBoard game_n=9: element 3 names lamp 999 (sequence), which no element has as its "
                            "mutex"),
              std::string::npos);
    EXPECT_EQ(TProgressLamps(&TSpriteStates::paint).CheckNamed(*game, isOwner, "paint"), 0);
    EXPECT_EQ(NewLog(), "");
}

} // namespace progress_lamps_test
