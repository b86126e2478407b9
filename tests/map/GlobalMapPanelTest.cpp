// The map between games on a small screen 2: the rooms of a location with places that the
// sub-location rules open, close or hide, the transitions between rooms, the hit boxes, and
// the presses and releases of the left button that start a place or change rooms, the help of
// a closed place, the end of a location; the level-dependent captions and the files the map
// reads, whole, broken or missing.
#include "app/UpperControlClasses.h"
#include "data/TGlobalMapSub.h"
#include "data/TLocation.h"
#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "map/CGlobalMapHidingDialog.h"
#include "map/CGlobalMapLocations.h"
#include "map/CLocationList.h"
#include "map/GlobalMapRoom.h"
#include "map/SubLocationRules.h"
#include "platform/NullGfxDevice.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace global_map_panel_test {

namespace
{
// A place of sub-location n with a 100 x 80 box at (x, y); its looks use the test's sprite.
TGlobalMapSub Place(int n, float x, float y)
{
    TGlobalMapSub place;
    place.n = n;
    place.position = engVector(x, y);
    place.rect.right = 100;
    place.rect.bottom = 80;
    place.state_general.sprite = "spt_place";
    place.state_over.sprite = "spt_place_over";
    place.state_inactive.sprite = "spt_place_closed";
    return place;
}

TTransitionGlobalMap Way(float x, float y, int room)
{
    TTransitionGlobalMap way;
    way.position = engVector(x, y);
    way.click_radius = 40.0f;
    way.dst_room = room;
    return way;
}

TSubLocation Sub(int n, std::vector<std::string> rules = {})
{
    TSubLocation sub;
    sub.n = n;
    sub.enable_work_dependes = std::move(rules);
    TGame game;
    game.n = 0;
    sub.Games.push_back(game);
    return sub;
}

class GlobalMapPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("map_panel");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        g_GameParams.global_map = true;
        const std::string res = sandbox.folder.Write(
            "map.res", "Texture \"tex_map\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                       "Sprite \"spt_place\" { texture = \"tex_map\" rect = 0, 0, 100, 80 hotspot = 10, 20 }\n"
                       "Sprite \"spt_place_over\" { texture = \"tex_map\" rect = 0, 0, 100, 80 }\n"
                       "Sprite \"spt_place_closed\" { texture = \"tex_map\" rect = 0, 0, 100, 80 }\n"
                       "Sprite \"spt_place_todo\" { texture = \"tex_map\" rect = 0, 0, 100, 80 }\n"
                       "Sprite \"spt_room\" { texture = \"tex_map\" rect = 0, 0, 1024, 768 }\n");
        resources = std::make_unique<CResourceManager>(res.c_str());
        // Sub-location 1 open, 2 closed until sub-location 1 is past level 1, 3 hidden below
        // emotion 80 (the player has 70).
        location.TechName = "Test";
        location.Location = {Sub(0), Sub(1), Sub(2, {"game:1|1"}), Sub(3, {"min_emotion:80"})};
        TPlayerBlockDesc block;
        block.Name = "test";
        TGlobalMapDesc first;
        first.back_sprite = "spt_room";
        first.map_desc = "First";
        first.location = {Place(1, 100, 100), Place(2, 300, 100), Place(3, 500, 100)};
        first.transitions = {Way(800, 600, 1), Way(100, 600, 2)};
        TGlobalMapDesc second;
        second.location = {Place(0, 100, 300), Place(1, 400, 300)};
        second.transitions = {Way(100, 600, 0)};
        TGlobalMapDesc empty;
        block.room.Rooms = {first, second, empty};
        location.Players_Desc_Blocks = {block};
        g_CurrentLocation = location;
    }
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(this);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        UninstallUpperControlClasses();
        ResetGlobalMapRoom();
        g_SubLocationDependencies.clear();
        g_CurrentLocation = TLocation();
        g_DebugOpenAllPlaces = false;
        resources.reset();
        driver.reset();
        sandbox.Leave();
    }
    // Screen 2 with the panel under its GUI name; its child screen holds the chart. `dialogs`
    // are more controls of screen 2, made before the panel.
    // `chart` are more controls of the chart's screen.
    CGlobalMapHidingDialog* Load(const std::string& className = "CGlobalMapHidingDialog",
                                 const std::string& dialogs = std::string(), const std::string& chart = std::string())
    {
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                                 sandbox.folder.Write("none.res", "; nothing\n") + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        const std::string inner = sandbox.folder.Write(
            "inner.xml", head + "<ctrls><ctrl><type>BackGround</type><name>MainBackGround</name><id>1</id>"
                                "<pos x=\"0\" y=\"0\"/><size x=\"1024\" y=\"768\"/></ctrl>" + chart + "</ctrls></gui>\n");
        const std::string layout = sandbox.folder.Write(
            "screen.xml", head + "<ctrls>" + dialogs + "<ctrl><class_name>" + className + "</class_name><type>Dialog</type>"
                                 "<name>global_map_dialog</name><pos x=\"0\" y=\"0\"/><size x=\"1024\" y=\"768\"/>"
                                 "<visible>0</visible><enable>0</enable><fade_to_blackscreen>0</fade_to_blackscreen>"
                                 "<ext_path>" + inner + "</ext_path></ctrl></ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        EXPECT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        auto* panel = dynamic_cast<CGlobalMapHidingDialog*>(g_GuiManager.FindControl(2, "global_map_dialog"));
        if (panel)
        {
            const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(panel));
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 8, source, this, &OnClosedTrue, false);
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 9, source, this, &OnClosedFalse, false);
        }
        return panel;
    }
    // A plain dialog of screen 2 whose child screen holds text boxes of those names.
    std::string TextDialog(const std::string& name, const std::vector<std::string>& texts)
    {
        std::string ctrls;
        for (size_t i = 0; i < texts.size(); ++i)
            ctrls += "<ctrl><type>TextBox</type><name>" + texts[i] + "</name><id>" + std::to_string(i + 1) +
                     "</id><pos x=\"0\" y=\"" + std::to_string(40 * i) + "\"/><size x=\"300\" y=\"30\"/></ctrl>";
        const std::string inner = sandbox.folder.Write(
            name + ".xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                               sandbox.folder.Write("none.res", "; nothing\n") +
                               "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls>" + ctrls + "</ctrls></gui>\n");
        return "<ctrl><class_name>CXDialog</class_name><type>Dialog</type><name>" + name +
               "</name><pos x=\"200\" y=\"100\"/><size x=\"400\" y=\"300\"/><visible>0</visible><enable>0</enable>"
               "<fade_to_blackscreen>0</fade_to_blackscreen><ext_path>" + inner + "</ext_path></ctrl>";
    }
    std::wstring TextOf(const char* dialog, const char* child)
    {
        CBaseGui* control = g_GuiManager.FindControl(2, dialog);
        CBaseGui* text = control ? control->FindDescendantByName(child) : nullptr;
        return text ? text->GetText() : L"<none>";
    }
    bool IsShown(const char* dialog)
    {
        CBaseGui* control = g_GuiManager.FindControl(2, dialog);
        return control && control->IsVisible();
    }
    CGlobalMapHidingDialog* Open(const std::string& dialogs = std::string(), const std::string& chart = std::string())
    {
        CGlobalMapHidingDialog* panel = Load("CGlobalMapHidingDialog", dialogs, chart);
        if (!panel)
            return nullptr;
        panel->SetMapLocation(location);
        panel->LoadMapRoom(location, resources.get());
        panel->OpenDialog();
        driver->Frames(30);
        return panel;
    }
    static void OnClosedTrue(uintptr_t, void* listener) { static_cast<GlobalMapPanelTest*>(listener)->closes.push_back(1); }
    static void OnClosedFalse(uintptr_t, void* listener) { static_cast<GlobalMapPanelTest*>(listener)->closes.push_back(0); }
    TSaveLocation& Save() { return sandbox.ann->m_SaveLocation; }
    // The save's sub-location records: only these, finished or not.
    void Record(const std::vector<int>& finished, const std::vector<int>& unfinished)
    {
        Save().m_SubLocations.clear();
        for (int n : finished)
            Save().m_SubLocations[n].m_LocFlagA = true;
        for (int n : unfinished)
            Save().m_SubLocations[n].m_LocFlagA = false;
    }
    TGlobalMapSub& PlaceOf(int n)
    {
        for (TGlobalMapSub& place : g_GlobalMapRoom.location)
            if (place.n == n)
                return place;
        ADD_FAILURE() << "no place " << n;
        static TGlobalMapSub none;
        return none;
    }
    // The fade to black and the close behind it.
    void Settle() { driver->Frames(120); }

    ProfileSandbox sandbox;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    std::unique_ptr<CResourceManager> resources;
    TLocation location;
    std::vector<int> closes;
};

