// The names the property list's drop-downs offer, gathered from fixture declarations: each
// list sorted ignoring case with each name once, an empty entry first (not for Bool), the
// location's sprites only on request and without the shared "common" ones, and the cursor
// names the program installs.
#include "editor/EditorNameLists.h"
#include "editor/EditorSpriteRegistry.h"

#include "support/ScratchFolder.h"

#include "scenes/CWorldObjectRegistry.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "engine/CSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace name_lists_test {

namespace
{
// Deliberately out of order, so the expected list shows that the names were sorted.
const char* const kCursors[] = {"spt_cursor_hand", "spt_cursor_default", "spt_cursor_lupa"};

// Fills the program's global managers with small declarations, so TearDown has to empty each of
// them again. Otherwise the names would leak into tests that run later in the same process.
class NameListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sound settings are opened by a bare relative name, so the scratch folder must be the
        // working folder while SetUp runs.
        ScopedWorkingFolder inFolder{folder.Path()};
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile(
            folder.Write("magic.xml", "<magic_particles><array>"
                                      "<particle><name>sparks</name><dir>a.fx</dir></particle>"
                                      "<particle><name>Ash</name><dir>b.fx</dir></particle>"
                                      "<particle><name>fog</name><dir>c.fx</dir><type>1</type></particle>"
                                      "</array></magic_particles>")
                .c_str()));
        // "gull" is declared twice with different files, and the drop-down must still offer it
        // once.
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(
            folder.Write("Declared.xml", "<Movies><Movies_array>"
                                         "<Movie><Name>gull</Name><Dir>none.xml</Dir></Movie>"
                                         "<Movie><Name>boat</Name><Dir>none.xml</Dir></Movie>"
                                         "<Movie><Name>gull</Name><Dir>other.xml</Dir></Movie>"
                                         "</Movies_array></Movies>")
                .c_str()));
        folder.Write("sounds.xml", "<Settings>"
                                   "<Item><Name>wave_env</Name><Value>a.ogg</Value></Item>"
                                   "<Item><Name>Bell</Name><Value>b.ogg</Value></Item>"
                                   "</Settings>");
        ASSERT_EQ(g_Vfs, nullptr);
        g_Vfs = CreateVfs();
        // The file system object is needed for this load alone. The result is kept and checked
        // only after g_Vfs is deleted and cleared, because a failed ASSERT returns at once and
        // would leave the global set.
        const bool sounds = g_SoundManager.LoadSettings("sounds.xml");
        delete g_Vfs;
        g_Vfs = nullptr;
        ASSERT_TRUE(sounds);
        // Three location sprites, of which spt_common_frame must not be offered. The other two
        // appear only when the location's sprites are asked for, merged in order with the
        // registry's own.
        g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(
            folder.Write("location.res", "Texture \"tex_pier\" { filename = \"pier.png\" }\n"
                                         "Sprite \"spt_chest\" { texture = \"tex_pier\" rect = 0, 0, 8, 8 }\n"
                                         "Sprite \"spt_common_frame\" { texture = \"tex_pier\" rect = 0, 0, 8, 8 }\n"
                                         "Sprite \"Spt_anchor\" { texture = \"tex_pier\" rect = 0, 0, 8, 8 }\n")
                .c_str());
        // Null textures will do, as the lists use only the names under which the sprites were
        // added.
        sprites.Add("spt_rope", "tex", std::make_unique<CSprite>(nullptr, 0.0f, 0.0f, 4.0f, 4.0f));
        sprites.Add("spt_box", "tex", std::make_unique<CSprite>(nullptr, 0.0f, 0.0f, 4.0f, 4.0f));
        SetEditorCursorNames(kCursors, 3);
    }

    void TearDown() override
    {
        SetEditorCursorNames(nullptr, 0);
        g_WorldObjectRegistry.m_LocationSprites.reset();
        g_SoundManager.Release();
        // Loading an empty declaration replaces the fixture's movies with none.
        g_MovieManager.LoadDeclarationsFrom(folder.Write("none.xml", "<Movies><Movies_array/></Movies>").c_str());
        g_ParticleManager.ReadDeclarationsFile(nullptr);
    }

    ScratchFolder folder;
    EditorSpriteRegistry sprites;
};

TEST_F(NameListsTest, EachDropDownOffersItsNamesSortedOnceAfterAnEmptyEntry)
{
    using V = std::vector<std::string>;
    struct Case
    {
        PropertyKind kind;
        bool locationSprites;
        V names;
    };
    // Bool offers its two values with no empty entry. Text, Float and Header get no list at all,
    // which is different from a list holding only the empty entry.
    const Case cases[] = {
        {PropertyKind::Bool, false, {"False", "True"}},
        {PropertyKind::Sprite, false, {"", "spt_box", "spt_rope"}},
        {PropertyKind::Sprite, true, {"", "Spt_anchor", "spt_box", "spt_chest", "spt_rope"}},
        // Declared kinds, whatever a player's settings let through.
        {PropertyKind::Particle, false, {"", "Ash", "fog", "sparks"}},
        {PropertyKind::Movie, false, {"", "boat", "gull"}},
        {PropertyKind::Sound, false, {"", "Bell", "wave_env"}},
        {PropertyKind::Cursor, false, {"", "spt_cursor_default", "spt_cursor_hand", "spt_cursor_lupa"}},
        {PropertyKind::Text, false, {}},
        {PropertyKind::Float, false, {}},
        {PropertyKind::Header, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyChoices(c.kind, sprites, c.locationSprites), c.names)
            << static_cast<int>(c.kind) << (c.locationSprites ? " with the location's sprites" : "");

    // The fixed tables: every name once, sorted, after the empty entry.
    for (const auto& [kind, count] : {std::pair{PropertyKind::ActionMode, size_t{46}}, std::pair{PropertyKind::Event, size_t{14}}})
    {
        const V names = PropertyChoices(kind, sprites, false);
        // The counts are those of the tables without the empty entry: 46 action modes give 47
        // choices. Adding a name to either table means raising its count here.
        ASSERT_EQ(names.size(), count + 1) << static_cast<int>(kind);
        EXPECT_EQ(names[0], "");
        // Starts at 2 to compare the first two real names, as entry 0 is checked above. Strictly
        // less also rules out a name listed twice.
        for (size_t i = 2; i < names.size(); ++i)
            EXPECT_LT(names[i - 1], names[i]) << static_cast<int>(kind);
    }
}

// Uses no fixture, so it depends on the global managers being empty, either untouched or cleared
// by NameListsTest's TearDown.
TEST(NameListsWithoutSourcesTest, WithNothingDeclaredOrInstalledOnlyTheEmptyEntryIsOffered)
{
    EditorSpriteRegistry none;
    // The location's sprites are asked for although none are loaded, so a null m_LocationSprites
    // must simply add nothing.
    for (const PropertyKind kind : {PropertyKind::Sprite, PropertyKind::Particle, PropertyKind::Movie,
                                    PropertyKind::Sound, PropertyKind::Cursor})
        EXPECT_EQ(PropertyChoices(kind, none, true), std::vector<std::string>{""}) << static_cast<int>(kind);
}
} // namespace
} // namespace name_lists_test
