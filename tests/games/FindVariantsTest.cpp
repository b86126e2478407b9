// The find variants on small fields of box-shaped objects: the pair game's pairs, the
// differences game's two pictures and fading signs, the lantern's target and hint alpha, and
// the silhouette list's lines and counts per object name.
#include "games/hidden/variants/CFindDistinction.h"
#include "games/hidden/variants/CFindObjectLantern.h"
#include "games/hidden/variants/CFindPairObject.h"
#include "games/hidden/variants/CFindSilhouette.h"
#include "games/GameFactory.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "gui/CBaseListBox.h"
#include "gui/CListBoxBaseElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace find_variants_test {

namespace
{
// A 100 x 100 square at its position.
class BoxObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float x, float y) override
    {
        // The box is half open: at (100, 100) it takes x and y from 100 up to but not including
        // 200. Boxes placed 100 units apart therefore touch without overlapping, and a point on
        // the shared edge hits only the right-hand one.
        return x >= position.x && x < position.x + 100.0f && y >= position.y && y < position.y + 100.0f;
    }
};

TRECT Rect(int left, int top, int right, int bottom)
{
    TRECT rect;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    return rect;
}

// Holds the descriptions and the game description that the tests hand out as raw pointers. They
// must outlive the objects and games that refer to them, which is why they are fixture members and
// not locals of the helpers.
class FindVariantsTest : public ::testing::Test
{
protected:
    // The registry is a global that outlives each test, so its fields are emptied here. TearDown
    // runs before the fixture's members are destroyed, so the descriptions in descs still exist
    // while the objects that point at them are released.
    void TearDown() override
    {
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // Builds a description with one state per entry of modes, in the same order, so {"Click",
    // "Click"} gives states 0 and 1. The fixture keeps ownership, and callers must not delete the
    // result.
    THidingObjectDesc* MakeDesc(const std::string& name, const std::string& type, const std::vector<std::string>& modes)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        // This local hides the fixture's TGame member of the same name, as does the parameter in
        // Place.
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = type;
        for (const std::string& mode : modes)
        {
            desc->states.emplace_back();
            desc->states.back().mode = mode;
        }
        return desc;
    }

    // Creates a box and hands it to the registry under the given field; the tests never delete it
    // themselves. The state is entered last, once the object has its description, its position and
    // its field.
    BoxObject* Place(TObjectField* field, THidingObjectDesc* desc, float x, float y)
    {
        auto* object = new BoxObject();
        object->desc = desc;
        object->Init(desc);
        object->SetPos(x, y);
        // EXPECT is needed here because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        object->EnterCurrentState();
        return object;
    }

    // Each description is allocated on its own, so the pointers given out by MakeDesc stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    TGame desc;
};

TEST_F(FindVariantsTest, TheFactoryMakesEachVariantFromItsGameType)
{
    for (int type : {2, 4, 6, 7, 8, 9, 78})
    {
        SCOPED_TRACE(type);
        std::unique_ptr<CBaseGame> game(CreateGameByType(type));
        // The cast accepts CFindObject and anything derived from it. A null game fails as well,
        // since casting a null pointer gives null.
        EXPECT_NE(dynamic_cast<CFindObject*>(game.get()), nullptr);
    }
}

TEST_F(FindVariantsTest, APairGamePlaysOnlyWithATypeThatStandsTwice)
{
    struct Case
    {
        const char* finds;
        int boxes;
        int cups;
        bool playable;
        // Expected size of m_Pairs, which counts the kinds that can be paired and not the pairs:
        // three cups still make one entry.
        size_t pairSets;
    };
    const Case cases[] = {
        {"finds:box#1", 2, 0, true, 1},
        {"finds:box#1", 1, 0, false, 0},     // a single box is no pair
        {"finds:box#1|cup#1", 1, 3, true, 1}, // the cups pair, the box does not
        {"finds:box#1", 0, 0, false, 0},
        {"", 2, 0, false, 0},                // no find list at all
        {"finds:box", 2, 0, false, 0},       // an entry without its count is dropped
    };
    THidingObjectDesc* box = MakeDesc("box", "box", {"ToInventory"});
    THidingObjectDesc* cup = MakeDesc("cup", "cup", {"ToInventory"});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.finds) + " boxes " + std::to_string(c.boxes));
        CFindPairObject game;
        game.m_Desc = &desc;
        TObjectField* field = g_WorldObjectRegistry.AddField(Rect(0, 0, 1023, 767), &game);
        // Boxes stand in a row at y 0 and cups in a row at y 200, so no two objects overlap. They
        // are placed before Init, whose result depends on what stands in the field.
        for (int i = 0; i < c.boxes; ++i)
            Place(field, box, 100.0f * static_cast<float>(i), 0.0f);
        for (int i = 0; i < c.cups; ++i)
            Place(field, cup, 100.0f * static_cast<float>(i), 200.0f);
        game.SetParams(c.finds[0] ? std::vector<std::string>{c.finds} : std::vector<std::string>{});
        EXPECT_EQ(game.Init(), c.playable);
        EXPECT_EQ(game.m_Pairs.size(), c.pairSets);
        if (c.playable)
        {
            // Asks for the kind that stands at least twice. Integer division drops an odd one out:
            // one box and three cups ask for the cup and expect 3 / 2 = 1 pair.
            EXPECT_EQ(game.GetPairCount(c.boxes >= 2 ? box : cup), (c.boxes >= 2 ? c.boxes : c.cups) / 2);
        }
        game.Update(0.016f); // plays on without pairs
    }
}

