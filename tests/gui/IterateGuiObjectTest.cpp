// Iterating items and click-iterate buttons driven by whole frames against a fake running
// game: picking an item up, carrying it, dropping it on an object that waits for it (the
// object advances) or on one that does not (the fake animation), the flight home against
// the frame clock, the activation and idle animations, the item hidden until owned, and
// the click variant enabled by its listed objects' states.
#include "data/SpecificDialog.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "gui/CBox.h"
#include "gui/CClickIterateGuiObject.h"
#include "gui/CGuiManager.h"
#include "gui/CHintBox.h"
#include "gui/CInterface.h"
#include "gui/CIterateGuiObject.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/ControlFactory.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace iterate_gui_object_test {

namespace
{
// SetUp makes this the current screen, MakeItem puts its control into this screen's list and
// FindGameGui searches it, so these places have to agree on the index.
constexpr int kPlayScreen = 2;

// A world object of the fake running game: per state the item it waits for.
struct FakeObject
{
    std::string name;
    std::vector<std::string> items; // "iterate_gui_item" per state
    // Handed to the gui as the skin the object asks for. With -1 there is no demand on the skin:
    // the drop table expects an advance for -1 and for 0, and none for 1.
    int itemSkin = -1;
    int stateIndex = 0;
    CSprite* sprite = nullptr;
    engVector pos;
    THidingObjectDesc desc;
    TStateHidingObjDesc state; // the current one, refreshed on every question
    SpecificDialog dialog;     // its "name_object" empty: none
    // Counted apart from stateIndex, which the tests also set by hand, so a check on it sees real
    // advances alone.
    int advanced = 0;
    int dialogsOpened = 0;
};

// The gui gets FakeObject addresses dressed as IWorldObject pointers and hands them back as plain
// handles. A FakeObject is not an IWorldObject, so nothing may be called through such a pointer;
// this cast back is right only for handles that RunningGameObjects gave out.
FakeObject* Fake(IWorldObject* object)
{
    return reinterpret_cast<FakeObject*>(object);
}

class FakeLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override
    {
        return manager ? manager->FindControl(kPlayScreen, name.c_str()) : nullptr;
    }
    std::vector<IWorldObject*> RunningGameObjects() override
    {
        std::vector<IWorldObject*> out;
        // The handles go out in the order the objects were added. The click test with both objects
        // ready depends on that order.
        for (auto& object : objects)
            out.push_back(reinterpret_cast<IWorldObject*>(object.get()));
        return out;
    }
    // Answers what the object waits for in its present state, or null when it has no items or its
    // state index is negative. The result points into the object itself and is overwritten by the
    // next question about it.
    const TStateHidingObjDesc* WorldObjectStateDesc(IWorldObject* handle) override
    {
        FakeObject* object = Fake(handle);
        if (object->items.empty() || object->stateIndex < 0)
            return nullptr;
        // A state past the end of the list keeps the last item. With items {"tool"} and state 1
        // after an advance, the index is min(1, 0) = 0 and the object still waits for "tool"; a
        // test that wants the waiting to end adds an empty second entry.
        const size_t index = std::min(static_cast<size_t>(object->stateIndex), object->items.size() - 1);
        object->state.iterate_gui_item = object->items[index];
        object->state.iterate_gui_item_skin = object->itemSkin;
        return &object->state;
    }
    const THidingObjectDesc* WorldObjectDesc(IWorldObject* handle) override { return &Fake(handle)->desc; }
    std::string WorldObjectName(IWorldObject* handle) override { return Fake(handle)->name; }
    int WorldObjectStateIndex(IWorldObject* handle) override { return Fake(handle)->stateIndex; }
    CSprite* WorldObjectSprite(IWorldObject* handle) override { return Fake(handle)->sprite; }
    engVector WorldObjectPos(IWorldObject* handle) override { return Fake(handle)->pos; }
    // Moves the object to its next state, so that the next WorldObjectStateDesc call can name
    // another item, and counts the call for the checks.
    void AdvanceWorldObject(IWorldObject* handle) override
    {
        ++Fake(handle)->advanced;
        ++Fake(handle)->stateIndex;
    }
    const SpecificDialog* FindSpecificDialog(IWorldObject* handle, const std::string& name) override
    {
        const SpecificDialog& dialog = Fake(handle)->dialog;
        // The test for an empty name comes first because most fake objects have no dialog. Without
        // it a question with an empty name would match such an object and return its blank dialog.
        return !dialog.name_object.empty() && dialog.name_object == name ? &dialog : nullptr;
    }
    void OpenSpecificDialog(IWorldObject* handle, const std::string& name) override
    {
        FakeObject* object = Fake(handle);
        ++object->dialogsOpened;
        // The address is all that matters here: it makes runningMovie non-null, as if a movie were
        // playing. It is static so that the pointer stays valid after the call returns.
        static int running = 0;
        if (object->dialog.name_object == name)
            object->dialog.runningMovie = &running;
    }
    void SendObjectEvent(int kind, const std::string& name) override { objectEvents.emplace_back(kind, name); }
    // Indexing the map adds a missing name with the value 0, so a resource that no test has set
    // counts as not owned.
    int ResourceCount(const std::string& name) override { return resources[name]; }
    void ShowHintText(const std::string& text) override { hints.push_back(text); }
    // Keeps the latest sprite without its offset. A null pointer means that the cursor carries
    // nothing, which is what the drop test looks for.
    void SetDragSprite(CSprite* sprite, const engVector&) override { dragSprite = sprite; }
    // The "dragged item back home" events (kind 3) for the name.
    int HomeEvents(const std::string& name) const
    {
        int count = 0;
        for (const auto& event : objectEvents)
            count += event.first == 3 && event.second == name ? 1 : 0;
        return count;
    }

