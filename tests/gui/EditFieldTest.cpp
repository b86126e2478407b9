// The edit field on whole frames: typed characters and keys reach it through the GUI
// manager's keyboard routing; the allowed characters, the length limit, Backspace, Delete
// and the caret keys, Enter and Escape, each with the control events 11 to 15 it sends;
// editing started by a click with "auto_edit" and ended by a click outside.
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "platform/PlatformNullWindow.h"
#include "shell/CEventDispatcher.h"
#include "shell/CFontRegistry.h"
#include "shell/CVfs.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace edit_field_test {

namespace
{
// What the tests expect of each number: 11 for an edit ended by Enter or by a click outside, 12
// for Escape, 13 for a character entered, 14 for a Backspace that removed something and 15 for a
// caret that moved. Delete sends none of them.
std::vector<int> g_Events;

// The callback's arguments are not used to tell the events apart, so each number gets its own
// function by instantiation.
template <int Id>
void Record(uintptr_t, void*)
{
    g_Events.push_back(Id);
}

// A typed character (with its virtual key) or a key without a character.
struct Input
{
    int key;
    uint32_t character;
};

// Backspace, Enter and Escape carry a control character besides their key, unlike the caret keys
// below. One press must still act once: the tables expect a single event for it, not one for the
// key and another for the character.
const Input kBack{0x08, 8};
const Input kEnter{0x0D, 13};
const Input kEscape{0x1B, 27};
const Input kEnd{0x23, 0};
const Input kHome{0x24, 0};
const Input kLeft{0x25, 0};
const Input kRight{0x27, 0};
const Input kDelete{0x2E, 0};

// Letters and digits typed as the keyboard gives them: the key of the capital, the character.
std::vector<Input> Typed(const char* text)
{
    std::vector<Input> out;
    for (const char* c = text; *c; ++c)
    {
        // For 'b' this gives key 0x42 and character 0x62. Digits need no change, since their key
        // code equals their character.
        const int key = (*c >= 'a' && *c <= 'z') ? *c - 'a' + 'A' : *c;
        // Going through unsigned char keeps a character above 127 from being sign-extended into a
        // huge value where char is signed.
        out.push_back({key, static_cast<uint32_t>(static_cast<unsigned char>(*c))});
    }
    return out;
}

// Lets the tables join typed text and special keys. A braced list cannot be an operand of +, which
// is why the cases spell out std::vector<Input> around their keys.
std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class EditFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Vfs = CreateVfs();
        CreateFontRegistry();
        g_Events.clear();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of use: the listener first, then the screen with its
        // field, then the fonts the field names, and the file system last.
        g_EventDispatcher.RemoveListener(&g_Events);
        manager.ReleaseCurrentScreen();
        DestroyFontRegistry();
        delete g_Vfs;
        g_Vfs = nullptr;
    }

    // A screen with one edit field "edit" at (100, 100), 200 x 30; `keys` are more elements.
    CEditField* Load(const std::string& keys)
    {
        // The inner Write creates the resource file and yields its path, which goes straight into
        // the layout text.
        const std::string layout = folder.Write(
            "layout.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                              folder.Write("screen.res", "; nothing\n") +
                              "</Resources>\n<pos x=\"0\" y=\"0\"/>\n<ctrls><ctrl><type>Edit</type><name>edit</name>"
                              "<pos x=\"100\" y=\"100\"/><size x=\"200\" y=\"30\"/><font_name>main</font_name>" +
                              keys + "</ctrl></ctrls></gui>\n");
        // This function returns a value, so the fatal ASSERT macros cannot be used in it. A
        // failure is recorded here, and the null result makes the caller's own ASSERT stop the
        // test.
        EXPECT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
        manager.currentScreen = 1;
        auto* edit = dynamic_cast<CEditField*>(manager.FindControl(1, "edit"));
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return nullptr;
        // Events are filtered by the address of the CBaseGui part, hence the cast before the
        // pointer becomes a number.
        const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(edit));
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 11, source, &g_Events, Record<11>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 12, source, &g_Events, Record<12>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 13, source, &g_Events, Record<13>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 14, source, &g_Events, Record<14>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 15, source, &g_Events, Record<15>, false);
        driver.Frame(0.0f);
        return edit;
    }

    // Each input gets a frame of its own, so it is handled completely before the next one arrives,
    // and the order of the recorded events follows the order of the keys.
    void Feed(const std::vector<Input>& inputs)
    {
        for (const Input& input : inputs)
        {
            driver.PressKey(input.key, input.character);
            driver.Frame();
        }
    }

    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
};

struct TypingCase
{
    const char* label;
    const char* keys;     // the field's parameters
    const wchar_t* start; // the text before editing begins
    std::vector<Input> inputs;
    const wchar_t* text;  // as entered, without the caret
    // An index into the text that equals the number of characters before the caret: 0 is the
    // start, and the text's length is the end.
    int caret;            // -1: editing has ended
    std::vector<int> events;
};

