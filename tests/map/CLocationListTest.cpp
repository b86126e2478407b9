// The location list: the lookups by name and the reading of the list file, with a log line
// for every entry or file that cannot be used.
#include "map/CLocationList.h"

#include "engine/Engine.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace c_location_list_test {

namespace
{
// Drives one CLocationList through its name lookups and its file loading, and checks both the
// entries it ends with and the lines the engine writes to its log. The lookup test fills the list
// in memory through Entries, while the loading tests write small XML files to a scratch folder or
// read the demo's own list. The fixture holds the engine for the length of a test and points its
// log into that folder, which is where Log reads it back. Table cases share one list, so each case
// sets the entries again first.
std::vector<TLocationListEntry> Entries(std::vector<std::string> names)
{
    std::vector<TLocationListEntry> entries;
    // The parameter is this function's own copy, so its strings can be moved out without emptying
    // the caller's table.
    for (std::string& name : names)
        entries.push_back({std::move(name), false});
    return entries;
}

// An engine whose log goes into the test's folder.
class CLocationListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        list.Clear();
        // The log is detached while the reference is still held, because the engine pointer must
        // not be used after the drop. The folder is a member and is destroyed only after TearDown.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    ScratchFolder folder;
    Engine* engine = nullptr;
    CLocationList list;
};

TEST_F(CLocationListTest, NextAndPreviousNames)
{
    const struct
    {
        std::vector<std::string> names;
        std::string name;
        std::string next;
        std::string previous;
    } cases[] = {
        // the next name is searched from the front, the previous one from the back
        {{"A", "B", "A"}, "A", "B", "B"},
        {{"A", "B", "A"}, "B", "A", "A"},
        {{"A", "B", "A"}, "", "A", ""},
        {{"A", "B", "A"}, "C", "", ""},
        {{"A", "B"}, "B", "", "A"},
        {{"A", "B"}, "A", "B", ""},
        {{"A", "B"}, "a", "", ""}, // bytes compared exactly
        {{"A"}, "A", "", ""},
        {{}, "", "", ""},
        {{}, "A", "", ""},
    };
    for (const auto& c : cases)
    {
        // With A, B, A and the name A, the forward search stops at index 0 and gives B, and the
        // backward search stops at index 2 and also gives B. An empty name gives the first entry
        // as next and nothing as previous.
        list.SetEntries(Entries(c.names));
        EXPECT_EQ(list.GetNextLocationName(c.name), c.next) << c.names.size() << " '" << c.name << "'";
        EXPECT_EQ(list.GetPreviousLocationName(c.name), c.previous) << c.names.size() << " '" << c.name << "'";
    }
    list.SetEntries(Entries({"A", "B", "A"}));
    // Comparing addresses tells the first A from the equal one at index 2. It also shows that the
    // result points into the list's own entries, so it should not be kept across SetEntries.
    EXPECT_EQ(list.FindLocation("A"), &list.GetEntries()[0]);
    EXPECT_EQ(list.FindLocation("C"), nullptr);
    EXPECT_EQ(list.GetFirstLocation(), &list.GetEntries()[0]);
    list.SetEntries({});
    EXPECT_EQ(list.GetFirstLocation(), nullptr);
}

TEST_F(CLocationListTest, ReadsTheEntriesAndLeavesOutWhatCannotBeUsed)
{
    // Five of the nine elements survive. The padded 2 counts as true, and a missing or empty
    // mini_game as false. Attic is dropped for its bad number, yet Garden stays despite its
    // unknown child.
    const std::string path = folder.Write("Maps.xml", R"(<?xml version="1.0"?>
<Levels>
    <Level><name>Harbour</name><mini_game>0</mini_game></Level>
    <Level><name>Puzzle</name><mini_game> 2 </mini_game></Level>
    <Level><name>Tower</name></Level>
    <Level><name>Cellar</name><mini_game></mini_game></Level>
    <Level><mini_game>1</mini_game></Level>
    <Level><name></name></Level>
    <Level><name>Attic</name><mini_game>yes</mini_game></Level>
    <Level><name>Garden</name><colour>red</colour></Level>
    <Location><name>Lost</name></Location>
</Levels>)");
    EXPECT_TRUE(list.LoadLocationList(path.c_str())); // the demo's global map description is read
    const std::vector<std::pair<std::string, bool>> expected = {
        {"Harbour", false}, {"Puzzle", true}, {"Tower", false}, {"Cellar", false}, {"Garden", false}};
    std::vector<std::pair<std::string, bool>> read;
    for (const TLocationListEntry& entry : list.GetEntries())
        read.emplace_back(entry.name, entry.mini_game);
    EXPECT_EQ(read, expected);
    const std::string log = Log();
    EXPECT_NE(log.find("a location without a name is left out"), std::string::npos) << log;
    EXPECT_NE(log.find("mini_game \"yes\" is not a whole number"), std::string::npos) << log;
    EXPECT_NE(log.find("unknown element \"colour\""), std::string::npos) << log;
    EXPECT_NE(log.find("unknown element \"Location\""), std::string::npos) << log;
}

TEST_F(CLocationListTest, BrokenOrMissingFilesGiveAnEmptyList)
{
    const struct
    {
        const char* name;    // file in the scratch folder; null for a null path
        const char* content; // null: the file is not written
        const char* logged;
    } cases[] = {
        {"missing.xml", nullptr, "the location list cannot be read"},
        {"broken.xml", "<Levels><Level><name>A</name></Level>", "the location list cannot be read"},
        {"root.xml", "<Maps><Level><name>A</name></Level></Maps>", "has no root \"Levels\""},
        {nullptr, nullptr, "the location list cannot be read"},
    };
    for (const auto& c : cases)
    {
        // The old entry makes the check for emptiness meaningful: a failed load must also discard
        // what the list held before.
        list.SetEntries(Entries({"Old"}));
        // The string lives outside the call so that its c_str stays valid during the load, and a
        // null name never reaches a std::string constructor.
        std::string path = c.name ? folder.File(c.name) : std::string();
        if (c.content)
            path = folder.Write(c.name, c.content);
        list.LoadLocationList(c.name ? path.c_str() : nullptr);
        EXPECT_TRUE(list.GetEntries().empty()) << (c.name ? c.name : "null");
        EXPECT_NE(Log().find(c.logged), std::string::npos) << (c.name ? c.name : "null");
    }
}

TEST_F(CLocationListTest, TheDemoListOpensTheHarbour)
{
    ASSERT_TRUE(list.LoadLocationList("Data/Scripts/Game/Maps.xml"));
    // Stops the test here on an empty list, since the next checks dereference the pointer.
    ASSERT_NE(list.GetFirstLocation(), nullptr);
    EXPECT_EQ(list.GetFirstLocation()->name, "Harbour");
    EXPECT_FALSE(list.GetFirstLocation()->mini_game);
    EXPECT_EQ(Log().find("[lists]"), std::string::npos) << Log();
}
} // namespace

} // namespace c_location_list_test