    CGuiManager* manager = nullptr;
    // Held by pointer so that a FakeObject keeps its address when the vector grows; the handles
    // and the pointers returned by AddObject depend on it. Clearing the vector ends them all.
    std::vector<std::unique_ptr<FakeObject>> objects;
    std::vector<std::pair<int, std::string>> objectEvents;
    std::map<std::string, int> resources;
    std::vector<std::string> hints;
    CSprite* dragSprite = nullptr;
};

// Gives each test its own manager, frame driver and fake game. The movie manager and the game link
// are global, so whatever SetUp puts there has to be undone in TearDown.
class IterateGuiObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link.manager = &manager;
        SetGuiGameLink(&link);
        for (TEngineTexture* texture : {&itemTexture, &objectTexture})
        {
            texture->imageWidth = 40;
            texture->imageHeight = 40;
            // The mask has one bit for a pixel: 40 x 40 / 8 = 200 bytes, or 5 bytes a row.
            texture->mask.assign(40 * 40 / 8, 0xFF); // opaque: no graphics device needed
        }
        // Each movie gets a scene file of its own, and the path returned by Write goes into the
        // declaration list. The movies of 0.5 seconds are there to be played to their end, those
        // of 30 seconds to be still running when a test looks at them.
        std::string list = "<Movies><Movies_array>";
        for (const auto& [movie, life] : {std::pair<const char*, const char*>{"fake", "0.5"}, {"glow", "30"},
                                          {"yawn", "0.5"}, {"dialog_movie", "30"}})
            list += std::string("<Movie><Name>") + movie + "</Name><Dir>" +
                    folder.Write(std::string(movie) + ".xml", std::string("<Scene><life_time>") + life +
                                                                  "</life_time><Layers><Layer/></Layers></Scene>") +
                    "</Dir></Movie>";
        list += "</Movies_array></Movies>";
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // movies.
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(folder.Write("Declared.xml", list).c_str()));
        manager.currentScreen = kPlayScreen;
    }

    void TearDown() override
    {
        // The screen goes first because its items hold references to movies and use the link; both
        // still exist at this point.
        manager.ReleaseCurrentScreen();
        g_MovieManager.DestroyAll();
        // The link is a member and dies with the fixture, so the global pointer must not outlive
        // it.
        SetGuiGameLink(nullptr);
    }

    // The item "tool" at (100, 100), 40 x 40 (its place is hit within 20 of (120, 120)).
    CIterateGuiObject* MakeItem(const std::map<std::string, std::string>& params)
    {
        // The screen takes the item over: ReleaseCurrentScreen destroys it, and the returned
        // pointer is dead after that.
        auto* item = new CIterateGuiObject();
        item->name = "tool";
        item->uniqueName = "tool";
        item->pos = engVector(100.0f, 100.0f);
        item->SetSize(40, 40);
        CSprite sprite(&itemTexture, 0.0f, 0.0f, 40.0f, 40.0f);
        // One track for each button state, all with the same picture, so the item has a sprite to
        // show and to hit whatever state it is in.
        for (int look = 0; look < CButton::ButtonStateCount; ++look)
            item->AddTrack(sprite);
        // Parameters are set before Init, so Init sees them all. The map yields them sorted by
        // name, not in the order a test wrote them.
        for (const auto& [key, value] : params)
            item->SetParam(key, value.c_str());
        manager.RegisterControl(item);
        // Registering and listing are separate steps here, and an item needs both: one with the
        // manager, one in the screen's own list of controls.
        manager.screens[kPlayScreen]->controls.push_back(item);
        item->Init();
        return item;
    }

    // A 40 x 40 object at (x, y) whose states wait for `items`.
    FakeObject* AddObject(const std::string& name, std::vector<std::string> items, float x, float y)
    {
        // The object takes part from the next question the gui asks, since RunningGameObjects
        // builds its list anew on each call.
        link.objects.push_back(std::make_unique<FakeObject>());
        FakeObject* object = link.objects.back().get();
        object->name = name;
        object->items = std::move(items);
        object->pos = engVector(x, y);
        // The sprite has no anchor set, so its top left corner lies at the object's position: an
        // object at (300, 300) covers 300 to 340 both ways. The sprites stay in their own vector
        // until the fixture ends, even when a test clears the objects.
        objectSprites.push_back(std::make_unique<CSprite>(&objectTexture, 0.0f, 0.0f, 40.0f, 40.0f));
        object->sprite = objectSprites.back().get();
        return object;
    }

    // Press on the item's place, let go, carry it to (x, y) and press there.
    void PickUpAndDropAt(int x, int y, float dt = 0.1f)
    {
        // The grab is at the middle of the item, 20 right of and below its corner, and that
        // distance is kept while it is carried. A drop at (320, 320) therefore leaves the corner
        // at (300, 300).
        driver.MoveMouse(120, 120);
        driver.ButtonDown();
        driver.Frame(dt);
        driver.ButtonUp();
        driver.Frame(dt);
        driver.MoveMouse(x, y);
        driver.Frame(dt);
        // The first press picked the item up and its release did not drop it; this second press is
        // the drop. No frame runs after the last release, so the caller sees what the frame of the
        // drop left behind.
        driver.ButtonDown();
        driver.Frame(dt);
        driver.ButtonUp();
    }

    // Members are destroyed in reverse order, so the sprites, textures and link are gone before
    // the manager. That is why TearDown releases the items itself and does not leave them to the
    // manager's destructor.
    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    FakeLink link;
    TEngineTexture itemTexture;
    TEngineTexture objectTexture;
    std::vector<std::unique_ptr<CSprite>> objectSprites;
};

