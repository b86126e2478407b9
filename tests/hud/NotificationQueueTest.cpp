// The notification queue over a screen of notice templates: how many notices show at once and
// what waits, the numbers of universal notices, resources waiting for an empty screen, pets
// queued and shown later, stacked notices closing up, clones that do not open, each popup leaving
// the screen that holds it, the main menu's clean-up, the life time and the texts the popups fill
// in (count lines, resource counts, item and description files).
#include "HudFixture.h"

#include "app/UpperControlClasses.h"
#include "data/TGameParams.h"
#include "extras/CAchievementTable.h"
#include "extras/TAchievementEntry.h"
#include "gui/CInterface.h"
#include "hud/notices/CAchievementDialog.h"
#include "hud/notices/CNotificationQueue.h"
#include "hud/notices/CPetObtainDialog.h"
#include "hud/notices/CResourceObtainDialog.h"
#include "hud/notices/CUniversalAchievementDialog.h"

#include <string>
#include <vector>

namespace notification_queue_test {

namespace
{
// Posts notices to a CNotificationQueue and checks which popups stand in its slots and which posts
// stay queued. The fixture loads a screen of hidden template dialogs, and the queue puts clones of
// them on screen. The queue updates from the frame driver's afterGuiUpdate hook, so a freed place
// is refilled on the next driver->Frame. Slot 0 holds achievements, universal notices and pets,
// slot 1 the resources. LoadScreen has to run before the first post, because it loads the
// templates and starts the queue. The scene type below is a global that a test changes to move the
// queue to another scene.
int g_TestSceneType = 3;
// Handed to the queue by address; reading the global at call time lets a test switch scenes after
// the queue has started.
int TestSceneType()
{
    return g_TestSceneType;
}

// The children every test notice has: texts, an icon and two buttons.
const char* const kNoticeChildren = R"(<?xml version="1.0"?>
<gui name="Notice"><Resources>@RES@</Resources><pos x="0" y="0"/><ctrls>
<ctrl><type>TextBox</type><name>text_desc</name><id>1</id><pos x="10" y="5"/><size x="180" y="20"/></ctrl>
<ctrl><type>BackGround</type><name>icon</name><id>2</id><pos x="0" y="0"/><size x="32" y="32"/></ctrl>
<ctrl><type>TextBox</type><name>rich_text_name</name><id>3</id><pos x="0" y="0"/><size x="180" y="20"/></ctrl>
<ctrl><type>TextBox</type><name>rich_text_desc</name><id>4</id><pos x="0" y="0"/><size x="180" y="20"/></ctrl>
<ctrl><type>TextBox</type><name>rich_text_extra</name><id>5</id><pos x="0" y="0"/><size x="180" y="20"/></ctrl>
<ctrl><type>TextBox</type><name>resource_count</name><id>6</id><pos x="0" y="0"/><size x="180" y="20"/></ctrl>
<ctrl><type>Button</type><name>btn_journal</name><id>7</id><pos x="150" y="10"/><size x="40" y="30"/><visible>0</visible></ctrl>
<ctrl><type>Button</type><name>BtnShowDialogShop</name><id>8</id><pos x="150" y="10"/><size x="40" y="30"/></ctrl>
</ctrls></gui>
)";

// The entries serve different parsing rules. The second journal_page replaces the first and drops
// its universal flag, "half" has one coordinate and a flag value other than 1, and the third entry
// has no name. Four entries therefore leave two in the table.
const char* const kItems = R"(<?xml version="1.0"?>
<Dialog_params><items>
<item><name>journal_page</name><localized_text>Page %CURRENT_NUM%</localized_text><type>pages</type>
  <text_pos> 12 | 7 </text_pos><universal>1</universal><button_name>btn_journal</button_name></item>
<item><name>half</name><text_pos>40</text_pos><universal>2</universal></item>
<item><localized_text>nameless</localized_text></item>
<item><name>journal_page</name><localized_text>Leaf %CURRENT_NUM%</localized_text><type>pages</type></item>
</items></Dialog_params>
)";

