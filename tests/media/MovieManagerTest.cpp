// The movie registry: declaration and movie files read into the movie records (every
// element table), bad files, shared live movies with their references, FindMovie,
// ReloadDeclaration, StopAllPlaying and the release queue; and the demo movies' files
// with everything they name.
#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "engine/Engine.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace movie_manager_test {

namespace
{
// Each test gets its own fixture object, so the counters start at zero and the manager starts
// without declarations or movies. The fixture itself is the event listener: its address goes to
// the dispatcher as user data, which is how the two static handlers find the counters.
class MovieManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The engine's log goes into the test's own scratch folder, where Log() reads it back.
        // Tests that look for a message therefore see only what was written since this call.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Kind 21 raises starts and kind 22 raises stops. The same pointer identifies the listener
        // when RemoveListener takes both subscriptions away in TearDown, so it must stay this
        // fixture and not some other object.
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 21, EVENT_ANY_SOURCE, this, &CountStart, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 22, EVENT_ANY_SOURCE, this, &CountStop, false);
    }
    void TearDown() override
    {
        // Movies go first, while the engine reference is still held and the listener is still
        // subscribed: the manager member itself is destroyed only after TearDown, when the
        // reference has been dropped. Deleting a started movie reports a stop, so onStop can still
        // be called from here. A test whose hook captures its locals must have cleared it by then,
        // because those locals are gone.
        manager.DestroyAll();
        g_EventDispatcher.RemoveListener(this);
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    static void CountStart(uintptr_t, void* self) { ++static_cast<MovieManagerTest*>(self)->starts; }
    static void CountStop(uintptr_t, void* self)
    {
        MovieManagerTest* test = static_cast<MovieManagerTest*>(self);
        // The count rises before the hook runs, so a hook sees a total that includes the stop it
        // is reacting to. The hook runs inside the manager call that stopped the movie, which is
        // what lets tests call back into the manager halfway through a release or a walk.
        ++test->stops;
        if (test->onStop)
            test->onStop();
    }

    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }

    // Writes the movie files and a declarations file naming them (name -> file text; an
    // empty text declares a file that is not there) and loads it.
    bool Declare(const std::vector<std::pair<std::string, std::string>>& movies)
    {
        // Names go into the markup and into the file names as they are, so they must hold no
        // characters special to XML or to paths. For {"m", text} the entry has the name m and the
        // full path of m.xml in the scratch folder.
        std::string list = "<Movies><Movies_array size=\"" + std::to_string(movies.size()) + "\">";
        for (const auto& [name, text] : movies)
        {
            // With an empty text nothing is written and nothing is removed either. The name stands
            // for an absent file only if no earlier call in the same test wrote one under it.
            const std::string path = text.empty() ? folder.File(name + ".xml") : folder.Write(name + ".xml", text);
            list += "<Movie><Name>" + name + "</Name><Dir>" + path + "</Dir></Movie>";
        }
        list += "</Movies_array></Movies>";
        // The result speaks for the list alone. It is true even when a movie file it names is
        // absent or broken, so tests of bad movie files can still assert it.
        return manager.LoadDeclarationsFrom(folder.Write("Declared.xml", list).c_str());
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    CMovieManager manager;
    int starts = 0;
    int stops = 0;
    // Optional hook called on each stop event; empty means that stops are only counted.
    std::function<void()> onStop;
};

// One element of a movie file, the member it sets and its default.
struct TElementCase
{
    // Also serves as the name of the row: the test prints it as the trace when a check fails. A
    // row must set values that differ from the defaults, or the check that isDefault is false for
    // the read movie fails.
    const char* xml;                                  // inside <Scene>
    std::function<bool(const TArdwynMovie&)> isRead;  // the value of the xml
    // In rows with several members this is a conjunction, so one changed member is enough to make
    // it false. That every member was read is proved by isRead alone, which has to name all of
    // them.
    std::function<bool(const TArdwynMovie&)> isDefault;
};

const TLayerMovie& FirstLayer(const TArdwynMovie& m)
{
    // A shared layer with default values stands in when the list is empty, so the predicates can
    // run without indexing an empty vector. It also means that a default check passes for a movie
    // with no layer at all; the comparison movie of the table test therefore always has one empty
    // layer.
    static const TLayerMovie none;
    return m.Layers.empty() ? none : m.Layers[0];
}

bool Near(const engVector& v, float x, float y)
{
    // Exact comparison is fine here because the coordinates in these tests are small whole
    // numbers, which a float holds without rounding.
    return v.x == x && v.y == y;
}

// The pieces are joined as adjacent string literals, so body has to be a literal and not a
// std::string. LAYER("") gives a list with one layer that has no children, which is how the
// defaults are obtained.
#define LAYER(body) "<Layers size=\"1\"><Layer>" body "</Layer></Layers>"
// Ten seconds with one empty layer (a movie without layers ends at once).
#define PLAIN "<Scene><life_time>10</life_time>" LAYER("<life_time>10</life_time>") "</Scene>"

