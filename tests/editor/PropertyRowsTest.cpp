// The property list's rows over a fixture description: which rows the tag set shows and how
// they are labelled, each kind's value text and commit, and the tags file.
#include "editor/PropertyRows.h"

#include "support/MovieDeclarations.h"
#include "support/ScratchFolder.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/XmlBinding.h"
#include "engine/CSprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace property_rows_test {

namespace
{
// Returns the first row with this label, or null. The label includes its leading \x01 characters,
// one per level of depth, so "<sprite>" and the same text two levels down are different rows. The
// result points into the vector and is good only while that vector lives unchanged.
const TPropertyRow* Find(const std::vector<TPropertyRow>& rows, const std::string& label)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const TPropertyRow& r) { return r.label == label; });
    return it == rows.end() ? nullptr : &*it;
}

// Returns rows.size() when no row matches, which is why callers compare the index with the size
// before they read the rows after it.
size_t IndexOf(const std::vector<TPropertyRow>& rows, const std::string& label)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const TPropertyRow& r) { return r.label == label; });
    return static_cast<size_t>(it - rows.begin());
}

class PropertyRowsTest : public ::testing::Test
{
protected:
    // State 1 alone gets a wait limit and iterated objects. State 0 keeps its defaults, and a
    // search by label meets state 0 first, so the value table below expects 0.000000 for the wait
    // limit and not 0.25.
    void SetUp() override
    {
        desc.name = "lamp";
        desc.layer = 2;
        desc.states.resize(3);
        desc.states[1].particle_wait_min_limit = 0.25f;
        desc.states[1].iterated_objects = {TActivateObj{"gate", 3}, TActivateObj{"rope", 4}};
    }
    THidingObjectDesc desc;
};

TEST_F(PropertyRowsTest, TheTagSetDecidesTheRowsAndStatesNeedTheirOwnTag)
{
    const std::vector<TPropertyRow> all = BuildPropertyRows(desc, {});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().label, "<name>");
    EXPECT_NE(Find(all, "<states>"), nullptr);
    EXPECT_NE(Find(all, "\x01<-----STATE_2----->"), nullptr);
    EXPECT_EQ(Find(all, "\x01<-----STATE_3----->"), nullptr);
    EXPECT_NE(Find(all, "\x01\x01<sprite>"), nullptr);
    EXPECT_NE(Find(all, "<sleep_tiegel>"), nullptr);
    // A point: a header and its x and y one level deeper.
    const size_t delta = IndexOf(all, "<delta_text_next_location>");
    // Guards both reads below. If the header were missing, delta would equal the size and the
    // check would fail before anything is read.
    ASSERT_LT(delta + 2, all.size());
    EXPECT_EQ(all[delta + 1].label, "\x01<x>");
    EXPECT_EQ(all[delta + 2].label, "\x01<y>");

    // Without "states" no state row shows, whatever state keys the set holds.
    const std::vector<TPropertyRow> some = BuildPropertyRows(desc, {"name", "sprite", "layer"});
    std::vector<std::string> labels;
    for (const TPropertyRow& row : some)
        labels.push_back(row.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"<name>", "<sprite>", "<layer>"}));

    // That makes 7 rows. A state's header needs no tag of its own: "states" brings it in, and
    // "mode" adds one row beneath each of the three headers.
    const std::vector<TPropertyRow> states = BuildPropertyRows(desc, {"states", "mode"});
    EXPECT_EQ(states.size(), 1u + 3u * 2u); // the states header, then each state's header and mode
}

TEST_F(PropertyRowsTest, IteratedObjectsShowFourRowsPerEntryAfterTheirListRow)
{
    const std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {"states", "iterated_objects"});
    // The label carries the number of entries, so it changes with the list. Just state 1 has two
    // entries, which makes this search land in that state.
    const size_t list = IndexOf(rows, "\x01\x01<iterated_objects size =\"2\">");
    ASSERT_LT(list + 8, rows.size());
    EXPECT_EQ(rows[list].kind, PropertyKind::ObjectList);
    // One entry takes four rows: an opening row, its type, its game_n and a closing row. Two
    // entries fill list + 1 to list + 8, and i % 4 picks the expected label for each.
    const char* expected[] = {"\x01\x01\x01<object>", "\x01\x01\x01\x01<type>", "\x01\x01\x01\x01<game_n>", "\x01\x01\x01</object>"};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(rows[list + 1 + i].label, expected[i % 4]) << i;
    EXPECT_EQ(PropertyValueText(rows[list + 2]), "gate");
    // The second entry starts at list + 5, so its game_n is two rows further on, at list + 7.
    EXPECT_EQ(PropertyValueText(rows[list + 7]), "4");
    EXPECT_EQ(rows[list + 9].label, "\x01<-----STATE_2----->");
}