TEST_F(GlobalMapPanelTest, PlacesAreOpenClosedOrHiddenByTheRulesAndTransitionsByTheirTargetRoom)
{
    ASSERT_TRUE(Open());
    ASSERT_EQ(g_GlobalMapRoomIndex, 0);
    struct
    {
        int n;
        bool open;
        bool shown;
    } const expected[] = {{1, true, true}, {2, false, true}, {3, false, false}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.n);
        EXPECT_EQ(PlaceOf(e.n).runtimeOpen, e.open);
        EXPECT_EQ(PlaceOf(e.n).runtimeShown, e.shown);
    }
    EXPECT_NE(PlaceOf(1).state_general.runtimeSprite, nullptr);
    // The chart shows the room's background and stays on its screen.
    CGlobalMapHidingDialog* shown = dynamic_cast<CGlobalMapHidingDialog*>(g_GuiManager.FindControl(2, "global_map_dialog"));
    CBaseGui* chart = shown->FindDescendantByName("MainBackGround");
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart->GetCurrentSprite(), nullptr);
    EXPECT_EQ(chart->GetAlpha(), 255);
    EXPECT_EQ(g_GuiManager.FindControlByUniqueId(chart->uniqueId), chart);
    ASSERT_EQ(g_GlobalMapRoom.transitions.size(), 2u);
    EXPECT_TRUE(g_GlobalMapRoom.transitions[0].runtimeFlag) << "every place of room 1 is open";
    EXPECT_TRUE(g_GlobalMapRoom.transitions[1].runtimeFlag) << "room 2 has no places";

    // Sub-location 1 past level 1 opens 2; the hidden place stays hidden.
    Save().m_SubLocations[1].m_CurrentLevel[0] = 2;
    CGlobalMapHidingDialog* panel = dynamic_cast<CGlobalMapHidingDialog*>(g_GuiManager.FindControl(2, "global_map_dialog"));
    panel->LoadMapRoom(location, resources.get());
    EXPECT_TRUE(PlaceOf(2).runtimeOpen);
    EXPECT_FALSE(PlaceOf(3).runtimeShown);

    // From room 1 the way back is closed while room 0 holds a closed or hidden place.
    Save().GetInventory(0).m_ValueC = 1;
    panel->LoadMapRoom(location, resources.get());
    ASSERT_EQ(g_GlobalMapRoom.transitions.size(), 1u);
    EXPECT_FALSE(g_GlobalMapRoom.transitions[0].runtimeFlag);
}

