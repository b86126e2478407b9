// Parts of global objects found in a scene game: the first find of a part is recorded in the
// profile and shown in the find notice, a part found again changes nothing, the last part
// completes the object with its score, and parts found before leave the scene when a game starts.
#include "ScreenField.h"
#include "games/hidden/CFindObject.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CTextBox.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "profiles/CProfile.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/TGlobalObject.h"
#include "data/THidingObjectDesc.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace global_object_part_test {

namespace
{
// Drawing and hit testing do nothing; the tests report finds by calling OnObjectFound themselves.
class StillObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// The play screen holds only the find notice with its two texts.
class NoticeLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override
    {
        // Clearing shown makes the lookup fail, which stands for a play screen that has no notice.
        return name == "find_global_obj_dialog" && shown ? &notice : nullptr;
    }
    CXDialog notice;
    bool shown = true;
};

// The fixture joins three things: a notice built from plain controls, a registry that knows one
// object of two parts, and a profile in a sandbox. Place supplies the parts, and the tests compare
// the profile, the score and the notice after each find.
class GlobalObjectPartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("global_parts");
        CSceneWorldLink::Install();
        congratulation.name = "rich_text_congratulation";
        congratulation.id = 2;
        text.name = "rich_text_desc";
        text.id = 3;
        // The lists hold raw pointers to fixture members, so the notice and its texts are wired up
        // before the link is registered and stay alive until TearDown has taken the link away.
        children.controls = {&congratulation, &text};
        link.notice.name = "find_global_obj_dialog";
        link.notice.childInterface = &children;
        SetGuiGameLink(&link);

        TGlobalObject coin;
        coin.name = "old_coin";
        coin.parts = {"half", "half_2"};
        coin.desc = "old_coin_desc";
        coin.scores = 300;
        g_WorldObjectRegistry.m_GlobalObjects = {coin};
        // The reverse table must agree with coin.parts: one leads from a found part to its object,
        // the other tells which parts make the object complete.
        g_WorldObjectRegistry.m_GlobalObjectOfPart = {{"half", "old_coin"}, {"half_2", "old_coin"}};

        desc.n = 1;
        game = std::make_unique<CFindObject>();
        game->SetDescription(&desc);
        field = AddScreenField(game.get());
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override
    {
        g_ModalDialogs.clear();
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        // The registry is global, so both tables are emptied here; otherwise the coin would still
        // be known to tests that run later in the same process.
        g_WorldObjectRegistry.m_GlobalObjects.clear();
        g_WorldObjectRegistry.m_GlobalObjectOfPart.clear();
        SetGuiGameLink(nullptr);
        CSceneWorldLink::Uninstall();
        sandbox.Leave();
    }

    // Looked up on each call, so a test that replaces or reloads the location sees the new
    // contents.
    TSaveLocation& Save() { return sandbox.ann->m_SaveLocation; }

    StillObject* Place(const std::string& name)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* d = descs.back().get();
        d->name = name;
        d->type = name;
        // Every placed object starts as a part with its own text. A test that needs an ordinary
        // object clears the flag afterwards.
        d->part_of_global_obj = true;
        d->global_desc = "Half of an old coin";
        d->states.resize(1);
        auto* object = new StillObject();
        object->desc = d;
        object->Init(d);
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        // The single state made by resize(1) above is the one entered here; a description without
        // states would have none to enter.
        object->EnterCurrentState();
        return object;
    }

    // Open means that the notice's address is in the list of modal dialogs. Its visibility is not
    // looked at.
    bool NoticeOpen() const
    {
        return std::find(g_ModalDialogs.begin(), g_ModalDialogs.end(), &link.notice) != g_ModalDialogs.end();
    }

    void CloseNotice()
    {
        // Closing and then emptying the list means that a later NoticeOpen can only be true
        // through a new opening.
        link.notice.CloseNow(1);
        g_ModalDialogs.clear();
    }

    ProfileSandbox sandbox;
    NoticeLink link;
    CInterface children;
    CTextBox congratulation;
    CTextBox text;
    TGame desc;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::unique_ptr<CFindObject> game;
    TObjectField* field = nullptr;
};

