// The image box in whole frames: entries built from world objects (through a test game
// link), their arrival at places in a centred row, the maximum, removal at once or after the
// removal effect (also while the row is arranged again), the rest closing up, the counts of
// their texts, the refresh on a state change, and the movie references they give back.
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "gui/CGuiManager.h"
#include "gui/CImageBox.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace image_box_test {

namespace
{
struct FakeObject
{
    std::string name;
    int state = 0;
    TStateHidingObjDesc stateDesc;
    THidingObjectDesc desc;
};

// World objects and location sprites for the box; an object is its record's address.
class TestLink : public IGuiGameLink
{
public:
    FakeObject& Add(const std::string& name, const std::string& picture)
    {
        auto& object = objects[name];
        object = std::make_unique<FakeObject>();
        object->name = name;
        object->stateDesc.sprite_inventory = picture;
        return *object;
    }
    void Sprite(const std::string& name, float width)
    {
        sprites[name] = std::make_unique<CSprite>(nullptr, 0.0f, 0.0f, width, 40.0f);
    }
    static IWorldObject* Handle(FakeObject& object) { return reinterpret_cast<IWorldObject*>(&object); }
    static FakeObject* Of(IWorldObject* object) { return reinterpret_cast<FakeObject*>(object); }

    CSprite* FindLocationSprite(const std::string& name) override
    {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second.get();
    }
    IWorldObject* FindWorldObject(const std::string& name) override
    {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : Handle(*it->second);
    }
    std::string WorldObjectName(IWorldObject* object) override { return Of(object)->name; }
    int WorldObjectStateIndex(IWorldObject* object) override { return Of(object)->state; }
    const TStateHidingObjDesc* WorldObjectStateDesc(IWorldObject* object) override { return &Of(object)->stateDesc; }
    const THidingObjectDesc* WorldObjectDesc(IWorldObject* object) override { return &Of(object)->desc; }

    std::map<std::string, std::unique_ptr<FakeObject>> objects;
    std::map<std::string, std::unique_ptr<CSprite>> sprites;
};

class ImageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetGuiGameLink(&link);
        for (const auto& [name, width] : std::vector<std::pair<std::string, float>>{
                 {"p50", 50.0f}, {"p60", 60.0f}, {"p70", 70.0f}, {"p80", 80.0f}, {"other", 30.0f}})
            link.Sprite(name, width);
        const std::string scene = folder.Write("spin.xml", "<Scene><life_time>100</life_time></Scene>");
        const std::string declared = folder.Write(
            "Declared.xml", "<Movies><Movies_array><Movie><Name>spin</Name><Dir>" + scene + "</Dir></Movie>"
                            "<Movie><Name>turn</Name><Dir>" + scene + "</Dir></Movie></Movies_array></Movies>");
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
        // A short effect that ends by itself: emission for 0.2 s of particles living 0.1 s.
        const std::string effect = folder.Write(
            "fx/puff.fx", "particles 1\nemitter e\nduration 0.2\ntype t\nrate 50\nlife 0.1 0.1\nend\nend\n");
        const std::string kinds = folder.Write(
            "magic.xml", "<magic_particles><array><particle><name>puff</name><dir>" + effect +
                             "</dir><loop>0</loop></particle></array></magic_particles>");
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(kinds.c_str()));
    }

    void TearDown() override
    {
        manager.ReleaseCurrentScreen();
        g_MovieManager.DestroyAll();
        g_ParticleManager.DestroyAll();
        g_ParticleManager.ReadDeclarationsFile(nullptr); // no kinds left for other tests
        SetGuiGameLink(nullptr);
    }

    // A screen holding the image box "box" at (100, 50), 400 x 60; `keys` are more elements.
    CImageBox* Load(const std::string& keys = "")
    {
        const std::string resources = folder.Write("screen.res", "; nothing\n");
        const std::string layout = folder.Write(
            "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources +
                              "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls><ctrl><type>ImageBox</type><name>box</name>"
                              "<pos x=\"100\" y=\"50\"/><size x=\"400\" y=\"60\"/>" + keys +
                              "<box_objects><object>ignored</object></box_objects></ctrl></ctrls></gui>\n");
        if (!manager.LoadInterfaceFile(1, layout.c_str()))
            return nullptr;
        manager.currentScreen = 1;
        auto* box = dynamic_cast<CImageBox*>(manager.FindControl(1, "box"));
        if (box)
        {
            box->SetItemSpeed(100.0f);
            driver.Frame();
        }
        return box;
    }

    void AddAll(CImageBox* box, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            box->AddObject(TestLink::Handle(*link.objects.at(name)));
        box->ArrangeItems();
    }

    std::vector<std::string> Row(const CImageBox* box) const
    {
        std::vector<std::string> names;
        for (const TImageBoxItem* item : box->GetVisibleRow())
            names.push_back(item->objectName);
        return names;
    }

    ScratchFolder folder;
    TestLink link;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