// Two descriptions with different names share the type "sock". One object of each is counted, and
// both descriptions then report 2, because this game's tally goes by type; the silhouette test
// below expects a tally per description instead.
TEST_F(FindVariantsTest, APairGameCountsPerTypeWithoutMoney)
{
    CFindPairObject game;
    THidingObjectDesc* red = MakeDesc("sock_red", "sock", {"ToInventory"});
    THidingObjectDesc* blue = MakeDesc("sock_blue", "sock", {"ToInventory"});
    red->money = 50;
    TObjectField* field = g_WorldObjectRegistry.AddField(Rect(0, 0, 1023, 767), &game);
    BoxObject* first = Place(field, red, 0.0f, 0.0f);
    BoxObject* second = Place(field, blue, 200.0f, 0.0f);
    game.CountFoundObject(first);
    game.CountFoundObject(second);
    EXPECT_EQ(game.GetFoundCount(red), 2);
    EXPECT_EQ(game.GetFoundCount(blue), 2);
    // Asking without a description is allowed and gives zero.
    EXPECT_EQ(game.GetFoundCount(nullptr), 0);
}

// Two pictures side by side; the differences lie in the left one.
class DistinctionTest : public FindVariantsTest
{
protected:
    // The two fields have the same size and their left edges lie 512 apart. That distance is the
    // shift between a spot in one picture and the same spot in the other.
    void SetUp() override
    {
        left = g_WorldObjectRegistry.AddField(Rect(0, 0, 511, 599), &game);
        right = g_WorldObjectRegistry.AddField(Rect(512, 0, 1023, 599), &game);
        desc.game_type = 4;
        game.m_Desc = &desc;
    }

    // As a fixture member the game is still alive when TearDown releases the fields that were
    // added with its address.
    CFindDistinction game;
    TObjectField* left = nullptr;
    TObjectField* right = nullptr;
};

TEST_F(DistinctionTest, AClickInEitherPictureReachesTheSameDifference)
{
    struct Case
    {
        float x;
        float y;
        int stateAfter;
    };
    // The lamp covers 100 to 200 on both axes. A click at x 662 corresponds to 662 - 512 = 150 in
    // the left picture and hits; with y 400 it falls below the lamp, and x 1100 lies beyond the
    // right edge at 1023.
    const Case cases[] = {
        {150.0f, 150.0f, 1}, // on the difference itself
        {662.0f, 150.0f, 1}, // the same place in the other picture
        {662.0f, 400.0f, 0}, // elsewhere in the other picture
        {1100.0f, 150.0f, 0}, // outside both pictures
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Two states are needed so that a click has somewhere to go: currentState starts at 0 and
        // a hit moves it to 1.
        BoxObject* lamp = Place(left, MakeDesc("lamp", "lamp", {"Click", "Click"}), 100.0f, 100.0f);
        EXPECT_EQ(game.FindObjectAt(c.x, c.y, &game, false) == lamp, c.stateAfter == 1);
        // The last argument goes false, true, false, which gives the game a full press and release
        // at one spot.
        game.UpdateFrame(0.016f, engVector(c.x, c.y), false);
        game.UpdateFrame(0.016f, engVector(c.x, c.y), true);
        game.UpdateFrame(0.016f, engVector(c.x, c.y), false);
        EXPECT_EQ(lamp->currentState, c.stateAfter);
        // The lamp is taken out before the next case places a new one at the same position;
        // otherwise two lamps would lie under the point and the lookup could return the old one.
        g_WorldObjectRegistry.RemoveObject(lamp);
        g_WorldObjectRegistry.Update(0.0f);
    }
}

