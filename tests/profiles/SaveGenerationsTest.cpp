// The two generations of a game-state file (each save keeps the file it replaces when that
// one is sound, and a load falls back to it), and the ".actions" file: appended entry by
// entry, a cut-off last entry cut away by the next append, the oldest entries dropped past
// the limit.
#include "platform/AtomicFile.h"
#include "platform/WholeFileRead.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfileManager.h"
#include "profiles/ESaveStatus.h"
#include "profiles/FullSaveLocation.h"
#include "profiles/SaveLoadTSaveLocation.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace save_generations_test {

namespace
{
std::wstring WideOf(const std::string& s) { return std::wstring(s.begin(), s.end()); }

TSaveLocation StateWithMoney(int32_t money)
{
    TSaveLocation state = MakeFullSaveLocation(1);
    state.m_Money = money;
    return state;
}

class SaveGenerationsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        FailAtomicWriteForTest(0);
        FailWholeFileReadForTest(0);
    }
    bool Save(int32_t money)
    {
        TSaveLocation state = StateWithMoney(money);
        return SaveLoadTSaveLocation(WideOf(path), state, false);
    }
    // The money of what a load gives, -1 when it fails.
    int32_t LoadedMoney(TSaveGenerations* found = nullptr)
    {
        TSaveLocation state;
        state.m_Money = -1;
        LoadSaveGenerations(WideOf(path), state, found);
        return state.m_Money;
    }

    ScratchFolder folder;
    const std::string path = folder.File("Ann.save");
    const std::string previous = folder.File("Ann.save.previous");
};

TEST_F(SaveGenerationsTest, EachSaveKeepsTheFileItReplacesAndALoadFallsBackToIt)
{
    ASSERT_TRUE(Save(1));
    EXPECT_FALSE(std::filesystem::exists(previous));
    const std::string first = ScratchFolder::Read(path);
    ASSERT_TRUE(Save(2));
    EXPECT_EQ(ScratchFolder::Read(previous), first);
    const std::string second = ScratchFolder::Read(path);

    TSaveGenerations found;
    EXPECT_EQ(LoadedMoney(&found), 2);
    EXPECT_EQ(found.newest, kSaveStatusOk);
    EXPECT_EQ(found.previous, -1); // not needed, not read

    struct Case
    {
        const char* what;
        std::string newest; // empty: no file
        int32_t newestStatus;
    };
    std::string flipped = second;
    flipped[100] ^= 1;
    const Case cases[] = {
        {"a changed byte", flipped, kSaveStatusChecksum},
        {"random bytes", std::string(second.size(), 'r'), kSaveStatusVersion},
        {"no newest", std::string(), kSaveStatusCannotOpen},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (!c.newest.empty())
            folder.Write("Ann.save", c.newest);
        EXPECT_EQ(LoadedMoney(&found), 1);
        EXPECT_EQ(found.newest, c.newestStatus);
        EXPECT_EQ(found.previous, kSaveStatusOk);
        EXPECT_TRUE(found.fromPrevious);
        EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusOk);
    }

    // A damaged file in place is not kept as the previous generation: the sound one stays.
    folder.Write("Ann.save", flipped);
    ASSERT_TRUE(Save(3));
    EXPECT_EQ(ScratchFolder::Read(previous), first);
    EXPECT_EQ(LoadedMoney(), 3);

    // A newest that fails to read is not passed over for an older one: the load fails.
    FailWholeFileReadForTest(1);
    EXPECT_EQ(LoadedMoney(&found), -1);
    EXPECT_EQ(found.newest, kSaveStatusReadFailed);
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusReadFailed);

    // A previous one that fails to read makes the load a failed read, not a broken file.
    folder.Write("Ann.save", flipped);
    FailWholeFileReadForTest(2);
    EXPECT_EQ(LoadedMoney(), -1);
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusReadFailed);

    // Both broken: the newest one's fault; both gone: no saved game.
    folder.Write("Ann.save.previous", "broken");
    EXPECT_EQ(LoadedMoney(), -1);
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusChecksum);
    std::filesystem::remove(path);
    EXPECT_EQ(LoadedMoney(), -1);
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusVersion);
    std::filesystem::remove(previous);
    EXPECT_EQ(LoadedMoney(), -1);
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusCannotOpen);
}