// The boolean rows between them use 1, true and yes, so all three words are shown to read as true.
// A new member of the movie record needs a row here to be covered, since nothing enumerates the
// members by itself.
const TElementCase kSceneElements[] = {
    {"<top_video>1</top_video>", [](auto& m) { return m.top_video; }, [](auto& m) { return !m.top_video; }},
    {"<life_time>2.5</life_time>", [](auto& m) { return m.life_time == 2.5f; }, [](auto& m) { return m.life_time == 0.0f; }},
    {"<fast_stop>true</fast_stop>", [](auto& m) { return m.fast_stop; }, [](auto& m) { return !m.fast_stop; }},
    {"<hide_button_close>yes</hide_button_close>", [](auto& m) { return m.hide_button_close; },
     [](auto& m) { return !m.hide_button_close; }},
    {"<hide_gui_element>1</hide_gui_element>", [](auto& m) { return m.hide_gui_element; },
     [](auto& m) { return !m.hide_gui_element; }},
    {"<block_scene>1</block_scene>", [](auto& m) { return m.block_scene; }, [](auto& m) { return !m.block_scene; }},
    {"<volume_back_music_reduce>150</volume_back_music_reduce>", [](auto& m) { return m.volume_back_music_reduce == 150u; },
     [](auto& m) { return m.volume_back_music_reduce == 0u; }},
    {"<volume_surround_sound_reduce>40</volume_surround_sound_reduce>",
     [](auto& m) { return m.volume_surround_sound_reduce == 40u; }, [](auto& m) { return m.volume_surround_sound_reduce == 0u; }},
    {"<Click_to_continue>1</Click_to_continue>", [](auto& m) { return m.Click_to_continue; },
     [](auto& m) { return !m.Click_to_continue; }},
    {"<button_skip_action>2</button_skip_action>", [](auto& m) { return m.button_skip_action == 2; },
     [](auto& m) { return m.button_skip_action == 0; }},
    {"<disable_game_object_test>1</disable_game_object_test>", [](auto& m) { return m.disable_game_object_test; },
     [](auto& m) { return !m.disable_game_object_test; }},
    {"<start_music_after_end>end_mus</start_music_after_end>", [](auto& m) { return m.start_music_after_end == "end_mus"; },
     [](auto& m) { return m.start_music_after_end.empty(); }},
    {"<cut_scene>1</cut_scene>", [](auto& m) { return m.cut_scene; }, [](auto& m) { return !m.cut_scene; }},
    {"<param_movie>3</param_movie>", [](auto& m) { return m.param_movie == 3u; }, [](auto& m) { return m.param_movie == 0u; }},
    // Items whatever their tag; the parameter pair as attributes or as child elements.
    {"<btn_click_to_continue size=\"9\"><options parameter=\"spt\" value=\"a\"/>"
     "<any><parameter>x</parameter><value>12</value></any></btn_click_to_continue>",
     [](auto& m) {
         // The list announces size 9 but holds two children, and two items are expected: the count
         // comes from the child elements, not from the attribute. The items have different tags as
         // well, options and any, and both are taken in file order.
         return m.btn_click_to_continue.size() == 2 && m.btn_click_to_continue[0].parameter == "spt" &&
                m.btn_click_to_continue[0].value == "a" && m.btn_click_to_continue[1].parameter == "x" &&
                m.btn_click_to_continue[1].value == "12";
     },
     [](auto& m) { return m.btn_click_to_continue.empty(); }},
    {"<start_music_after_start>start_mus</start_music_after_start>",
     [](auto& m) { return m.start_music_after_start == "start_mus"; }, [](auto& m) { return m.start_music_after_start.empty(); }},
};