TEST_F(PropertyRowsTest, EachKindShowsAndStoresItsValue)
{
    // The sprite has no texture because the test compares nothing but its address.
    CSprite registered(nullptr, 0, 0, 4, 4);
    const SpriteLookup lookup = [&](const std::string& name) { return name == "spt_lamp" ? &registered : nullptr; };
    struct Case
    {
        const char* label;
        PropertyKind kind;
        const char* before;
        const char* typed;
        const char* after;
    };
    // A number is read from the front of the text, so "7 apples" stores 7 and "apples" stores 0. A
    // flag is set by the exact word "True": typing "true" leaves <wall> at False. Rows of a state
    // are those of state 0, the first match for the label.
    const Case cases[] = {
        {"\x01\x01<particle_wait_min_limit>", PropertyKind::Float, "0.000000", "2.5", "2.500000"},
        {"<layer>", PropertyKind::Int, "2", "7 apples", "7"},
        {"<money>", PropertyKind::Int, "0", "apples", "0"},
        {"<decor>", PropertyKind::Bool, "True", "False", "False"},
        {"<wall>", PropertyKind::Bool, "False", "true", "False"},
        {"<name>", PropertyKind::Text, "lamp", "lantern", "lantern"},
        {"\x01\x01<mode>", PropertyKind::ActionMode, "", "ToInventory", "ToInventory"},
        {"\x01\x01<cursor>", PropertyKind::Cursor, "", "hand", "hand"},
        {"\x01\x01<mode_param>", PropertyKind::TextOrFile, "", "Data/x.xml", "Data/x.xml"},
        {"\x01\x01<sprite>", PropertyKind::Sprite, "", "spt_lamp", "spt_lamp"},
        {"\x01\x01<particle>", PropertyKind::Particle, "", "sparks", "sparks"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {});
        const TPropertyRow* row = Find(rows, c.label);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_EQ(PropertyValueText(*row), c.before);
        // The result tells that the row accepts edits, not that the value differs: "apples" over 0
        // still returns true.
        EXPECT_TRUE(CommitPropertyEdit(*row, c.typed, lookup));
        // This assignment ends the old rows, and row with them, so the label is searched again to
        // read the stored value back from desc.
        rows = BuildPropertyRows(desc, {});
        EXPECT_EQ(PropertyValueText(*Find(rows, c.label)), c.after);
    }
    // The sprite row took the editor's sprite; a name it does not know leaves none.
    EXPECT_EQ(desc.states[0].loadedSprite, &registered);
    // Kept in a named vector because the commit below works through a pointer into it.
    const std::vector<TPropertyRow> again = BuildPropertyRows(desc, {});
    CommitPropertyEdit(*Find(again, "\x01\x01<sprite>"), "spt_unknown", lookup);
    EXPECT_EQ(desc.states[0].loadedSprite, nullptr);
    // Headers store nothing.
    std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {});
    EXPECT_FALSE(CommitPropertyEdit(*Find(rows, "<states>"), "x", lookup));
    EXPECT_FALSE(CommitPropertyEdit(*Find(rows, "\x01<-----STATE_0----->"), "x", lookup));
}

TEST_F(PropertyRowsTest, TheDescriptionsOwnSpriteRowTakesTheSpriteItNames)
{
    CSprite registered(nullptr, 0, 0, 4, 4);
    const SpriteLookup lookup = [&](const std::string& name) { return name == "spt_lamp" ? &registered : nullptr; };
    const std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {"sprite"});
    // The states have sprite rows too, but without the "states" tag they stay out, so rows[0] is
    // certain to be the description's.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(CommitPropertyEdit(rows[0], "spt_lamp", lookup));
    EXPECT_EQ(desc.sprite, "spt_lamp");
    EXPECT_EQ(desc.descSprite, &registered);
}