TEST_F(SaveGenerationsTest, AFailedWriteReportsItAndLeavesBothGenerations)
{
    ASSERT_TRUE(Save(1));
    ASSERT_TRUE(Save(2));
    const std::string newest = ScratchFolder::Read(path);
    const std::string older = ScratchFolder::Read(previous);
    TSaveLocation state = StateWithMoney(3);
    state.GetInventory(1).m_Items.items[0].extraCount = 4;
    const TSaveLocation before = state;
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(SaveLoadTSaveLocation(WideOf(path), state, false));
    EXPECT_EQ(g_ProfileManager.SaveStatus, kSaveStatusWriteFailed);
    EXPECT_TRUE(state == before); // nothing committed
    EXPECT_EQ(ScratchFolder::Read(path), newest);
    EXPECT_EQ(ScratchFolder::Read(previous), older);
}

class ActionLogFileTest : public ::testing::Test
{
protected:
    std::vector<std::string> Entries() const { return ReadActionLogEntries(ScratchFolder::Read(path)); }

    ScratchFolder folder;
    const std::string path = folder.File("Ann.actions");
};

TEST_F(ActionLogFileTest, ACutOffLastEntryIsCutAwayByTheNextAppend)
{
    ASSERT_TRUE(AppendActionLogFile(path, "2014-05-06.21:07:33 one#"));
    ASSERT_TRUE(AppendActionLogFile(path, "2014-05-06.21:07:34 two#"));
    const std::string whole = ScratchFolder::Read(path);
    ASSERT_EQ(Entries(), (std::vector<std::string>{"2014-05-06.21:07:33 one#", "2014-05-06.21:07:34 two#"}));

    // What a process killed while it appended leaves: any part of an entry; and what a
    // power loss may leave: zeros.
    ScratchFolder other;
    const std::string third = other.File("third.actions");
    ASSERT_TRUE(AppendActionLogFile(third, "2014-05-06.21:07:35 three, cut off#"));
    const std::string entry = ScratchFolder::Read(third);
    for (const std::string& tail : {entry.substr(0, 1), entry.substr(0, 7), entry.substr(0, 8),
                                    entry.substr(0, entry.size() - 1), std::string(16, '\0')})
    {
        SCOPED_TRACE(tail.size());
        folder.Write("Ann.actions", whole + tail);
        size_t wholeBytes = 0;
        EXPECT_EQ(ReadActionLogEntries(whole + tail, &wholeBytes).size(), 2u);
        EXPECT_EQ(wholeBytes, whole.size());
        ASSERT_TRUE(AppendActionLogFile(path, "2014-05-06.21:07:36 four#"));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"2014-05-06.21:07:33 one#", "2014-05-06.21:07:34 two#",
                                                       "2014-05-06.21:07:36 four#"}));
    }
}

TEST_F(ActionLogFileTest, TheOldestEntriesGoPastTheLimit)
{
    // Entries that do not compress, each a twentieth of the limit.
    std::mt19937 random(3);
    const auto entry = [&](int n) {
        std::string text = std::to_string(n) + " ";
        while (text.size() < kMaxActionLogFileBytes / 20)
            text += static_cast<char>('a' + random() % 26);
        return text + "#";
    };
    for (int n = 0; n < 60; ++n)
    {
        ASSERT_TRUE(AppendActionLogFile(path, entry(n)));
        ASSERT_LE(std::filesystem::file_size(path), kMaxActionLogFileBytes) << n;
    }
    const std::vector<std::string> entries = Entries();
    ASSERT_GE(entries.size(), 9u);
    ASSERT_LT(entries.size(), 60u);
    // The newest ones, in order.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].substr(0, entries[i].find(' ')), std::to_string(60 - entries.size() + i));

    // The pending text in memory is bounded the same way, by whole records.
    std::string pending;
    for (int n = 0; n < 10; ++n)
        pending += "record " + std::to_string(n) + "#";
    TrimPendingActionLog(pending, 30);
    EXPECT_LE(pending.size(), 30u);
    EXPECT_EQ(pending.substr(pending.size() - 9), "record 9#");
    EXPECT_EQ(pending.rfind("record", 0), 0u); // starts at a whole record
}
} // namespace

} // namespace save_generations_test
