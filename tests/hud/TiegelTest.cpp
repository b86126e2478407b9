// The crucible on a small right menu with its button, its file served by a stand-in file
// system: loading and its failures, the parsing of "iterate_objects", the state machine (pick up
// only at full alpha, drop on the first accepting object, fly back elsewhere), the sleep after a
// use and the fade back, the search for a listed object in its state, the skin switch, and the
// profile's flag.
#include "HudFixture.h"

#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "games/CBaseGame.h"
#include "hud/CTiegel.h"
#include "hud/inventory/IInventoryGame.h"
#include "scenes/CWorldObject.h"
#include "scenes/TObjectField.h"
#include "shell/CVfs.h"

#include <cstring>
#include <map>

namespace tiegel_test {

namespace
{
// The path is both the key under which the file is served and part of an expected log line below,
// where it is spelled out again; change the two together.
constexpr const char* kTiegelFile = "Data/Scripts/Game/Tiegel.xml";

// The plate's offset decides where the crucible rests: the button stands at (120, 80) on the
// screen, and (-8, -4) moves that to (112, 76). The second drag picture differs from the first, so
// a change of skin can be seen.
const char* const kGoodFile = "<Tiegel>"
                              "<sprite_back x=\"-8\" y=\"-4\">spt_back</sprite_back>"
                              "<sprite_before x=\"8\" y=\"6\">spt_front</sprite_before>"
                              "<sprite_drag>spt_drag</sprite_drag>"
                              "<sprite_drag_2>spt_front</sprite_drag_2>"
                              "</Tiegel>";

// Serves the files it was given; every other path reads as missing.
class StandInVfs final : public IVfs
{
public:
    char* LoadFile(const char* path, uint32_t* size) override
    {
        // A null path is looked up as an empty name, because a std::string must not be built from
        // a null pointer.
        const auto it = files.find(path ? path : "");
        if (it == files.end())
            return nullptr;
        // One byte more than the content holds the closing zero, which the reported size leaves
        // out. An empty file therefore still gives a buffer and not null, so the loader can tell
        // it from a missing one.
        char* buffer = new char[it->second.size() + 1];
        std::memcpy(buffer, it->second.data(), it->second.size());
        buffer[it->second.size()] = '\0';
        if (size)
            *size = static_cast<uint32_t>(it->second.size());
        return buffer;
    }
    char* LoadFileInPlace(char* path, uint32_t* size) override { return LoadFile(path, size); }
    // Must match the new[] in LoadFile. The caller's pointer is set to null, so a second call with
    // it does nothing; a null `buffer` is accepted too.
    void FreeFile(char** buffer) override
    {
        if (buffer)
        {
            delete[] *buffer;
            *buffer = nullptr;
        }
    }
    void ScanPacks() override {}
    char* LoadFromPacks(char*, uint32_t*) override { return nullptr; }
    bool IsEnabled() override { return false; }
    void SetEnabled(bool) override {}
    bool ReservedCheck2(const char*) override { return false; }

