// The push button in whole frames: the state walk with its control events, world-object
// messages and actions; presses and releases that are or are not clicks; holding while
// dragged; staying pressed; logical disabling with its dialog; the hit shapes on and off
// the menu screen; the text box with its per-state fonts and copies that own theirs; and
// links opened on press only when they are web addresses.
#include "gui/CButton.h"
#include "gui/CXDialog.h"
#include "data/CActionHolder.h"
#include "data/CParams.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "platform/LinkOpener.h"
#include "ButtonTestSupport.h"

#include <memory>

namespace button_test {

namespace
{
// The action service is a plain function pointer that can't carry a test's state, so the games
// started are recorded in a global. SetUp and LoadButton empty it.
std::vector<int> g_Games;
void RecordGame(int game)
{
    g_Games.push_back(game);
}

std::vector<std::string> g_Opened;
bool RecordLink(const char* address)
{
    // Stores a copy of the text, so the record does not depend on how long the caller's pointer
    // lives. As the link starter, this function also keeps the tests from launching a browser.
    g_Opened.emplace_back(address);
    return true;
}

// A 80 x 40 box button at (100, 100) with actions: "Click" starts game 1,
// "OnMouseIntersect" game 2, "OnMouseIntersectLost" game 3.
std::string ButtonCtrl(const std::string& name, const std::string& extra)
{
    // The box subtype makes the whole rectangle from (100, 100) to (180, 140) respond, so (120,
    // 110) is on the button and (300, 300) is off it. The name and the unique name differ ("b" and
    // "u_b") so that a test can tell which one was reported. `extra` goes in as further children
    // of the ctrl element.
    return "<ctrl><type>Button</type><name>" + name + "</name><unique_name>u_" + name +
           "</unique_name><pos x=\"100\" y=\"100\"/><size x=\"80\" y=\"40\"/><subtype>box</subtype>"
           "<actions><actions event=\"Click\"><type>StartGame</type><game_n>1</game_n></actions>"
           "<actions event=\"OnMouseIntersect\"><type>StartGame</type><game_n>2</game_n></actions>"
           "<actions event=\"OnMouseIntersectLost\"><type>StartGame</type><game_n>3</game_n></actions></actions>" +
           extra + "</ctrl>";
}

// Adds recorded game starts to the button screen. The action services are shared by the whole
// process, so they are installed for each test and replaced afterwards. Table tests call TearDown
// and SetUp themselves between cases, so the pair must stay repeatable within one test.
class ButtonTest : public ButtonScreenTest
{
protected:
    void SetUp() override
    {
        ButtonScreenTest::SetUp();
        g_Games.clear();
        TActionServices services;
        services.startGame = &RecordGame;
        CActionHolder::SetServices(services);
    }
    void TearDown() override
    {
        // Default services go in before the base is torn down, so actions run from then on no
        // longer reach RecordGame.
        CActionHolder::SetServices(TActionServices());
        ButtonScreenTest::TearDown();
    }

    // Loads one button "b" on the play screen (rectangle hit mode) and watches its events.
    CButton* LoadButton(const std::string& extra = "", const std::string& more = "")
    {
        Load(2, ButtonCtrl("b", extra) + more);
        CButton* button = Find<CButton>("b");
        // A missing button comes back as null for the test's ASSERT_NE to report, so it must not
        // be watched here.
        if (button)
            events.Watch(button);
        link.objectEvents.clear();
        g_Games.clear(); // the mouse of an earlier case may have hovered it while loading
        return button;
    }
};

TEST_F(ButtonTest, StateWalkSendsOverPressAndClickWithActionsAndRegistryMessages)
{
    CButton* b = LoadButton();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetState(), CButton::Normal);
    EXPECT_EQ(b->cursor, "spt_cursor_hand-finger");

    driver.MoveMouse(120, 110);
    driver.Frame();
    EXPECT_EQ(b->GetState(), CButton::Hover);
    // Take returns what was sent since the last Take. The codes are 4 when the mouse comes over
    // the button, 0 for the press and 1 for the click.
    EXPECT_EQ(events.Take(), std::vector<int>{4});
    EXPECT_EQ(g_Games, std::vector<int>{2});
    EXPECT_EQ(link.cursors, std::vector<std::string>{"spt_cursor_hand-finger"}); // drawn while hovered

    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(b->GetState(), CButton::Press);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(events.Take(), std::vector<int>{0});
    // The tutorial hears of the press, before any release, and by the unique name. The registry
    // messages further down carry the plain name.
    EXPECT_EQ(link.tutorialClicks, std::vector<std::string>{"u_b"});