// The queue is a member and so new for each test, but the tables, parameters and screens its
// popups use are globals. SetUp puts them into a known state and TearDown empties or restores
// them, so that one test's notices cannot reach the next.
class NotificationQueueTest : public HudTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it creates the driver that takes the update hook at the end
        // of this method.
        HudTest::SetUp();
        InstallUpperControlClasses();
        // The whole struct is copied, so tests may change any parameter and TearDown still puts
        // the former values back.
        savedParams = g_GameParams;
        // With templates 50 high, the offset of 10 gives a step of 60: stacked notices stand at y
        // 100, 160 and 220. The tests' expected positions rest on these numbers.
        g_GameParams.achiev_dlg_pos = engVector(700.0f, 100.0f);
        g_GameParams.achiev_dlg_y_offset = 10;
        g_GameParams.achiev_dlg_life_time = 4.0f;
        g_GameParams.achiev_max_visible_on_screen = 2;
        CUniversalAchievementDialog::Items().clear();
        // The tests expect the token itself, "kitten_found" here and "shell_got" below, as the
        // text on the popup.
        CPetObtainDialog::Pets() = {{"kitten", {"kitten_found", ""}}};
        CResourceObtainDialog::Descs() = {{"shell", {"shell_got", "", "", "GameShopDialog", "BtnShowDialogShop", {}, ""}}};
        CResourceObtainDialog::Totals().clear();
        g_AchievementTable.m_Entries.clear();
        for (const char* name : {"first", "second", "third", "fourth"})
        {
            TAchievementEntry entry;
            entry.name = name;
            // The pointer pair widens the name one char at a time, which is enough for ASCII names
            // like these.
            entry.descName = std::wstring(name, name + std::char_traits<char>::length(name));
            g_AchievementTable.m_Entries.push_back(entry);
        }
        g_TestSceneType = 3;
        queue.m_SceneType = &TestSceneType;
        // The lambda holds this fixture's address, so the hook must be cleared before the fixture
        // goes away.
        driver->afterGuiUpdate = [this](float dt) { queue.Update(dt); };
    }
    void TearDown() override
    {
        // Unhooked first, so that no frame updates a stopped queue. Both this and Stop come before
        // the base's TearDown, which releases the current screen and resets the driver.
        driver->afterGuiUpdate = nullptr;
        queue.Stop();
        HudTest::TearDown();
        UninstallUpperControlClasses();
        g_AchievementTable.m_Entries.clear();
        CUniversalAchievementDialog::Items().clear();
        CPetObtainDialog::Pets().clear();
        CResourceObtainDialog::Descs().clear();
        CResourceObtainDialog::Totals().clear();
        g_GameParams = savedParams;
    }

    // Screen 2 with the four templates (each 200 x 50; `templateKeys` go into each) and current;
    // the universal items come from `itemsFile`, or from kItems when it is empty.
    void LoadScreen(const std::string& templateKeys = "", const std::string& extra = "",
                    const std::string& itemsFile = "")
    {
        const std::string resources = folder.Write("screen.res", "; none\n");
        std::string childLayout = kNoticeChildren;
        // The 5 is the length of "@RES@". The marker must stay in the layout, since replace throws
        // when find returns npos.
        childLayout.replace(childLayout.find("@RES@"), 5, resources);
        const std::string children = folder.Write("notice.xml", childLayout);
        const std::string items = itemsFile.empty() ? folder.Write("items.xml", kItems) : itemsFile;
        std::string ctrls;
        for (const char* cls : {"CAchievementDialog:achiev_dialog", "CUniversalAchievementDialog:UniversalAchievementDialog",
                                "CPetObtainDialog:PetObtainDialog", "CResourceObtainDialog:ResourceObtainDialog"})
        {
            // Splits "class:name" at the colon. "CPetObtainDialog:PetObtainDialog" has it at index
            // 16, giving the class from the first 16 characters and the control name from index 17
            // on.
            const std::string spec = cls;
            const size_t colon = spec.find(':');
            // The templates start hidden and disabled and share one child layout and one data
            // file. Their place, (300, 600), differs from achiev_dlg_pos, so a test can tell a
            // notice left at its template's place from a stacked one.
            ctrls += "<ctrl><class_name>" + spec.substr(0, colon) + "</class_name><type>Dialog</type><name>" +
                     spec.substr(colon + 1) + "</name><pos x=\"300\" y=\"600\"/><size x=\"200\" y=\"50\"/>" +
                     "<visible>0</visible><enable>0</enable><ext_path>" + children + "</ext_path><data_file>" + items +
                     "</data_file><btn_notepad>btn_journal</btn_notepad>" + templateKeys + "</ctrl>";
        }
        const std::string layout = folder.Write(
            "screen.xml", "<?xml version=\"1.0\"?>\n<gui name=\"Play\"><Resources>" + resources +
                              "</Resources><pos x=\"0\" y=\"0\"/><ctrls>" + ctrls + extra +
                              "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        // A failed ASSERT returns from this helper alone, leaving the queue unstarted while the
        // test body goes on. The macro also requires the helper to keep its void return type.
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        queue.Start();
    }
    // Points at the table's own entry, so a change made through FindAchievement shows up in a
    // later post of that record.
    const TAchievementEntry* Record(const char* name) { return g_AchievementTable.FindAchievement(name); }
    // This is the queue's live list: closing and updating change its size and order. Tests that
    // follow one popup keep its pointer before they close another.
    std::vector<CNoticePopup*>& Shown(int slot = 0) { return queue.m_Slots[slot].shown; }
    // The names of the top-level controls of a screen that are clones of notices.
    std::vector<std::string> CloneNames(int screen = 2)
    {
        std::vector<std::string> names;
        // Templates are notice popups too, hence the isTemplate test. The cast fails for other
        // controls, which skips them before the flag is read.
        for (CBaseGui* control : g_GuiManager.screens[screen]->controls)
            if (auto* popup = dynamic_cast<CNoticePopup*>(control); popup && !popup->isTemplate)
                names.push_back(control->name);
        return names;
    }
    // Frames until the condition holds (false after `limit` frames).
    template <class Condition>
    bool RunUntil(Condition done, int limit = 400)
    {
        // The condition is checked before a frame, so one that already holds runs none. The
        // default limit of 400 frames covers 20 seconds of game time.
        for (int i = 0; i < limit && !done(); ++i)
            driver->Frame(0.05f);
        // Asked once more because the last permitted frame may have met the condition.
        return done();
    }
    static std::wstring TextOf(CBaseGui* popup, const char* child)
    {
        CBaseGui* control = popup ? popup->FindChild(child) : nullptr;
        return control ? control->GetText() : L"<none>";
    }

    TGameParams savedParams;
    CNotificationQueue queue;
};

