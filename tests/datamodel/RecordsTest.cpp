// Defaults of each record family, the game state's operations, the scene transfer,
// shared records and the Bezier path.
#include "data/AllXmlRecords.h"
#include "data/ISceneWorld.h"
#include "data/TBezierPath.h"
#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "profiles/CProfileManager.h"
#include "shell/ShellHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace records_test {

namespace
{
// Reads a record from an element without children or attributes, so what the record holds
// afterwards are its defaults. The element's name does not matter, because the record is read from
// the element directly and no root check is involved.
template <class T>
T ReadEmpty()
{
    TiXmlDocument doc;
    doc.Parse("<r/>");
    T record;
    LoadValueFromElement(doc.RootElement(), &record);
    return record;
}

// Like ReadEmpty, but with some values given, to show which defaults remain beside them. The text
// has to be well-formed: RootElement is passed on without a check, and it is null when there is no
// element.
template <class T>
T Read(const char* xml)
{
    TiXmlDocument doc;
    doc.Parse(xml);
    T record;
    LoadValueFromElement(doc.RootElement(), &record);
    return record;
}
} // namespace

TEST(XmlRecordDefaults, EachFamilyStartsFromItsTableValues)
{
    // Only the name is given, so the values checked after it are defaults beside a value that was
    // read.
    const THidingObjectDesc desc = Read<THidingObjectDesc>("<o><name>vase</name></o>");
    EXPECT_EQ(desc.name, "vase");
    EXPECT_EQ(desc.layer, 1);
    EXPECT_EQ(desc.hide_alpha, 255);
    EXPECT_TRUE(desc.decor);
    EXPECT_EQ(desc.max_emotion, 100);
    EXPECT_EQ(desc.start_game, -1);
    EXPECT_TRUE(desc.drag);
    EXPECT_TRUE(desc.match3_autofind_delete_object);
    EXPECT_EQ(desc.min_emotion, 0);
    EXPECT_FALSE(desc.blocked);

    // Many of these defaults are not zero, so zero in a document is a value of its own there:
    // jump_to_state starts at -1, for example, and set_game_blackout at 256.
    const auto state = ReadEmpty<TStateHidingObjDesc>();
    EXPECT_EQ(state.speed_iterate, 300);
    EXPECT_EQ(state.over_sprite_change_speed, 400.0f);
    EXPECT_EQ(state.swap_sprite_pos_offset_speed, 300.0f);
    EXPECT_EQ(state.set_game_blackout, 256);
    EXPECT_EQ(state.jump_to_state, -1);
    EXPECT_EQ(state.set_player1_scene, -1);
    EXPECT_EQ(state.set_player2_scene, -1);
    EXPECT_EQ(state.iterate_gui_item_skin, -1);
    EXPECT_EQ(state.position, engVector(999999, 999999));
    EXPECT_EQ(state.static_text.align, "TS_ALIGNLEFT | TS_ALIGNTOP");
    EXPECT_EQ(state.particleEmitter, -1);
    EXPECT_EQ(state.GetActionHolderKind(), 0);
    EXPECT_TRUE(state.translateAviClip.GetPath().empty());
    const auto lab = ReadEmpty<TLabDesc>();
    EXPECT_EQ(lab.scaleFade.state, 0);
    EXPECT_EQ(lab.scaleFade.targetPercent, 150.0f);
    EXPECT_EQ(lab.scaleFade.target, engVector(-60, 680));
    // Once the position element exists, a missing coordinate is 0. Giving only x as 5 yields (5,
    // 0), not (5, 999999), so the record's own default is replaced as a whole.
    EXPECT_EQ(Read<TStateHidingObjDesc>("<s><position><x>5</x></position></s>").position, engVector(5, 0));

    // The same field name does not mean the same default: n is 0 here, but -1 in TSubLocation and
    // TGlobalMapSub below.
    const auto game = ReadEmpty<TGame>();
    EXPECT_EQ(game.n, 0);
    EXPECT_EQ(game.starting_default_game_n, -1);
    EXPECT_EQ(game.return_to_game_n, -1);
    EXPECT_EQ(game.game_time, 10);
    EXPECT_EQ(game.back_width, 1024.0f);
    EXPECT_EQ(game.back_height, 768.0f);
    EXPECT_EQ(game.activation_scale_pos, engVector(-1, -1));
    EXPECT_EQ(game.parallel_game, -1);
    EXPECT_EQ(game.sub_game_translate, -1);
    EXPECT_EQ(game.anim_translate_arrow, "translate_arrow");
    EXPECT_TRUE(game.show_reset_info);

    const auto sub = ReadEmpty<TSubLocation>();
    EXPECT_EQ(sub.n, -1);
    EXPECT_TRUE(sub.enable_default);
    const auto ctrl = Read<CPropertyGuiControl>("<ctrl><name>b</name></ctrl>");
    EXPECT_TRUE(ctrl.visible);
    EXPECT_TRUE(ctrl.enable);

    const auto params = ReadEmpty<TGameParams>();
    EXPECT_TRUE(params.global_map);
    EXPECT_EQ(params.black_alpha, 128.0f);
    EXPECT_EQ(params.pause_between_sound, 30.0f);
    EXPECT_TRUE(params.remove_findobject_list);
    EXPECT_EQ(params.achiev_dlg_life_time, 4.0f);
    EXPECT_EQ(params.achiev_max_visible_on_screen, 2);
    // As with the position above, a nested record that is present but incomplete fills its gaps
    // with 0, here the sound volume.
    const auto music = Read<TGameParams>("<p><default_settings><music_volume>70</music_volume></default_settings></p>");
    EXPECT_EQ(music.default_settings.music_volume, 70);
    EXPECT_EQ(music.default_settings.sound_volume, 0);

    EXPECT_TRUE(ReadEmpty<TMagicParticleDescStruct>().loop);
    const auto element = ReadEmpty<TSpriteStates>();
    // The largest signed 32-bit value, unlike the -1 that index starts from in the same record.
    EXPECT_EQ(element.parent, 2147483647);
    EXPECT_EQ(element.angles, 1);
    EXPECT_EQ(element.speed, 1.0f);
    EXPECT_TRUE(element.visible);
    EXPECT_EQ(element.index, -1);
    EXPECT_EQ(ReadEmpty<TWordsDesc>().prompt_life_time, 3.0f);
    EXPECT_EQ(ReadEmpty<TConversation>().time, 2);
    EXPECT_EQ(ReadEmpty<TPromt>().position, engVector(50, 50));
    EXPECT_EQ(ReadEmpty<TGlobalMapDesc>().room_id, -1);
    const auto mapSub = ReadEmpty<TGlobalMapSub>();
    EXPECT_EQ(mapSub.sub_location, -1);
    EXPECT_EQ(mapSub.start_game, -1);
    EXPECT_EQ(mapSub.n, -1);
    EXPECT_EQ(ReadEmpty<TElementGlobalMap>().pos, engVector(-1000, -1000));
    EXPECT_EQ(ReadEmpty<TMiniGameFieldSerialize>().i, -1);
    EXPECT_EQ(ReadEmpty<TIntAndEngVector>().int_, 0);
    const auto step = ReadEmpty<TStepHint>();
    EXPECT_EQ(step.hint_desc.range_arrow_modulations, 10.0f);
    EXPECT_EQ(step.hint_desc.coeff_speed_arrow_modulations, 0.1f);
    EXPECT_EQ(ReadEmpty<TTutorial>().game_type, -1);
    // Sides that are left out are 0, so this rectangle runs from 3 to 7 across and has no top
    // given.
    const auto rect = Read<TRECT>("<rect><left>3</left><right>7</right></rect>");
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 7);
    EXPECT_TRUE(ReadEmpty<engRect>().clean);
}