TEST_F(PropertyRowsTest, AChosenMovieHoldsOneReferenceAndALiveOneStartsAgain)
{
    ScratchFolder folder;
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"lid"}));
    // Returns the row by value, since the vector it comes from ends with the call. The copy still
    // edits desc, which the commits below depend on. Index 2 holds as long as "states" and "movie"
    // are the whole tag set.
    const auto movieRow = [&] {
        const std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {"states", "movie"});
        return rows[2]; // the states header, state 0's header, its movie
    };
    ASSERT_EQ(movieRow().key, "movie");
    // A reference to the pointer inside state 0, so it shows the new value after each commit. It
    // would dangle if the list of states were resized during this test.
    CLayeredMovie*& live = desc.states[0].decorationMovie;

    EXPECT_TRUE(CommitPropertyEdit(movieRow(), "lid", nullptr));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->references, 1);
    // The same name again keeps the one reference.
    EXPECT_TRUE(CommitPropertyEdit(movieRow(), "lid", nullptr));
    EXPECT_EQ(live->references, 1);

    // Live elsewhere and finished there: choosing it restarts it and shares it.
    CLayeredMovie* elsewhere = g_MovieManager.CreateMovie("lid");
    EXPECT_TRUE(CommitPropertyEdit(movieRow(), "", nullptr));
    EXPECT_EQ(live, nullptr);
    EXPECT_EQ(elsewhere->references, 1);
    elsewhere->MarkFinished();
    // The movie is still live under its name, so the state joins it instead of getting a second
    // one: the count goes from 1 to 2 and the finished mark is cleared.
    EXPECT_TRUE(CommitPropertyEdit(movieRow(), "lid", nullptr));
    EXPECT_EQ(live, elsewhere);
    EXPECT_EQ(elsewhere->references, 2);
    EXPECT_FALSE(elsewhere->IsFinished());

    g_MovieManager.DestroyAll();
    // DestroyAll has just ended the movie, so the state must not keep its address.
    live = nullptr;
    g_MovieManager.LoadDeclarationsFrom(folder.Write("none.xml", "<Movies><Movies_array/></Movies>").c_str());
}

TEST_F(PropertyRowsTest, EveryEditedMemberIsOneTheFilesKnow)
{
    // Gathers the element names that the bindings of both records know. A row whose key is not
    // among them would be an edit that loading and saving pass over.
    std::set<std::string> known;
    for (const auto& [tag, holder] : GetRecordBinding<THidingObjectDesc>().ElementMembers())
        known.insert(tag);
    for (const auto& [tag, holder] : GetRecordBinding<TStateHidingObjDesc>().ElementMembers())
        known.insert(tag);
    // Keys of rows that lie inside a nested value, such as a point's x or a list entry's type.
    // They are not members of the two records, so they are left out of the check; a new kind of
    // nested row needs its keys added here.
    const std::set<std::string> inner = {"x", "y", "object", "/object", "type", "game_n", "path_dlg",
                                         "name_object", "movie", "text", "font", "pos", "angle", "state"};
    for (const TPropertyRow& row : BuildPropertyRows(desc, {}))
        if (!inner.count(row.key))
        {
            EXPECT_TRUE(known.count(row.key)) << row.key << " is edited but no file reads it";
        }
}

TEST(EditorTagsTest, TagsAreReadKnownTagsKeptAndUnknownOnesReported)
{
    std::set<std::string> tags;
    std::vector<std::string> unknown;
    // Of the five elements, the empty <tag/> counts neither as a tag nor as an unknown one, and
    // "colour" is reported but not kept.
    ASSERT_TRUE(ReadEditorTags("<tags><tag>name</tag><tag/><tag>states</tag><tag>colour</tag><tag>start_game</tag></tags>",
                               tags, unknown));
    EXPECT_EQ(tags, (std::set<std::string>{"name", "start_game", "states"}));
    EXPECT_EQ(unknown, (std::vector<std::string>{"colour"}));

    tags.clear();
    EXPECT_FALSE(ReadEditorTags("<keys><tag>name</tag></keys>", tags, unknown));
    // The text breaks off inside the first closing tag. A failed read has to leave the set
    // untouched, even though "name" had already appeared.
    EXPECT_FALSE(ReadEditorTags("<tags><tag>name</ta", tags, unknown));
    EXPECT_TRUE(tags.empty());
}
} // namespace
} // namespace property_rows_test