// Four posts meet a cap of 3 or 2, leaving 1 or 2 in the queue. Closing one notice lets one
// waiting notice in, so the queue drops to 0 or 1 while the number shown returns to the cap.
TEST_F(NotificationQueueTest, TheCapHoldsBackLaterNoticesUntilOneCloses)
{
    struct Case
    {
        int parameter;
        int cap;
    };
    // A parameter of 0 does not mean "show nothing": two notices are shown.
    for (const Case& c : {Case{3, 3}, Case{0, 2}})
    {
        SCOPED_TRACE(c.parameter);
        g_GameParams.achiev_max_visible_on_screen = c.parameter;
        LoadScreen();
        for (const char* name : {"first", "second", "third", "fourth"})
            queue.PostAchievement(Record(name));
        // Fatal on a mismatch, because the lines below index the list.
        ASSERT_EQ(static_cast<int>(Shown().size()), c.cap);
        EXPECT_EQ(static_cast<int>(queue.m_MainQueue.size()), 4 - c.cap);
        // Stacked from "achiev_dlg_pos" down by the offset plus the height.
        EXPECT_EQ(Shown()[0]->GetPos(), engVector(700.0f, 100.0f));
        // 100 plus the offset of 10 plus the height of 50.
        EXPECT_EQ(Shown()[1]->GetPos(), engVector(700.0f, 160.0f));

        CNoticePopup* first = Shown()[0];
        queue.CloseNow(first);
        driver->Frame(0.01f);
        EXPECT_EQ(static_cast<int>(Shown().size()), c.cap);
        EXPECT_EQ(static_cast<int>(queue.m_MainQueue.size()), 3 - c.cap);
        // The refill goes to the end of the list in posting order: "fourth" when three were
        // already showing, "third" when two were.
        EXPECT_EQ(dynamic_cast<CAchievementDialog*>(Shown().back())->achievementName, c.cap == 3 ? "fourth" : "third");
        queue.CloseAll();
        EXPECT_TRUE(CloneNames().empty());
        // The next round loads screen 2 again with its own cap, so this one is released first.
        g_GuiManager.ReleaseCurrentScreen();
    }
}

