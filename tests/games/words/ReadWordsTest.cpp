// The unscrambled words: the shuffle, a row made by swaps fading out of the list (whatever
// "fade_out_coeff" says), the progress text, the saved words (a Cyrillic one too) and the
// letter and word files it refuses.
#include "../framework/FrameworkFixture.h"

#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "games/mini/words/CReadWords.h"
#include "gui/CBaseListBox.h"
#include "shell/TextRoutines.h"
#include "shell/TextConversion.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace read_words_test {

using framework_fixture::DrivenEngine;
using framework_fixture::StageFlowLink;

namespace
{
// Game type 12 with its frame's step open to the test.
class Words : public CReadWords
{
public:
    using CReadWords::FrameStep;
    // One frame of the rule with the pointer off the board and no click.
    void Step(float dt)
    {
        TMiniInput input;
        input.open = true;
        // The word files put the board at (100, 100), 400 wide and 400 high, so this point lies
        // well outside it.
        input.mouse = engVector(-100.0f, -100.0f);
        FrameStep(input, dt);
    }
    // Clicks column a, then column b, of the row (a release each).
    void SwapAt(int row, int a, int b)
    {
        for (int column : {a, b})
        {
            // The hovered cell is set by hand, so no mouse position or hit test is involved. The
            // first release chooses column a and the second swaps it with column b. This expects
            // no letter of the row to be chosen beforehand, since the first release would then
            // already swap.
            m_HoveredRow = row;
            m_HoveredColumn = column;
            HandleRelease();
        }
        // Reports the swap's effects as arrived without running frames. Spell reads the row text
        // straight after this, and the tests expect m_FadingRow to be set as soon as Spell
        // returns.
        OnEffectsArrived();
    }
    // Swaps the row's letters until it spells its word.
    void Spell(int row)
    {
        // Words are held as written in the file, such as "OWL", so both sides are lowered to keep
        // case out of the comparison.
        const std::wstring word = ToLowerWide(m_Rows[static_cast<size_t>(row)].word);
        // Places the letters from left to right and takes the wanted one only from the right of i,
        // so letters already placed stay put. For "owl" shown as "wlo": i = 0 swaps columns 0 and
        // 2 to give "olw", then i = 1 swaps 1 and 2 to give "owl". The text is read again on each
        // pass because a swap changes it.
        for (size_t i = 0; i < word.size(); ++i)
        {
            const std::wstring now = ToLowerWide(GetRowText(row));
            if (now[i] == word[i])
                continue;
            for (size_t j = i + 1; j < now.size(); ++j)
                if (now[j] == word[i])
                {
                    SwapAt(row, static_cast<int>(i), static_cast<int>(j));
                    break;
                }
        }
    }
};

// Holds the letters of the words passed to Started. A word with a letter missing from the letter
// file gets no row, so a new test word may need its letters added here.
const char* const kLetters = "owlampkeyКОТ";

// The tests keep their game in a local variable, so it is destroyed before the fixture's desc and
// list, whose addresses it was given.
class ReadWordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 12;
        desc.game_type = 12;
        // The entry is keyed by desc.n, so the number has to be set first.
        link.stages[desc.n] = 1;
    }

    // A letter file: each letter of `letters` (UTF-8) with three sprites of 40 x 40 (none lit
    // when `lit` is false); `extra` entries as written.
    std::string LetterFile(const std::string& name, const std::string& letters, bool lit = true,
                           const std::string& extra = "")
    {
        std::string res = "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n";
        std::string entries;
        std::wstring wide;
        Utf8ToWide(letters, &wide);
        int k = 0;
        // Walks wide characters, so that a Cyrillic letter of two UTF-8 bytes counts as one.
        // Sprites are named by index, not by letter: "owl" gives plain0 and lit0 for o, plain1 and
        // lit1 for w, plain2 and lit2 for l.
        for (wchar_t c : wide)
        {
            const std::string n = std::to_string(k++);
            res += "Sprite \"plain" + n + "\" { texture = \"tex\" rect = 0, 0, 40, 40 }\n";
            res += "Sprite \"lit" + n + "\" { texture = \"tex\" rect = 40, 0, 40, 40 }\n";
            std::string key;
            WideToUtf8(std::wstring(1, c), &key);
            // For o this gives "o|plain0|plain0|lit0". With `lit` false the last field stays
            // empty, which leaves the game without a cell size.
            entries += "<action>" + key + "|plain" + n + "|plain" + n + "|" + (lit ? "lit" + n : std::string()) + "</action>";
        }
        // The script is written first because the letter file refers to it by its path.
        const std::string script = folder.Write(name + ".res", res);
        return folder.Write(name + ".xml", "<?xml version=\"1.0\" ?>\n<Letters_Desc><Resources>" + script +
                                               "</Resources><Letters>" + entries + extra + "</Letters></Letters_Desc>\n");
    }
    // `letters` is the path of a letter file, not the letters themselves. The position and size
    // given here are the numbers behind the coordinates in the hit tests.
    std::string WordFile(const std::string& name, const std::string& letters, const std::vector<std::string>& words)
    {
        std::string list;
        for (const std::string& w : words)
            list += "<action>" + w + "</action>";
        return folder.Write(name, "<?xml version=\"1.0\" ?>\n<TReadWordsDesc><Letters>" + letters +
                                      "</Letters><words>" + list +
                                      "</words><position x=\"100\" y=\"100\"/><width>400</width><height>400</height>"
                                      "</TReadWordsDesc>\n");
    }
    std::unique_ptr<Words> Started(const std::vector<std::string>& words, std::vector<std::string> params = {})
    {
        desc.path = WordFile("words.xml", LetterFile("letters", kLetters), words);
        auto game = std::make_unique<Words>();
        game->m_ListBox = &list;
        game->SetDescription(&desc);
        // At most three words show in the list at a time, so four rows give an item count of 3.
        params.push_back("find_count:3");
        game->SetParams(params);
        game->Start(&desc);
        game->Init();
        // Set again after Init, so that BuildFindList fills the test's list whatever Start and
        // Init left in the pointer.
        game->m_ListBox = &list;
        game->BuildFindList();
        return game;
    }

    DrivenEngine screen;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
    CBaseListBox list;
};
} // namespace