TEST_F(GlobalMapPanelTest, ARoomIndexPastTheEndOrAPlayerWithoutRoomsFallsBack)
{
    CGlobalMapHidingDialog* panel = Load();
    ASSERT_TRUE(panel);
    Save().GetInventory(0).m_ValueC = 5;
    panel->LoadMapRoom(location, resources.get());
    EXPECT_EQ(g_GlobalMapRoomIndex, 0);
    EXPECT_EQ(g_GlobalMapRoom.map_desc, "First");
    EXPECT_EQ(Save().GetInventory(0).m_ValueC, 5) << "the saved index is kept";

    TLocation roomless = location;
    roomless.Players_Desc_Blocks[0].room.Rooms.clear();
    panel->LoadMapRoom(roomless, resources.get());
    EXPECT_TRUE(g_GlobalMapRoom.location.empty());
    EXPECT_NE(sandbox.Log().find("has no rooms"), std::string::npos);
    TLocation blockless = location;
    blockless.Players_Desc_Blocks.clear();
    panel->LoadMapRoom(blockless, resources.get());
    EXPECT_TRUE(g_GlobalMapRoom.location.empty());
}

TEST_F(GlobalMapPanelTest, HitBoxesIncludeTheirEdgesFromTheSpriteAnchor)
{
    ASSERT_TRUE(Open());
    // Place 1 at (100, 100), anchor (10, 20): box x 90..190, y 80..160.
    struct
    {
        float x, y;
        int place; // -1 none
    } const points[] = {{90, 80, 1}, {190, 160, 1}, {190, 80, 1}, {89.5f, 100, -1},
                        {190.5f, 100, -1}, {120, 160.5f, -1}, {140, 79.5f, -1}};
    for (const auto& p : points)
    {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const TGlobalMapSub* found = CGlobalMapHidingDialog::FindPlaceAt(p.x, p.y);
        EXPECT_EQ(found ? found->n : -1, p.place);
    }
    // Without a sprite the box starts at the position; overlapping places go to the first.
    g_GlobalMapRoom.location.push_back(Place(7, 95, 95));
    g_GlobalMapRoom.location.back().state_general.runtimeSprite = nullptr;
    EXPECT_EQ(CGlobalMapHidingDialog::FindPlaceAt(150, 150)->n, 1);
    EXPECT_EQ(CGlobalMapHidingDialog::FindPlaceAt(195, 175)->n, 7);
}