TEST_F(NotificationQueueTest, UniversalNumbersPickTheButtonAndBadOnesShowWithout)
{
    LoadScreen();
    struct Case
    {
        int number;
        bool button;
        bool logged;
    };
    // Number 1 gets the button. The others are refused one, and each leaves something in the
    // engine log.
    for (const Case& c : {Case{1, true, false}, Case{0, false, true}, Case{10, false, true}, Case{-3, false, true}})
    {
        SCOPED_TRACE(c.number);
        // The log keeps growing through the loop, so a case compares its length with the length
        // just before its own post.
        const std::string before = EngineLogText();
        queue.PostUniversal("journal_page", c.number);
        ASSERT_EQ(Shown().size(), 1u) << "a bad number does not keep the notice from showing";
        auto* popup = dynamic_cast<CUniversalAchievementDialog*>(Shown()[0]);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->FindChild("btn_journal"), nullptr);
        // The child exists in every notice but is laid out hidden, so its presence proves nothing.
        // The popup's button pointer and the child's visibility have to agree.
        EXPECT_EQ(popup->button != nullptr, c.button);
        EXPECT_EQ(popup->FindChild("btn_journal")->IsVisible(), c.button);
        EXPECT_EQ(EngineLogText().size() > before.size(), c.logged);
        EXPECT_TRUE(queue.m_MainQueue.empty());
        queue.CloseAll();
    }
}

TEST_F(NotificationQueueTest, ResourcesWaitForAScreenWithoutNotices)
{
    LoadScreen();
    queue.PostAchievement(Record("first"));
    // Slot 1 is empty at this point, but the achievement in slot 0 is enough to hold the resource
    // back.
    queue.PostResource("shell", 2);
    EXPECT_TRUE(Shown(1).empty());
    ASSERT_EQ(queue.m_ResourceQueue.size(), 1u);

    queue.CloseNow(Shown(0)[0]);
    driver->Frame(0.01f);
    ASSERT_EQ(Shown(1).size(), 1u) << "shown once every slot is empty";
    EXPECT_EQ(Shown(1)[0]->GetPos(), engVector(300.0f, 600.0f)) << "the template's own place";

    // A newer resource pushes the shown one out and waits for the empty screen.
    CNoticePopup* older = Shown(1)[0];
    // Copied now because the popup leaves the slot on the next frame and its pointer should not be
    // used after that.
    const std::string olderName = older->name;
    queue.PostResource("shell", 1);
    EXPECT_FALSE(older->IsVisible());
    driver->Frame(0.01f);
    ASSERT_EQ(Shown(1).size(), 1u);
    EXPECT_NE(Shown(1)[0]->name, olderName);
    EXPECT_EQ(dynamic_cast<CResourceObtainDialog*>(Shown(1)[0])->count, 1);
    EXPECT_TRUE(queue.m_ResourceQueue.empty());

    // Without the template on the screen a resource notice is dropped, not queued.
    queue.CloseAll();
    // Screen 1 holds no templates in this test, which is what makes the post below find none.
    g_GuiManager.currentScreen = 1;
    queue.PostResource("shell", 1);
    EXPECT_TRUE(queue.m_ResourceQueue.empty());
    g_GuiManager.currentScreen = 2;
}

