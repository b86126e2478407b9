// The keypad of four keys ("1" to "4"; key 5 types "12") and a display: codes by a table, the
// entry compared once it is as long as the localised code in wide characters (a token's text,
// a non-ASCII code) and cleared when a long key text carries it past, the error dialog opened
// on a wrong code, the key coming up under a dialog, the 500 ms gate, and no entry kept
// across a save.
#include "LocksFixture.h"

#include "games/mini/locks/CEnterCode.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"

#include <algorithm>

namespace keypad_test {

using namespace locks_fixture;

namespace
{
std::string Keypad(const std::string& code, const std::string& fifth = "12")
{
    std::vector<std::string> elements = {Element(90, 600, 600)};
    // The first four keys type one character each; the fifth can type several at once, which lets
    // an entry jump past the code's length.
    const std::string texts[5] = {"1", "2", "3", "4", fifth};
    for (int k = 0; k < 5; ++k)
        elements.push_back(Element(k + 1, 40.0f + 60.0f * static_cast<float>(k), 40,
                                   Tag("mutex", k + 1) + Tag("need_states", texts[k])));
    elements.push_back(Element(50, 100, 150, Tag("mutex", 1000)));
    // The name given here must match the one SetUp gives the dialog, as that is how a wrong code
    // reaches it.
    return Description(elements, "<words>" + code + "</words><steam_def_anim>KeypadError</steam_def_anim>");
}
} // namespace

class KeypadTest : public LocksTest
{
protected:
    void SetUp() override
    {
        LocksTest::SetUp();
        error.name = "KeypadError";
        error.SetVisible(false);
        // The screen's list holds a plain pointer to a member of this fixture and does not own it,
        // so TearDown has to take it out again.
        Controls().push_back(&error);
        // Remembers whether the file system was made here, so that TearDown deletes it only then
        // and leaves one that already existed.
        ownVfs = g_Vfs == nullptr;
        if (ownVfs)
            g_Vfs = CreateVfs();
        g_LocalizationTable.Load(folder.Write("Localization.xml",
                                              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Localization>"
                                              "<Element><Token>keypad_code</Token><Text>231</Text></Element>"
                                              "</Localization>\n")
                                     .c_str());
    }
    void TearDown() override
    {
        g_LocalizationTable.Load("");
        if (ownVfs)
        {
            delete g_Vfs;
            g_Vfs = nullptr;
        }
        // Done before the fixture and its dialog are destroyed; otherwise the play screen would
        // keep a dangling pointer for later tests.
        Controls().erase(std::remove(Controls().begin(), Controls().end(), &error), Controls().end());
        LocksTest::TearDown();
    }
    static std::vector<CBaseGui*>& Controls() { return g_GuiManager.screens[GUI_SCREEN_PLAY]->controls; }
    void Type(CEnterCode& game, const std::vector<int>& keys)
    {
        for (int id : keys)
        {
            // A key that completes a wrong code opens the dialog, which is closed at once so that
            // the next key is typed with none open.
            ClickOn(ById(game, id));
            if (error.IsVisible())
                error.CloseNow(1);
            Frames(1);
        }
    }

    CXDialog error;
    bool ownVfs = false;
};

TEST_F(KeypadTest, TheEntryIsComparedOnceAsLongAsTheLocalisedCode)
{
    struct TCase
    {
        const char* what;
        std::string code;
        std::vector<int> keys;
        bool solved;
        std::wstring entry;
        bool errorShown;
    };
    // Nothing is compared while the entry is shorter than the code: 3, 2 stays as 32. At full
    // length 321 differs from 312 and is cleared. For the code 31, keys 3 and 5 give 312, which is
    // too long and fails although it begins with 31. For 3121 the same two keys leave room, and a
    // final 1 completes it.
    const TCase cases[] = {
        {"the right digits", "312", {3, 1, 2}, true, L"312", false},
        {"3 then 2 waits for the third key", "312", {3, 2}, false, L"32", false},
        {"a wrong code clears and opens the dialog", "312", {3, 2, 1}, false, L"", true},
        {"a token's text", "keypad_code", {2, 3, 1}, true, L"231", false},
        {"a long key text past the code's length clears", "31", {3, 5}, false, L"", true},
        {"a long key text that fits", "3121", {3, 5, 1}, true, L"3121", false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CEnterCode>(Keypad(c.code));
        // Takes the game past its start gate, or the first key would be lost.
        Frames(40);
        bool opened = false;
        for (int id : c.keys)
        {
            ClickOn(ById(*game, id));
            // Kept across the loop because the dialog is closed right after each key and would no
            // longer be visible at the end.
            opened = opened || error.IsVisible();
            if (error.IsVisible())
                error.CloseNow(1);
            Frames(1);
        }
        EXPECT_EQ(game->IsWon(), c.solved);
        // The entry is compared only for rows left unsolved; on a solved row the listed text is
        // not checked.
        if (!c.solved)
        {
            EXPECT_EQ(game->m_Entry, c.entry);
        }
        EXPECT_EQ(opened, c.errorShown);
    }
}

// The code's literal is split before the 1 because a hex escape takes in all hex digits that
// follow: joined, the 1 would become part of the second escape.
TEST_F(KeypadTest, ANonAsciiCodeIsComparedAtItsLengthInCharacters)
{
    // Three bytes, two characters: a key of the accented letter, then 1.
    auto game = Started<CEnterCode>(Keypad("\xc3\xa9" "1", "\xc3\xa9"));
    Frames(40);
    Type(*game, {5, 1});
    // Measured in bytes the code would be 3 long, and the entry of two characters would still be
    // waiting for a key.
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KeypadTest, AKeyShownPressedComesUpUnderADialog)
{
    auto game = Started<CEnterCode>(Keypad("312"));
    Frames(40);
    TSpriteStates& key = ById(*game, 3);
    PressOn(key);
    EXPECT_EQ(key.currentState, 3);
    // The dialog comes up between press and release, so the release happens under it; the key must
    // still return from state 3 to 1 and not stay down.
    g_ModalDialogs.push_back(&error);
    Release();
    g_ModalDialogs.clear();
    EXPECT_EQ(key.currentState, 1);
}

TEST_F(KeypadTest, APressCountsOnlyOnceMoreThan500MsHavePassed)
{
    for (const auto& [ms, taken] : {std::pair{500.0f, false}, std::pair{501.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CEnterCode>(Keypad("312"));
        // The point 40, 40 is the centre of key 1, so a press that is taken leaves "1" in the
        // entry.
        ClickAfter(ms, 40, 40);
        EXPECT_EQ(game->m_Entry, taken ? L"1" : L"");
    }
}

TEST_F(KeypadTest, ASaveKeepsNoEntry)
{
    auto game = Started<CEnterCode>(Keypad("312"));
    Frames(40);
    // Two of three digits, so the entry is neither cleared nor solved when the save is made.
    Type(*game, {3, 1});
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<float_array size=\"0\""), std::string::npos) << saved;
    auto restored = Restored<CEnterCode>(saved);
    EXPECT_EQ(restored->m_Entry, L"");
    EXPECT_EQ(Saved(restored->Serialize()), saved);
}

} // namespace keypad_test