TEST_F(EditFieldTest, TypedSequences)
{
    const char* letters = "<available_chars>ABCDEFGHIJ</available_chars>";
    const std::vector<TypingCase> cases = {
        {"typed characters go before the caret", letters, L"", Typed("ABC"), L"ABC", 3, {13, 13, 13}},
        {"the ninth of eight is refused", "<available_chars>ABCDEFGHIJ</available_chars><char_count>8</char_count>",
         L"", Typed("ABCDEFGHI"), L"ABCDEFGH", 8, {13, 13, 13, 13, 13, 13, 13, 13}},
        {"Backspace frees a place again",
         "<available_chars>ABCDEFGHIJ</available_chars><char_count>8</char_count>", L"",
         Typed("ABCDEFGHI") + std::vector<Input>{kBack} + Typed("J"), L"ABCDEFGJ", 8,
         {13, 13, 13, 13, 13, 13, 13, 13, 14, 13}},
        {"a start text counts toward the limit", "<available_chars>AB</available_chars><char_count>3</char_count>",
         L"AA", Typed("BB"), L"AAB", 3, {13}},
        {"capitals do not accept small letters", "<available_chars>AB</available_chars>", L"", Typed("aAbB"), L"AB",
         2, {13, 13}},
        {"no allowed characters: nothing typed, caret still moves, Enter ends", "", L"xy",
         Typed("Q") + std::vector<Input>{kLeft, kEnter}, L"xy", -1, {15, 11}},
        {"Backspace at the start and Delete at the end do nothing", letters, L"ab",
         {kHome, kBack, kEnd, kDelete}, L"ab", 2, {15, 15}},
        {"Home and End when already there send nothing", letters, L"ab", {kEnd, kRight, kHome, kHome, kLeft},
         L"ab", 0, {15}},
        {"Delete removes the character after the caret", letters, L"abc", {kHome, kDelete}, L"bc", 0, {15}},
        {"typing between characters", "<available_chars>B</available_chars>", L"AC", {kLeft, Typed("B")[0]}, L"ABC",
         2, {15, 13}},
        {"Right moves the caret over one character", letters, L"abc", {kHome, kRight, kRight}, L"abc", 2,
         {15, 15, 15}},
        {"Escape keeps what was typed", letters, L"", Typed("AB") + std::vector<Input>{kEscape}, L"AB", -1,
         {13, 13, 12}},
        {"Enter on an empty field ends it", letters, L"", {kEnter}, L"", -1, {11}},
        {"keys after the end of editing are ignored", letters, L"", std::vector<Input>{kEnter} + Typed("A"), L"", -1,
         {11}},
    };
    for (const TypingCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        CEditField* edit = Load(c.keys);
        ASSERT_NE(edit, nullptr);
        // The text is set before editing begins, so that BeginEdit places the caret after it.
        edit->SetText(std::wstring(c.start));
        edit->BeginEdit();
        EXPECT_EQ(GetFocusedControl(), edit);
        Feed(c.inputs);
        EXPECT_EQ(edit->GetTextWithoutCaret(), c.text);
        EXPECT_EQ(g_Events, c.events);
        if (c.caret < 0)
        {
            EXPECT_FALSE(edit->IsEditing());
            EXPECT_EQ(edit->GetDisplayedText(), c.text); // the caret is gone
            EXPECT_EQ(GetFocusedControl(), nullptr);
        }
        else
        {
            EXPECT_TRUE(edit->IsEditing());
            EXPECT_EQ(edit->GetCaretIndex(), c.caret);
            // The caret is an actual '|' inside the displayed text, at the caret index: ABC with
            // the caret at 1 is shown as A|BC. This is why the entered text has to be read through
            // GetTextWithoutCaret.
            EXPECT_EQ(edit->GetDisplayedText()[static_cast<size_t>(c.caret)], L'|');
        }
        // Done before the next Load, which may create its field at the same address; a
        // subscription left behind would then record that field's events as well.
        g_EventDispatcher.RemoveListener(&g_Events);
        g_Events.clear();
        manager.ReleaseCurrentScreen();
    }
}