TEST_F(IterateGuiObjectTest, APressPicksTheItemUpAndTheCursorCarriesItsSprite)
{
    CIterateGuiObject* item = MakeItem({});
    driver.MoveMouse(500, 500);
    driver.ButtonDown(); // elsewhere: nothing
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(item->GetMode(), AtRest);

    driver.MoveMouse(125, 110);
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(item->GetMode(), Carried);
    EXPECT_TRUE(item->IsInTransition());
    EXPECT_EQ(link.dragSprite, item->GetCurrentSprite());
    // The offset is the item's corner less the cursor: 100 - 125 = -25 and 100 - 110 = -10.
    EXPECT_FLOAT_EQ(item->grabOffset.x, -25.0f);
    EXPECT_FLOAT_EQ(item->grabOffset.y, -10.0f);
    // Letting the button go must not drop the item; it stays on the cursor until the next press.
    driver.ButtonUp();
    driver.MoveMouse(400, 300);
    driver.Frames(3);
    // Carried, the item keeps its place; only its sprite follows the cursor.
    EXPECT_EQ(item->GetMode(), Carried);
    EXPECT_FLOAT_EQ(item->GetPos().x, 100.0f);
    EXPECT_FLOAT_EQ(item->GetPos().y, 100.0f);
}

TEST_F(IterateGuiObjectTest, DroppedOnAWaitingObjectItAdvancesItAndFliesHomeAtItsSpeed)
{
    CIterateGuiObject* item = MakeItem({{"coef_fly", "1"}});
    // The empty second entry means that the door waits for nothing once it has advanced.
    FakeObject* door = AddObject("door", {"tool", ""}, 300.0f, 300.0f);
    PickUpAndDropAt(320, 320);
    EXPECT_EQ(door->advanced, 1);
    EXPECT_EQ(door->stateIndex, 1);
    EXPECT_EQ(link.dragSprite, nullptr);
    EXPECT_EQ(item->GetMode(), Returning);
    EXPECT_FLOAT_EQ(item->GetPos().x, 300.0f); // dropped where the cursor held it
    EXPECT_FLOAT_EQ(item->GetPos().y, 300.0f);

    // 1 x 333 pixels a second of the frame clock, along the diagonal home.
    const float start = std::sqrt(2.0f) * 200.0f;
    // The way home is 200 x 1.4142 = 282.8 pixels. Eight steps of 33.3 cover 266.4 of them, so the
    // item is still flying after each of these frames.
    for (int frame = 1; frame <= 8; ++frame)
    {
        driver.Frame(0.1f);
        SCOPED_TRACE(frame);
        const engVector at = item->GetPos();
        const float left = std::hypot(at.x - 100.0f, at.y - 100.0f);
        EXPECT_NEAR(left, start - 33.3f * static_cast<float>(frame), 0.05f);
        // Equal distances on both axes show that it flies straight home, not along one axis first.
        EXPECT_NEAR(at.x - 100.0f, at.y - 100.0f, 0.01f);
        EXPECT_EQ(item->GetMode(), Returning);
    }
    // The home event belongs to the arrival, so none may have been sent during the flight.
    EXPECT_EQ(link.HomeEvents("tool"), 0);
    driver.Frame(0.1f); // 16.4 pixels were left: it snaps home
    EXPECT_EQ(item->GetMode(), AtRest);
    EXPECT_FLOAT_EQ(item->GetPos().x, 100.0f);
    EXPECT_FLOAT_EQ(item->GetPos().y, 100.0f);
    EXPECT_EQ(item->GetState(), CButton::Normal);
    EXPECT_EQ(link.HomeEvents("tool"), 1);
}

