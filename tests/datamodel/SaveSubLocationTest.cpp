// The state text and the description path a sub-location record hands a game it restores.
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"

#include <gtest/gtest.h>

#include <string>

namespace save_sub_location_test {

namespace
{
struct TSlotCase
{
    const char* shape;
    const char* textA;
    const char* scene1;
    const char* scene3;
    const char* expected;
};

TSaveSubLocation RecordOf(const TSlotCase& c)
{
    TSaveSubLocation record;
    record.m_TextA = c.textA;
    record.m_SceneText1 = c.scene1;
    record.m_SceneText3 = c.scene3;
    // Neither the return scene nor the sub-game source is a state slot.
    record.m_SceneText2 = "return scene";
    record.m_TextC = "sub-game source";
    return record;
}
} // namespace

TEST(SaveSubLocation, StateTextComesFromTheFirstFilledSlot)
{
    const TSlotCase cases[] = {
        {"no slot", "", "", "", ""},
        {"own text only", "a", "", "", "a"},
        {"first scene only (the plain scene game)", "", "1", "", "1"},
        {"third scene only (the distinction and pair games)", "", "", "3", "3"},
        {"own text and third scene (the puzzle kit, match-3)", "p", "", "p", "p"},
        {"both scenes alike (the hidden-object scene)", "", "s", "s", "s"},
        {"every slot alike (a record to restore from)", "t", "t", "t", "t"},
        {"own text under a field scene (a puzzle's field record)", "p", "f", "f", "p"},
        {"own text and first scene", "a", "1", "", "a"},
        // A field state that writes the first scene over a game's record keeps the game's
        // third scene beside it.
        {"field scene over a game's third scene", "", "f", "3", "f"},
        {"every slot differing", "a", "1", "3", "a"},
    };
    for (const TSlotCase& c : cases)
    {
        const TSaveSubLocation record = RecordOf(c);
        EXPECT_EQ(record.StateText(), c.expected) << c.shape;
    }
}

TEST(SaveSubLocation, DescriptionPathIsTheRecordsElseTheDescriptions)
{
    TGame desc;
    desc.path = "games/desc.xml";
    TSaveSubLocation record;
    EXPECT_EQ(record.DescriptionPath(nullptr), "");
    EXPECT_EQ(record.DescriptionPath(&desc), "games/desc.xml");
    record.m_TextB = "games/saved.xml";
    EXPECT_EQ(record.DescriptionPath(nullptr), "games/saved.xml");
    EXPECT_EQ(record.DescriptionPath(&desc), "games/saved.xml");
    // The answer is the text itself, which the caller holds while it reads the description.
    EXPECT_EQ(&record.DescriptionPath(&desc), &record.m_TextB);
    record.m_TextB.clear();
    EXPECT_EQ(&record.DescriptionPath(&desc), &desc.path);
}

} // namespace save_sub_location_test