// A place still to play shows its look while not finished where it has one, else its normal
// look; played, its normal look, which the pointer does not change; closed, its closed look.
TEST_F(GlobalMapPanelTest, APlayedPlaceShowsItsNormalLookAndOneStillToPlayItsLookWhileNotFinished)
{
    for (TGlobalMapSub& place : location.Players_Desc_Blocks[0].room.Rooms[0].location)
        place.state_no_finished.sprite = "spt_place_todo";
    ASSERT_TRUE(Open());
    const TStateGlobalSub todo = PlaceOf(1).state_no_finished;
    ASSERT_NE(todo.runtimeSprite, nullptr);
    struct
    {
        const char* what;
        int place;
        bool finished, hovered, ownLook;
        const char* look;
    } const rows[] = {
        {"still to play", 1, false, false, true, "spt_place_todo"},
        {"still to play, under the pointer", 1, false, true, true, "spt_place_over"},
        {"still to play, without a look of its own", 1, false, false, false, "spt_place"},
        {"played", 1, true, false, true, "spt_place"},
        {"played, under the pointer", 1, true, true, true, "spt_place"},
        {"closed", 2, false, false, true, "spt_place_closed"},
        {"closed, under the pointer", 2, false, true, true, "spt_place_closed"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        TGlobalMapSub& place = PlaceOf(row.place);
        place.runtimeFinished = row.finished;
        place.state_no_finished = row.ownLook ? todo : TStateGlobalSub();
        // Place 1's box is x 90..190, y 80..160; place 2's lies 200 further right.
        driver->MoveMouse(row.hovered ? 140 + 200 * (row.place - 1) : 700, row.hovered ? 120 : 400);
        driver->Frames(1);
        EXPECT_EQ(CGlobalMapHidingDialog::GetPlaceState(place).sprite, row.look);
    }
}

// The arrow beside the places points at the place the game goes on in while it is still to
// play, else at the last place still to play, else at the last open one; closed and hidden
// places are passed over.
TEST_F(GlobalMapPanelTest, TheCurrentPlaceArrowPointsWhereTheGameGoesOn)
{
    ASSERT_TRUE(Open());
    struct Flags
    {
        bool open, shown, finished;
    };
    const Flags toPlay{true, true, false}, played{true, true, true}, closed{false, true, false},
        hidden{true, false, false};
    struct
    {
        const char* what;
        Flags one, two, three; // places 1, 2, 3 at x 100, 300, 500
        int current;
        float x;
    } const rows[] = {
        {"the current place, though a later one is still to play", toPlay, toPlay, toPlay, 1, 100.0f},
        {"the current place in the middle", toPlay, toPlay, toPlay, 2, 300.0f},
        {"the current place played: the last still to play", played, toPlay, played, 1, 300.0f},
        {"another location's sub-location: the last still to play", toPlay, toPlay, closed, 7, 300.0f},
        {"every place played: the last open one", played, played, closed, 1, 300.0f},
        {"a hidden current place is passed over", toPlay, closed, hidden, 3, 100.0f},
        {"no open place", closed, closed, hidden, 1, 0.0f},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const Flags* flags[] = {&row.one, &row.two, &row.three};
        for (int n = 1; n <= 3; ++n)
        {
            TGlobalMapSub& place = PlaceOf(n);
            place.runtimeOpen = flags[n - 1]->open;
            place.runtimeShown = flags[n - 1]->shown;
            place.runtimeFinished = flags[n - 1]->finished;
        }
        EXPECT_EQ(CGlobalMapHidingDialog::IndicatedPlacePosition(row.current).x, row.x);
    }
}

// A played place keeps its name on the map; a hidden one shows none. The one caption control
// ends a frame with the name of the last place it drew.
TEST_F(GlobalMapPanelTest, APlayedPlaceKeepsItsName)
{
    for (TGlobalMapSub& place : location.Players_Desc_Blocks[0].room.Rooms[0].location)
        place.default_name_desc = "Place " + std::to_string(place.n);
    ASSERT_TRUE(Open(std::string(), "<ctrl><type>Text</type><name>desc_name</name><id>2</id><pos x=\"0\" y=\"0\"/>"
                                    "<size x=\"200\" y=\"30\"/><font_name>main</font_name></ctrl>"));
    CBaseGui* caption = g_GuiManager.FindControl(2, "global_map_dialog")->FindDescendantByName("desc_name");
    ASSERT_NE(caption, nullptr);
    struct
    {
        const char* what;
        bool finished3, shown3;
        const wchar_t* last;
    } const rows[] = {
        {"the last place played", true, true, L"Place 3"},
        {"the last place still to play", false, true, L"Place 3"},
        {"the last place hidden", true, false, L"Place 2"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (int n = 1; n <= 3; ++n)
        {
            PlaceOf(n).runtimeOpen = true;
            PlaceOf(n).runtimeShown = true;
            PlaceOf(n).runtimeFinished = true;
        }
        PlaceOf(3).runtimeFinished = row.finished3;
        PlaceOf(3).runtimeShown = row.shown3;
        caption->SetText(std::wstring());
        driver->Frames(1);
        EXPECT_EQ(caption->GetText(), row.last);
    }
}

// Only a place that answers a press takes its pointer: shown and open, or shown and closed
// with words on why.
TEST_F(GlobalMapPanelTest, OnlyAPlaceThatAnswersAPressTakesItsPointer)
{
    struct
    {
        const char* what;
        bool open, shown, finished;
        const char* disableText;
        bool answers;
    } const rows[] = {
        {"open, still to play", true, true, false, "", true},
        {"open, played", true, true, true, "", true},
        {"closed, saying why", false, true, false, "Later.", true},
        {"closed, silent", false, true, false, "", false},
        {"hidden", true, false, false, "", false},
        {"hidden and closed, with words", false, false, false, "Later.", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        TGlobalMapSub place = Place(1, 100, 100);
        place.runtimeOpen = row.open;
        place.runtimeShown = row.shown;
        place.runtimeFinished = row.finished;
        place.disable_text = row.disableText;
        EXPECT_EQ(CGlobalMapHidingDialog::AnswersPress(place), row.answers);
    }
}

TEST_F(GlobalMapPanelTest, OnlyThePressEdgeOnAnOpenPlaceStartsItAndClosesWithTrue)
{
    CGlobalMapHidingDialog* panel = Open();
    ASSERT_TRUE(panel);
    // Held elsewhere and moved over the open place: no press.
    driver->MoveMouse(700, 400);
    driver->ButtonDown();
    driver->Frame();
    driver->MoveMouse(140, 120);
    driver->Frames(3);
    driver->ButtonUp();
    driver->Frame();
    EXPECT_EQ(panel->GetPendingPlace(), -1);
    // A press on the closed and on the hidden place: nothing.
    driver->Click(340, 120);
    driver->Click(540, 120);
    Settle();
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(panel->GetPendingPlace(), -1);
    // The press on the open place.
    driver->MoveMouse(140, 120);
    driver->ButtonDown();
    driver->Frame();
    EXPECT_EQ(panel->GetPendingPlace(), 1);
    EXPECT_EQ(Save().GetInventory(0).m_ValueA, 1) << "the place is the player's sub-location";
    driver->ButtonUp();
    Settle();
    EXPECT_EQ(closes, std::vector<int>{1});
    EXPECT_EQ(panel->GetPendingStartGame(), -1);
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(GlobalMapPanelTest, AMatchThreePressNamesItsStartGameAndGivesItBackToTheRecord)
{
    location.Players_Desc_Blocks[0].room.Rooms[0].location[1].is_match3 = true;
    location.Players_Desc_Blocks[0].room.Rooms[0].location[1].sub_location = 2;
    location.Players_Desc_Blocks[0].room.Rooms[0].location[1].start_game = 4;
    TSaveSubLocation& record = Save().m_SubLocations[2];
    record.m_GameStates[2] = "<state/>"; // saved game text for (2, place n 2): open despite the rule
    record.m_NumberSet = {4, 5};
    record.m_NumberSetB = {4};
    CGlobalMapHidingDialog* panel = Open();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(PlaceOf(2).runtimeOpen);
    ASSERT_TRUE(PlaceOf(2).runtimePlayed);
    driver->Click(340, 120);
    EXPECT_EQ(Save().m_SubLocations[2].m_NumberSet, std::set<int32_t>{5});
    EXPECT_TRUE(Save().m_SubLocations[2].m_NumberSetB.empty());
    Settle();
    EXPECT_EQ(closes, std::vector<int>{1});
    EXPECT_EQ(panel->GetPendingStartGame(), 4);
}

TEST_F(GlobalMapPanelTest, OnlyAReleaseInsideAnEnabledCircleChangesRooms)
{
    CGlobalMapHidingDialog* panel = Open();
    ASSERT_TRUE(panel);
    // Pressed inside the circle and held: nothing yet.
    driver->MoveMouse(810, 610);
    driver->ButtonDown();
    driver->Frames(3);
    EXPECT_EQ(g_GlobalMapRoomIndex, 0);
    // Released outside: nothing.
    driver->MoveMouse(900, 700);
    driver->ButtonUp();
    driver->Frame();
    EXPECT_EQ(g_GlobalMapRoomIndex, 0);
    // Released inside (radius 40, the circle's edge is outside).
    driver->MoveMouse(840, 600);
    driver->Click(840, 600);
    EXPECT_EQ(g_GlobalMapRoomIndex, 0);
    driver->Click(830, 610);
    EXPECT_EQ(g_GlobalMapRoomIndex, 1);
    EXPECT_EQ(Save().GetInventory(0).m_ValueC, 1);
    ASSERT_EQ(g_GlobalMapRoom.location.size(), 2u);
    EXPECT_EQ(g_GlobalMapRoom.location[0].n, 0);
    // The way back is disabled (room 0 holds a closed place): its release does nothing.
    driver->Click(100, 600);
    EXPECT_EQ(g_GlobalMapRoomIndex, 1);
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(panel->IsVisible());
}

// The word goes to the help dialog, or to the small prompt box on a play screen without one
// (the demo's): a finished place never answers a press with nothing.
TEST_F(GlobalMapPanelTest, APressOnAShownClosedPlaceSaysWhyAndOnAFinishedOneWhatWasDone)
{
    const struct
    {
        const char* dialog;
        const char* textChild;
        const char* captionChild;
    } boxes[] = {{"help_dialog", "rich_text", "rich_text_level"}, {"promt_dialog", "desc_text", "caption_text"}};
    for (const auto& box : boxes)
    {
        SCOPED_TRACE(box.dialog);
        std::vector<TGlobalMapSub>& places = location.Players_Desc_Blocks[0].room.Rooms[0].location;
        for (TGlobalMapSub& place : places)
        {
            place.disable_text = "Search the bay first.";
            place.disable_caption = "Closed";
            place.finish_text = "All found.";
            place.finish_caption = "Done";
        }
        Save().m_SubLocations[1].m_LocFlagA = true; // place 1 is finished
        CGlobalMapHidingDialog* panel = Open(TextDialog(box.dialog, {box.textChild, box.captionChild}));
        ASSERT_TRUE(panel);
        auto* help = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(2, box.dialog));
        ASSERT_TRUE(help);
        const struct
        {
            float x, y;
            const wchar_t* text; // null: no help
            const wchar_t* caption;
        } presses[] = {{340, 120, L"Search the bay first.", L"Closed"}, // closed and shown
                       {540, 120, nullptr, nullptr},                    // hidden
                       {140, 120, L"All found.", L"Done"}};             // finished
        for (const auto& p : presses)
        {
            SCOPED_TRACE(testing::Message() << p.x);
            driver->Click(p.x, p.y);
            driver->Frames(30);
            EXPECT_EQ(IsShown(box.dialog), p.text != nullptr);
            if (p.text)
            {
                EXPECT_EQ(TextOf(box.dialog, box.textChild), p.text);
                EXPECT_EQ(TextOf(box.dialog, box.captionChild), p.caption);
            }
            help->CloseNow(0);
            driver->Frames(60);
            ASSERT_FALSE(IsShown(box.dialog));
        }
        EXPECT_TRUE(closes.empty()) << "help closes nothing of the map";
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_FALSE(panel->IsAtEndOfLocation());
        panel->CloseNow(0);
        Settle();
        closes.clear();
    }
}

// Escape on the open map is the way back to the main menu, as its menu button is.
TEST_F(GlobalMapPanelTest, EscapeLeavesTheMapForTheMainMenu)
{
    CGlobalMapHidingDialog* panel = Open();
    ASSERT_TRUE(panel);
    const int before = g_SceneManager.m_PendingType;
    g_SceneManager.m_PendingType = -1;
    driver->PressKey(27, 27);
    driver->Frame();
    EXPECT_EQ(g_SceneManager.m_PendingType, 1) << "no switch to the menu";
    Settle();
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(g_ModalDialogs.empty());
    g_SceneManager.m_PendingType = before;
    g_SceneManager.m_State = 0;
}

TEST_F(GlobalMapPanelTest, ALocationIsDoneWhenEveryShownSubLocationIsFinishedAndTheRestHidden)
{
    // Sub-locations 0 to 3; 3 is hidden (emotion 70 below 80).
    const struct
    {
        const char* name;
        std::vector<int> finished;
        std::vector<int> unfinished;
        bool done;
    } cases[] = {{"0 1 2 finished, 3 hidden", {0, 1, 2}, {}, true},
                 {"one still open", {0, 1}, {2}, false},
                 {"a shown one without a record", {0, 1}, {}, false},
                 {"no records", {}, {}, false},
                 {"numbers from 1000 are no places", {0, 1, 2}, {1000}, true}};
    CGlobalMapHidingDialog* panel = Load();
    ASSERT_TRUE(panel);
    panel->SetMapLocation(location);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Record(c.finished, c.unfinished);
        EXPECT_EQ(panel->IsLocationDone(), c.done);
    }

    // Sub-location 4 has no place on the map: the player is never asked to go there, so it
    // holds nothing back, visited or not. Without any map every sub-location counts again.
    const struct
    {
        const char* name;
        std::vector<int> finished;
        std::vector<int> unfinished;
        bool withMap;
        bool done;
    } unmapped[] = {{"4 never visited", {0, 1, 2}, {}, true, true},
                    {"4 visited and left unfinished", {0, 1, 2}, {4}, true, true},
                    {"4 finished", {0, 1, 2, 4}, {}, true, true},
                    {"2 still open", {0, 1}, {2}, true, false},
                    {"no map: 4 never visited", {0, 1, 2}, {}, false, false}};
    for (const auto& c : unmapped)
    {
        SCOPED_TRACE(c.name);
        TLocation withUnmapped = location;
        withUnmapped.Location.push_back(Sub(4));
        if (!c.withMap)
            withUnmapped.Players_Desc_Blocks[0].room.Rooms.clear();
        panel->SetMapLocation(withUnmapped);
        Record(c.finished, c.unfinished);
        EXPECT_EQ(panel->IsLocationDone(), c.done);
    }
}

TEST_F(GlobalMapPanelTest, OpenedOnADoneLocationTheMapStaysForTheEndDialogThenLeavesTheLocation)
{
    // The block is named "test"; the list may know the location by that name, by the
    // profile's location name, or not at all.
    const struct
    {
        const char* name;
        bool globalMap;
        std::vector<std::string> list;
        std::string next;   // the name handed to the flow; empty: none
        bool storyOver;     // the game state's game-finished flag
        int flowState;      // the controller's leave mode afterwards
        int scene;          // the scene asked for
    } cases[] = {
        {"the last location, with the map", true, {"first", "test"}, "", true, 3, SCENE_MAIN_MENU},
        {"the last location, without the map", false, {"first", "test"}, "", true, 3, SCENE_MAIN_MENU},
        {"a next location", true, {"test", "second"}, "second", false, 0, SCENE_SPLASH},
        {"a next location, without the map", false, {"test", "second"}, "second", false, 0, SCENE_SPLASH},
        {"the list knows the profile's name", true, {"Test_Location", "second"}, "second", false, 0, SCENE_SPLASH},
        {"the list knows no name of it", false, {"other"}, "", false, 1, SCENE_MAIN_MENU},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        g_GameParams.global_map = c.globalMap;
        std::vector<TLocationListEntry> entries;
        for (const std::string& name : c.list)
            entries.push_back(TLocationListEntry{name, false});
        g_LocationList.SetEntries(entries);
        Save() = TSaveLocation();
        Save().m_LocationName = "Test_Location";
        // Each finished, its player at its last game (the one game of each sub-location).
        for (int n : {0, 1, 2})
        {
            Save().m_SubLocations[n].m_LocFlagA = true;
            Save().m_SubLocations[n].m_CurrentLevel[0] = 0;
        }
        Save().m_CurrentSubLocation = 2;
        sandbox.ann->m_Score = 1234567;
        sandbox.ann->m_RankName = "Captain";
        g_NextLocationName.clear();
        g_SceneManager.m_State = 0;
        g_SceneManager.m_PendingType = 0;
        closes.clear();
        CGlobalMapHidingDialog* panel = Open(TextDialog("end_location_dialog", {"game_score", "rank"}));
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->IsAtEndOfLocation());
        EXPECT_TRUE(panel->IsVisible()) << "it waits for the end dialog, with the map or without";
        EXPECT_TRUE(IsShown("end_location_dialog"));
        EXPECT_EQ(TextOf("end_location_dialog", "game_score"), L"1,234,567");
        EXPECT_EQ(TextOf("end_location_dialog", "rank"), L"Captain");
        driver->Click(140, 120); // presses wait for the end dialog
        Settle();
        EXPECT_TRUE(closes.empty());
        EXPECT_FALSE(Save().m_GameFinished);

        // Its close: no end comics in this block, so the location is left.
        dynamic_cast<CXDialog*>(g_GuiManager.FindControl(2, "end_location_dialog"))->CloseNow(1);
        Settle();
        Settle();
        EXPECT_EQ(Save().m_GameFinished, c.storyOver);
        EXPECT_EQ(Save().m_CurrentSubLocation, 0);
        EXPECT_EQ(g_ControlCenterState, c.flowState);
        EXPECT_EQ(g_NextLocationName, c.next);
        EXPECT_EQ(g_SceneManager.m_PendingType, c.scene);
        EXPECT_TRUE(closes.empty()) << "leaving changes the scene instead of closing";
        g_ControlCenterState = 0;
        g_EventDispatcher.RemoveListener(this);
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
    g_NextLocationName.clear();
    g_LocationList.Clear();
    g_GameParams.global_map = true;
}

// Without an end dialog the end comics of a done location open at once, and their close leaves
// the location (it was the last one).
TEST_F(GlobalMapPanelTest, WithoutAnEndDialogTheEndComicsOfADoneLocationLeaveIt)
{
    // The location list ends with this location.
    g_LocationList.SetEntries({TLocationListEntry{"first", false}, TLocationListEntry{"test", false}});
    for (int n : {0, 1, 2})
        Save().m_SubLocations[n].m_LocFlagA = true;
    location.Players_Desc_Blocks[0].comics_end = {"spt_room"};
    CGlobalMapHidingDialog* panel = Open(TextDialog("comics_dialog", {}));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->IsAtEndOfLocation());
    ASSERT_TRUE(IsShown("comics_dialog"));
    dynamic_cast<CXDialog*>(g_GuiManager.FindControl(2, "comics_dialog"))->CloseNow(1);
    Settle();
    Settle();
    EXPECT_TRUE(Save().m_GameFinished) << "the comics' close did not leave the location";
    EXPECT_EQ(g_ControlCenterState, 3);
    g_ControlCenterState = 0;
    g_LocationList.Clear();
}

TEST_F(GlobalMapPanelTest, OpenAllToggleOpensEveryPlaceOfTheRoom)
{
    ASSERT_TRUE(Open());
    g_DebugOpenAllPlaces = true;
    driver->Frame();
    for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
        EXPECT_TRUE(place.runtimeOpen) << place.n;
}

TEST_F(GlobalMapPanelTest, LevelCaptionsFollowTheCurrentLevelOfTheCurrentSubLocation)
{
    const std::string file = sandbox.folder.Write(
        "levels.xml", "<Global_Map_Desc><Level_Text size=\"2\">"
                      "<element><min_level>0</min_level><max_level>2</max_level><text>low</text></element>"
                      "<element><min_level>3</min_level><max_level>9</max_level><text>high</text></element>"
                      "</Level_Text><Arrow_Pos size=\"1\"><element><min_level>5</min_level><max_level>5</max_level>"
                      "<pos x=\"7\" y=\"8\"/></element></Arrow_Pos></Global_Map_Desc>");
    ASSERT_TRUE(CGlobalMapHidingDialog::LoadGlobalMapDesc(file.c_str()));
    Save().m_CurrentSubLocation = 1;
    EXPECT_EQ(GetMapLevelText(), L"low") << "no record: the first element";
    Save().m_SubLocations[1].m_CurrentLevel[0] = 3;
    EXPECT_EQ(GetMapLevelText(), L"high");
    EXPECT_EQ(GetMapArrowPos().x, -1000.0f) << "no range holds level 3";
    Save().m_SubLocations[1].m_CurrentLevel[0] = 10;
    EXPECT_EQ(GetMapLevelText(), L"");
}

TEST_F(GlobalMapPanelTest, BrokenOrMissingFilesLeaveTheMapWithoutThemAndSayWhy)
{
    const struct
    {
        const char* name;
        const char* text; // null: no file
    } files[] = {{"missing.xml", nullptr},
                 {"broken.xml", "<Global_Map_Desc><Level_Text size=\"1\"><element>"},
                 {"other_root.xml", "<map_level_sprites/>"}};
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.name);
        const std::string path = f.text ? sandbox.folder.Write(f.name, f.text) : sandbox.folder.File(f.name);
        EXPECT_FALSE(CGlobalMapHidingDialog::LoadGlobalMapDesc(path.c_str()));
        EXPECT_TRUE(g_GlobalMapAdvanced.Level_Text.empty());
        EXPECT_NE(sandbox.Log().find(std::string("cannot read ") + path), std::string::npos);
    }
    // Level sprites: undeclared names are logged and drawn as nothing; bad numbers read as 0.
    CGlobalMapHidingDialog* panel = Load();
    ASSERT_TRUE(panel);
    const std::string sprites = sandbox.folder.Write(
        "sprites.xml", "<map_level_sprites><map_level_sprites_array size=\"2\">"
                       "<level_sprite><spt_name>spt_place</spt_name><coord x=\"abc\" y=\"5\"/></level_sprite>"
                       "<level_sprite><spt_name>spt_nowhere</spt_name></level_sprite>"
                       "<odd_element/></map_level_sprites_array></map_level_sprites>");
    EXPECT_TRUE(panel->LoadLevelSprites(sprites.c_str(), resources.get()));
    ASSERT_EQ(panel->GetLevelSprites().map_level_sprites_array.size(), 2u);
    EXPECT_NE(panel->GetLevelSprites().map_level_sprites_array[0].runtimeSprite, nullptr);
    EXPECT_EQ(panel->GetLevelSprites().map_level_sprites_array[1].runtimeSprite, nullptr);
    EXPECT_NE(sandbox.Log().find("spt_nowhere"), std::string::npos);
    EXPECT_NE(sandbox.Log().find("the element <odd_element> in map_level_sprites_array is not a <level_sprite>"),
              std::string::npos);
    EXPECT_FALSE(panel->LoadLevelSprites(sandbox.folder.Write("bad.xml", "<<<").c_str(), resources.get()));
    EXPECT_TRUE(panel->GetLevelSprites().map_level_sprites_array.empty());
    // A room description with unknown sprites still loads and draws without them.
    location.Players_Desc_Blocks[0].room.Rooms[0].location[0].state_general.sprite = "spt_unknown";
    panel->LoadMapRoom(location, resources.get());
    panel->OpenDialog();
    driver->Frames(5);
    EXPECT_EQ(PlaceOf(1).state_general.runtimeSprite, nullptr);
    EXPECT_TRUE(PlaceOf(1).runtimeOpen);
}
} // namespace