TEST_F(NotificationQueueTest, QueuedPetNoticesShowInThePetPopup)
{
    LoadScreen();
    queue.PostAchievement(Record("first"));
    queue.PostPet("kitten");
    // The cap is 2 and one notice is showing, so there is room. The pet waits by its own rule,
    // which asks for an empty screen, and not because of the cap.
    ASSERT_EQ(queue.m_MainQueue.size(), 1u);
    EXPECT_EQ(queue.m_MainQueue[0].kind, CNotificationQueue::Kind::kPet);
    driver->Frame(0.01f);
    EXPECT_EQ(Shown().size(), 1u) << "a pet waits while anything is shown";

    queue.CloseNow(Shown()[0]);
    driver->Frame(0.01f);
    ASSERT_EQ(Shown().size(), 1u);
    auto* pet = dynamic_cast<CPetObtainDialog*>(Shown()[0]);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->petName, "kitten");
    EXPECT_EQ(TextOf(pet, "text_desc"), L"kitten_found");
    EXPECT_TRUE(queue.m_MainQueue.empty());
}

TEST_F(NotificationQueueTest, StackedNoticesCloseUpAndNeverMoveDown)
{
    g_GameParams.achiev_max_visible_on_screen = 3;
    LoadScreen();
    for (const char* name : {"first", "second", "third"})
        queue.PostAchievement(Record(name));
    ASSERT_EQ(Shown().size(), 3u);
    // Both pointers are taken before the middle notice closes, since indexes shift once it leaves
    // the list.
    CNoticePopup* top = Shown()[0];
    CNoticePopup* bottom = Shown()[2];
    EXPECT_EQ(bottom->GetPos().y, 220.0f);
    queue.CloseNow(Shown()[1]);

    driver->Frame(0.05f);
    // 800 per second over 0.05 seconds is 40, and 220 minus 40 is 180. The remaining 20 is less
    // than another full step, so the move has to stop at 160 instead of running on to 140.
    EXPECT_FLOAT_EQ(bottom->GetPos().y, 180.0f) << "800 per second";
    EXPECT_TRUE(RunUntil([&] { return !queue.m_Slots[0].rearrange; }));
    EXPECT_EQ(bottom->GetPos(), engVector(700.0f, 160.0f));
    EXPECT_EQ(top->GetPos(), engVector(700.0f, 100.0f));

    // A notice above its place (moved up by hand) stays there: closing up only moves up.
    bottom->MoveTo(700.0f, 130.0f);
    // Set by hand to start another closing-up pass. The notice's place is y 160, so from 130 it
    // could reach it only by moving down.
    queue.m_Slots[0].rearrange = true;
    driver->Frame(0.05f);
    EXPECT_EQ(bottom->GetPos().y, 130.0f);
}

