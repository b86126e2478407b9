// The kit's containers of painted flowers, on a probe of three tiles: the parts' list
// ("level_sprite" items: a look and its name, a place, two numbers and an angle) and the
// painted layers' record (an integer list and one number). Each is written as its text, read
// back into a new probe to the same bytes, and refuses what is not sound (a look the part lacks,
// a place that is no number, a number outside its range, another container) with a line naming
// the field, the probe keeping its own values.
#include "StateGamesFixture.h"

#include "games/framework/TStateKeeper.h"

#include <climits>
#include <string>
#include <vector>

namespace kit_painted_states_test {

using namespace state_games_fixture;

namespace
{
// Keeps its elements as painted parts, or a list of numbers and a layer as painted layers.
class Probe : public CTemplateMiniGame
{
public:
    explicit Probe(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    // Only the name "tile" has a picture; any other name yields null. The sprite belongs to the
    // fixture and the probe just points at it.
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    // One function serves both directions: the keeper writes the fields or reads them, and the
    // row's container decides which of the two layouts is used. A change to a field's name or
    // range here therefore affects saving and loading alike.
    void KeepState(TStateKeeper& keep) override
    {
        if (Row()->kept == EKeptContainer::Flowers)
        {
            // When writing, these are the indexes of the elements to save. When reading, the items
            // carry no index of their own, so each takes the next number in order of appearance.
            std::vector<int> parts = {0, 1, 2};
            size_t next = 0;
            keep.List<int>(parts, [&](int& index, TKeptItem& item) {
                if (keep.Reading())
                    index = static_cast<int>(next++);
                // A saved list may hold more items than there are elements. A fourth item would
                // get index 3, so it is turned away before it can index past the elements and the
                // names.
                if (index >= 3)
                    return false;
                TSpriteStates& e = Elements()[static_cast<size_t>(index)];
                item.Look(index, "spt_number");
                std::string name = names[static_cast<size_t>(index)];
                item.Text(name);
                names[static_cast<size_t>(index)] = name;
                item.Point(e.position, "coord");
                // The two numbers belong to the probe, not to an element, so each item repeats
                // them and on reading the last sound value stays. A value outside its range leaves
                // the field as it was.
                item.Int(first, -1, 2, "coormove");
                item.Int(layer, 0, 2, "activflower");
                item.Float(e.angle, "angle");
                return true;
            });
            return;
        }
        // The result of Int decides whether the item joins the list, so a refused number is left
        // out instead of being stored as a default.
        keep.List<int>(disabled, [](int& value, TKeptItem& item) { return item.Int(value, 0, 2, "disabled"); });
        keep.ScalarInt(EKeptScalar::Current, layer, 0, 3, "current");
    }

    CSprite* tile = nullptr;
    std::vector<std::string> names = {"a", "b", "c"};
    std::vector<int> disabled;
    int first = -1;
    int layer = 0;
};

const std::string kBoard = Description({Element(1, 0, 0), Element(2, 50, 0), Element(3, 100, 0)});

constexpr TMiniGameRow kPartsRow = {.name = "Probe", .kept = EKeptContainer::Flowers};
constexpr TMiniGameRow kLayersRow = {.name = "Probe", .kept = EKeptContainer::PaletteFlower};

// Every occurrence of `from` in the text replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would never
    // end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class KitPaintedStatesTest : public StateGamesTest
{
protected:
    // Builds a probe with its own elements, all loaded from the same board file. The tile is set
    // before the description is loaded, so that a lookup by name during loading finds it. The
    // description stays with the fixture, which outlives the probe.
    std::unique_ptr<Probe> Make(const TMiniGameRow& row)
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
        // The file is written once per test, and every probe that Make builds loads it through
        // this path.
        desc.path = folder.Write("probe.xml", kBoard);
    }
};

TEST_F(KitPaintedStatesTest, ThePartsListIsWrittenAsLevelSpritesAndReadBackToTheSameBytes)
{
    auto game = Make(kPartsRow);
    game->SetElementState(&ById(*game, 2), 3);
    // These fractions are exact in binary, so they can go through text and back and still compare
    // equal without a tolerance.
    ById(*game, 3).position = engVector(120.5f, 7.25f);
    ById(*game, 3).angle = 0.5f;
    game->names = {"spt_petal_idle", "spt_petal_painted", "spt_leaf"};
    game->first = 1;
    game->layer = 1;
    const std::string written = Saved(game->Serialize());
    EXPECT_NE(written.find("<Serialize size=\"3\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<level_sprite>"), std::string::npos) << written;
    EXPECT_NE(written.find("<spt_number>3</spt_number>"), std::string::npos) << written;
    EXPECT_NE(written.find("<spt_name>spt_petal_painted</spt_name>"), std::string::npos) << written;
    EXPECT_NE(written.find("<coormove>1</coormove>"), std::string::npos) << written;
    EXPECT_NE(written.find("<activflower>1</activflower>"), std::string::npos) << written;
    EXPECT_NE(written.find("<angle>0.5</angle>"), std::string::npos) << written;

    // The copy starts from the board's own values, which differ from the ones set above, so each
    // match below can only come from the saved text.
    auto copy = Make(kPartsRow);
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_EQ(ById(*copy, 2).currentState, 3);
    EXPECT_EQ(ById(*copy, 3).position, engVector(120.5f, 7.25f));
    EXPECT_EQ(copy->names[1], "spt_petal_painted") << "the saved name is handed back";
    EXPECT_EQ(copy->first, 1);
    EXPECT_EQ(copy->layer, 1);
    EXPECT_EQ(Saved(copy->Serialize()), written);
}

TEST_F(KitPaintedStatesTest, ThePartsListRefusesUnsoundValuesOneByOne)
{
    auto game = Make(kPartsRow);
    // The default of -1 would be written as such, and the case that looks for a coormove of 0
    // would find nothing to replace.
    game->first = 0;
    const std::string written = Saved(game->Serialize());
    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
        const char* line;
    };
    // Each case spoils one field of a sound text. Replaced changes every occurrence, so the look,
    // coormove and activflower are bad in all three items and no later item can bring in a good
    // value. The x of 50 occurs only in the second element.
    const Case cases[] = {
        {"a look the part lacks", "<spt_number>0</spt_number>", "<spt_number>6</spt_number>", "the saved spt_number 6"},
        {"a place that is no number", "<x>50</x>", "<x>nan</x>", "the saved coord x"},
        {"a first part outside", "<coormove>0</coormove>", "<coormove>7</coormove>", "the saved coormove 7"},
        {"a layer outside", "<activflower>0</activflower>", "<activflower>-1</activflower>", "the saved activflower -1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto other = Make(kPartsRow);
        // The probe's own values differ from the saved zeros, so a kept value (2) can be told from
        // one that was read (0).
        other->SetElementState(&ById(*other, 1), 2);
        other->first = 2;
        other->layer = 2;
        // This call discards what was logged so far, so the next one returns only the lines
        // written by Deserialize.
        NewLog();
        // A refused field does not fail the whole load: Deserialize still returns true and the
        // other fields are taken over.
        ASSERT_TRUE(other->Deserialize(Replaced(written, c.from, c.to).c_str()));
        const std::string log = NewLog();
        EXPECT_NE(log.find(std::string("Probe game_n=9: ") + c.line), std::string::npos) << log;
        const bool lookRefused = std::string(c.what) == "a look the part lacks";
        EXPECT_EQ(ById(*other, 1).currentState, lookRefused ? 2 : 0);
        EXPECT_EQ(ById(*other, 2).position, engVector(50.0f, 0.0f)) << "a refused x leaves the point whole";
        EXPECT_EQ(other->first, std::string(c.what) == "a first part outside" ? 2 : 0);
        EXPECT_EQ(other->layer, std::string(c.what) == "a layer outside" ? 2 : 0);
    }
    auto other = Make(kPartsRow);
    // These texts are refused as a whole: a closing tag that does not match, no text at all, and a
    // root of another name. The last replacement changes both the opening and the closing tag, so
    // only the name is wrong.
    EXPECT_FALSE(other->Deserialize("<Serialize><int_array size=\"0\"/></Other>"));
    EXPECT_FALSE(other->Deserialize(nullptr));
    EXPECT_FALSE(other->Deserialize(Replaced(written, "Serialize", "Serialise").c_str()));
}

TEST_F(KitPaintedStatesTest, TheLayersRecordIsWrittenAsDisabledAndCurrentAndReadBackChecked)
{
    auto game = Make(kLayersRow);
    game->disabled = {0, 2};
    game->layer = 2;
    const std::string written = Saved(game->Serialize());
    EXPECT_NE(written.find("<disabled>"), std::string::npos) << written;
    EXPECT_NE(written.find("<int_array size=\"2\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<current>2</current>"), std::string::npos) << written;

    auto copy = Make(kLayersRow);
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_EQ(copy->disabled, (std::vector<int>{0, 2}));
    EXPECT_EQ(copy->layer, 2);
    EXPECT_EQ(Saved(copy->Serialize()), written);

    // An index outside the elements is passed over, a layer outside kept; each with its line.
    auto other = Make(kLayersRow);
    other->layer = 1;
    NewLog();
    // The list 0, 2 becomes 0, 5 and the layer becomes the largest int. The 5 is above the limit
    // of 2 and is dropped, leaving the list with 0 alone; the layer is above its limit of 3, so
    // the probe keeps its own 1.
    const std::string bad = Replaced(Replaced(written, "<param>2</param>", "<param>5</param>"), "<current>2</current>",
                                     "<current>2147483647</current>");
    ASSERT_TRUE(other->Deserialize(bad.c_str()));
    EXPECT_EQ(other->disabled, (std::vector<int>{0}));
    EXPECT_EQ(other->layer, 1);
    const std::string log = NewLog();
    EXPECT_NE(log.find("the saved disabled 5"), std::string::npos) << log;
    EXPECT_NE(log.find("the saved current"), std::string::npos) << log;
    EXPECT_FALSE(other->Deserialize("<Serialize><current>1</current></Other>"));
}

} // namespace
} // namespace kit_painted_states_test