TEST_F(GlobalObjectPartTest, AFoundPartIsRecordedOnceAndShownInTheNotice)
{
    ASSERT_TRUE(game->OnObjectFound(Place("half"), false, nullptr, false));
    EXPECT_EQ(Save().m_FoundGlobalObjects["old_coin"], std::set<std::string>{"half"});
    EXPECT_TRUE(NoticeOpen());
    EXPECT_EQ(text.GetText(), L"Half of an old coin");
    EXPECT_FALSE(congratulation.GetText().empty());
    // Taken after the first find, so whatever that find added does not count in the comparison
    // below.
    const int score = Save().m_Score;

    // The same part found again (a second copy in another scene): nothing new, no notice.
    CloseNotice();
    // The text from the first notice is wiped, so an empty text at the end proves that the second
    // find wrote nothing.
    text.SetText(std::wstring());
    // Place makes a second object with the same name. The parts are kept as a set of names, so the
    // size must stay 1.
    ASSERT_TRUE(game->OnObjectFound(Place("half"), false, nullptr, false));
    EXPECT_EQ(Save().m_FoundGlobalObjects["old_coin"].size(), 1u);
    EXPECT_FALSE(NoticeOpen());
    EXPECT_TRUE(text.GetText().empty());
    EXPECT_EQ(Save().m_Score, score);
}

TEST_F(GlobalObjectPartTest, TheLastPartCompletesTheObjectWithItsScore)
{
    ASSERT_TRUE(game->OnObjectFound(Place("half"), false, nullptr, false));
    CloseNotice();
    const int score = Save().m_Score;
    ASSERT_TRUE(game->OnObjectFound(Place("half_2"), false, nullptr, false));
    EXPECT_EQ(Save().m_FoundGlobalObjects["old_coin"], (std::set<std::string>{"half", "half_2"}));
    // The score was read after the first part, so the difference is exactly the object's 300: the
    // last find adds that once and nothing else.
    EXPECT_EQ(Save().m_Score, score + 300);
    EXPECT_TRUE(NoticeOpen());
    // The object's own description token stands in for the part's text.
    EXPECT_EQ(text.GetText(), L"old_coin_desc");
}

TEST_F(GlobalObjectPartTest, WithoutTheNoticeThePartIsStillRecordedAndStored)
{
    // With the lookup returning null, recording the part must not depend on being able to show it.
    link.shown = false;
    ASSERT_TRUE(game->OnObjectFound(Place("half"), false, nullptr, false));
    EXPECT_EQ(Save().m_FoundGlobalObjects["old_coin"].count("half"), 1u);
    // The profile was saved: a fresh read has the part.
    sandbox.ann->m_SaveLocation = TSaveLocation();
    // The location was blanked just before, so the part can only come from what the find itself
    // stored; the test makes no save call.
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(Save().m_FoundGlobalObjects["old_coin"].count("half"), 1u);
}

TEST_F(GlobalObjectPartTest, AnObjectThatIsNoPartRecordsNothing)
{
    StillObject* shell = Place("shell");
    // The object shares this description by pointer, so clearing the flag after placing still
    // takes effect for the find.
    shell->GetDesc()->part_of_global_obj = false;
    game->OnObjectFound(shell, true, nullptr, false);
    // Nothing may index the map with [] before this check, since that would insert an empty entry
    // and make the map non-empty.
    EXPECT_TRUE(Save().m_FoundGlobalObjects.empty());
    EXPECT_FALSE(NoticeOpen());
}

TEST_F(GlobalObjectPartTest, PartsFoundBeforeLeaveTheSceneWhenTheGameStarts)
{
    StillObject* half = Place("half");
    StillObject* other = Place("half_2");
    // The part is written straight into the profile, with no find, and must be there before Init,
    // which compares the scene with it.
    Save().m_FoundGlobalObjects["old_coin"] = {"half"};
    game->Init();
    // The registry gets an update before the check. From here on the pointer to the first half
    // serves only as a key for IsRegistered and is not followed.
    g_WorldObjectRegistry.Update(0.0f);
    EXPECT_FALSE(g_WorldObjectRegistry.IsRegistered(half));
    EXPECT_TRUE(g_WorldObjectRegistry.IsRegistered(other));
}
} // namespace

} // namespace global_object_part_test