    // Content by exact path. Tests replace or erase an entry to change what the next load sees.
    std::map<std::string, std::string> files;
};

// A controller that plays the game it is given.
class PlayingLink final : public IInventoryGame
{
public:
    // The link's own address serves as a controller that is merely not null. No controller exists
    // behind it, so nothing may call through the result.
    IFlowController* GetController() override { return reinterpret_cast<IFlowController*>(this); }
};

// HitTest always refuses, so the drops that succeed below cannot depend on it.
class Square final : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class TiegelTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // The test's file system is put in place before the menu and the crucible are loaded, and
        // the previous one is remembered for TearDown.
        savedVfs = g_Vfs;
        g_Vfs = &vfs;
        vfs.files[kTiegelFile] = kGoodFile;
        // Every picture is the opaque menu background, so drawn pictures overlap wherever they meet.
        const std::string main = folder.Write(
            "main.res", "Texture \"tex\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                        "Sprite \"spt_back\" { texture = \"tex\" rect = 0, 0, 96, 96 }\n"
                        "Sprite \"spt_front\" { texture = \"tex\" rect = 0, 0, 64, 64 }\n"
                        "Sprite \"spt_drag\" { texture = \"tex\" rect = 0, 0, 64, 64 }\n");
        savedResources = g_MainResources;
        // The fixture owns this manager and the global only borrows it.
        resources = std::make_unique<CResourceManager>(main.c_str());
        g_MainResources = resources.get();
        // The button's entry carries the crucible's object list. "anchor" has no state on purpose,
        // so that the list read by Create can be seen to drop it.
        LoadMenu("<iterate_objects>rope,1 anchor</iterate_objects>");
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        // The field is tied to the same pointer that Game() returns, which is what the tests hand
        // to Drop.
        field = g_WorldObjectRegistry.AddField(rect, Game());
        ASSERT_NE(field, nullptr);
    }
    void TearDown() override
    {
        // The crucible goes first, while the menu button and the pictures it uses still exist.
        CTiegel::Destroy();
        // A link installed by a test is a local of that test and is gone by now, so the pointer to
        // it must not stay installed.
        IInventoryGame::Install(nullptr);
        g_RightMenu = nullptr;
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        HudTest::TearDown();
        // The base fixture has been torn down with the test's pictures still loaded. The global is
        // switched back before the manager is deleted, so it never points at a deleted one.
        g_MainResources = savedResources;
        resources.reset();
        g_Vfs = savedVfs;
    }
    // The game the field belongs to; never called, only compared.
    CBaseGame* Game() { return reinterpret_cast<CBaseGame*>(&gameTag); }

    // Screen 2 with "right_menu" at (100, 50) and its "TiegelButton" at (20, 30), 80 x 80; the
    // extra text goes into the button's entry.
    void LoadMenu(const std::string& buttonExtra, bool withButton = true)
    {
        // A test may call LoadMenu several times, so the previous screen is dropped first. A
        // crucible made on that screen must be destroyed before the call, since it holds the old
        // button.
        g_GuiManager.ReleaseCurrentScreen();
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                                 folder.Write("none.res", "; nothing\n") + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        // With the menu at (100, 50) the button starts at (120, 80), and half of its 80 x 80 puts
        // its centre at (160, 120).
        const std::string button = withButton ? "<ctrl><type>Button</type><name>TiegelButton</name><id>3</id>"
                                                "<pos x=\"20\" y=\"30\"/><size x=\"80\" y=\"80\"/>" +
                                                    buttonExtra + "</ctrl>"
                                              : std::string();
        // The menu's children live in a file of their own, written first because the screen's
        // entry needs its path for ext_path.
        const std::string children = folder.Write("menu.xml", head + "<ctrls>" + button + "</ctrls></gui>\n");
        const std::string layout =
            folder.Write("screen.xml", head + "<ctrls><ctrl><type>BackGround</type><name>right_menu</name><id>1</id>"
                                              "<pos x=\"100\" y=\"50\"/><size x=\"0\" y=\"0\"/><ext_path>" +
                                              children + "</ext_path></ctrl></ctrls></gui>\n");
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        g_GuiManager.currentScreen = 2;
        g_RightMenu = g_GuiManager.FindControl(2, "right_menu");
        ASSERT_NE(g_RightMenu, nullptr);
    }
    CTiegel& Made()
    {
        // EXPECT is used because the ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(CTiegel::Create());
        CTiegel* tiegel = CTiegel::Instance();
        EXPECT_NE(tiegel, nullptr);
        // Showing it this way brings it to full alpha at once, so a test can call StartDrag
        // without running any frames.
        tiegel->SetShown(true);
        return *tiegel;
    }
    // An object of the field at a scene position whose one state takes the crucible (or not).
    CWorldObject* Place(const std::string& name, float x, float y, bool accepts, float sleep = 0.0f)
    {
        // The description gets a single state, number 0, and both the permission and the picture
        // belong to that state. The sleep time belongs to the whole object.
        THidingObjectDesc& desc = AddDesc(name, [&](THidingObjectDesc& d) {
            d.sleep_tiegel = sleep;
            d.states.emplace_back();
            d.states.back().iterate_tiegel = accepts;
            d.states.back().loadedSprite = g_WorldObjectRegistry.FindSprite("spt_a");
        });
        auto* object = new Square();
        object->desc = &desc;
        object->Init(&desc);
        object->SetPos(x, y);
        // Objects join the field in the order of the Place calls, and Drop's choice among several
        // accepting objects rests on that order.
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    StandInVfs vfs;
    IVfs* savedVfs = nullptr;
    std::unique_ptr<CResourceManager> resources;
    CResourceManager* savedResources = nullptr;
    TObjectField* field = nullptr;
    int gameTag = 0;
};

TEST_F(TiegelTest, LoadsItsPicturesAndPlaceAndFailsWithoutButtonFileOrRoot)
{
    CTiegel& tiegel = Made();
    EXPECT_EQ(tiegel.GetButton(), g_RightMenu->FindDescendantByName("TiegelButton"));
    EXPECT_NE(tiegel.GetDragSprite(), nullptr);
    // The menu's place plus the button's, and half the button.
    EXPECT_EQ(tiegel.GetButtonCentre(), engVector(160.0f, 120.0f));
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle);
    EXPECT_TRUE(CTiegel::Create()) << "one crucible at most: a second Create keeps it";
    // The same address shows that the second Create has kept the crucible and not replaced it.
    EXPECT_EQ(CTiegel::Instance(), &tiegel);
    CTiegel::Destroy();
    EXPECT_EQ(CTiegel::Instance(), nullptr);