// One drop onto a door at (300, 300). The cursor's y is 320 in every row, so dropX alone decides
// whether the item lands on the door.
struct DropCase
{
    const char* label;
    std::vector<std::string> items; // what the object's states wait for
    int itemSkin;                   // "iterate_gui_item_skin"
    int dropX;
    bool advances;
};

// In the last row the cursor at 420 puts the item at 400 to 440, clear of the door at 300 to 340.
// The other rows put it exactly over the door, so there the item name and the skin decide.
const DropCase kDropCases[] = {
    {"the object waits for this item", {"tool"}, -1, 320, true},
    {"it waits for this item in the item's skin", {"tool"}, 0, 320, true},
    {"it waits for this item in another skin", {"tool"}, 1, 320, false},
    {"it waits for another item", {"hammer"}, -1, 320, false},
    {"the drop misses the object", {"tool"}, -1, 420, false},
};

TEST_F(IterateGuiObjectTest, OnlyAnObjectWaitingForTheItemUnderItAdvances)
{
    for (const DropCase& c : kDropCases)
    {
        SCOPED_TRACE(c.label);
        // Each row starts from an empty screen and an empty game. The item of the row before has
        // the same name, and a door left over could take the drop in place of the new one.
        manager.ReleaseCurrentScreen();
        link.objects.clear();
        link.hints.clear();
        CIterateGuiObject* item = MakeItem({{"return_type", "instant"}, {"fake_animation", "fake"},
                                            {"bbt_fake_text", "not_here"}});
        FakeObject* door = AddObject("door", c.items, 300.0f, 300.0f);
        door->itemSkin = c.itemSkin;
        PickUpAndDropAt(c.dropX, 320);
        EXPECT_EQ(door->advanced, c.advances ? 1 : 0);
        // A hit with "instant" is home in the same frame; a miss flies and plays "fake".
        EXPECT_EQ(item->GetMode(), c.advances ? AtRest : Returning);
        // The fake animation stands for a refusal, so it must be there exactly when the door did
        // not advance.
        EXPECT_EQ(item->GetFakeAnim() != nullptr, !c.advances);
        if (c.advances)
        {
            EXPECT_FLOAT_EQ(item->GetPos().x, 100.0f);
            EXPECT_FLOAT_EQ(item->GetPos().y, 100.0f);
        }
    }
}