TEST_F(ImageBoxTest, EntriesArriveFromTheRightEndAtPlacesInACentredRow)
{
    CImageBox* box = Load("<max_image>3</max_image>");
    ASSERT_NE(box, nullptr);
    box->SetItemOffset(10.0f);
    link.Add("a", "p50");
    link.Add("b", "p60");
    link.Add("c", "p70");
    for (const char* name : {"a", "b", "c"})
        box->AddObject(TestLink::Handle(*link.objects.at(name)));
    box->AddObject(nullptr);
    ASSERT_EQ(box->GetItems().size(), 3u);
    EXPECT_TRUE(box->IsEmpty()); // waiting until arranged
    EXPECT_EQ(box->GetItems()[0]->position.x, 350.0f);
    EXPECT_EQ(box->GetItems()[2]->position.x, 330.0f);

    box->ArrangeItems();
    // total = 50 + 60 + 3 x 10 = 140 (the last width is not part of it): start 130.
    const float targets[] = {130.0f, 190.0f, 260.0f};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(box->GetVisibleRow()[i]->target.x, targets[i]) << i;
        EXPECT_EQ(box->GetVisibleRow()[i]->state, TImageBoxItem::kMoving) << i;
    }
    driver.Frames(20);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(box->GetVisibleRow()[i]->position.x, targets[i]) << i;
        EXPECT_EQ(box->GetVisibleRow()[i]->state, TImageBoxItem::kResting) << i;
    }
    engVector at;
    ASSERT_TRUE(box->GetItemScreenPos("b", &at));
    EXPECT_EQ(at.x, 290.0f);
    EXPECT_EQ(at.y, 50.0f);
    EXPECT_FALSE(box->GetItemScreenPos("nobody", &at));
    EXPECT_EQ(box->FindItem("nobody"), nullptr);
}

TEST_F(ImageBoxTest, ARemovedEntryLeavesAndTheRestCloseUp)
{
    CImageBox* box = Load("<max_image>2</max_image>");
    ASSERT_NE(box, nullptr);
    link.Add("a", "p50");
    link.Add("b", "p60");
    link.Add("c", "p70");
    link.Add("d", "p80");
    link.Add("e", "p50");
    AddAll(box, {"a", "b", "c", "d", "e"});
    driver.Frames(20);
    EXPECT_EQ(Row(box), (std::vector<std::string>{"a", "b"}));

    struct Step
    {
        const char* name;
        bool immediately;
        std::vector<std::string> rowAtOnce;
        std::vector<std::string> rowNextFrame;
        size_t items;
    };
    const Step steps[] = {
        {"a", false, {"a", "b"}, {"b", "c"}, 4}, // leaves at the next update; c slides in
        {"c", true, {"b", "d"}, {"b", "d"}, 3},
        {"e", false, {"b", "d"}, {"b", "d"}, 2}, // waiting outside the row: gone at once
        {"nobody", false, {"b", "d"}, {"b", "d"}, 2},
        {"", true, {"b", "d"}, {"b", "d"}, 2},
    };
    for (const Step& step : steps)
    {
        box->RemoveObject(step.name, step.immediately);
        EXPECT_EQ(Row(box), step.rowAtOnce) << step.name;
        driver.Frame();
        EXPECT_EQ(Row(box), step.rowNextFrame) << step.name;
        EXPECT_EQ(box->GetItems().size(), step.items) << step.name;
    }
    driver.Frames(20);
    // The two left close up around the centre: total = 60, start 170.
    EXPECT_EQ(box->GetVisibleRow()[0]->position.x, 170.0f);
    EXPECT_EQ(box->GetVisibleRow()[1]->position.x, 230.0f);

    // "max_image" 0 leaves the maximum as it was.
    CImageBox* other = Load("<max_image>0</max_image>");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->maxItems, 1);
}