TEST(XmlRecordDefaults, GamesTakeTheExitPositionOfTheParametersWhenMade)
{
    // The global is shared with the other tests in the program, so it is put back at the end of
    // this one.
    const engVector saved = g_GameParams.hint_exit_from_minigame_default_pos;
    // Made before the parameter changes. Together with the game made after the change, it shows
    // that exit_pos is copied once at construction and does not follow the parameter later.
    TGame before;
    g_GameParams.hint_exit_from_minigame_default_pos = engVector(12, 34);
    TGame after;
    EXPECT_EQ(after.exit_pos, engVector(12, 34));
    EXPECT_EQ(before.exit_pos, saved);
    g_GameParams.hint_exit_from_minigame_default_pos = saved;
}

TEST(XmlRecords, DescriptionsCopyDeeplyAndNestedPaintsHaveTheirOwnLists)
{
    THidingObjectDesc desc;
    desc.states.resize(3);
    desc.states[0].particleEmitter = 7;
    // Not a real sprite, only a recognisable address. It is compared below and must never be
    // dereferenced.
    CSprite* sprite = reinterpret_cast<CSprite*>(&desc);
    desc.maskSprite = sprite;
    // The states are duplicated, so editing the copy leaves the source alone. The mask sprite is
    // copied as a plain pointer, so both descriptions refer to the same one.
    THidingObjectDesc copy = desc;
    copy.states[1].sprite = "changed";
    EXPECT_TRUE(desc.states[1].sprite.empty());
    EXPECT_EQ(copy.states[0].particleEmitter, 7);
    EXPECT_EQ(copy.maskSprite, sprite);

    // Each nested element has a paints list of its own. It must start empty and not repeat the
    // list it stands in.
    const auto brush = Read<TPaletteElementXML>("<e><paints><element/><element/></paints></e>");
    ASSERT_EQ(brush.paints.size(), 2u);
    EXPECT_TRUE(brush.paints[0].paints.empty());
}