    struct Case
    {
        const char* what;
        const char* file; // null: no file
        bool button;
        const char* logged;
    };
    // Broken XML and an empty file can both be read but yield no root, so they are reported like a
    // wrong root and not like a missing file. The last case has a good file, which leaves the
    // button as the only cause of failure.
    const Case cases[] = {
        {"no file", nullptr, true, "cannot read \"Data/Scripts/Game/Tiegel.xml\""},
        {"wrong root", "<Crucible><sprite_drag>spt_drag</sprite_drag></Crucible>", true, "has no root \"Tiegel\""},
        {"broken XML", "<Tiegel><sprite_drag>spt_drag</sprite", true, "has no root \"Tiegel\""},
        {"empty file", "", true, "has no root \"Tiegel\""},
        {"no button", kGoodFile, false, "no \"TiegelButton\" under \"right_menu\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The entry is set or erased for each case, because the map still holds what the case
        // before left there.
        if (c.file)
            vfs.files[kTiegelFile] = c.file;
        else
            vfs.files.erase(kTiegelFile);
        LoadMenu("", c.button);
        EXPECT_FALSE(CTiegel::Create());
        // A failed Create must not leave a half-made crucible behind as the instance.
        EXPECT_EQ(CTiegel::Instance(), nullptr);
        EXPECT_NE(EngineLogText().find(c.logged), std::string::npos) << EngineLogText();
    }
}

TEST_F(TiegelTest, IterateObjectsKeepItemsWithANameAndAState)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<std::string, int>> items;
    };
    // Spaces separate the items and a comma separates name from state. In "rope, anchor,2" the
    // first item has an empty state and is dropped. A state that is not a number reads as 0, as in
    // "chest,x", and anything after a second comma is ignored, so "anchor,0,9" gives state 0.
    const Case cases[] = {
        {"", {}},
        {"rope,1", {{"rope", 1}}},
        {"rope", {}},
        {"rope, anchor,2", {{"anchor", 2}}},
        {",3 rope,", {}},
        {"  rope,1   chest,x  anchor,0,9 ", {{"rope", 1}, {"chest", 0}, {"anchor", 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CTiegel::ParseIterateObjects(c.text), c.items);
    }
    // The same rules applied to the button's entry "rope,1 anchor": only the rope has a state and
    // is kept.
    EXPECT_EQ(Made().GetIterateObjects(), (std::vector<std::pair<std::string, int>>{{"rope", 1}}));
}

TEST_F(TiegelTest, PickedUpOnlyAtRestAndFullyShownAndDroppedOnTheFirstAcceptingObject)
{
    CTiegel& tiegel = Made();
    tiegel.SetShown(false);
    tiegel.StartDrag();
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle) << "hidden: no pick-up";
    tiegel.SetShown(true);
    // The button's click picks it up.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, 1, reinterpret_cast<uintptr_t>(tiegel.GetButton()));
    ASSERT_EQ(tiegel.GetState(), CTiegel::StateDragging);
    tiegel.Update(0.02f);
    EXPECT_EQ(tiegel.GetAlpha(), 0.0f) << "the picture at the button is gone while dragged";

    // Nothing accepts under the picture: it flies back and rests again.
    Place("far", 5000.0f, 5000.0f, true);
    // The 64 x 64 drag picture is put at (0, 0), so it reaches this object but not "far". One is
    // touched and refuses, the other accepts and is out of reach; a drop needs both conditions in
    // one object.
    Place("refuses", 10.0f, 10.0f, false);
    tiegel.SetDragPosition(engVector(0.0f, 0.0f));
    CWorldObject* hit = nullptr;
    EXPECT_FALSE(tiegel.Drop(&hit, Game()));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateReturning);
    tiegel.StartDrag();
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateReturning) << "no pick-up while returning";
    // The limit of 200 frames, 4 seconds of game time, turns a flight that never ends into a
    // failed check below and not a hanging test.
    for (int i = 0; i < 200 && tiegel.GetState() == CTiegel::StateReturning; ++i)
        tiegel.Update(0.02f);
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle);
    // The plate's place: the button's place plus the plate's offset.
    EXPECT_EQ(tiegel.GetDragPosition(), engVector(112.0f, 76.0f));
    // Landing leaves it at full alpha, which the next StartDrag needs.
    EXPECT_EQ(tiegel.GetAlpha(), 255.0f);

    // Two accepting objects under the picture: the first in the field's order is used.
    CWorldObject* first = Place("first", 20.0f, 20.0f, true);
    // It is placed where the picture reaches it as well, so that order alone decides between the
    // two.
    Place("second", 30.0f, 30.0f, true);
    tiegel.StartDrag();
    tiegel.SetDragPosition(engVector(0.0f, 0.0f));
    EXPECT_TRUE(tiegel.Drop(&hit, Game()));
    // "far" and "refuses" come earlier in the field and are passed over; the search goes on until
    // an object is both touched and accepting.
    EXPECT_EQ(hit, first);
    // A successful drop goes straight back to rest, with no flight.
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle);

    // A drop while not dragging changes nothing; without a game the picture flies back.
    hit = nullptr;
    EXPECT_FALSE(tiegel.Drop(&hit, Game()));
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle);
    // The use has left the crucible invisible, and StartDrag would be ignored; showing it again
    // restores the full alpha without waiting.
    tiegel.SetShown(true);
    tiegel.StartDrag();
    // Without a game there is no field to search, so the drop ends like a miss.
    EXPECT_FALSE(tiegel.Drop(&hit, nullptr));
    EXPECT_EQ(tiegel.GetState(), CTiegel::StateReturning);
}