// A key that a full field refuses shows: the field marks the refusal until the next edit and
// takes the refusal look for a moment. Keys the allowed set refuses, and fields without a
// limit, show nothing.
TEST_F(EditFieldTest, AKeyRefusedByAFullFieldShows)
{
    struct Case
    {
        const char* label;
        const char* keys;
        std::vector<Input> inputs;
        float waited; // seconds of frames after the keys
        bool full;
        bool refused;
        bool look;
    };
    const char* three = "<available_chars>ABC</available_chars><char_count>3</char_count>";
    // The mark and the look end separately. An edit that frees a place clears the mark at once but
    // leaves the look running, as after Backspace; waiting 1 s ends the look but leaves the mark.
    // In ABCa the last key is refused by the allowed set, so a full field shows nothing for it.
    const std::vector<Case> cases = {
        {"filled to the limit", three, Typed("ABC"), 0.0f, true, false, false},
        {"one more is refused", three, Typed("ABCA"), 0.0f, true, true, true},
        {"the look passes, the mark stays", three, Typed("ABCA"), 1.0f, true, true, false},
        {"Backspace frees a place and clears the mark", three, Typed("ABCA") + std::vector<Input>{kBack}, 0.0f, false,
         false, true},
        {"Delete clears the mark", three, Typed("ABCA") + std::vector<Input>{kHome, kDelete}, 0.0f, false, false,
         true},
        {"a character outside the set", three, Typed("ABCa"), 0.0f, true, false, false},
        {"no limit", "<available_chars>ABC</available_chars>", Typed("ABCABCABC"), 0.0f, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CEditField* edit = Load(c.keys);
        ASSERT_NE(edit, nullptr);
        edit->BeginEdit();
        Feed(c.inputs);
        // With nothing to wait for, no frame is driven, so the look is tested right after the last
        // key.
        for (float t = 0.0f; t < c.waited; t += 0.1f)
            driver.Frame(0.1f);
        EXPECT_EQ(edit->IsFull(), c.full);
        EXPECT_EQ(edit->RefusedAtFull(), c.refused);
        EXPECT_EQ(edit->ShowsRefusal(), c.look);
        // A new edit starts unmarked.
        edit->BeginEdit();
        EXPECT_FALSE(edit->RefusedAtFull());
        EXPECT_FALSE(edit->ShowsRefusal());
        g_EventDispatcher.RemoveListener(&g_Events);
        g_Events.clear();
        manager.ReleaseCurrentScreen();
    }
}

TEST_F(EditFieldTest, BeginningAnEditRemovesStrayCarets)
{
    CEditField* edit = Load("");
    ASSERT_NE(edit, nullptr);
    // The text itself holds the caret's character. Both are removed and a single new one is put at
    // the end, at index 2 of ab.
    edit->SetText(std::wstring(L"a|b|"));
    edit->BeginEdit();
    EXPECT_EQ(edit->GetDisplayedText(), L"ab|");
    EXPECT_EQ(edit->GetCaretIndex(), 2);
    edit->EndEdit();
    EXPECT_EQ(edit->GetDisplayedText(), L"ab");
    EXPECT_TRUE(g_Events.empty()); // ending from code sends nothing
}

TEST_F(EditFieldTest, TextSetWhileEditingKeepsACaret)
{
    CEditField* edit = Load("<available_chars>AB</available_chars>");
    ASSERT_NE(edit, nullptr);
    edit->SetText(std::wstring(L"AAAA"));
    edit->BeginEdit();
    // One character replaces four. If the old index 4 were kept, Left would take it to 3, outside
    // the new text; instead it goes from the end of B to its start, and the A typed there gives AB
    // with the caret at 1.
    edit->SetText(std::wstring(L"B")); // the caret at index 4 is gone with the old text
    Feed({kLeft});
    EXPECT_EQ(edit->GetDisplayedText(), L"|B");
    Feed(Typed("A"));
    EXPECT_EQ(edit->GetTextWithoutCaret(), L"AB");
    EXPECT_EQ(edit->GetCaretIndex(), 1);
}

TEST_F(EditFieldTest, ClicksStartAndEndEditing)
{
    CEditField* edit = Load("<auto_edit>1</auto_edit><available_chars>AB</available_chars>");
    ASSERT_NE(edit, nullptr);
    // The point lies within the field, which covers 100 to 300 by 100 to 130; (500, 500) is well
    // outside it.
    driver.Click(150, 110);
    ASSERT_TRUE(edit->IsEditing());
    EXPECT_EQ(GetFocusedControl(), edit);
    Feed(Typed("AB"));
    driver.Click(500, 500);
    EXPECT_FALSE(edit->IsEditing());
    EXPECT_EQ(edit->GetDisplayedText(), L"AB");
    EXPECT_EQ(g_Events, (std::vector<int>{13, 13, 11}));
    EXPECT_EQ(GetFocusedControl(), nullptr);

    // Without ending on a click outside, the edit goes on.
    driver.Click(150, 110);
    // Changed while the edit is already running, and it applies to the very next click.
    edit->SetEndOnClickOutside(false);
    driver.Click(500, 500);
    EXPECT_TRUE(edit->IsEditing());
}

// A name field already holding a name: a click on it, or Ctrl+A, selects the whole name, so
// that what is typed next replaces it instead of being added to its end.
TEST_F(EditFieldTest, AClickOrCtrlASelectsTheWholeText)
{
    // The key of A without a character, unlike what Typed("A") gives, so without Ctrl it neither
    // selects nor enters anything.
    const Input ctrlA{0x41, 0};
    struct Case
    {
        const char* label;
        bool byClick; // else Ctrl+A while editing
        std::vector<Input> inputs;
        const wchar_t* text;
        bool selected;
        std::vector<int> events;
    };
    // Each case starts from AAA, all selected. Only the first character typed replaces it: B
    // leaves B, and the A after it is added to make BA. Home drops the selection and puts the
    // caret at 0, so the B typed next gives BAAA. Q is not an allowed character, so text and
    // selection both stay.
    const std::vector<Case> cases = {
        {"a typed character replaces the selection", true, Typed("B"), L"B", false, {13}},
        {"Ctrl+A, then typing replaces", false, Typed("BA"), L"BA", false, {13, 13}},
        {"Backspace clears the selection", true, {kBack}, L"", false, {14}},
        {"Delete clears the selection", false, {kDelete}, L"", false, {}},
        {"a caret key drops the selection and moves", true, std::vector<Input>{kHome} + Typed("B"), L"BAAA", false,
         {15, 13}},
        {"a refused character keeps the selection", true, Typed("Q"), L"AAA", true, {}},
        {"Enter ends with the text kept", false, {kEnter}, L"AAA", false, {11}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        CEditField* edit = Load("<auto_edit>1</auto_edit><available_chars>AB</available_chars>");
        ASSERT_NE(edit, nullptr);
        edit->SetText(std::wstring(L"AAA"));
        if (c.byClick)
        {
            driver.Click(150, 110);
        }
        else
        {
            edit->BeginEdit();
            EXPECT_FALSE(edit->IsAllSelected()) << "beginning from code selects nothing";
            // Ctrl is held down across the whole frame that handles the A. The extra frame after
            // its release lets the field's next inputs arrive as plain keys.
            driver.Window().PushKey(0x11, true);
            Feed({ctrlA});
            driver.Window().PushKey(0x11, false);
            driver.Frame();
        }
        ASSERT_TRUE(edit->IsEditing());
        EXPECT_TRUE(edit->IsAllSelected());
        EXPECT_EQ(edit->GetTextWithoutCaret(), L"AAA");
        Feed(c.inputs);
        EXPECT_EQ(edit->GetTextWithoutCaret(), c.text);
        EXPECT_EQ(edit->IsAllSelected(), c.selected);
        EXPECT_EQ(g_Events, c.events);
        g_EventDispatcher.RemoveListener(&g_Events);
        g_Events.clear();
        manager.ReleaseCurrentScreen();
    }

    // A without Ctrl is a letter, not a selection; an empty field has nothing to select.
    CEditField* edit = Load("<available_chars>AB</available_chars>");
    ASSERT_NE(edit, nullptr);
    edit->BeginEdit();
    Feed({ctrlA});
    EXPECT_FALSE(edit->IsAllSelected());
    driver.Window().PushKey(0x11, true);
    // The same keys that selected AAA above, now on a field without text.
    Feed({ctrlA});
    EXPECT_FALSE(edit->IsAllSelected());
}

TEST_F(EditFieldTest, WithoutAutoEditAClickDoesNotStartEditing)
{
    CEditField* edit = Load("<available_chars>AB</available_chars>");
    ASSERT_NE(edit, nullptr);
    driver.Click(150, 110);
    EXPECT_FALSE(edit->IsEditing());
    // A is in the allowed set, so it can only be kept out because no edit was started.
    Feed(Typed("A"));
    EXPECT_EQ(edit->GetDisplayedText(), L"");
    EXPECT_TRUE(g_Events.empty());
}

TEST_F(EditFieldTest, CopyKeepsTheRulesAndEditsApart)
{
    CEditField* edit = Load("<available_chars>AB</available_chars><char_count>2</char_count>");
    ASSERT_NE(edit, nullptr);
    // CreateCopy hands over a new object, which the unique_ptr deletes; the reset below relies on
    // that to destroy the copy in the middle of its edit.
    std::unique_ptr<CBaseGui> copy(edit->CreateCopy());
    auto* copied = dynamic_cast<CEditField*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->allowedChars, edit->allowedChars);
    EXPECT_EQ(copied->maxCount, 2);
    copied->BeginEdit();
    // The character goes straight to the copy and not through the keyboard routing, so the
    // original's empty text shows that the two share no state.
    copied->OnCharTyped('A');
    EXPECT_EQ(copied->GetTextWithoutCaret(), L"A");
    EXPECT_EQ(edit->GetDisplayedText(), L"");
    copy.reset();
    EXPECT_EQ(GetFocusedControl(), nullptr); // the destroyed copy leaves no focus behind
}
} // namespace

} // namespace edit_field_test