TEST_F(DistinctionTest, AFoundDifferenceGetsASignThatFadesInOverTwoAndAHalfSeconds)
{
    BoxObject* lamp = Place(left, MakeDesc("lamp", "lamp", {"ToInventory"}), 100.0f, 100.0f);
    ASSERT_TRUE(game.OnObjectFound(lamp, true, nullptr, false));
    ASSERT_EQ(game.m_Signs.size(), 1u);
    EXPECT_FLOAT_EQ(game.m_Signs[0].alpha, 0.0f);
    // An object without a picture is marked at its position.
    EXPECT_FLOAT_EQ(game.m_Signs[0].x, 100.0f);
    EXPECT_FLOAT_EQ(game.m_Signs[0].y, 100.0f);
    // The alpha rises by 100 a second, or 5 per step of 0.05 s. After 25 steps it is 125, and 26
    // more add 130 to reach 255. The tolerance absorbs the rounding of the repeated float
    // additions.
    for (int i = 0; i < 25; ++i)
        game.Update(0.05f);
    EXPECT_NEAR(game.m_Signs[0].alpha, 125.0f, 0.01f);
    for (int i = 0; i < 26; ++i)
        game.Update(0.05f); // 2.55 s in all
    EXPECT_NEAR(game.m_Signs[0].alpha, 255.0f, 0.01f);
    // Another full second would add 100 more, so this shows that the alpha stops at 255.
    game.Update(1.0f);
    EXPECT_FLOAT_EQ(game.m_Signs[0].alpha, 255.0f);
}

// The hint looks at both pictures: with the first picture's differences found, it shows one of
// the second; with all found, none.
TEST_F(DistinctionTest, TheHintShowsADifferenceOfEitherPictureUntilAllAreFound)
{
    std::vector<BoxObject*> differences;
    // One difference per picture: x 100 lies in the left field and x 700 in the right one. Both
    // share a type and differ by name.
    for (const auto& [name, field, x] : {std::tuple{"flag", left, 100.0f}, std::tuple{"sun", right, 700.0f}})
    {
        THidingObjectDesc* difference = MakeDesc(name, "difference", {"ToInventory"});
        difference->match3_autofind_delete_object = false; // hints may point at it, as in the demo
        differences.push_back(Place(field, difference, x, 100.0f));
    }
    BoxObject* flag = differences[0];
    BoxObject* sun = differences[1];
    EXPECT_EQ(game.FindHintObject(nullptr, -1), flag);
    ASSERT_TRUE(game.OnObjectFound(flag, true, nullptr, false));
    // The registry gets an update after each find, before the next hint is asked for.
    g_WorldObjectRegistry.Update(0.0f);
    EXPECT_EQ(game.FindHintObject(nullptr, -1), sun) << "the second picture's difference is not hinted";
    ASSERT_TRUE(game.OnObjectFound(sun, true, nullptr, false));
    g_WorldObjectRegistry.Update(0.0f);
    EXPECT_EQ(game.FindHintObject(nullptr, -1), nullptr);
}

TEST_F(DistinctionTest, NothingCountedGetsNoSign)
{
    game.OnObjectCounted(nullptr);
    EXPECT_TRUE(game.m_Signs.empty());
}

TEST_F(FindVariantsTest, TheLanternReadsItsHintAlphaAndIsOffWithoutATarget)
{
    struct Case
    {
        const char* param;
        int alpha;
    };
    // A value that is not a number and a missing value both give alpha 0, the same as no
    // parameter.
    const Case cases[] = {{"hint_alpha:40", 40}, {"", 0}, {"hint_alpha:dim", 0}, {"hint_alpha:", 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.param);
        CFindObjectLantern game;
        game.m_Desc = &desc;
        game.SetParams(c.param[0] ? std::vector<std::string>{c.param} : std::vector<std::string>{});
        game.Init();
        EXPECT_EQ(game.GetLanternAlpha(), c.alpha);
        EXPECT_TRUE(game.IsLanternOff());
    }
}