TEST_F(NotificationQueueTest, ACloneThatDoesNotOpenIsDroppedAtOnce)
{
    // Loading comes before the clearing, because the universal template reads its data file during
    // the load and would fill the table again.
    LoadScreen();
    // The item table is empty (its file was never read): the universal clone stays closed.
    CUniversalAchievementDialog::Items().clear();
    queue.PostUniversal("journal_page", 1);
    EXPECT_TRUE(Shown().empty()) << "it would block its slot for good";
    EXPECT_TRUE(queue.m_MainQueue.empty());
    EXPECT_TRUE(CloneNames().empty()) << "the clone is deleted at once";
    EXPECT_NE(EngineLogText().find("did not open"), std::string::npos);

    // The slot takes later notices as before.
    queue.PostAchievement(Record("first"));
    // Two notices fit under the cap of 2, which shows that the dropped clone no longer takes up a
    // place.
    queue.PostAchievement(Record("second"));
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(NotificationQueueTest, APopupLeavesTheScreenThatHoldsIt)
{
    LoadScreen();
    queue.PostAchievement(Record("first"));
    CNoticePopup* popup = Shown()[0];
    // A clone is named after its template with a number added. The control made below copies that
    // name, so a removal by name on the current screen would hit the wrong one.
    ASSERT_EQ(popup->name, "achiev_dialog_0");
    // Another screen becomes current, holding a control of the same name.
    auto* other = new CInterface();
    auto* namesake = new CBaseGui();
    namesake->name = "achiev_dialog_0";
    other->controls.push_back(namesake);
    CInterface* saved = g_GuiManager.screens[1];
    g_GuiManager.screens[1] = other;
    g_GuiManager.currentScreen = 1;

    queue.CloseNow(popup);
    // The queue is updated directly, so the popup is removed without running a whole GUI frame on
    // the temporary screen.
    queue.Update(0.01f);
    EXPECT_TRUE(CloneNames(2).empty());
    ASSERT_EQ(other->controls.size(), 1u);
    EXPECT_EQ(other->controls[0], namesake);
    // The manager gets its former screen pointer back before the temporary one is deleted, so it
    // is not left with a dangling pointer.
    g_GuiManager.currentScreen = 2;
    g_GuiManager.screens[1] = saved;
    other->Release(true);
    delete other;
}

TEST_F(NotificationQueueTest, TheMainMenuKeepsOnlySceneBoundAchievements)
{
    LoadScreen();
    // Binds the record to scene type 3 while the current type is 2. This binding is also what
    // keeps it in the queue at the clean-up below.
    g_AchievementTable.FindAchievement("third")->showInSceneType = 3;
    g_TestSceneType = 2;
    queue.PostAchievement(Record("first"));
    queue.PostAchievement(Record("second"));
    queue.PostAchievement(Record("third")); // another scene type: waits
    queue.PostUniversal("journal_page", 1);
    queue.PostPet("kitten");
    queue.PostResource("shell", 1);
    // "first" and "second" fill the cap of 2. That leaves "third", the universal notice and the
    // pet here, while the resource waits in its own queue.
    ASSERT_EQ(queue.m_MainQueue.size(), 3u);
    ASSERT_EQ(queue.m_ResourceQueue.size(), 1u);

    queue.OnSceneCreated(1);
    ASSERT_EQ(queue.m_MainQueue.size(), 1u);
    EXPECT_EQ(queue.m_MainQueue[0].name, "third");
    EXPECT_TRUE(queue.m_ResourceQueue.empty());

    // It shows once its scene type is current and there is room.
    g_TestSceneType = 3;
    // Both conditions are needed: the scene type now matches, and this close makes room under the
    // cap.
    queue.CloseNow(Shown()[0]);
    driver->Frame(0.01f);
    EXPECT_EQ(dynamic_cast<CAchievementDialog*>(Shown().back())->achievementName, "third");
}

TEST_F(NotificationQueueTest, ANoticeHidesAfterItsLifeTimeOrAPressOnIt)
{
    LoadScreen();
    // Keeps the pointer off the popup, which covers x 700 to 900 and y 100 to 150.
    driver->MoveMouse(5, 5);
    queue.PostAchievement(Record("first"));
    CNoticePopup* popup = Shown()[0];
    // 15 frames of 0.25 make 3.75 seconds, just short of the life time of 4.
    driver->Frames(15, 0.25f);
    EXPECT_EQ(Shown().size(), 1u);
    // A press outside neither hides it nor counts toward its time.
    driver->ButtonDown();
    driver->Frame(0.25f);
    driver->ButtonUp();
    EXPECT_EQ(Shown().size(), 1u);
    // The frame with the button held adds nothing, so the next quarter second brings the time to
    // exactly 4. Steps of 0.25 are exact in binary, which allows an exact comparison here.
    EXPECT_EQ(popup->elapsed, 3.75f);
    driver->Frame(0.25f);
    EXPECT_TRUE(Shown().empty());

    queue.PostAchievement(Record("second"));
    driver->Frame(0.05f);
    // A point inside the popup. Only 0.05 seconds have passed since it appeared, so the press must
    // be what hides it, not its age.
    driver->Click(750, 120);
    EXPECT_TRUE(Shown().empty()) << "a press on it hides it";
}

TEST_F(NotificationQueueTest, TheCountLineTakesOneIntegerAndNothingElse)
{
    LoadScreen();
    struct Case
    {
        const wchar_t* format;
        const wchar_t* shown;
    };
    // Plain text, "%%" and one %d or %i, with a small width if wanted, are accepted. Other formats
    // give an empty line: under printf rules %s would take the 3 for a pointer, and a second %d
    // would read an argument that was not passed.
    const Case cases[] = {
        {L"%d found", L"3 found"},   {L"%3d", L"  3"},          {L"100%% and %i", L"100% and 3"},
        {L"no count", L"no count"},  {L"%s", L""},              {L"%d of %d", L""},
        {L"%n", L""},                {L"%x", L""},              {L"%ld", L""},
        {L"%*d", L""},               {L"%999999d", L""},        {L"%", L""},
    };
    TAchievementEntry* record = g_AchievementTable.FindAchievement("first");
    record->count = 3;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.format)));
        record->textParts = c.format;
        CNoticePopup* popup = queue.PostAchievement(record);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup, "rich_text_extra"), c.shown);
        // The name is checked in every case, so a refused format empties just the count line and
        // the rest of the notice still appears.
        EXPECT_EQ(TextOf(popup, "rich_text_name"), L"first");
        // Frees the slot for the next format. With a cap of 2, the third case would otherwise wait
        // in the queue and show nothing.
        queue.CloseAll();
    }
}