TEST_F(TiegelTest, AfterAUseItSleepsForTheObjectsTimeThenFadesIn)
{
    struct Case
    {
        float sleep;
        int hiddenFrames; // frames of 0.1 s at alpha 0 after the drop
    };
    // With frames of 0.1 s, a sleep of 0.25 s outlasts two frames (0.2 s) and ends in the third;
    // 1.05 s outlasts ten. The times lie between multiples of 0.1 so that rounding cannot move the
    // end by a frame.
    const Case cases[] = {{0.0f, 0}, {0.25f, 2}, {1.05f, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sleep);
        // Each case places "rope" again with another sleep time, so the old object and its
        // description must go. The fields are released before the descriptions, because the
        // objects point to them.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, Game());
        // A new crucible starts at rest and fully shown, with no sleep or fade left from the
        // previous case.
        CTiegel::Destroy();
        CTiegel& tiegel = Made();
        Place("rope", 0.0f, 0.0f, true, c.sleep);
        tiegel.StartDrag();
        tiegel.SetDragPosition(engVector(0.0f, 0.0f));
        CWorldObject* hit = nullptr;
        ASSERT_TRUE(tiegel.Drop(&hit, Game()));
        // It disappears in the drop itself, before any Update.
        EXPECT_EQ(tiegel.GetAlpha(), 0.0f);
        for (int i = 0; i < c.hiddenFrames; ++i)
        {
            tiegel.Update(0.1f);
            EXPECT_EQ(tiegel.GetAlpha(), 0.0f) << "frame " << i;
        }
        // The first frame after the sleep must leave the alpha strictly between the ends, so a
        // fade that finished within 0.1 s would fail here.
        tiegel.Update(0.1f);
        EXPECT_GT(tiegel.GetAlpha(), 0.0f) << "fading in once the sleep ran out";
        EXPECT_LT(tiegel.GetAlpha(), 255.0f);
        // The state is already idle during the fade, so it is the alpha below 255 that blocks the
        // pick-up.
        tiegel.StartDrag();
        EXPECT_EQ(tiegel.GetState(), CTiegel::StateIdle) << "no pick-up while fading in";
        // Two seconds of frames are enough for the rest of the fade.
        for (int i = 0; i < 20; ++i)
            tiegel.Update(0.1f);
        EXPECT_EQ(tiegel.GetAlpha(), 255.0f);
        tiegel.StartDrag();
        EXPECT_EQ(tiegel.GetState(), CTiegel::StateDragging);
    }
}