TEST(XmlRecords, ItemUseTextsParseWithOrWithoutBlanks)
{
    // A bar separates the uses, a colon ends the item's name, and a semicolon splits a target from
    // its number. In the third text everything after "door;2" up to the bar is dropped, so all
    // three give key with the pair (door, 2) and coin with no pairs.
    for (const char* text : {"key:door;2|coin", " key : door ; 2 | coin ", "key:door;2;9:x|coin"})
    {
        const std::vector<TItemUse> uses = ParseItemUseText(text);
        ASSERT_EQ(uses.size(), 2u) << text;
        EXPECT_EQ(uses[0].item, "key");
        ASSERT_EQ(uses[0].pairs.size(), 1u) << text;
        EXPECT_EQ(uses[0].pairs[0].first, "door");
        EXPECT_EQ(uses[0].pairs[0].second, 2);
        EXPECT_EQ(uses[1].item, "coin");
        EXPECT_TRUE(uses[1].pairs.empty());
    }
    EXPECT_TRUE(ParseItemUseText("  ").empty());
    TStateHidingObjDesc state;
    // A number that cannot be read becomes 0, and the pair itself is kept.
    state.itemUses = ParseItemUseText("key:door;x");
    ASSERT_NE(state.FindItemUse("key"), nullptr);
    EXPECT_EQ(state.FindItemUse("key")->pairs[0].second, 0);
    // Names are compared with their case, and an unknown one gives a null pointer, so callers have
    // to check before using the result.
    EXPECT_EQ(state.FindItemUse("Key"), nullptr);
}

TEST(XmlRecords, AbsolutePositionsSumUpTheParentChain)
{
    TSpriteStates top, middle, leaf;
    top.position = engVector(100, 100);
    middle.position = engVector(10, 0);
    leaf.position = engVector(5, 5);
    // The links are plain pointers to locals, so an element does not own its parent, and the
    // parent has to stay alive while positions are asked for. Here x is 5 + 10 + 100 = 115 and y
    // is 5 + 0 + 100 = 105.
    middle.parentElement = &top;
    leaf.parentElement = &middle;
    engVector out;
    EXPECT_EQ(leaf.GetAbsolutePosition(out), engVector(115, 105));
}

TEST(XmlRecords, ParticleItemsOfControlsReadWithoutTheBinding)
{
    TiXmlDocument doc;
    // The position has x both as an attribute and as a child. The attribute wins, which gives 7
    // and not 1, while y comes from its child element.
    doc.Parse("<instance><name>fire</name><position x='7'><x>1</x><y>2</y></position><loop>0</loop>"
              "<period_time_max_limit>2.5</period_time_max_limit><skip_render_in_xo_and_mini/></instance>");
    TMagicParticleDescStruct particle;
    particle.ReadFromElements(doc.RootElement());
    EXPECT_EQ(particle.name, "fire");
    EXPECT_EQ(particle.position, engVector(7, 2));
    EXPECT_FALSE(particle.loop);
    EXPECT_EQ(particle.period_time_max_limit, 2.5f);
    // The element is present but empty, and its presence alone sets the flag.
    EXPECT_TRUE(particle.skipRender);
}