    driver.ButtonUp();
    driver.Frame();
    // The release returns to Hover without a second 4 event or a second start of game 2, because
    // the mouse has not left the button.
    EXPECT_EQ(b->GetState(), CButton::Hover);
    EXPECT_EQ(events.Take(), std::vector<int>{1});
    EXPECT_EQ(g_Games, (std::vector<int>{2, 1}));
    EXPECT_EQ(manager.clickedButtons.count("u_b"), 1u);
    const std::vector<std::pair<int, std::string>> registry = {{11, "b"}, {11, "b"}}; // press, click
    EXPECT_EQ(link.objectEvents, registry);

    driver.MoveMouse(300, 300);
    driver.Frame();
    EXPECT_EQ(b->GetState(), CButton::Normal);
    // g_Games is not emptied between the steps, so it lists the whole walk: 2 for hovering, 1 for
    // the click, 3 for leaving. Leaving runs its action but sends no control event.
    EXPECT_EQ(g_Games, (std::vector<int>{2, 1, 3}));
    EXPECT_TRUE(events.Take().empty());

    // While the tutorial forbids the button, the mouse does not reach it.
    link.allowed = false;
    driver.Click(120, 110);
    EXPECT_EQ(b->GetState(), CButton::Normal);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(ButtonTest, OnlyAPressThatBeganOnTheButtonAndEndsOverItClicks)
{
    struct Step
    {
        int x, y;
        int button; // 1 down, -1 up, 0 none
    };
    struct Case
    {
        const char* what;
        bool holdWhileDragged;
        std::vector<Step> steps;
        bool clicked;
        int finalState;
        int lostEvents; // "OnMouseIntersectLost" actions run
    };
    // Coming back before the release still counts as a click, though the lost action has run once
    // by then. With holding on, leaving changes nothing while the mouse button is down: the state
    // stays Press and no lost action runs. The release outside then brings both the Normal state
    // and the one lost action.
    const Case cases[] = {
        {"press and release over it", false, {{120, 110, 1}, {120, 110, -1}}, true, CButton::Hover, 0},
        {"released outside", false, {{120, 110, 1}, {300, 300, 0}, {300, 300, -1}}, false, CButton::Normal, 1},
        {"pressed outside, released over it", false, {{300, 300, 1}, {120, 110, 0}, {120, 110, -1}}, false,
         CButton::Hover, 0},
        {"left and came back while held", false, {{120, 110, 1}, {300, 300, 0}, {120, 110, 0}, {120, 110, -1}}, true,
         CButton::Hover, 1},
        {"held while dragged off", true, {{120, 110, 1}, {300, 300, 0}, {310, 300, 0}}, false, CButton::Press, 0},
        {"held while dragged, released off", true, {{120, 110, 1}, {300, 300, 0}, {300, 300, -1}}, false,
         CButton::Normal, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets a newly loaded button and empty records, so neither state nor counts
        // carry over from the case before.
        TearDown();
        SetUp();
        CButton* b = LoadButton();
        ASSERT_NE(b, nullptr);
        b->SetHoldWhileDragged(c.holdWhileDragged);
        for (const Step& step : c.steps)
        {
            driver.MoveMouse(step.x, step.y);
            // The move gets its own frame, so the button has settled on hovered or left before the
            // mouse button changes. A step with a press or release therefore takes two frames, and
            // a plain move takes one.
            driver.Frame(); // the move alone first
            if (step.button == 1)
                driver.ButtonDown();
            else if (step.button == -1)
                driver.ButtonUp();
            if (step.button != 0)
                driver.Frame();
        }
        const std::vector<int> sent = events.Take();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 1), c.clicked ? 1 : 0);
        EXPECT_EQ(b->GetState(), c.finalState);
        EXPECT_EQ(std::count(g_Games.begin(), g_Games.end(), 3), c.lostEvents);
        // The click is checked twice, as the control event 1 above and as the "Click" action here,
        // since the two can come apart, as they do for a logically disabled button.
        EXPECT_EQ(std::count(g_Games.begin(), g_Games.end(), 1), c.clicked ? 1 : 0);
    }
}

TEST_F(ButtonTest, AStayPressedButtonRemainsPressedAndIdle)
{
    CButton* b = LoadButton("<subsubtype>pressed</subsubtype>");
    ASSERT_NE(b, nullptr);
    driver.Click(120, 110);
    EXPECT_EQ(b->GetState(), CButton::Press);
    EXPECT_TRUE(b->IsIdle());
    EXPECT_EQ(events.Take(), (std::vector<int>{4, 0, 1}));
    driver.Click(120, 110);
    EXPECT_EQ(b->GetState(), CButton::Press);
    // Only the click is sent this time. The button was still in Press, so there is no new coming
    // over and no new press.
    EXPECT_EQ(events.Take(), std::vector<int>{1});
    b->SetState(CButton::Normal);
    // Such a button is idle in Normal as well as in Press. Hover is the state that is not.
    EXPECT_TRUE(b->IsIdle());
    b->SetState(CButton::Hover);
    EXPECT_FALSE(b->IsIdle());
}

TEST_F(ButtonTest, DisabledAndLogicallyDisabledButtons)
{
    // Both dialogs start hidden and disabled, and lie away from the button so that an open one
    // does not cover the point being clicked.
    const std::string dialogs =
        "<ctrl><type>Dialog</type><name>instead</name><pos x=\"400\" y=\"400\"/><size x=\"50\" y=\"50\"/>"
        "<visible>0</visible><enable>0</enable></ctrl>"
        "<ctrl><type>Dialog</type><name>opened</name><pos x=\"500\" y=\"400\"/><size x=\"50\" y=\"50\"/>"
        "<visible>0</visible><enable>0</enable></ctrl>";

    // Plainly disabled: the disabled look and no input.
    CButton* b = LoadButton("", dialogs);
    ASSERT_NE(b, nullptr);
    b->SetEnabled(false);
    EXPECT_EQ(b->GetState(), CButton::Disabled);
    driver.Click(120, 110);
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(g_Games.empty());
    b->SetEnabled(true);
    EXPECT_EQ(b->GetState(), CButton::Normal);

    // With a disabled dialog: stays enabled with its look, opens the dialog instead of the
    // clicked event and still runs its "Click" actions.
    TearDown();
    SetUp();
    b = LoadButton("<btn_disabled_dialog>instead</btn_disabled_dialog>", dialogs);
    ASSERT_NE(b, nullptr);
    auto* instead = Find<CXDialog>("instead");
    ASSERT_NE(instead, nullptr);
    b->SetEnabled(false);
    EXPECT_TRUE(b->IsEnabled());
    // With a disabled dialog, SetEnabled(false) clears only this flag. The control itself has to
    // stay enabled, or the click that opens the dialog would not reach it.
    EXPECT_FALSE(b->logicallyEnabled);
    EXPECT_EQ(b->GetState(), CButton::Normal);
    driver.Click(120, 110);
    EXPECT_TRUE(instead->IsVisible());
    // The 1 is missing because the dialog took the place of the clicked event. The "Click" action
    // ran all the same, as the next line checks.
    EXPECT_EQ(events.Take(), (std::vector<int>{4, 0}));
    EXPECT_EQ(std::count(g_Games.begin(), g_Games.end(), 1), 1);

    // Logically enabled again: the click event comes back and the dialog of the click opens.
    instead->CloseNow(0);
    b->SetEnabled(true);
    b->openDialogName = "opened";
    driver.Click(120, 110);
    // No 4 this time, because the mouse is still on the button from the click before.
    EXPECT_EQ(events.Take(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Find<CXDialog>("opened")->IsVisible());
    EXPECT_FALSE(instead->IsVisible());

    // A disabled-dialog name that is not there is logged; the button works as usual.
    TearDown();
    SetUp();
    // Drops what was logged so far, so the search below sees only the lines from this load.
    NewLog();
    b = LoadButton("<btn_disabled_dialog>nosuch</btn_disabled_dialog><open_dialog_by_click>nosuch</open_dialog_by_click>");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(NewLog().find("disabled dialog \"nosuch\" not found"), std::string::npos);
    driver.Click(120, 110);
    EXPECT_EQ(events.Take(), (std::vector<int>{4, 0, 1}));
}

// An 80 x 80 picture whose left half is opaque (the texture's hit mask).
struct HalfOpaque
{
    HalfOpaque()
    {
        texture.imageWidth = 80;
        texture.imageHeight = 80;
        // One bit per pixel, so 80 x 80 pixels take 800 bytes, all transparent to begin with.
        texture.mask.assign(80 * 80 / 8, 0);
        // Pixels are numbered row by row, with the lowest bit of a byte first. Pixel (10, 40) has
        // number 40 * 80 + 10 = 3210, which is bit 2 of byte 401, and is set. Pixel (70, 40) is in
        // the right half and stays clear.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 40; ++x)
                texture.mask[static_cast<size_t>((y * 80 + x) / 8)] |= static_cast<uint8_t>(1u << ((y * 80 + x) % 8));
    }
    TEngineTexture texture;
};

TEST_F(ButtonTest, HitShapesFollowTheScreenAndTheFlags)
{
    HalfOpaque picture;
    CSprite sprite(&picture.texture, 0.0f, 0.0f, 80.0f, 80.0f);
    struct Case
    {
        const char* what;
        int screen;
        const char* keys;
        bool withSprite;
        float scale;
        float x, y;
        bool hit;
    };
    // The button covers (100, 100) to (180, 180), so its circle has centre (140, 140) and radius
    // 40. The point (103, 103) is about 52 away and misses, while (140, 180) is exactly 40 away
    // and hits. The point (170, 140) is inside the circle but on a transparent pixel, so it tells
    // the two shapes apart. Scaling keeps the top left corner: at 2.0 the centre is (180, 180) and
    // the radius 80, so (240, 180) hits.
    const Case cases[] = {
        {"circle: centre", 2, "", false, 1.0f, 140, 140, true},
        {"circle: corner is outside", 2, "", false, 1.0f, 103, 103, false},
        {"circle: edge", 2, "", false, 1.0f, 140, 180, true},
        {"circle ignores the sprite off the menu", 2, "", true, 1.0f, 170, 140, true},
        {"special: the pixels decide", 2, "<special>1</special>", true, 1.0f, 170, 140, false},
        {"special: opaque pixel", 2, "<special>1</special>", true, 1.0f, 110, 140, true},
        {"menu: transparent pixel", 1, "", true, 1.0f, 170, 140, false},
        {"menu: opaque pixel", 1, "", true, 1.0f, 110, 140, true},
        {"menu, standart: the circle", 1, "<standart>1</standart>", true, 1.0f, 170, 140, true},
        {"menu without sprite: the circle", 1, "", false, 1.0f, 140, 140, true},
        {"box without sprite: inside", 2, "<subtype>box</subtype>", false, 1.0f, 101, 101, true},
        {"box without sprite: right edge", 2, "<subtype>box</subtype>", false, 1.0f, 180, 180, true},
        {"box without sprite: beyond", 2, "<subtype>box</subtype>", false, 1.0f, 181, 140, false},
        {"box client size", 2, "<subtype>box</subtype><client_width>20</client_width>", false, 1.0f, 130, 140, false},
        {"box with sprite: its pixels", 2, "<subtype>box</subtype>", true, 1.0f, 170, 140, false},
        {"scaled circle", 2, "", false, 2.0f, 240, 180, true},
        {"scaled circle: outside", 2, "", false, 2.0f, 270, 270, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load(c.screen, std::string("<ctrl><type>Button</type><name>b</name><pos x=\"100\" y=\"100\"/>"
                                   "<size x=\"80\" y=\"80\"/>") +
                           c.keys + "</ctrl>");
        CButton* b = Find<CButton>("b");
        ASSERT_NE(b, nullptr);
        if (c.withSprite)
        {
            // The layout gives the button no picture, so the sprite is added as track 0 and
            // selected by hand.
            b->AddTrack(sprite);
            b->SelectTrack(0);
        }
        b->SetScale(c.scale);
        EXPECT_EQ(b->HitTestRect(c.x, c.y), c.hit);
        // The same answer drives the frames: the mouse there hovers the button.
        driver.MoveMouse(static_cast<int>(c.x), static_cast<int>(c.y));
        driver.Frame();
        EXPECT_EQ(b->GetState() == CButton::Hover, c.hit);
    }
}

TEST_F(ButtonTest, TextFontsFollowTheStateAndLaterEntriesWin)
{
    // The font entries apply in file order, and "normal" also fills Hover and Disabled. That is
    // why the hover entry, written before it, is lost, while the press entry after it stands. The
    // unknown type "sideways" is skipped.
    CButton* b = LoadButton("<btn_text token=\"menu_play\">"
                            "<font type=\"hover\" color=\"FF00FF00\">hover_font</font>"
                            "<font type=\"normal\" color=\"FF112233\">normal_font</font>"
                            "<font type=\"press\">press_font</font>"
                            "<font type=\"sideways\">skipped</font>"
                            "<spacing left=\"5\" top=\"6\" right=\"10\" bottom=\"4\"/>"
                            "</btn_text>");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetTextBox(), nullptr);
    EXPECT_EQ(b->stateText[CButton::Hover].font, "normal_font"); // overwritten by the later normal
    EXPECT_EQ(b->stateText[CButton::Hover].color, 0xFF112233u);
    EXPECT_EQ(b->stateText[CButton::Press].font, "press_font");
    EXPECT_EQ(b->stateText[CButton::Press].color, 0xFFFFFFFFu); // no colour: opaque white
    EXPECT_EQ(b->stateText[CButton::Disabled].font, "normal_font");
    // Neither the normal nor the press entry fills this state, so its font stays empty.
    EXPECT_TRUE(b->stateText[CButton::PressOver].font.empty());
    EXPECT_EQ(b->textOffset.x, 5.0f);
    EXPECT_EQ(b->textOffset.y, 6.0f);
    // Right and bottom are added to the button's size: 80 + 10 = 90 and 40 + 4 = 44. Left and top
    // only move the text box.
    EXPECT_EQ(b->GetTextBox()->width, 90);
    EXPECT_EQ(b->GetTextBox()->height, 44);
    EXPECT_EQ(b->GetTextBox()->GetFontName(), "normal_font");
    EXPECT_FALSE(b->GetTextBox()->GetText().empty());

    driver.MoveMouse(120, 110);
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(b->GetState(), CButton::Press);
    EXPECT_EQ(b->GetTextBox()->GetFontName(), "press_font");

    // The text box is drawn at the button plus the offset.
    driver.Frame();
    EXPECT_EQ(b->GetTextBox()->GetPos().x, 105.0f);
    EXPECT_EQ(b->GetTextBox()->GetPos().y, 106.0f);
}

TEST_F(ButtonTest, MovieTextParametersSetFontsColoursAndSpacing)
{
    // A bare button with no layout or screen behind it: the parameters alone must create and fill
    // the text box.
    CButton button;
    button.SetSize(100, 30);
    button.SetTextFromParams({});
    EXPECT_EQ(button.GetTextBox(), nullptr); // nothing for an empty list

    // A font value is a font name and a colour parted by a semicolon, with spaces around the name
    // dropped. The three font entries cover both pieces given, an empty colour, and no colour
    // piece at all.
    const std::vector<CParams> params = {
        {"text_token", "menu_play"},
        {"font_type_normal", "  big;FF445566"},
        {"font_type_hover", "small;"},
        {"font_type_press", "pressed"},
        {"text_spacing", "1;2;3;4"},
        {"unknown", "x"},
    };
    button.ApplyTextParams(params);
    ASSERT_NE(button.GetTextBox(), nullptr);
    EXPECT_EQ(button.stateText[CButton::Normal].font, "big");
    EXPECT_EQ(button.stateText[CButton::Normal].color, 0xFF445566u);
    EXPECT_EQ(button.stateText[CButton::Hover].font, "small");
    EXPECT_EQ(button.stateText[CButton::Hover].color, 0xFFFFFFFFu); // empty colour: -1
    EXPECT_EQ(button.stateText[CButton::Press].font, "pressed");
    // The colour comes from the normal entry, which had filled Press as well. The order of the
    // list therefore matters. This differs from the layout's font element, where a missing colour
    // means opaque white.
    EXPECT_EQ(button.stateText[CButton::Press].color, 0xFF445566u); // one piece keeps the colour
    EXPECT_EQ(button.textOffset.x, 1.0f);
    EXPECT_EQ(button.GetTextBox()->width, 103);
    EXPECT_EQ(button.GetTextBox()->height, 34);
}

TEST_F(ButtonTest, CopiesOwnTheirTextBox)
{
    CButton* b = LoadButton("<btn_text token=\"menu_play\"><font>normal_font</font></btn_text>");
    ASSERT_NE(b, nullptr);
    // The caller owns the copy. It is not part of the screen, so releasing the screen below leaves
    // it alive.
    std::unique_ptr<CBaseGui> copyBase(b->CreateCopy());
    auto* copy = dynamic_cast<CButton*>(copyBase.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetTextBox(), nullptr);
    EXPECT_NE(copy->GetTextBox(), b->GetTextBox());
    EXPECT_EQ(copy->GetTextBox()->GetText(), b->GetTextBox()->GetText());
    copy->SetText(L"copy only");
    EXPECT_NE(b->GetTextBox()->GetText(), L"copy only");

    // The original goes away first; the copy still draws its own box (ASan: no reuse).
    manager.ReleaseCurrentScreen();
    // Drawing reads the copy's text box after the original has gone. A shared box would be freed
    // memory by now.
    copy->Render();
    EXPECT_EQ(copy->GetTextBox()->GetText(), L"copy only");
}

TEST_F(ButtonTest, LinksOpenOnPressOnlyForWebAddresses)
{
    struct Case
    {
        const char* key;
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"url_file", "https://example.com/page?a=1&b=2", true},
        {"open_url_link_by_click", "http://example.com/", true},
        {"url_file", "HTTPS://EXAMPLE.COM/", true},
        {"url_file", "mailto:someone@example.com", false},
        {"url_file", "file:///etc/passwd", false},
        {"url_file", "/usr/bin/xterm", false},
        {"url_file", "readme.txt", false},
        {"url_file", "calc.exe", false},
        {"url_file", "--help", false},
        {"url_file", "javascript:alert(1)", false},
        {"url_file", "https://", false},
        {"open_url_link_by_click", "https://example.com/\x1b[31m", false},
    };
    // The starter is set for the whole process, so it is put back after the loop.
    PlatformSetLinkStarter(&RecordLink);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        TearDown();
        SetUp();
        g_Opened.clear();
        CButton* b = LoadButton();
        ASSERT_NE(b, nullptr);
        b->SetParam(c.key, c.address);
        // Drops the lines logged while loading, so the refusal searched for below can only come
        // from the press.
        NewLog();
        driver.MoveMouse(120, 110);
        driver.Frame();
        driver.ButtonDown();
        driver.Frame(); // the press opens it, before any release
        EXPECT_EQ(g_Opened, c.opened ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        if (!c.opened)
        {
            EXPECT_NE(NewLog().find("not a web address; not opened"), std::string::npos);
        }
        driver.ButtonUp();
        driver.Frame();
        EXPECT_EQ(g_Opened.size(), c.opened ? 1u : 0u); // the click opens nothing more
    }
    PlatformSetLinkStarter(nullptr);
}

TEST_F(ButtonTest, BlockedPlayerButtonExplainsWhy)
{
    auto player = [](const char* name, int x, bool visible) {
        return std::string("<ctrl><type>Button</type><name>") + name + "</name><pos x=\"" + std::to_string(x) +
               "\" y=\"100\"/><size x=\"80\" y=\"40\"/><subtype>box</subtype>" + (visible ? "" : "<visible>0</visible>") +
               "<disabled_state_bbt0>alone</disabled_state_bbt0><disabled_state_bbt1>other</disabled_state_bbt1>"
               "</ctrl>";
    };
    // The second player's button is the one at the clicked point. The first sits to its right at x
    // = 300 and starts hidden, and its visibility decides which of the two hints is given.
    Load(2, player("ButtonPlayer1", 300, false) + player("ButtonPlayer2", 100, true));
    auto* second = Find<CButton>("ButtonPlayer2");
    ASSERT_NE(second, nullptr);
    second->SetEnabled(false);
    driver.Click(120, 110);
    EXPECT_EQ(link.hints, std::vector<std::string>{"alone"});

    link.hints.clear();
    Find<CButton>("ButtonPlayer1")->SetVisible(true);
    driver.Click(120, 110);
    EXPECT_EQ(link.hints, std::vector<std::string>{"other"});

    link.hints.clear();
    // This point is outside both buttons.
    driver.Click(20, 20); // a release elsewhere: no hint
    EXPECT_TRUE(link.hints.empty());
}
} // namespace

namespace
{
// Runs in the middle of Click, so the button is gone by the time control returns there.
void DeleteButton(uintptr_t source, void*)
{
    delete reinterpret_cast<CButton*>(source);
}

// A listener of the clicked event may destroy the button (a screen change); the rest of
// the click must not touch it (ASan).
TEST_F(ButtonTest, AClickListenerMayDestroyTheButton)
{
    // A raw pointer, because the listener deletes the button. An owning pointer here would delete
    // it a second time.
    auto* doomed = new CButton();
    doomed->name = "doomed";
    // Listens for event 1, the click, from this button only. The address of g_Games merely serves
    // as the listener's identity, by which RemoveListener finds it again.
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 1, reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(doomed)),
                                &g_Games, &DeleteButton, false);
    doomed->Click();
    // The subscription is tied to an address that is now free. Left in place, it could delete a
    // later button that happened to be created there.
    g_EventDispatcher.RemoveListener(&g_Games);
    EXPECT_EQ(g_GuiManager.clickedButtons.count(""), 0u); // the click stopped with the button
}
} // namespace

} // namespace button_test