TEST_F(ReadWordsTest, AShuffleNeverStartsWithTheWordsFirstLetter)
{
    // The order is random, so one round proves little. A plain shuffle of eight letters would keep
    // the first one about once in eight rounds, or 25 times in 200. The words have no repeated
    // letters, as one like "aa" could not meet the rule.
    for (const wchar_t* word : {L"ab", L"owl", L"lamp", L"\u041a\u041e\u0422", L"abcdefgh"})
        for (int round = 0; round < 200; ++round)
        {
            std::wstring s = word;
            CReadWords::ShuffleWord(s);
            ASSERT_EQ(s.size(), std::wstring(word).size());
            ASSERT_NE(s[0], word[0]) << "round " << round;
            // Equal once sorted means that no letter was lost, doubled or replaced.
            std::wstring sorted = s, original = word;
            std::sort(sorted.begin(), sorted.end());
            std::sort(original.begin(), original.end());
            ASSERT_EQ(sorted, original);
        }
    // One letter has no other order, so the shuffle must return it as it is and not go on looking
    // for a different first letter.
    std::wstring one = L"a";
    CReadWords::ShuffleWord(one);
    EXPECT_EQ(one, L"a");
}

TEST_F(ReadWordsTest, AMadeWordFadesOutOfTheListWhateverTheFadeCoefficient)
{
    // A missing, zero or negative coefficient once left the row fading for ever: never solved.
    for (const char* coeff : {"", "fade_out_coeff:0", "fade_out_coeff:-5", "fade_out_coeff:600"})
    {
        SCOPED_TRACE(coeff);
        std::vector<std::string> params;
        // The empty entry stands for a missing parameter: nothing is passed at all.
        if (*coeff)
            params.push_back(coeff);
        auto game = Started({"OWL", "LAMP", "KEY", "\xD0\x9A\xD0\x9E\xD0\xA2"}, params);
        ASSERT_EQ(game->m_Rows.size(), 4u);
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(game->GetProgressText(), "(0/4)");
        game->Spell(0);
        ASSERT_EQ(game->m_FadingRow, 0);
        // The total equals the made words plus the rows still held: 1 + 4 while the made row
        // fades, then 1 + 3 once it is gone.
        EXPECT_EQ(game->GetProgressText(), "(1/5)");
        // At most 100 frames of 0.05 s, or 5 s, so a fade that does not end fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 100 && game->m_FadingRow != -1; ++frame)
            game->Step(0.05f);
        EXPECT_EQ(game->m_FadingRow, -1);
        EXPECT_EQ(game->GetProgressText(), "(1/4)");
        EXPECT_EQ(game->m_Rows.size(), 3u);
        // The fourth row moved up into view.
        EXPECT_EQ(list.GetItemCount(), 3);
    }
}

TEST_F(ReadWordsTest, TheLastWordMadeSolvesTheGame)
{
    auto game = Started({"OWL", "KEY"});
    game->Step(0.05f);
    EXPECT_FALSE(game->IsWon());
    for (int round = 0; round < 2; ++round)
    {
        // Row 0 both times, because the made row is removed and the next word moves up into its
        // place.
        game->Spell(0);
        for (int frame = 0; frame < 100 && game->m_FadingRow != -1; ++frame)
            game->Step(0.05f);
    }
    game->Step(0.05f);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->GetProgressText(), "(2/2)");
}