// Scene objects draw one cell of an atlas with its anchor in the middle: the drop compares the
// cell where it is drawn, not the whole atlas laid from the object's position.
TEST_F(IterateGuiObjectTest, ADropHitsTheAtlasCellWhereTheObjectIsDrawn)
{
    TEngineTexture atlas; // 80 x 40: the left cell clear, the right cell opaque
    atlas.imageWidth = 80;
    atlas.imageHeight = 40;
    atlas.mask.assign(80 * 40 / 8, 0x00);
    // A row of 80 pixels takes 10 bytes, and bytes 5 to 9 hold pixels 40 to 79, the right cell.
    for (int y = 0; y < 40; ++y)
        for (int byte = 5; byte < 10; ++byte)
            atlas.mask[static_cast<size_t>(y * 10 + byte)] = 0xFF;
    struct Case
    {
        const char* label;
        int dropX; // the item is dropped with its corner 20 left of and above the cursor
        bool advances;
    };
    // The cell is anchored at its middle, so at position 320 it is drawn from 300 to 340, and a
    // drop at 320 covers it. A drop at 390 puts the item at 370 to 410. The whole atlas laid from
    // 320 would have its opaque half at 360 to 400, so a comparison with that would wrongly report
    // a hit.
    const Case cases[] = {
        {"on the drawn cell", 320, true},
        {"beside it, where the atlas would lie from the object's position", 390, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        manager.ReleaseCurrentScreen();
        link.objects.clear();
        MakeItem({{"return_type", "instant"}});
        FakeObject* net = AddObject("net", {"tool"}, 320.0f, 320.0f);
        CSprite cell(&atlas, 40.0f, 0.0f, 40.0f, 40.0f);
        cell.SetAnchor(20.0f, 20.0f);
        // Replaces the full-size sprite that AddObject gave the object.
        net->sprite = &cell;
        PickUpAndDropAt(c.dropX, 320);
        EXPECT_EQ(net->advanced, c.advances ? 1 : 0);
        // The cell ends with this pass of the loop while the object lives on in the link until the
        // next clear, so the pointer is taken back first.
        net->sprite = nullptr;
    }
}

TEST_F(IterateGuiObjectTest, AMissPlaysTheFakeAnimationWithItsHintUntilItEnds)
{
    CIterateGuiObject* item =
        MakeItem({{"fake_animation", "fake"}, {"fake_animation_x", "12.5"}, {"bbt_fake_text", "not_here"}});
    // The object under the drop waits for something else, so this miss is a wrong object and not
    // an empty place.
    AddObject("door", {"hammer"}, 300.0f, 300.0f);
    PickUpAndDropAt(320, 320);
    ASSERT_NE(item->GetFakeAnim(), nullptr);
    EXPECT_EQ(item->GetFakeAnim()->GetName(), "fake");
    const size_t hintsAfterDrop = link.hints.size();
    EXPECT_GE(hintsAfterDrop, 1u);
    EXPECT_EQ(link.hints.back(), "not_here");
    // The limit of 40 frames, 4 seconds for a movie of half a second, makes an animation that does
    // not end fail the check below and not hang the run.
    for (int frame = 0; frame < 40 && item->GetFakeAnim(); ++frame)
        driver.Frame(0.1f);
    EXPECT_EQ(item->GetFakeAnim(), nullptr);
    EXPECT_EQ(g_MovieManager.FindMovie("fake"), nullptr); // released
    // The hint is sent again while the animation plays, so the count has grown since the drop.
    // Three more frames must then add nothing, as the animation is over.
    const size_t hintsWhilePlaying = link.hints.size();
    EXPECT_GT(hintsWhilePlaying, hintsAfterDrop);
    driver.Frames(3, 0.1f);
    EXPECT_EQ(link.hints.size(), hintsWhilePlaying);
}

TEST_F(IterateGuiObjectTest, EndFlyPutsAReturningItemHomeAtOnce)
{
    // At a tenth of the usual speed the item covers about 3.3 pixels in a frame of 0.1 seconds, so
    // it is still far from home when the message comes.
    CIterateGuiObject* item = MakeItem({{"coef_fly", "0.1"}});
    AddObject("door", {"tool"}, 300.0f, 300.0f);
    Msg endFly;
    endFly.code = 38; // GBM_ENDFLY
    EXPECT_EQ(item->HandleMessage(&endFly), 0); // at rest: not for it
    PickUpAndDropAt(320, 320);
    driver.Frame(0.1f);
    ASSERT_EQ(item->GetMode(), Returning);
    // A result of 1 means the message was taken; the same message gave 0 while the item was at
    // rest.
    EXPECT_EQ(item->HandleMessage(&endFly), 1);
    EXPECT_FLOAT_EQ(item->GetPos().x, 100.0f);
    EXPECT_FLOAT_EQ(item->GetPos().y, 100.0f);
    // The place is right as soon as the message is handled. The mode and the single home event are
    // checked after one more frame, so a second event from that frame would show.
    driver.Frame(0.1f);
    EXPECT_EQ(item->GetMode(), AtRest);
    EXPECT_EQ(link.HomeEvents("tool"), 1);
}

TEST_F(IterateGuiObjectTest, ADialogMovieThatHidesTheItemShowsItAgainWhenItStops)
{
    CIterateGuiObject* item = MakeItem({});
    // The chest waits for another item, so the drop cannot advance it; the dialog named after the
    // tool is opened instead.
    FakeObject* chest = AddObject("chest", {"hammer"}, 300.0f, 300.0f);
    chest->dialog.name_object = "tool";
    chest->dialog.movie = "dialog_movie";
    chest->dialog.movie_hide_nameObject = true;
    // An owned item that is hidden normally shows itself in the next frame. Owning the tool here
    // proves that the wait for the movie is stronger than that rule.
    link.resources["tool"] = 1;
    PickUpAndDropAt(320, 320);
    EXPECT_EQ(chest->dialogsOpened, 1);
    EXPECT_EQ(chest->advanced, 0);
    EXPECT_FALSE(item->visible);
    EXPECT_EQ(item->GetHiddenUntilMovie(), "dialog_movie");
    driver.Frames(3);
    EXPECT_FALSE(item->visible); // owned, but the movie still plays

    // The stop event carries the movie's name as its argument, which has to be pushed before the
    // event is sent. The stop of a different movie must leave the item hidden.
    g_EventDispatcher.PushArgument("another_movie");
    g_EventDispatcher.Send(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE);
    EXPECT_FALSE(item->visible);
    g_EventDispatcher.PushArgument("dialog_movie");
    g_EventDispatcher.Send(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE);
    EXPECT_TRUE(item->visible);
    // The name is cleared once it has served, so a later stop of the same movie finds nothing to
    // wait for.
    EXPECT_TRUE(item->GetHiddenUntilMovie().empty());
}

TEST_F(IterateGuiObjectTest, AnItemStaysHiddenUntilOwnedAndAClickOnItsPlaceSaysWhy)
{
    CIterateGuiObject* item = MakeItem({{"bbt_wrong_text", "need_it"}});
    item->SetVisible(false);
    // A hidden item still answers a click on its own place, but a click elsewhere must stay
    // silent.
    driver.Click(500, 500);
    EXPECT_TRUE(link.hints.empty());
    driver.Click(120, 120);
    ASSERT_EQ(link.hints.size(), 1u);
    EXPECT_EQ(link.hints[0], "need_it");
    EXPECT_FALSE(item->visible);

    // Ownership is asked for again during the frames, so one frame after the count changes is
    // enough to show and enable the item.
    link.resources["tool"] = 1;
    driver.Frame();
    EXPECT_TRUE(item->visible);
    EXPECT_TRUE(item->IsEnabled());
}

TEST_F(IterateGuiObjectTest, ActivationWhileAnObjectWaitsAndIdleAnimationAfterItsDelay)
{
    CIterateGuiObject* item =
        MakeItem({{"activation_anim_0", "glow"}, {"idle_anim_0", "yawn"}, {"idle_anim_deley", "0.125"}});
    FakeObject* door = AddObject("door", {"hammer", "tool"}, 300.0f, 300.0f);
    const float dt = 0.125f; // four frames to a check, exactly

    // No target: the delay loses one frame step per half-second check.
    driver.Frames(4, dt);
    EXPECT_EQ(item->GetIdleAnim(), nullptr); // 0.125 - 0.125 is not below 0 yet
    driver.Frames(4, dt);
    // The second check takes the delay from 0 to -0.125, which is below 0, and the idle movie
    // starts.
    ASSERT_NE(item->GetIdleAnim(), nullptr);
    EXPECT_EQ(item->GetIdleAnim()->GetName(), "yawn");
    // It is forgotten once it has played (0.5 s and its fade), not restarted meanwhile.
    CLayeredMovie* first = item->GetIdleAnim();
    int frames = 0;
    // The loop also ends if a different movie takes the place of the first. The null check after
    // it then tells a finished animation from a restarted one.
    for (; frames < 40 && item->GetIdleAnim() == first; ++frames)
        driver.Frame(dt);
    // Half a second at 0.125 a frame is four frames, the least the movie can take.
    EXPECT_GE(frames, 4);
    EXPECT_EQ(item->GetIdleAnim(), nullptr);
    EXPECT_EQ(item->GetActiveAnim(), nullptr);

    // The door now waits for the tool: the activation animation plays at the next check.
    door->stateIndex = 1;
    driver.Frames(4, dt);
    ASSERT_NE(item->GetActiveAnim(), nullptr);
    EXPECT_EQ(item->GetActiveAnim()->GetName(), "glow");
    // The idle animation belongs to the time without a target, so the two are not expected
    // together.
    EXPECT_EQ(item->GetIdleAnim(), nullptr);
    // State 0 waits for the hammer again, so the next check has to end the activation animation.
    door->stateIndex = 0;
    driver.Frames(4, dt);
    EXPECT_EQ(item->GetActiveAnim(), nullptr);
}

TEST_F(IterateGuiObjectTest, TheActivationEmitterRunsWhileAnObjectWaitsAndCopiesMakeTheirOwn)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations()); // the demo's kinds
    // Counts are compared with this starting value, so emitters that were alive before do not
    // matter.
    const size_t before = g_ParticleManager.LiveCount();
    CIterateGuiObject* item = MakeItem({{"activation_emitter", "dialog_sparkle"},
                                        {"activation_emitter_offset_x", "5"},
                                        {"activation_emitter_offset_y", "-3"}});
    // The emitter exists as soon as the item is made, before any object waits; waiting decides
    // only whether it runs.
    const int handle = item->GetActivationEmitter();
    ASSERT_NE(handle, -1);
    FakeObject* door = AddObject("door", {"tool", "hammer"}, 300.0f, 300.0f);
    driver.Frames(4, 0.125f);
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(handle));
    engVector at;
    g_ParticleManager.GetEmitterPosition(handle, &at);
    // The emitter sits at the item's corner plus the offsets: 100 + 5 = 105 and 100 - 3 = 97.
    EXPECT_FLOAT_EQ(at.x, 105.0f);
    EXPECT_FLOAT_EQ(at.y, 97.0f);
    door->stateIndex = 1; // no longer waiting: stopped at the next check
    driver.Frames(4, 0.125f);
    EXPECT_FALSE(g_ParticleManager.IsEmitterActive(handle));

    // The copy is not given to the manager, so the test owns it and can destroy it after the
    // original.
    std::unique_ptr<CBaseGui> copy(item->CreateCopy());
    auto* copied = dynamic_cast<CIterateGuiObject*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->GetActivationEmitter(), -1);
    EXPECT_NE(copied->GetActivationEmitter(), handle);
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2);
    manager.ReleaseCurrentScreen(); // the original destroys only its own
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    copy.reset();
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
    // TearDown does not touch the particle manager, so its emitters are cleared here for the tests
    // that follow.
    g_ParticleManager.DestroyAll();
}