TEST_F(TiegelTest, FindsTheListedObjectOnlyInItsListedStateWhileAGameIsPlayed)
{
    CTiegel& tiegel = Made();
    CWorldObject* rope = Place("rope", 0.0f, 0.0f, false);
    // The second state makes index 1 valid, which is what "rope,1" asks for and what currentState
    // is set to below.
    rope->desc->states.emplace_back();
    EXPECT_EQ(tiegel.FindIterateTarget(), nullptr) << "no controller: nothing is searched";
    PlayingLink link;
    // The installed pointer refers to a local of this test; TearDown takes it out again.
    IInventoryGame::Install(&link);
    // The running game must be the one the field was made for, or the rope's field would not
    // belong to it.
    g_MainGame = Game();
    EXPECT_EQ(tiegel.FindIterateTarget(), nullptr) << "the rope is listed in state 1";
    rope->currentState = 1;
    EXPECT_EQ(tiegel.FindIterateTarget(), rope);
}

TEST_F(TiegelTest, ASkinSwapsTheDragPictureAndAMissingSkinKeepsIt)
{
    CTiegel& tiegel = Made();
    CSprite* plain = tiegel.GetDragSprite();
    // The file names this picture as "sprite_drag_2", and the manager hands out the same sprite
    // for the same name, so addresses can be compared.
    CSprite* second = g_MainResources->ObtainSprite("spt_front");
    // If both skins had one picture, the checks below could not show any change.
    ASSERT_NE(plain, second);
    tiegel.SetSkin(2);
    EXPECT_EQ(tiegel.GetDragSprite(), second);
    tiegel.SetSkin(7);
    EXPECT_EQ(tiegel.GetDragSprite(), second) << "skin 7 names no picture: the current one stays";
    // Skin 0 selects the plain picture again, even after a request that failed.
    tiegel.SetSkin(0);
    EXPECT_EQ(tiegel.GetDragSprite(), plain);
}

TEST_F(TiegelTest, TheProfileRemembersThePlayerHasIt)
{
    EXPECT_FALSE(CTiegel::ProfileHasTiegel());
    CTiegel::SetProfileHasTiegel(true);
    EXPECT_TRUE(CTiegel::ProfileHasTiegel());
    CTiegel::SetProfileHasTiegel(false);
    EXPECT_FALSE(CTiegel::ProfileHasTiegel());
    // With no profile left, setting the flag must do nothing and reading it must give false,
    // without a failure in either.
    g_ProfileManager.m_Profiles.clear();
    CTiegel::SetProfileHasTiegel(true);
    EXPECT_FALSE(CTiegel::ProfileHasTiegel()) << "without a profile there is nothing to remember";
}
} // namespace

} // namespace tiegel_test