TEST_F(ReadWordsTest, ACyrillicWordSavedComesBackMadeAndSavesTheSameBytes)
{
    auto game = Started({"OWL", "\xD0\x9A\xD0\x9E\xD0\xA2"});
    game->Spell(1);
    // The fade is run to its end first, so the save is taken with the word made and its row gone.
    for (int frame = 0; frame < 100 && game->m_FadingRow != -1; ++frame)
        game->Step(0.05f);
    TSaveSubLocation record;
    game->SaveState(record);
    EXPECT_NE(record.StateText().find("<action>\xD0\x9A\xD0\x9E\xD0\xA2</action>"), std::string::npos) << record.StateText();

    // RestoreFromSave takes the place of Start and Init here. The description and parameters are
    // still set beforehand.
    auto restored = std::make_unique<Words>();
    restored->SetDescription(&desc);
    restored->SetParams({"find_count:3"});
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    restored->m_ListBox = &list;
    restored->BuildFindList();
    ASSERT_EQ(restored->m_Rows.size(), 1u);
    EXPECT_EQ(restored->m_Rows[0].word, L"OWL");
    EXPECT_EQ(restored->GetProgressText(), "(1/2)");
    TSaveSubLocation again;
    restored->SaveState(again);
    EXPECT_EQ(again.StateText(), record.StateText());
}

TEST_F(ReadWordsTest, HostileSavesAreRefusedAndTheGameKeepsItsWords)
{
    auto game = Started({"OWL"});
    for (const char* text : {"", "not xml <", "<Other><serialize_string size=\"1\"><action>OWL</action></serialize_string></Other>"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(game->Deserialize(text));
        EXPECT_EQ(game->m_Rows.size(), 1u);
    }
    EXPECT_FALSE(game->Deserialize(nullptr));
}

TEST_F(ReadWordsTest, BadLetterAndWordFilesAreLoggedAndLeaveTheGameAsLoaded)
{
    auto game = Started({"OWL", "KEY"});
    ASSERT_EQ(game->m_Rows.size(), 2u);
    // Another root: the description stays.
    const std::string other = folder.Write("other.xml", "<?xml version=\"1.0\" ?>\n<TWordsDesc><words>OWL</words></TWordsDesc>\n");
    EXPECT_FALSE(game->LoadDescription(other.c_str()));
    EXPECT_EQ(game->m_Rows.size(), 2u);
    EXPECT_FALSE(game->LoadDescription(nullptr));

    // A reload with fewer letters empties the table first: no kind of the old file remains.
    EXPECT_TRUE(game->LoadDescription(WordFile("less_words.xml", LetterFile("less", "owl", true, "<action>x|plain0</action>"),
                                               {"OWL", "KEY", "LOX"})
                                          .c_str()));
    // Only o, w and l are left. The extra entry for x has two fields instead of four and adds no
    // kind, so LOX gets no row, and KEY gets none because its letters went with the old table.
    EXPECT_EQ(game->m_LetterTable.size(), 3u);
    EXPECT_EQ(game->m_LetterTable.count(L'x'), 0u);
    ASSERT_EQ(game->m_Rows.size(), 1u);
    EXPECT_EQ(game->m_Rows[0].word, L"OWL");

    // No selected sprite: no cell size, so no rows (and no division by it).
    EXPECT_TRUE(game->LoadDescription(WordFile("flat_words.xml", LetterFile("flat", "owl", false), {"OWL"}).c_str()));
    EXPECT_TRUE(game->m_Rows.empty());
    // Starts at 0, a valid column, to show that a miss writes -1 into it.
    int column = 0;
    EXPECT_EQ(game->HitTestLetter(150.0f, 110.0f, &column), -1);
    EXPECT_EQ(column, -1);
}

TEST_F(ReadWordsTest, ClicksChooseSwapAndDropLetters)
{
    auto game = Started({"OWL", "LAMP"});
    // A letter released twice drops the choice; one of another row moves it there.
    game->m_HoveredRow = 0;
    game->m_HoveredColumn = 1;
    game->HandleRelease();
    EXPECT_EQ(game->m_SelectedColumn, 1);
    game->HandleRelease();
    EXPECT_EQ(game->m_SelectedRow, -1);
    // Chooses the letter again, so that the release in row 1 meets a standing choice in another
    // row.
    game->HandleRelease();
    game->m_HoveredRow = 1;
    game->m_HoveredColumn = 3;
    game->HandleRelease();
    EXPECT_EQ(game->m_SelectedRow, 1);
    EXPECT_EQ(game->m_SelectedColumn, 3);
    // The cells: rows of 40 centred in 400 from (100, 100).
    int column = -1;
    // LAMP is 4 x 40 = 160 wide, so it starts (400 - 160) / 2 = 120 into the board, and 45 further
    // on is its second cell. OWL is 120 wide and starts at 140, so 139 is just left of it.
    EXPECT_EQ(game->HitTestLetter(100.0f + 120.0f + 45.0f, 145.0f, &column), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(game->HitTestLetter(100.0f + 140.0f + 5.0f, 105.0f, &column), 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(game->HitTestLetter(100.0f + 139.0f, 105.0f, &column), -1);
    const std::wstring before = game->GetRowText(1);
    game->SwapAt(1, 0, 3);
    const std::wstring after = game->GetRowText(1);
    EXPECT_EQ(after[0], before[3]);
    EXPECT_EQ(after[3], before[0]);
}

} // namespace read_words_test