TEST_F(IterateGuiObjectTest, CopiesHoldTheirOwnMovieReferences)
{
    CIterateGuiObject* item = MakeItem({{"activation_anim_0", "glow"}, {"idle_anim_1", "yawn"}});
    CLayeredMovie* glow = g_MovieManager.FindMovie("glow");
    ASSERT_NE(glow, nullptr);
    // Taken before the copy is made, so the check below sees exactly the one reference that the
    // copy adds.
    const int held = glow->references;
    std::unique_ptr<CBaseGui> copy(item->CreateCopy());
    ASSERT_NE(dynamic_cast<CIterateGuiObject*>(copy.get()), nullptr);
    EXPECT_EQ(glow->references, held + 1);
    manager.ReleaseCurrentScreen(); // the original goes
    // The same pointer shows that the movie stayed loaded for the copy and was not dropped and
    // loaded again.
    ASSERT_EQ(g_MovieManager.FindMovie("glow"), glow);
    EXPECT_EQ(glow->references, 1);
    copy.reset();
    // The copy held the last reference, so the movie is gone from the manager with it.
    EXPECT_EQ(g_MovieManager.FindMovie("glow"), nullptr);
}

struct ClickCase
{
    const char* label;
    int gateState;
    int wellState;
    bool enabled;
    const char* advanced; // the object a click advances
};