// Each layer member, read from a one-layer list; the defaults are those of an empty layer.
const TElementCase kLayerElements[] = {
    {LAYER("<resource>Data/a.png</resource>"), [](auto& m) { return FirstLayer(m).resource == "Data/a.png"; },
     [](auto& m) { return FirstLayer(m).resource.empty(); }},
    {LAYER("<parent>2</parent><child>3</child><child_second>4</child_second>"),
     [](auto& m) { return FirstLayer(m).parent == 2 && FirstLayer(m).child == 3 && FirstLayer(m).child_second == 4; },
     [](auto& m) { return FirstLayer(m).parent == 0 && FirstLayer(m).child == 0 && FirstLayer(m).child_second == 0; }},
    {LAYER("<create_position x=\"5\" y=\"-6\"/>"), [](auto& m) { return Near(FirstLayer(m).create_position, 5, -6); },
     [](auto& m) { return Near(FirstLayer(m).create_position, 0, 0); }},
    // An engVector also reads child elements.
    {LAYER("<create_fx_position><x>7</x><y>8</y></create_fx_position>"),
     [](auto& m) { return Near(FirstLayer(m).create_fx_position, 7, 8); },
     [](auto& m) { return Near(FirstLayer(m).create_fx_position, 0, 0); }},
    {LAYER("<enable_time>1.5</enable_time><life_time>3</life_time>"),
     [](auto& m) { return FirstLayer(m).enable_time == 1.5f && FirstLayer(m).life_time == 3.0f; },
     [](auto& m) { return FirstLayer(m).enable_time == 0.0f && FirstLayer(m).life_time == 0.0f; }},
    {LAYER("<alpha_enable_coeff>8</alpha_enable_coeff><alpha_disable_coeff>9</alpha_disable_coeff><max_alpha>128</max_alpha>"),
     [](auto& m) {
         return FirstLayer(m).alpha_enable_coeff == 8.0f && FirstLayer(m).alpha_disable_coeff == 9.0f &&
                FirstLayer(m).max_alpha == 128.0f;
     },
     [](auto& m) {
         // Defaults are not all zero: a layer that names none of these elements fades with
         // coefficients of 100 up to an alpha of 255. Reading must leave absent members as the
         // constructor set them instead of clearing them.
         return FirstLayer(m).alpha_enable_coeff == 100.0f && FirstLayer(m).alpha_disable_coeff == 100.0f &&
                FirstLayer(m).max_alpha == 255.0f;
     }},
    {LAYER("<affine_behavior size=\"2\"><action><on_time>0.5</on_time><on_end_last_action>1</on_end_last_action>"
           "<type>move</type><coeff>2</coeff><move_position x=\"10\" y=\"20\"/></action>"
           "<step><type>rotate</type><rotation>3.14</rotation><scale>1.5</scale></step></affine_behavior>"),
     [](auto& m) {
         // The two items are tagged action and step, and both count. The second leaves out coeff
         // and on_end_last_action, and is expected to have 0 and false there although the first
         // has 2 and true, so each item starts from its own defaults and takes nothing from the
         // one before it.
         const auto& b = FirstLayer(m).affine_behavior;
         return b.size() == 2 && b[0].on_time == 0.5f && b[0].on_end_last_action && b[0].type == "move" &&
                b[0].coeff == 2.0f && Near(b[0].move_position, 10, 20) && b[1].type == "rotate" && b[1].rotation == 3.14f &&
                b[1].scale == 1.5f && b[1].coeff == 0.0f && !b[1].on_end_last_action;
     },
     [](auto& m) { return FirstLayer(m).affine_behavior.empty(); }},
    {LAYER("<hot_spot>1</hot_spot><hot_spot_position x=\"10\" y=\"20\"/>"),
     [](auto& m) { return FirstLayer(m).hot_spot && Near(FirstLayer(m).hot_spot_position, 10, 20); },
     [](auto& m) { return !FirstLayer(m).hot_spot && Near(FirstLayer(m).hot_spot_position, 9999, 9999); }},
    {LAYER("<particle>snow</particle><animation>anim</animation><create_anim_position x=\"1\" y=\"2\"/>"),
     [](auto& m) {
         return FirstLayer(m).particle == "snow" && FirstLayer(m).animation == "anim" &&
                Near(FirstLayer(m).create_anim_position, 1, 2);
     },
     [](auto& m) {
         return FirstLayer(m).particle.empty() && FirstLayer(m).animation.empty() &&
                Near(FirstLayer(m).create_anim_position, 0, 0);
     }},
    {LAYER("<movie_avi>Data/Video/demo.avi</movie_avi><movie_sprite_mask>mask.png</movie_sprite_mask>"
           "<loop>1</loop><anim_loop>1</anim_loop>"),
     [](auto& m) {
         return FirstLayer(m).movie_avi == "Data/Video/demo.avi" && FirstLayer(m).movie_sprite_mask == "mask.png" &&
                FirstLayer(m).loop && FirstLayer(m).anim_loop;
     },
     [](auto& m) {
         return FirstLayer(m).movie_avi.empty() && FirstLayer(m).movie_sprite_mask.empty() && !FirstLayer(m).loop &&
                !FirstLayer(m).anim_loop;
     }},
    {LAYER("<sound><name>bell</name><loop>1</loop><period_min>1</period_min><period_max>2</period_max></sound>"),
     [](auto& m) {
         // The sound is a nested record, not a list: its own name and loop must not be mixed up
         // with members of the layer, which has a loop of its own.
         const TSoundDesc& s = FirstLayer(m).sound;
         return s.name == "bell" && s.loop && s.period_min == 1.0f && s.period_max == 2.0f;
     },
     [](auto& m) { return FirstLayer(m).sound.name.empty() && !FirstLayer(m).sound.loop; }},
    {LAYER("<resource_text>tok</resource_text><resource_text_from_last_answer>1</resource_text_from_last_answer>"
           "<resource_text_font>main</resource_text_font><resource_text_align>TS_ALIGNLEFT</resource_text_align>"
           "<resource_text_pos_offset x=\"3\" y=\"4\"/><resource_text_size x=\"200\" y=\"50\"/>"),
     [](auto& m) {
         // The text members are read in one row because they describe one piece of text. The
         // alignment stays a string in the record; turning it into an engine constant is not part
         // of reading.
         const TLayerMovie& l = FirstLayer(m);
         return l.resource_text == "tok" && l.resource_text_from_last_answer && l.resource_text_font == "main" &&
                l.resource_text_align == "TS_ALIGNLEFT" && Near(l.resource_text_pos_offset, 3, 4) &&
                Near(l.resource_text_size, 200, 50);
     },
     [](auto& m) {
         const TLayerMovie& l = FirstLayer(m);
         return l.resource_text.empty() && !l.resource_text_from_last_answer && l.resource_text_font.empty() &&
                l.resource_text_align.empty() && Near(l.resource_text_pos_offset, 0, 0) && Near(l.resource_text_size, 0, 0);
     }},
    // Absent, the layer's index means "the movie's own".
    {LAYER("<param_movie>2</param_movie>"), [](auto& m) { return FirstLayer(m).param_movie == 2u; },
     [](auto& m) { return FirstLayer(m).param_movie == 0xFFFFFFFFu; }},
    {LAYER("<global_sound>wind</global_sound><click_to_continue>1</click_to_continue>"
           "<textbox size=\"1\"><options parameter=\"width\" value=\"300\"/></textbox>"),
     [](auto& m) {
         const TLayerMovie& l = FirstLayer(m);
         return l.global_sound == "wind" && l.click_to_continue && l.textbox.size() == 1 && l.textbox[0].parameter == "width" &&
                l.textbox[0].value == "300";
     },
     [](auto& m) { return FirstLayer(m).global_sound.empty() && !FirstLayer(m).click_to_continue && FirstLayer(m).textbox.empty(); }},
    {LAYER("<dialog><pos x=\"10\" y=\"100\"/><size x=\"300\" y=\"200\"/><answers size=\"2\">"
           "<answer><text>t1</text><movie>m1</movie><last_phrase>p1</last_phrase><icon_spt_name>i1</icon_spt_name>"
           "<icon_spt_offset x=\"-4\" y=\"2\"/></answer><answer><text>t2</text></answer></answers></dialog>"),
     [](auto& m) {
         // Three levels are read here: layer, dialog and answers. The second answer gives only its
         // text, so its movie must be empty and its icon offset (0, 0), not the m1 and (-4, 2) of
         // the first.
         const TLayerMovieDialog& d = FirstLayer(m).dialog;
         return Near(d.pos, 10, 100) && Near(d.size, 300, 200) && d.answers.size() == 2 && d.answers[0].text == "t1" &&
                d.answers[0].movie == "m1" && d.answers[0].last_phrase == "p1" && d.answers[0].icon_spt_name == "i1" &&
                Near(d.answers[0].icon_spt_offset, -4, 2) && d.answers[1].text == "t2" && d.answers[1].movie.empty() &&
                Near(d.answers[1].icon_spt_offset, 0, 0);
     },
     [](auto& m) { return FirstLayer(m).dialog.answers.empty() && Near(FirstLayer(m).dialog.pos, 0, 0); }},
};
} // namespace