TEST_F(NotificationQueueTest, ResourceTextsCountWhatIsHeldTotalAndLeft)
{
    g_GameParams.resource_count = {CBuyResource{"shell", 10}};
    LoadScreen();
    // Adding 4 and spending 1 leaves 3 held. What is left to find is 10 minus the 4 obtained, so
    // 6: spending does not raise it again.
    profile->m_SaveLocation.AddResources("shell:4");
    profile->m_SaveLocation.SpendResource("shell", 1);
    struct Case
    {
        const char* resource;
        std::wstring text;
        std::wstring expected;
    };
    // %NUM% takes the count passed in, 2 here. "pearl" has no entry in resource_count, so its
    // total is an empty text and its rest is 0.
    const Case cases[] = {
        {"shell", L"%NUM% of %TOTAL%, %CURRENT_NUM% held, %LEFT% left", L"2 of 10, 3 held, 6 left"},
        {"pearl", L"[%TOTAL%] %LEFT%", L"[] 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CResourceObtainDialog::ReplaceCounts(c.text, c.resource, 2), c.expected) << c.resource;

    // Count 1 takes the token, other counts the token with "_multi"; a known resource shows the shop button.
    for (const auto& [count, token] : std::vector<std::pair<int, std::wstring>>{{1, L"shell_got"}, {2, L"shell_got_multi"}})
    {
        // No notice is on the screen, so the resource shows at once without a frame. CloseAll
        // restores that state for the next count.
        queue.PostResource("shell", count);
        ASSERT_EQ(Shown(1).size(), 1u);
        EXPECT_EQ(TextOf(Shown(1)[0], "text_desc"), token);
        EXPECT_TRUE(Shown(1)[0]->FindChild("BtnShowDialogShop")->IsVisible());
        queue.CloseAll();
    }
    // An unknown resource still shows, logged, without a button.
    queue.PostResource("pearl", 1);
    ASSERT_EQ(Shown(1).size(), 1u);
    EXPECT_FALSE(Shown(1)[0]->FindChild("BtnShowDialogShop")->IsVisible());
    EXPECT_NE(EngineLogText().find("no resource notice for \"pearl\""), std::string::npos);
}

TEST_F(NotificationQueueTest, ParameterFilesReadWhatTheyCanAndRefuseTheRest)
{
    CUniversalAchievementDialog::ItemTable items;
    ASSERT_TRUE(CUniversalAchievementDialog::ParseItems(kItems, &items));
    ASSERT_EQ(items.size(), 2u) << "an item without a name is dropped";
    EXPECT_EQ(items["journal_page"].localizedText, "Leaf %CURRENT_NUM%") << "the later item wins";
    // With a single number, x is 40 and y takes the parser's default of 9999.
    EXPECT_EQ(items["half"].textPos, engVector(40.0f, 9999.0f));
    EXPECT_FALSE(items["half"].universal) << "only exactly 1 sets the flag";

    CResourceObtainDialog::DescTable descs;
    // The vector passed in supplies missing coordinates: "120" alone becomes (120, 2), while " 120
    // | 45 " is read in full despite its spaces. The empty resource has no name and is dropped, so
    // two remain.
    ASSERT_TRUE(CResourceObtainDialog::ParseDescs(
        "<Dialog_params><resources><resource><resource_name>a</resource_name><text_pos> 120 | 45 </text_pos></resource>"
        "<resource><resource_name>b</resource_name><text_pos>120</text_pos></resource><resource/></resources></Dialog_params>",
        engVector(1.0f, 2.0f), &descs));
    ASSERT_EQ(descs.size(), 2u);
    EXPECT_EQ(descs["a"].textPos, engVector(120.0f, 45.0f));
    EXPECT_EQ(descs["b"].textPos, engVector(120.0f, 2.0f));

    // Starts with one entry, so the size check after the loop can show that a refused file neither
    // clears the table nor adds to it.
    CPetObtainDialog::PetTable pets{{"kept", {"t", "i"}}};
    for (const char* broken : {"", "<Dialog_params><pets>", "<Other/>", "\xff\xfe<"})
    {
        EXPECT_FALSE(CPetObtainDialog::ParsePets(broken, &pets)) << broken;
        EXPECT_FALSE(CUniversalAchievementDialog::ParseItems(broken, &items)) << broken;
    }
    EXPECT_EQ(pets.size(), 1u) << "a broken file changes nothing";

    // The screen's universal template reads its "data_file"; the item's texts and place apply.
    LoadScreen();
    ASSERT_EQ(CUniversalAchievementDialog::Items().size(), 2u);
    EXPECT_FALSE(IsUniversalNotice("journal_page")) << "the later item has no universal flag";
    profile->m_SaveLocation.AddResources("pages:5");
    queue.PostUniversal("journal_page", 9);
    ASSERT_EQ(Shown().size(), 1u);
    // The number in the text is the 5 pages held, counted by the item's type "pages", and not the
    // 9 that was posted. "Leaf" confirms that the later item is used.
    EXPECT_EQ(TextOf(Shown()[0], "text_desc"), L"Leaf 5");
}
TEST_F(NotificationQueueTest, AnItemFileThatCannotBeReadOrHasAnotherRootIsLoggedOnceAndGivesNoItems)
{
    struct Case
    {
        const char* what;
        const char* name;
        const char* text; // null: no file
    };
    const Case cases[] = {
        {"a missing file", "items_missing.xml", nullptr},
        {"broken XML", "items_broken.xml", "<Dialog_params><items><item>"},
        {"another root", "items_other.xml", "<Other><items><item><name>journal_page</name></item></items></Other>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // File gives just the path, so the missing-file case has a name to load and to look for in
        // the log but nothing on disk.
        const std::string path = c.text ? folder.Write(c.name, c.text) : folder.File(c.name);
        // Emptied before the load, so the check below cannot pass or fail on items from an earlier
        // round.
        CUniversalAchievementDialog::Items().clear();
        LoadScreen("", "", path);
        EXPECT_TRUE(CUniversalAchievementDialog::Items().empty());
        // The path is part of the line and differs between cases, so lines logged by earlier
        // rounds do not count here.
        const std::string line = "Notification: the notice items \"" + path + "\" cannot be read";
        const std::string log = EngineLogText();
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        // All four templates name this file, yet one line is expected. If the first search found
        // nothing, first + 1 wraps to 0 and this search simply covers the whole log again.
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged twice:\n" << log;
        // Pairs with the Start inside LoadScreen, so the next case begins with a stopped queue.
        queue.Stop();
    }
}
} // namespace

} // namespace notification_queue_test