// In the last row both objects are ready. The button lists the gate first, but the well was added
// to the game first, and it is the well that advances.
const ClickCase kClickCases[] = {
    {"neither object in its listed state", 0, 1, false, nullptr},
    {"the gate in state 2", 2, 1, true, "gate"},
    {"the well in state 0", 0, 0, true, "well"},
    {"both: the first in the game's order", 2, 0, true, "well"},
};

TEST_F(IterateGuiObjectTest, AClickIterateButtonIsEnabledOnlyWhileAListedObjectIsInItsState)
{
    for (const ClickCase& c : kClickCases)
    {
        SCOPED_TRACE(c.label);
        manager.ReleaseCurrentScreen();
        link.objects.clear();
        // These objects wait for no item, so WorldObjectStateDesc gives null for them and the
        // button has to judge them by name and state index.
        FakeObject* well = AddObject("well", {}, 0.0f, 0.0f);
        FakeObject* gate = AddObject("gate", {}, 0.0f, 0.0f);
        well->stateIndex = c.wellState;
        gate->stateIndex = c.gateState;
        auto* button = new CClickIterateGuiObject();
        button->name = "lever";
        button->uniqueName = "lever";
        button->pos = engVector(100.0f, 100.0f);
        button->SetSize(40, 40);
        // The last entry has no state after its name and is left out, which is why two targets
        // remain.
        button->SetParam("iterate_objects", "gate,2 well,0 broken");
        manager.RegisterControl(button);
        manager.screens[kPlayScreen]->controls.push_back(button);
        button->Init();
        ASSERT_EQ(button->targets.size(), 2u);

        // The button looks at the objects during a frame, so one has to pass before its enabled
        // flag means anything.
        driver.Frame(0.05f);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        driver.Click(120, 120, 0.05f);
        // The null test comes first because a std::string must not be built from a null pointer;
        // rows that advance nothing have no name.
        EXPECT_EQ(well->advanced, c.advanced && std::string(c.advanced) == "well" ? 1 : 0);
        EXPECT_EQ(gate->advanced, c.advanced && std::string(c.advanced) == "gate" ? 1 : 0);
    }
}