namespace
{
// The locations map of replays over five locations with the profile at the third.
class GlobalMapLocationsTest : public GlobalMapPanelTest
{
protected:
    void SetUp() override
    {
        GlobalMapPanelTest::SetUp();
        g_LocationList.SetEntries({{"A", false}, {"B", false}, {"C", false}, {"D", false}, {"E", false}});
        for (const char* name : {"A", "B", "C", "D", "D", "E"})
        {
            TGlobalMapSub place = Place(static_cast<int>(room.location.size()), 0, 0);
            place.name = name;
            place.sub_location = 7;
            place.start_game = room.location.size() == 4 ? 41 : 40;
            room.location.push_back(place);
        }
        Save().m_LocationName = "C";
        Save().m_SubLocations[7].m_NumberSetB = {40};
        ASSERT_TRUE(sandbox.ann->SaveGame());
        g_SavingDisabled = true;
    }
    void TearDown() override
    {
        g_SavingDisabled = false;
        g_LocationList.Clear();
        GlobalMapPanelTest::TearDown();
    }
    TGlobalMapDesc room;
};

TEST_F(GlobalMapLocationsTest, ReachedLocationsOpenLaterOnesByTheirStartGamesAndTheReplayStaysUnsaved)
{
    auto* panel = dynamic_cast<CGlobalMapLocations*>(Load("CGlobalMapLocations"));
    ASSERT_TRUE(panel);
    panel->LoadLocationsMap(room, resources.get());
    // Places A B C (reached and before), D with start game 41 (not in the set), D and E with 40.
    const bool open[] = {true, true, true, true, false, true};
    ASSERT_EQ(g_GlobalMapRoom.location.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_GlobalMapRoom.location[i].runtimeOpen, open[i]);
        EXPECT_TRUE(g_GlobalMapRoom.location[i].runtimeShown);
    }
    EXPECT_TRUE(g_SavingDisabled);