TEST_F(MovieManagerTest, MovieFilesReadEveryElementAndKeepDefaultsForTheRest)
{
    // The two tables are arrays of different lengths and so of different types. Viewing both as
    // spans lets one loop body serve them.
    for (std::span<const TElementCase> table : {std::span<const TElementCase>(kSceneElements), std::span<const TElementCase>(kLayerElements)})
        for (const TElementCase& c : table)
        {
            SCOPED_TRACE(c.xml);
            // Every row writes its files again and loads them into the same manager. The first
            // movie holds nothing but the row's elements, the second only an empty layer, so a
            // value found in the first can have come only from the row.
            ASSERT_TRUE(Declare({{"m", std::string("<Scene>") + c.xml + "</Scene>"}, {"empty", "<Scene>" LAYER("") "</Scene>"}}));
            const TArdwynMovie* read = manager.GetDeclaration("m");
            const TArdwynMovie* empty = manager.GetDeclaration("empty");
            ASSERT_NE(read, nullptr);
            ASSERT_NE(empty, nullptr);
            EXPECT_TRUE(c.isRead(*read));
            // Guards the table itself. If a row used a default value, the line above would pass
            // even with a reader that ignored the element.
            EXPECT_FALSE(c.isDefault(*read));
            EXPECT_TRUE(c.isDefault(*empty));
        }
}

TEST_F(MovieManagerTest, UnknownElementsAreIgnoredAndOtherBooleanWordsReadFalse)
{
    // The top_video element comes after a number that does not parse, a word that is no boolean
    // and an unknown tag. It must still be read, which shows that none of these ends the reading
    // of the scene.
    ASSERT_TRUE(Declare({{"m", "<Scene><life_time>soon</life_time><fast_stop>maybe</fast_stop><what>1</what>"
                               "<top_video>1</top_video>" LAYER("<what><resource>a.png</resource></what>") "</Scene>"}}));
    const TArdwynMovie* read = manager.GetDeclaration("m");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->life_time, 0.0f);
    EXPECT_FALSE(read->fast_stop);
    EXPECT_TRUE(read->top_video);
    // The layer's only child is unknown, yet the layer itself counts. The size is asserted because
    // the next line indexes the list.
    ASSERT_EQ(read->Layers.size(), 1u);
    EXPECT_EQ(read->Layers[0].resource, ""); // not a member of the layer itself
}

TEST_F(MovieManagerTest, GameParametersOfTheMoviesAreRead)
{
    TGameParams params;
    // The record is filled from text in memory, with the expected root name passed along, so the
    // test needs neither the game's own parameter file nor a movie manager.
    ASSERT_TRUE(LoadRecordText(
        "<Game_Params><last_movie_system>1</last_movie_system><delay_skip>3</delay_skip>"
        "<pause_between_sound>12</pause_between_sound>"
        "<ardwyn_movie_resource_text_font>main</ardwyn_movie_resource_text_font>"
        "<ardwyn_movie_resource_text_align>TS_ALIGNLEFT</ardwyn_movie_resource_text_align>"
        "<ardwyn_movie_resource_text_size x=\"300\" y=\"40\"/>"
        "<ardwyn_movie_resource_text_pos_offset size=\"2\"><eng_vector x=\"1\" y=\"2\"/><eng_vector x=\"3\" y=\"4\"/>"
        "</ardwyn_movie_resource_text_pos_offset>"
        "<param_movie size=\"1\"><param><font>small</font><text_box_position_offset x=\"5\" y=\"6\"/><width>100</width>"
        "<height>20</height><align>TS_ALIGNHCENTER</align><text_ctrl_offset x=\"0\" y=\"8\"/><btn_offset x=\"-40\" y=\"0\"/>"
        "<btn_sprite>a</btn_sprite><btn_sprite_over>b</btn_sprite_over><btn_sprite_pressed>c</btn_sprite_pressed>"
        "<btn_mask>d</btn_mask></param></param_movie></Game_Params>",
        "Game_Params", &params));
    EXPECT_TRUE(params.last_movie_system);
    EXPECT_EQ(params.delay_skip, 3.0f);
    EXPECT_EQ(params.pause_between_sound, 12.0f);
    EXPECT_EQ(params.ardwyn_movie_resource_text_font, "main");
    EXPECT_EQ(params.ardwyn_movie_resource_text_align, "TS_ALIGNLEFT");
    EXPECT_TRUE(Near(params.ardwyn_movie_resource_text_size, 300, 40));
    // The list sizes are asserted, not just expected, because the lines after them index the
    // lists. The second offset is the one compared, so a reader that repeated the first item would
    // give (1, 2) and fail.
    ASSERT_EQ(params.ardwyn_movie_resource_text_pos_offset.size(), 2u);
    EXPECT_TRUE(Near(params.ardwyn_movie_resource_text_pos_offset[1], 3, 4));
    ASSERT_EQ(params.param_movie.size(), 1u);
    const CMovieParam& p = params.param_movie[0];
    EXPECT_EQ(p.font, "small");
    EXPECT_TRUE(Near(p.text_box_position_offset, 5, 6));
    EXPECT_EQ(p.width, 100);
    EXPECT_EQ(p.height, 20);
    EXPECT_EQ(p.align, "TS_ALIGNHCENTER");
    EXPECT_TRUE(Near(p.text_ctrl_offset, 0, 8));
    EXPECT_TRUE(Near(p.btn_offset, -40, 0));
    // Joining the four names checks them in one go, their order included: with the normal and the
    // over sprite exchanged the result would be "bacd".
    EXPECT_EQ(p.btn_sprite + p.btn_sprite_over + p.btn_sprite_pressed + p.btn_mask, "abcd");
}