TEST_F(ImageBoxTest, AnEntryWithAnEffectStaysUntilTheEffectEndsAlsoWhenTheRowIsArrangedAgain)
{
    CImageBox* box = Load("<max_image>3</max_image>");
    ASSERT_NE(box, nullptr);
    link.Add("a", "p50").desc.particle_to_inventory = "puff";
    link.Add("b", "p60");
    link.Add("c", "p70");
    AddAll(box, {"a", "b"});
    driver.Frames(20);
    ASSERT_NE(box->GetVisibleRow()[0]->emitter, -1);

    box->RemoveObject("a", false);
    driver.Frames(2);
    EXPECT_TRUE(box->HasVisibleItem("a"));
    EXPECT_EQ(box->FindItem("a")->state, TImageBoxItem::kRemoving);

    // A new arrival arranges the row while "a" is being removed: "a" keeps its state.
    AddAll(box, {"c"});
    EXPECT_EQ(box->FindItem("a")->state, TImageBoxItem::kRemoving);
    int frames = 0;
    while (box->HasVisibleItem("a") && frames < 200)
    {
        driver.Frame(0.05f);
        ++frames;
    }
    EXPECT_FALSE(box->HasVisibleItem("a"));
    EXPECT_GT(frames, 2); // not before the effect ended
    EXPECT_EQ(box->FindItem("a"), nullptr);
    EXPECT_EQ(Row(box), (std::vector<std::string>{"b", "c"}));
}

TEST_F(ImageBoxTest, CountsRefreshesAndMovieReferences)
{
    CImageBox* box = Load("<max_image>3</max_image>");
    ASSERT_NE(box, nullptr);
    struct CountCase
    {
        const char* name;
        const char* text; // "sprite_inventory_text": a token that the table lacks shows itself
        int count;
    };
    const CountCase counts[] = {{"twelve", "12 apples", 12}, {"plain", "", 1}, {"word", "apples", 1}};
    for (const CountCase& c : counts)
        link.Add(c.name, "p50").stateDesc.sprite_inventory_text = c.text;
    AddAll(box, {"twelve", "plain", "word"});
    EXPECT_EQ(box->SumItemCounts(), 14);

    // A state change refreshes the picture of the row's entry of that object.
    link.objects.at("plain")->state = 1;
    link.objects.at("plain")->stateDesc.sprite_inventory = "other";
    g_EventDispatcher.PushArgument("plain");
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_STATE_CHANGED, 1);
    EXPECT_EQ(box->FindItem("plain")->picture, link.FindLocationSprite("other"));
    EXPECT_EQ(box->FindItem("plain")->stateIndex, 1);

    // Entries hold a movie reference each and give it back when they go.
    box->ClearItems();
    link.Add("m1", "").stateDesc.movie_inventory = "spin";
    link.Add("m2", "").stateDesc.movie_inventory = "spin";
    link.Add("waiting", "p50").stateDesc.movie_inventory = "turn";
    box->SetMaxItems(2);
    AddAll(box, {"m1", "m2", "waiting"});
    EXPECT_EQ(g_MovieManager.LiveCount(), 2u);
    ASSERT_NE(g_MovieManager.FindMovie("spin"), nullptr);

    // A waiting entry is not refreshed.
    link.objects.at("waiting")->state = 2;
    link.objects.at("waiting")->stateDesc.sprite_inventory = "other";
    g_EventDispatcher.PushArgument("waiting");
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_OBJECT_STATE_CHANGED, 1);
    EXPECT_EQ(box->FindItem("waiting")->picture, link.FindLocationSprite("p50"));

    // A copy starts empty and takes no references.
    std::unique_ptr<CBaseGui> copy(box->CreateCopy());
    auto* copied = dynamic_cast<CImageBox*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->GetItems().empty());
    EXPECT_EQ(copied->maxItems, 2);
    copy.reset();
    EXPECT_EQ(g_MovieManager.LiveCount(), 2u);

    box->RemoveObject("m1", true);
    EXPECT_NE(g_MovieManager.FindMovie("spin"), nullptr); // m2 still holds it
    box->RemoveObject("m2", true);
    EXPECT_EQ(g_MovieManager.FindMovie("spin"), nullptr);
    manager.ReleaseCurrentScreen();
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
}

} // namespace

} // namespace image_box_test