    g_DebugOpenAllPlaces = true;
    panel->LoadLocationsMap(room, resources.get());
    for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
        EXPECT_TRUE(place.runtimeOpen) << place.n;
}

// The demo's map of replays: a player who has reached the cove finds the harbour open on it, the
// way back to an earlier location, and the gallery, not reached yet, closed.
TEST_F(GlobalMapLocationsTest, TheDemosMapOfReplaysLeadsFromTheCoveBackToTheHarbour)
{
    ASSERT_TRUE(g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml"));
    Save().m_LocationName = "Cove";
    Save().m_SubLocations.clear();
    ASSERT_TRUE(sandbox.ann->SaveGame());
    auto* panel = dynamic_cast<CGlobalMapLocations*>(Load("CGlobalMapLocations"));
    ASSERT_TRUE(panel);
    panel->LoadLocationsMap(g_LocationList.GetGlobalMapDesc(), resources.get());
    std::map<std::string, bool> open;
    for (const TGlobalMapSub& place : g_GlobalMapRoom.location)
        open[place.name] = place.runtimeOpen && place.runtimeShown;
    EXPECT_EQ(open, (std::map<std::string, bool>{{"Harbour", true}, {"Cove", true}, {"Gallery", false}}));
}
} // namespace

} // namespace global_map_panel_test