TEST_F(MovieManagerTest, BadDeclarationFilesDeclareNothingAndSayWhy)
{
    struct TCase
    {
        const char* name;
        const char* text; // null: no file
    };
    // One case for each way the list can fail: no file, well-formed XML with another root element,
    // and XML cut off inside a tag.
    const TCase cases[] = {{"missing", nullptr}, {"wrong root", "<Films><Movies_array/></Films>"}, {"broken", "<Movies><Movies_a"}};
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new manager for each case, so an empty list afterwards is the result of this load and
        // not of an earlier one. Asking it for a movie must give null instead of failing on the
        // empty list.
        CMovieManager fresh;
        const std::string path = c.text ? folder.Write("list.xml", c.text) : folder.File("none.xml");
        EXPECT_FALSE(fresh.LoadDeclarationsFrom(path.c_str()));
        EXPECT_TRUE(fresh.GetDeclared().empty());
        EXPECT_EQ(fresh.CreateMovie("intro"), nullptr);
        EXPECT_NE(Log().find("Can't read movie declarations '" + path + "'"), std::string::npos) << Log();
    }
}

TEST_F(MovieManagerTest, BadMovieFilesAreSkippedWithALogLineAndTheOthersLoad)
{
    ASSERT_TRUE(Declare({{"good", "<Scene><life_time>2</life_time></Scene>"},
                         {"wrong", "<Movie><life_time>2</life_time></Movie>"},
                         {"broken", "<Scene><life_time>2</life"},
                         {"gone", ""}}));
    // All four entries stay in the list although only one file is usable. The list reflects what
    // the declarations name; whether a movie can be played shows only when its description is
    // asked for.
    EXPECT_EQ(manager.GetDeclared().size(), 4u);
    ASSERT_NE(manager.GetDeclaration("good"), nullptr);
    EXPECT_EQ(manager.GetDeclaration("good")->life_time, 2.0f);
    for (const char* name : {"wrong", "broken", "gone"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager.GetDeclaration(name), nullptr);
        EXPECT_EQ(manager.CreateMovie(name), nullptr);
        // Only the movie's name and its path are compared, not the reason that follows, so one
        // check serves a wrong root, a cut-off file and an absent one.
        EXPECT_NE(Log().find(std::string("Movie '") + name + "': file '" + folder.File(std::string(name) + ".xml")),
                  std::string::npos)
            << Log();
    }
    // None of the failed CreateMovie calls may leave a half-made movie behind.
    EXPECT_EQ(manager.LiveCount(), 0u);
    // The file is known by its name even when it could not be read.
    EXPECT_EQ(manager.GetMovieFile("gone"), folder.File("gone.xml"));
    EXPECT_EQ(manager.GetMovieFile("undeclared"), "");
}