TEST_F(IterateGuiObjectTest, AHiddenClickIterateButtonAppearsOnceOwned)
{
    auto* button = new CClickIterateGuiObject();
    button->name = "lever";
    button->uniqueName = "lever";
    button->SetVisible(false);
    manager.RegisterControl(button);
    manager.screens[kPlayScreen]->controls.push_back(button);
    button->Init();
    driver.Frames(3, 0.05f);
    EXPECT_FALSE(button->visible);
    // Two is used to show that a count above one is ownership as well.
    link.resources["lever"] = 2;
    driver.Frames(3, 0.05f);
    EXPECT_TRUE(button->visible);
}

// Iterating items can be made by type name alone, so the lookup by class must give null for them,
// while the two boxes come from either lookup.
TEST(IterateGuiObjectFactory, TheFactoryMakesTheItemsByTypeAndTheBoxesByTypeOrClass)
{
    struct Made
    {
        const char* typeName;
        const char* className;
        bool byClass;
        const std::type_info& made;
    };
    const Made cases[] = {
        {"IterateGuiObject", "CIterateGuiObject", false, typeid(CIterateGuiObject)},
        {"ClickIterateGuiObject", "CClickIterateGuiObject", false, typeid(CClickIterateGuiObject)},
        {"Box", "CBox", true, typeid(CBox)},
        {"HintBox", "CHintBox", true, typeid(CHintBox)},
    };
    for (const Made& c : cases)
    {
        SCOPED_TRACE(c.typeName);
        std::unique_ptr<CBaseGui> byType(CreateControlOfType(FindControlTypeIndex(c.typeName)));
        ASSERT_NE(byType, nullptr);
        // Through a reference to the base, typeid gives the type of the object that was really
        // made, so a factory that returned a parent class would fail here.
        const CBaseGui& made = *byType;
        EXPECT_EQ(typeid(made), c.made);
        std::unique_ptr<CBaseGui> byClass(CreateControlOfClass(c.className));
        EXPECT_EQ(byClass != nullptr, c.byClass);
    }
}
} // namespace

} // namespace iterate_gui_object_test