TEST(XmlRecords, ParticleItemsOfControlsReadFromAttributesOrChildElements)
{
    // Each row lists the complete expected record. Where a row gives no value, the default is
    // expected: an empty name, position (0, 0), loop on, no time limit and skipping on. Only the
    // first row turns skipping off, with an explicit '0'.
    const struct
    {
        const char* name;
        const char* xml;
        std::string particle;
        engVector position;
        bool loop;
        float maxLimit;
        bool skip;
    } cases[] = {
        {"attributes", "<instance name='fire' x='7' y='2' loop='0' period_time_max_limit='2.5' skip_render_in_xo_and_mini='0'/>",
         "fire", engVector(7, 2), false, 2.5f, false},
        {"child elements", "<instance><name>fire</name><position><x>7</x><y>2</y></position><loop>0</loop>"
                           "<period_time_max_limit>2.5</period_time_max_limit></instance>",
         "fire", engVector(7, 2), false, 2.5f, true},
        {"attributes over elements", "<instance name='smoke' y='9'><name>fire</name><position x='7'/></instance>",
         "smoke", engVector(7, 9), true, 0.0f, true},
        {"empty attributes change nothing", "<instance name='' loop=''><name>fire</name></instance>", "fire",
         engVector(0, 0), true, 0.0f, true},
        {"neither", "<instance/>", "", engVector(0, 0), true, 0.0f, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TiXmlDocument doc;
        doc.Parse(c.xml);
        ASSERT_NE(doc.RootElement(), nullptr);
        // A new record for each row, because a reader that leaves absent values alone would
        // otherwise show those of the row before.
        TMagicParticleDescStruct particle;
        particle.ReadControlItem(doc.RootElement());
        EXPECT_EQ(particle.name, c.particle);
        EXPECT_EQ(particle.position, c.position);
        EXPECT_EQ(particle.loop, c.loop);
        EXPECT_EQ(particle.period_time_max_limit, c.maxLimit);
        EXPECT_EQ(particle.skipRender, c.skip);
    }
}

TEST(XmlRecords, BezierPathsGivePointsAndDirections)
{
    TBezierPath path;
    // Four points make one cubic segment. At 0.5 its x is (0 + 3 * 10 + 3 * 20 + 30) / 8 = 15, and
    // the straight run to the right gives angle 0.
    path.SetPoints({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    EXPECT_EQ(path.segmentCount, 1.0f);
    engVector p;
    // A value the path would not produce here, so the test can tell an angle that was written from
    // one left alone.
    float angle = 5.0f;
    path.GetPoint(0.5f, &p, &angle);
    EXPECT_NEAR(p.x, 15.0f, 1e-4f);
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    angle = 5.0f;
    // Before the start the first point is returned and the angle is not touched, so callers must
    // set it beforehand if they use it. Past the end, as with 7, the last point is returned.
    path.GetPoint(-1.0f, &p, &angle);
    EXPECT_EQ(p, engVector(0, 0));
    EXPECT_EQ(angle, 5.0f);
    path.GetPoint(7.0f, &p, &angle);
    EXPECT_EQ(p, engVector(30, 0));
    // A path needs four points for its first segment and three more for each further one. The
    // fifth point completes no segment and is dropped.
    path.SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(path.points.size(), 4u);
    // A single point makes no segment. GetPoint still answers with that point, shortestLength
    // stays at its starting value of 10000, and a null angle pointer is accepted.
    path.SetPoints({{9, 9}});
    EXPECT_EQ(path.segmentCount, 0.0f);
    EXPECT_EQ(path.shortestLength, 10000.0f);
    path.GetPoint(0.5f, &p, nullptr);
    EXPECT_EQ(p, engVector(9, 9));
}

TEST(XmlRecords, BezierSegmentWeightsCompareEachSegmentWithTheShortest)
{
    TBezierPath path;
    EXPECT_FALSE(path.HasSegments());
    EXPECT_EQ(path.GetSegmentWeight(0.5f), 0.0f) << "no segment, no weight";
    // Control polygons of 300, 600 and 150.
    path.SetPoints({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {500, 0}, {700, 0}, {900, 0}, {950, 0}, {1000, 0}, {1050, 0}});
    ASSERT_TRUE(path.HasSegments());
    struct Case
    {
        float t;
        float weight;
    };
    // The whole part of t picks the segment, so 0.99 is still in the first and 1.0 is already in
    // the second. Not-a-number fails every comparison, so it needs a defined answer as well, here
    // the weight of the first segment.
    const Case cases[] = {
        {0.0f, 2.0f}, {0.99f, 2.0f}, {1.0f, 4.0f}, {2.5f, 1.0f},
        {3.0f, 2.0f},  // the end is the start of the loop again
        {3.5f, 2.0f},
        {-0.5f, 2.0f}, // before the start: the first segment
        {7.0f, 1.0f},  // a lap and more on: the last segment
        {std::nanf(""), 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(path.GetSegmentWeight(c.t), c.weight) << "t " << c.t;
    // All four points coincide, so the shortest length would be 0 and dividing by it would give no
    // usable weight. Such a path counts as having no segments.
    path.SetPoints({{5, 5}, {5, 5}, {5, 5}, {5, 5}});
    EXPECT_FALSE(path.HasSegments()) << "a segment without length";
    EXPECT_EQ(path.GetSegmentWeight(0.5f), 0.0f);
}

TEST(XmlRecords, InventoryListsCountUpAndRemoveExtraCountsFirst)
{
    TInventoryList list;
    // The first call stores the count of 5 it was given. The second finds the name already there
    // and ignores its own 5, which is why the result is 6 and not 10.
    list.AddItem("key", -1, 5, 0, -1);
    list.AddItem("key", -1, 5, 0, -1);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].count, 6); // a repeated name counts up by one
    // Position 0 puts the coin in front of the key, and a count of -1 is stored as 1.
    list.AddItem("coin", 0, -1, 3, 8);
    EXPECT_EQ(list.items[0].name, "coin");
    EXPECT_EQ(list.items[0].count, 1);
    // Set up two counts and one extra. The first removal takes the extra and leaves count at 2,
    // the next two bring it to 0, and the entry then disappears from the list.
    list.FindItem("key")->count = 2;
    list.FindItem("key")->extraCount = 1;
    list.RemoveItem("key", false);
    EXPECT_EQ(list.FindItem("key")->extraCount, 0);
    EXPECT_EQ(list.FindItem("key")->count, 2);
    list.RemoveItem("key", false);
    list.RemoveItem("key", false);
    EXPECT_EQ(list.FindItem("key"), nullptr);
    EXPECT_FALSE(list.ReplaceItem("absent", "x", 1, 0, 0));
    // The replacement takes over the place of the old entry. An absent name changes nothing and
    // returns false.
    EXPECT_TRUE(list.ReplaceItem("coin", "gem", -1, 4, 2));
    EXPECT_EQ(list.items[0].name, "gem");
    EXPECT_EQ(list.items[0].value, 4);
}

TEST(SaveLocation, ResourcesSubLocationsNotebookAndPlayers)
{
    TSaveLocation save;
    // Bars separate the entries, and blanks around names and numbers are ignored. An entry without
    // a number counts as 1, and the empty piece after the last bar adds nothing.
    save.AddResources(" gold : 5 | gem |");
    EXPECT_EQ(save.GetResourceCount("gold"), 5);
    EXPECT_EQ(save.GetResourceCount("gem"), 1);
    save.AddResources("gold:2");
    EXPECT_EQ(save.GetResourceCount("gold"), 7);
    EXPECT_EQ(save.GetResourceTotal("gold"), 7);
    // Spending lowers the count but not the total, which keeps what was ever received: 7 - 3
    // leaves 4 in hand and still 7 in total.
    EXPECT_TRUE(save.SpendResource("gold", 3));
    EXPECT_EQ(save.GetResourceCount("gold"), 4);
    EXPECT_EQ(save.GetResourceTotal("gold"), 7);
    // More than is there: the call fails as a whole and takes nothing, so the count remains 4.
    EXPECT_FALSE(save.SpendResource("gold", 5));
    EXPECT_EQ(save.GetResourceCount("gold"), 4);
    // An empty name is refused even for an amount of 0, and asking for its count gives 0.
    EXPECT_FALSE(save.SpendResource("", 0));
    EXPECT_EQ(save.GetResourceCount(""), 0);
    EXPECT_EQ(save.FindResource("silver"), nullptr);

    // Sub-location 2 has no record yet. Asking for its level gives -1, and setting a game fails.
    EXPECT_EQ(save.GetCurrentLevel(2), -1);
    EXPECT_FALSE(save.SetCurrentGame(2, 4));
    // Indexing creates the record of sub-location 2 and, inside it, a saved state for game 4.
    // SetCurrentGame below succeeds only after this.
    save.m_SubLocations[2].m_GameStates[4] = "<Serialize/>";
    save.m_CurrentPlayer = 1;
    EXPECT_EQ(save.GetCurrentGame(2), -1); // a new record: no game for either player
    // A player without an entry differs from one whose entry says no game: the answer is 0 instead
    // of -1. The lookup also inserts the missing entry, as the count on the next lines shows, so
    // this getter changes the save.
    save.m_SubLocations[2].m_CurrentGame.erase(1);
    EXPECT_EQ(save.GetCurrentGame(2), 0);
    EXPECT_EQ(save.m_SubLocations[2].m_CurrentGame.count(1), 1u);
    EXPECT_TRUE(save.SetCurrentGame(2, 4));
    EXPECT_EQ(save.GetCurrentGame(2), 4);
    // Filled beforehand to show that a failed lookup empties the output, so callers cannot go on
    // with an earlier state.
    std::string state = "stale";
    EXPECT_FALSE(save.GetGameState(2, 5, &state));
    EXPECT_TRUE(state.empty());
    EXPECT_TRUE(save.GetGameState(2, 4, &state));
    EXPECT_EQ(state, "<Serialize/>");

    // The same entry added twice is kept once. Entries belong to the current player, so after
    // switching to player 0 the list is empty.
    save.AddNotebookEntry(3);
    save.AddNotebookEntry(3);
    EXPECT_EQ(save.GetNotebookEntries(), std::vector<int>{3});
    save.m_CurrentPlayer = 0;
    EXPECT_TRUE(save.GetNotebookEntries().empty());

    // Asking for an unknown owner creates the record, with the owner's number filled in, an
    // emotion of 70 and no items.
    TInventoryRecord& player = save.GetInventory(9);
    EXPECT_EQ(player.m_Owner, 9);
    EXPECT_EQ(player.Emotion(), 70);
    EXPECT_TRUE(player.m_Items.items.empty());

    // Gives values to both what must survive the reset and what must not. Achievements, notebook
    // entries, the free play flag and the score stay, while money, resources and sub-locations are
    // cleared.
    save.m_Achievements["a"] = 2;
    save.m_FreePlayOpen = true;
    save.m_Score = 5;
    save.m_Money = 6;
    save.ResetForNextLocation();
    EXPECT_EQ(save.m_Achievements["a"], 2);
    EXPECT_EQ(save.m_NotebookEntries[1], std::vector<int>{3});
    EXPECT_TRUE(save.m_FreePlayOpen);
    EXPECT_EQ(save.m_Score, 5);
    EXPECT_EQ(save.m_Money, 0);
    EXPECT_TRUE(save.m_Resources.empty());
    EXPECT_TRUE(save.m_SubLocations.empty());
    EXPECT_TRUE(save.m_TutorialOn);
}

namespace
{
// Plain storage behind the world's object interface: what the scene sets when it is applied is
// exactly what it reads back when it collects, so a difference comes from the transfer.
struct FakeObject final : ISceneWorldObject
{
    // Remains null for movies, which are known by their movie name instead.
    const THidingObjectDesc* desc = nullptr;
    int kind = 0;
    std::string movie;
    engVector pos;
    float angle = 0.0f, saved = 0.0f, delay = 0.0f;
    std::string inventory;
    TValues values;
    // Counts calls to EnterCurrentState, so the test can see that applying a scene enters the
    // state once and not again for each value set.
    int entered = 0;

    const THidingObjectDesc* GetDesc() const override { return desc; }
    int GetKind() const override { return kind; }
    std::string GetMovieName() const override { return movie; }
    engVector GetPos() const override { return pos; }
    void SetPos(const engVector& p) override { pos = p; }
    float GetAngle() const override { return angle; }
    void SetAngle(float a) override { angle = a; }
    float GetSavedValue() const override { return saved; }
    void SetSavedValue(float v) override { saved = v; }
    float GetStartDelay() const override { return delay; }
    void SetStartDelay(float d) override { delay = d; }
    std::string GetInventoryObjectName() const override { return inventory; }
    void SetInventoryObjectName(const std::string& n) override { inventory = n; }
    TValues GetValues() const override { return values; }
    void SetValues(const TValues& v) override { values = v; }
    void StartStateLoopSounds() override {}
    void EnterCurrentState() override { ++entered; }
    void ApplyStateVisibility() override {}
};

// A world in memory. A field's number is its place in the vector, and the game pointer serves only
// as a key to find the fields that belong to it.
struct FakeWorld final : ISceneWorld
{
    struct Field
    {
        IRunningGame* owner;
        TRECT rect;
        // Held by pointer so that the addresses given out by CreateObject stay valid while the
        // vectors grow.
        std::vector<std::unique_ptr<FakeObject>> objects;
    };
    std::vector<Field> fields;
    // A map does not move its nodes, so the description pointers kept by the objects survive later
    // insertions.
    std::map<std::string, THidingObjectDesc> descs;

    bool HandOverPendingField() override { return false; }
    int AddField(const TRECT& rect, IRunningGame* game) override
    {
        fields.push_back(Field{game, rect, {}});
        return static_cast<int>(fields.size()) - 1;
    }
    // The field must be a number returned by AddField, as it is used for indexing without a check.
    // The other parameters without a name have no effect here.
    ISceneWorldObject* CreateObject(const std::string& name, int type, int field, int, bool) override
    {
        auto object = std::make_unique<FakeObject>();
        object->kind = type;
        // Type 3 is a movie and carries its name itself. Other types get a description, whose name
        // is filled in below through the same map entry.
        if (type == 3)
            object->movie = name;
        else
            object->desc = &descs[name];
        descs[name].name = name;
        object->values.layer = 4; // the description's layer
        fields[field].objects.push_back(std::move(object));
        return fields[field].objects.back().get();
    }
    // Returns the fields in the order they were added, which the test relies on when it compares
    // them by position.
    std::vector<int> GetFieldsOf(IRunningGame* game) const override
    {
        std::vector<int> out;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].owner == game)
                out.push_back(static_cast<int>(i));
        return out;
    }
    TRECT GetFieldRect(int field) const override { return fields[field].rect; }
    std::vector<ISceneWorldObject*> GetFieldObjects(int field) const override
    {
        std::vector<ISceneWorldObject*> out;
        for (const auto& o : fields[field].objects)
            out.push_back(o.get());
        return out;
    }
    // Not zero, so an offset applied where none belongs would show up as 100 too much in x.
    engVector GetSceneOffset(IRunningGame*) const override { return engVector(100, 0); }
};
} // namespace

TEST(SceneTransfer, ApplyingAndCollectingKeepsObjectsStatesAndFlags)
{
    FakeWorld world;
    g_SceneWorld = &world;
    // Only an address to compare owners with. No game stands behind it, so nothing may call
    // through it.
    IRunningGame* game = reinterpret_cast<IRunningGame*>(&world);
    THOScene scene;
    for (int f = 0; f < 2; ++f)
    {
        TWorldField field;
        field.rect.right = 100 + f;
        // The three objects of a field differ on purpose: the first leaves its layer at 0, the
        // second is disabled, and the third is a movie under the GUI. Name, position and field
        // width also contain the indices, so swapped objects or fields are noticed.
        for (int i = 0; i < 3; ++i)
        {
            THOObject object;
            object.name = "obj" + std::to_string(f) + std::to_string(i);
            object.position = engVector(static_cast<float>(i), static_cast<float>(f));
            object.current_state = i;
            object.disable = i == 1;
            object.under_gui = i == 2;
            object.layer = i == 0 ? 0 : 9;
            object.type = i == 2 ? 3 : 0;
            field.objects.push_back(object);
        }
        scene.fields.push_back(field);
    }
    scene.ApplyToGame(game);
    ASSERT_EQ(world.fields.size(), 2u);
    // Layer 0 in a scene means that none was given, so the 4 set at creation remains. The next
    // object asks for 9 and gets it.
    EXPECT_EQ(world.fields[0].objects[0]->values.layer, 4); // layer 0 keeps the description's
    EXPECT_EQ(world.fields[0].objects[1]->values.layer, 9);
    EXPECT_EQ(world.fields[0].objects[0]->entered, 1);

    THOScene back;
    back.CollectFromWorld(game);
    ASSERT_EQ(back.fields.size(), 2u);
    for (int f = 0; f < 2; ++f)
    {
        ASSERT_EQ(back.fields[f].objects.size(), 3u);
        EXPECT_EQ(back.fields[f].index, f);
        EXPECT_EQ(back.fields[f].rect.right, 100 + f);
        for (int i = 0; i < 3; ++i)
        {
            const THOObject& object = back.fields[f].objects[i];
            EXPECT_EQ(object.name, scene.fields[f].objects[i].name); // movies by their movie name
            EXPECT_EQ(object.position, scene.fields[f].objects[i].position);
            EXPECT_EQ(object.current_state, i);
            // Neither the description nor the fake object stores this flag under its scene name,
            // so it has to survive by way of the values that were set on the object.
            EXPECT_EQ(object.disable, i == 1); // the real enabled state
            EXPECT_EQ(object.under_gui, i == 2);
        }
    }
    // Collecting for no game gives an empty scene, although the world still has fields at this
    // point.
    THOScene none;
    none.CollectFromWorld(nullptr);
    EXPECT_TRUE(none.fields.empty());

    // A scene file applied for a game is moved by the game's scene offset.
    char* text = nullptr;
    ASSERT_TRUE(SaveSceneToText(&text, game));
    std::unique_ptr<char[]> owned(text);
    // Clears what was applied before, so the fields checked next can only come from the text.
    world.fields.clear();
    ASSERT_TRUE(LoadSceneFromText(text, game));
    EXPECT_EQ(world.fields[0].objects[1]->pos, engVector(1, 0)); // no offset from a text
    // The world is a local variable, so the global pointer must not outlive this test.
    g_SceneWorld = nullptr;
}

TEST(SharedRecords, StaticTextNamesThePlayerOnlyInTheShownText)
{
    // Profiles and the name source are global. The profiles are copied here and put back at the
    // end, and the name source is reset to null.
    CProfileManager saved = g_ProfileManager;
    g_ProfileManager.m_Profiles.clear();
    // The player has the same name as the placeholder, so replacing it gives the same text again.
    g_ProfileManager.m_Profiles[L"USERNAME"].m_Name = L"USERNAME";
    g_ProfileManager.m_CurrentName = L"USERNAME";
    SetProfileNameSource(&CurrentProfileName);
    StaticText text;
    text.text = "Hello USERNAME and USERNAME";
    text.PrepareText(nullptr);
    EXPECT_EQ(text.text, "Hello USERNAME and USERNAME");
    EXPECT_EQ(text.displayText, L"Hello USERNAME and USERNAME");
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_Profiles[L"Ann"].m_Name = L"Ann";
    g_ProfileManager.m_CurrentName = L"Ann";
    // Works a second time because the first call wrote only to displayText. The source text still
    // has its placeholders, so a changed profile shows after preparing again.
    text.PrepareText(nullptr);
    EXPECT_EQ(text.displayText, L"Hello Ann and Ann");
    // Two placeholders with nothing between them are both replaced.
    EXPECT_EQ(ReplacePlayerName("USERNAMEUSERNAME", "x"), "xx");
    SetProfileNameSource(nullptr);
    g_ProfileManager = saved;
}

namespace
{
// Goes up and down with each control, so leaks and lost controls show as a wrong number.
int g_liveControls = 0;
struct CountedControl final : IStaticTextControl
{
    CountedControl() { ++g_liveControls; }
    ~CountedControl() override { --g_liveControls; }
    void Place(const engVector&, int, float, float) override {}
    void Render() override {}
};
} // namespace

TEST(SharedRecords, CopiesOfAStaticTextNeverShareItsControl)
{
    {
        StaticText owner;
        // The text takes ownership of this pointer and deletes it, so the test never does.
        owner.textControl = new CountedControl;
        // The copy gets no control of its own. If it took over the pointer, both texts would
        // delete the same object.
        StaticText copy = owner;
        EXPECT_EQ(copy.textControl, nullptr);
        StaticText assigned;
        assigned.textControl = new CountedControl;
        // Assignment releases the control the target had and takes none from the source. That is
        // why only the owner's control is counted below, although two were created.
        assigned = owner;
        EXPECT_EQ(assigned.textControl, nullptr);
        // Filling and growing a vector copies and moves its elements, which must follow the same
        // rule.
        std::vector<StaticText> list(2, owner);
        list.push_back(owner);
        EXPECT_EQ(g_liveControls, 1);
        // Moving hands the control over, so it is still deleted exactly once when the scope ends.
        StaticText moved = std::move(owner);
        EXPECT_NE(moved.textControl, nullptr);
    }
    EXPECT_EQ(g_liveControls, 0);
}

TEST(SharedRecords, OneShotSoundsPlayOnceUnlessPeriodic)
{
    for (const bool periodic : {false, true})
    {
        TSoundDesc sound;
        sound.name = "drip";
        sound.period = periodic;
        // Equal limits leave only one possible wait, which makes the timer predictable.
        sound.period_min = 0.5f;
        sound.period_max = 0.5f;
        sound.Start();
        EXPECT_TRUE(sound.started);
        EXPECT_TRUE(sound.armed);
        EXPECT_FLOAT_EQ(sound.shotTimer, 0.5f);
        // Half of the wait has passed and 0.25 is left, so the sound is still armed. The next step
        // of 0.5 goes beyond that: the shot is due, and only a periodic sound is armed again.
        sound.Update(0.25f);
        EXPECT_TRUE(sound.armed);
        sound.Update(0.5f);
        EXPECT_EQ(sound.armed, periodic);
    }
    TSoundDesc loop;
    loop.loop = true;
    loop.loopChannel = 5;
    loop.shotTimer = 2.0f;
    // Both the channel and the timer have to be cleared, otherwise the record would still count as
    // playing.
    loop.StopLoop(2); // a release without fade lets the sound run on, forgotten
    EXPECT_EQ(loop.loopChannel, 0);
    EXPECT_EQ(loop.shotTimer, 0.0f);
    EXPECT_FALSE(loop.IsShotPlaying());
}

} // namespace records_test