// A movie file is read when its name is first asked for, not with the declarations (the
// movies of games never played cost nothing at start): a file written after them is found, a
// broken one is logged only then and once; a new read of the declarations reads the files of
// the live movies at once, over the descriptions they point at, and the others when asked.
TEST_F(MovieManagerTest, MovieFilesAreReadWhenTheirNameIsFirstAskedFor)
{
    ASSERT_TRUE(Declare({{"later", ""}, {"broken", "<Scene><life_time>2</life"}, {"live", PLAIN}}));
    folder.Write("later.xml", "<Scene><life_time>3</life_time></Scene>");
    EXPECT_EQ(Log().find("Movie 'broken'"), std::string::npos) << Log();
    CLayeredMovie* later = manager.CreateMovie("later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->GetDescription()->life_time, 3.0f);
    // Asking whether a name is declared already reads its file, so a name that is in the list but
    // whose file is broken counts as not declared. This is the first request for it, and the next
    // line is the second; together they must produce one log line.
    EXPECT_FALSE(manager.IsDeclared("broken"));
    EXPECT_EQ(manager.GetDeclaration("broken"), nullptr);
    const std::string log = Log();
    const size_t line = log.find("Movie 'broken': file '" + folder.File("broken.xml") + "' can't be read");
    ASSERT_NE(line, std::string::npos) << log;
    // The search goes on one character past the first hit, so it finds a match only if the message
    // was written again.
    EXPECT_EQ(log.find("Movie 'broken'", line + 1), std::string::npos) << "logged once";

    CLayeredMovie* live = manager.CreateMovie("live");
    ASSERT_NE(live, nullptr);
    // With its one reference gone this movie is deleted, so only the other one is live when the
    // declarations are read again. That gives the test one movie of each kind.
    manager.ReleaseMovie(later);
    folder.Write("live.xml", "<Scene><life_time>7</life_time></Scene>");
    folder.Write("later.xml", "<Scene><life_time>5</life_time></Scene>");
    const std::string list = folder.File("Declared.xml");
    ASSERT_TRUE(manager.LoadDeclarationsFrom(list.c_str()));
    // The file is changed once more after the declarations were read. If the live movie's file
    // were read only on request, the checks below would find 9; they expect the 7 that was on disk
    // during the load.
    folder.Write("live.xml", "<Scene><life_time>9</life_time></Scene>");
    EXPECT_EQ(live->GetDescription()->life_time, 7.0f); // read with the declarations
    // The comparison is by address: the live movie holds a pointer to its description, so the
    // reload has to fill the existing record and not put a new one in its place.
    EXPECT_EQ(manager.GetDeclaration("live"), live->GetDescription());
    // This description was read as 3 earlier in the test. The new load must forget that, so that
    // the request here goes to the file and finds 5.
    EXPECT_EQ(manager.GetDeclaration("later")->life_time, 5.0f);
}

TEST_F(MovieManagerTest, OwnersOfOneNameShareOneMovieUntilTheLastRelease)
{
    ASSERT_TRUE(Declare({{"intro", PLAIN}}));
    EXPECT_EQ(manager.CreateMovie(nullptr), nullptr);
    EXPECT_EQ(manager.CreateMovie(""), nullptr);
    EXPECT_EQ(manager.CreateMovie("outro"), nullptr);
    EXPECT_EQ(manager.LiveCount(), 0u);

    CLayeredMovie* a = manager.CreateMovie("intro");
    CLayeredMovie* b = manager.CreateMovie("intro");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Two creations, one object, two references: each CreateMovie call has to be matched by one
    // release.
    EXPECT_EQ(a->references, 2);
    EXPECT_EQ(a->GetName(), "intro");
    EXPECT_EQ(a->GetDescription(), manager.GetDeclaration("intro"));
    EXPECT_EQ(manager.FindMovie("intro"), a);
    EXPECT_EQ(a->references, 2); // finding takes no reference
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_FALSE(a->IsStarted());

    // Creation only makes the movie ready. It is the first update that starts it and sends the
    // start event.
    CLayeredMovie::Update(a, 0.1f);
    ASSERT_TRUE(a->IsStarted());
    EXPECT_EQ(starts, 1);
    manager.ReleaseMovie(a); // the first release stops it for both owners
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(a->IsStarted());
    EXPECT_TRUE(a->GetSkip());
    EXPECT_EQ(a->references, 1);
    EXPECT_EQ(manager.FindMovie("intro"), a);

    // The first release left the movie stopped and marked as skipped, but it still has one owner.
    // That owner's next update must bring it back, with a second start event.
    CLayeredMovie::Update(b, 0.1f); // starts again, and can stop again
    EXPECT_EQ(starts, 2);
    // This drops the last reference and deletes the movie, so neither a nor b may be used from
    // here on.
    manager.ReleaseMovieByName("intro");
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(manager.FindMovie("intro"), nullptr);

    manager.ReleaseMovie(nullptr);
    manager.ReleaseMovieByName("intro"); // none live
    manager.ReleaseMovieByName(nullptr);
}

TEST_F(MovieManagerTest, ReleaseQueueReleasesNextFrameAndNeverTouchesADeletedMovie)
{
    ASSERT_TRUE(Declare({{"intro", PLAIN}, {"loop", PLAIN}}));
    CLayeredMovie* intro = manager.CreateMovie("intro");
    // The result is not needed; the call only raises the count to two, so that the flush below
    // leaves the movie alive and its reference count can still be read.
    manager.CreateMovie("intro");
    manager.QueueRelease(intro);
    manager.QueueRelease(nullptr);
    // Two calls, one entry: null is not queued.
    EXPECT_EQ(manager.QueuedCount(), 1u);
    EXPECT_EQ(intro->references, 2); // nothing until the flush
    manager.FlushReleaseQueue(0.0f);
    EXPECT_EQ(manager.QueuedCount(), 0u);
    EXPECT_EQ(intro->references, 1);

    // Released directly while queued: deleted and off the queue.
    manager.QueueRelease(intro);
    // The last reference goes while an entry for the movie is still waiting. The deletion has to
    // take that entry along, or the flush three lines further down would release a deleted object.
    manager.ReleaseMovie(intro);
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(manager.QueuedCount(), 0u);
    manager.FlushReleaseQueue(0.0f);

    // Queued twice with one reference: the first release deletes it, the second entry goes
    // with it.
    CLayeredMovie* loop = manager.CreateMovie("loop");
    // A different movie is queued behind the two equal entries. When the first release deletes the
    // looped movie and removes its second entry, the queue shrinks during the flush, and this one
    // must still get its turn: the live count reaches 0 only if it was not passed over.
    CLayeredMovie* other = manager.CreateMovie("intro");
    manager.QueueRelease(loop);
    manager.QueueRelease(loop);
    manager.QueueRelease(other);
    manager.FlushReleaseQueue(0.0f);
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(manager.QueuedCount(), 0u);
}

TEST_F(MovieManagerTest, AStopListenerThatReleasesTheMovieDoesNotDeleteItTwice)
{
    ASSERT_TRUE(Declare({{"intro", PLAIN}}));
    // The hook releases the movie from inside the outer release. With one reference there are two
    // releases for one owner, and only one may delete. With two references both releases are owed,
    // one nested in the other, and the movie must be gone at the end.
    for (int references : {1, 2})
    {
        SCOPED_TRACE(references);
        CLayeredMovie* movie = nullptr;
        for (int i = 0; i < references; ++i)
            movie = manager.CreateMovie("intro");
        // The movie must be started, because only then does releasing it send the stop event that
        // runs the hook.
        CLayeredMovie::Update(movie, 0.1f);
        onStop = [&] {
            onStop = nullptr;
            manager.ReleaseMovie(movie);
        };
        manager.ReleaseMovie(movie);
        EXPECT_EQ(manager.LiveCount(), 0u);
        onStop = nullptr;
    }
}

TEST_F(MovieManagerTest, StopAllPlayingStopsOnlyStartedMovies)
{
    ASSERT_TRUE(Declare({{"a", PLAIN}, {"b", PLAIN}}));
    EXPECT_FALSE(manager.StopAllPlaying()); // none live
    CLayeredMovie* a = manager.CreateMovie("a");
    CLayeredMovie* b = manager.CreateMovie("b");
    // The result tells whether anything was stopped. Both movies are live here, but neither has
    // been updated, so it is false and no stop event is sent.
    EXPECT_FALSE(manager.StopAllPlaying()); // created, never updated: not started
    EXPECT_EQ(stops, 0);
    CLayeredMovie::Update(a, 0.1f);
    EXPECT_TRUE(manager.StopAllPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(a->IsStopped());
    EXPECT_FALSE(b->IsStopped());
    // The stopped movie is still live but no longer counts as playing, so a second call finds
    // nothing to do.
    EXPECT_FALSE(manager.StopAllPlaying());

    // A stop listener that releases another movie while they are walked.
    CLayeredMovie::Update(b, 0.1f);
    // This movie was stopped above. Loading its layers and then updating it makes it play again,
    // which the assertion after it confirms, so that the walk below meets two started movies.
    CLayeredMovie::LoadLayers(a, false);
    CLayeredMovie::Update(a, 0.1f);
    ASSERT_TRUE(a->IsStarted() && b->IsStarted());
    onStop = [&] {
        onStop = nullptr;
        manager.ReleaseMovie(b);
    };
    // Whichever movie is stopped first, the hook deletes b during the walk: either b itself while
    // it is being stopped, or an entry the walk has yet to reach. The walk must survive both, and
    // only the movie that was not released stays live.
    EXPECT_TRUE(manager.StopAllPlaying());
    EXPECT_EQ(manager.FindMovie("b"), nullptr);
    EXPECT_EQ(manager.LiveCount(), 1u);
}

TEST_F(MovieManagerTest, ReloadReadsTheFileOverTheDescriptionAndRebuildsTheLiveMovie)
{
    ASSERT_TRUE(Declare({{"m", "<Scene><life_time>4</life_time><top_video>1</top_video>" LAYER("") "</Scene>"},
                         {"gone", ""}}));
    CLayeredMovie* movie = manager.CreateMovie("m");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->GetLayers().size(), 1u);
    const TArdwynMovie* before = manager.GetDeclaration("m");

    // The new text drops top_video and changes the layers from one to two. Plain members missing
    // from the file keep their old value, while the layer list is replaced: two layers are
    // expected below, not the old one plus two.
    folder.Write("m.xml", "<Scene><life_time>6</life_time><Layers><Layer/><Layer/></Layers></Scene>");
    EXPECT_TRUE(manager.ReloadDeclaration("m"));
    const TArdwynMovie* after = manager.GetDeclaration("m");
    EXPECT_EQ(after, before); // the live movie's description stays where it was
    EXPECT_EQ(after->life_time, 6.0f);
    EXPECT_TRUE(after->top_video); // not in the file: kept
    EXPECT_EQ(after->Layers.size(), 2u);
    // The live movie has to follow its description at once. Its own layers are rebuilt by the
    // reload, without a release and a new creation.
    EXPECT_EQ(movie->GetLayers().size(), 2u);
    EXPECT_EQ(movie->GetLifeTime(), 6.0f);

    // A file that no longer reads leaves the description as it was.
    folder.Write("m.xml", "<Scene><life_time>8</life");
    // The cut-off text contains the start of a life time of 8, yet 6 must remain. Nothing may
    // reach the record before the whole file has proved readable.
    EXPECT_FALSE(manager.ReloadDeclaration("m"));
    EXPECT_EQ(after->life_time, 6.0f);
    EXPECT_NE(Log().find("Movie 'm': file '" + folder.File("m.xml") + "' can't be read again"), std::string::npos) << Log();
    // This file is well formed but has the wrong root. It is refused in the same way, and the two
    // layers stay.
    folder.Write("m.xml", "<Movie/>");
    EXPECT_FALSE(manager.ReloadDeclaration("m"));
    EXPECT_EQ(after->Layers.size(), 2u);

    EXPECT_FALSE(manager.ReloadDeclaration("gone"));       // declared, never read
    EXPECT_FALSE(manager.ReloadDeclaration("undeclared"));
}

TEST_F(MovieManagerTest, DestroyAllDeletesTheLiveMoviesAndKeepsTheDescriptions)
{
    ASSERT_TRUE(Declare({{"a", PLAIN}, {"b", PLAIN}}));
    CLayeredMovie* a = manager.CreateMovie("a");
    manager.CreateMovie("a");
    CLayeredMovie::Update(a, 0.1f);
    // The other movie goes into the queue without ever being updated. DestroyAll has to empty the
    // queue as well, and must not wait for the second reference held on the first movie.
    manager.QueueRelease(manager.CreateMovie("b"));
    manager.DestroyAll();
    EXPECT_EQ(manager.LiveCount(), 0u);
    EXPECT_EQ(manager.QueuedCount(), 0u);
    // Two movies are deleted but only the first was started, so one stop event is expected.
    EXPECT_EQ(stops, 1); // each is stopped by its deletion
    manager.FlushReleaseQueue(0.0f);
    // The next game-flow controller plays the same movies.
    CLayeredMovie* again = manager.CreateMovie("a");
    ASSERT_NE(again, nullptr);
    // A count of 1 shows a newly made movie: the old one had two references when it was destroyed.
    EXPECT_EQ(again->references, 1);
}

// The demo's movie files read, and everything they name is there: pictures and clips on
// disk, sounds in the sound keys, texts in the localisation table, answer movies declared,
// button sprites in the main resource script, text layouts in the game parameters.
TEST_F(MovieManagerTest, DemoMoviesReadAndNameOnlyWhatExists)
{
    // Here the manager finds the declarations file by itself, and the paths below are relative, so
    // the test has to run from the directory that contains Data.
    ASSERT_TRUE(manager.LoadDeclarations());
    // The count is fixed on purpose to match the demo's list: adding or removing a movie there
    // means changing it here.
    ASSERT_EQ(manager.GetDeclared().size(), 28u);
    for (const TMovieDesc& desc : manager.GetDeclared())
        EXPECT_NE(manager.GetDeclaration(desc.Name), nullptr) << desc.Name;

    std::set<std::string> soundKeys;
    TiXmlDocument sounds;
    ASSERT_TRUE(LoadXmlDocument("Data/Scripts/Sounds/SettingsSounds.xml", &sounds));
    // Collects the name of every sound item, to be compared with the keys the movies use. An item
    // without a name element is passed over.
    for (const TiXmlElement* item = sounds.RootElement()->FirstChildElement("Item"); item;
         item = item->NextSiblingElement("Item"))
        if (const TiXmlElement* name = item->FirstChildElement("Name"))
            soundKeys.insert(name->GetText() ? name->GetText() : "");
    std::set<std::string> sprites;
    // The script is searched as plain text and not parsed. A sprite is found only where the word
    // Sprite, one blank and the quoted name follow each other; the quoted part is what goes into
    // the set.
    const std::string script = ScratchFolder::Read("Data/main.res");
    const std::regex sprite("Sprite \"([^\"]+)\"");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), sprite); it != std::sregex_iterator(); ++it)
        sprites.insert((*it)[1]);
    // The file system global is in place only while the localisation table is loaded, then deleted
    // and set back to null so that nothing keeps using it.
    g_Vfs = CreateVfs();
    CLocalizationTable texts;
    texts.Load("Data/Scripts/System/Localization.xml");
    delete g_Vfs;
    g_Vfs = nullptr;
    // A token counts as translated when the lookup returns something other than the token itself.
    // A text that happens to equal its token would therefore be reported as absent. The token is
    // widened character by character, which suits plain ASCII names.
    auto hasText = [&texts](const std::string& token) {
        return texts.GetText(token.c_str()) != std::wstring(token.begin(), token.end());
    };
    TGameParams params;
    ASSERT_TRUE(LoadRecordFile("Data/Game_Param.xml", "Game_Params", &params));

    for (const TMovieDesc& desc : manager.GetDeclared())
    {
        const TArdwynMovie* movie = manager.GetDeclaration(desc.Name);
        // An unreadable movie was already reported by the first loop, so it is passed over here
        // and the remaining ones are still checked.
        if (!movie)
            continue;
        SCOPED_TRACE(desc.Name);
        EXPECT_GT(movie->life_time, 0.0f);
        for (const CParams& option : movie->btn_click_to_continue)
        {
            // Read as "if the parameter is spt, the sprite must exist": an option with any other
            // parameter passes at once through the first half. The next line does the same for
            // text tokens.
            EXPECT_TRUE(option.parameter != "spt" || sprites.count(option.value)) << option.value;
            EXPECT_TRUE(option.parameter != "text_token" || hasText(option.value)) << option.value;
        }
        for (const TLayerMovie& layer : movie->Layers)
        {
            // All three are optional, so an empty name passes. A name that is given must be an
            // ordinary file; a folder of that name is not enough.
            for (const std::string& file : {layer.resource, layer.movie_avi, layer.movie_sprite_mask})
                EXPECT_TRUE(file.empty() || std::filesystem::is_regular_file(file)) << file;
            for (const std::string& key : {layer.sound.name, layer.global_sound})
                EXPECT_TRUE(key.empty() || soundKeys.count(key)) << key;
            if (!layer.resource_text.empty())
            {
                EXPECT_TRUE(hasText(layer.resource_text)) << layer.resource_text;
                // A layer without its own index takes the movie's. With the layer at 0xFFFFFFFF
                // and the movie at 0 the index is 0, which needs at least one layout in the game
                // parameters. Without this step the marker itself would be compared with the size
                // and fail.
                const unsigned index = layer.param_movie == 0xFFFFFFFFu ? movie->param_movie : layer.param_movie;
                EXPECT_LT(index, params.param_movie.size()) << layer.resource_text;
            }
            // Answers take their layout from entry 2.
            EXPECT_TRUE(layer.dialog.answers.empty() || params.param_movie.size() > 2u);
            for (const TLayerMovieDialogAnswer& answer : layer.dialog.answers)
            {
                // Unlike the files and sounds above, these three have no way out for an empty
                // value: each answer is expected to have a text, a last phrase and a movie that
                // can be read.
                EXPECT_TRUE(hasText(answer.text)) << answer.text;
                EXPECT_TRUE(hasText(answer.last_phrase)) << answer.last_phrase;
                EXPECT_NE(manager.GetDeclaration(answer.movie), nullptr) << answer.movie;
            }
        }
    }
    // Checks the button sprites of every layout, including those no movie refers to.
    for (const CMovieParam& layout : params.param_movie)
        for (const std::string& name : {layout.btn_sprite, layout.btn_sprite_over, layout.btn_sprite_pressed})
            EXPECT_TRUE(name.empty() || sprites.count(name)) << name;
}

} // namespace movie_manager_test