// The way from x 512 to 812 is 300 units, which takes half a second at 600 a second. The first
// quarter second brings the lantern to 512 + 150 = 662, the second brings it to the object. The y
// values are equal, so only x changes.
TEST_F(FindVariantsTest, TheLanternHeadsForItsObjectAtSixHundredUnitsASecond)
{
    CFindObjectLantern game;
    game.m_Desc = &desc;
    game.Init();
    TObjectField* field = g_WorldObjectRegistry.AddField(Rect(0, 0, 1023, 767), &game);
    BoxObject* key = Place(field, MakeDesc("key", "key", {"ToInventory"}), 812.0f, 384.0f);
    // Set after Init so that the start of the way is known whatever Init chose.
    game.m_LanternPos = engVector(512.0f, 384.0f);
    game.OnLanternObject(nullptr);
    EXPECT_TRUE(game.IsLanternOff());
    game.OnLanternObject(key);
    EXPECT_FALSE(game.IsLanternOff());
    game.Update(0.25f);
    EXPECT_NEAR(game.m_LanternPos.x, 662.0f, 0.01f);
    EXPECT_FALSE(game.IsLanternOff());
    game.Update(0.25f);
    EXPECT_FLOAT_EQ(game.m_LanternPos.x, 812.0f);
    // Reaching the object turns the lantern off again without another call.
    EXPECT_TRUE(game.IsLanternOff());
}

TEST_F(FindVariantsTest, SilhouettesAreListedAndCountedPerObjectName)
{
    // Declared outside the loop because the vase description of each case points at it, and the
    // list element is later compared with it by address.
    CSprite shape(nullptr, 0.0f, 0.0f, 60.0f, 60.0f);
    struct Case
    {
        const char* label;
        bool silhouette;
        int wanted;
        int found;
        int lines;     // list elements added
        int listLines; // the game's count of list lines
    };
    // The line count is the smaller of what is still wanted and what the scene holds: 3 - 1 = 2
    // with two vases gives 2, and 5 - 0 = 5 is cut to 2. Nothing left to find, or no silhouette
    // sprite, adds no element at all.
    const Case cases[] = {
        {"two of three wanted left, two in the scene", true, 3, 1, 1, 2},
        {"more wanted than the scene holds", true, 5, 0, 1, 2},
        {"all found", true, 3, 3, 0, 0},
        {"no silhouette sprite", false, 3, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CFindSilhouette game;
        TObjectField* field = g_WorldObjectRegistry.AddField(Rect(0, 0, 1023, 767), &game);
        THidingObjectDesc* vase = MakeDesc("vase", "pottery", {"ToInventory"});
        vase->silhouetteSprite = c.silhouette ? &shape : nullptr;
        BoxObject* first = Place(field, vase, 0.0f, 0.0f);
        Place(field, vase, 200.0f, 0.0f);
        Place(field, MakeDesc("jug", "pottery", {"ToInventory"}), 400.0f, 0.0f);
        // The same vase is counted again and again. That raises the tally but leaves the object in
        // the field, so the scene still holds two vases even when three are found.
        for (int i = 0; i < c.found; ++i)
            game.CountFoundObject(first);
        EXPECT_EQ(game.GetFoundCount(vase), c.found);
        int count = 0;
        EXPECT_TRUE(game.CountObjects(vase, &count));
        EXPECT_EQ(count, 2); // the jug shares the type, not the description
        CBaseListBox box;
        game.AddListLine(vase, &box, c.wanted);
        // ASSERT stops the test on a wrong count, since the checks below read the first element.
        ASSERT_EQ(box.GetItemCount(), c.lines);
        EXPECT_EQ(game.m_ListLines, c.listLines);
        if (c.lines > 0)
        {
            EXPECT_EQ(box.elements[0]->sprite, &shape);
            EXPECT_EQ(box.elements[0]->description, vase);
        }
        // Emptied within the loop, while this pass's game still exists, so that the next case
        // counts only its own two vases.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }
}

TEST_F(FindVariantsTest, ASilhouetteEntryNamesADescriptionInUse)
{
    CFindSilhouette game;
    auto* entry = new TDescEntry();
    entry->m_Desc = new THidingObjectDesc();
    entry->m_Desc->name = "anchor";
    entry->m_Desc->type = "iron";
    // The same entry is registered under its name and its type, so a lookup by type would find it.
    // The refusal of "iron" below therefore shows that only the name is used.
    g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace("anchor", entry);
    g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace("iron", entry);
    TObjectField* field = g_WorldObjectRegistry.AddField(Rect(0, 0, 1023, 767), &game);
    EXPECT_FALSE(game.AddFindListEntry(TFindEntry{"anchor", 1})); // not in the scene yet
    Place(field, entry->m_Desc, 0.0f, 0.0f);
    EXPECT_TRUE(game.AddFindListEntry(TFindEntry{"anchor", 1}));
    EXPECT_FALSE(game.AddFindListEntry(TFindEntry{"iron", 1})); // a type is no name
    EXPECT_FALSE(game.AddFindListEntry(TFindEntry{"", 1}));
    // The objects go first, since the placed box points at the description held by the entry, and
    // the descriptions are cleared after them.
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
    g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
}
} // namespace

} // namespace find_variants_test
