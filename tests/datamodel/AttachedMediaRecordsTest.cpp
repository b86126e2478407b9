// Records that hold media and GUI objects: attached movies, layer sounds, the
// movie of a specific dialog, the journal refresh and the embedded effects and clips.
#include "shell/CSoundManager.h"
#include "data/AllXmlRecords.h"
#include "data/SpecificDialog.h"
#include "data/TAttachedMovie.h"
#include "data/TGlobalObjectLabel.h"
#include "data/TLayerGlobalSound.h"
#include "data/TSaveLocation.h"
#include "data/XmlBinding.h"
#include "gui/CLayeredMovie.h"
#include "media/CScaleFadeEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace attached_media_records_test {

namespace
{
// Shared by the tests through RecordShow, which can only append to it. A test that counts calls
// has to clear it first, or names from an earlier case are counted too.
std::vector<std::string> g_shownObjects;
// A marker that is compared by address only. It points at no object, so nothing may dereference
// it.
IWorldObject* const kShown = reinterpret_cast<IWorldObject*>(0x10);

// Stands in for the world lookup. Each requested name is recorded, even one that is not found, so
// a test can tell "not asked" (empty list) from "asked but absent" (one name, null result). Only
// "door" is found.
IWorldObject* RecordShow(const std::string& name)
{
    g_shownObjects.push_back(name);
    return name == "door" ? kShown : nullptr;
}

int g_sectionSelects = 0;
void CountSelect(int) { ++g_sectionSelects; }
} // namespace

TEST(AttachedMovie, MakesNothingWithoutANameAndMarksATakenMovie)
{
    // With an empty name there is no movie to drive, yet Update and Render must still be callable,
    // here even with a null first argument to Render.
    TAttachedMovie none("");
    EXPECT_EQ(none.movie, nullptr);
    none.Update(0.5f);
    none.Render(nullptr, 0);
    EXPECT_EQ(none.nesting, 0);

    TAttachedMovie undeclared("no_such_movie");
    EXPECT_EQ(undeclared.movie, nullptr);

    const TArdwynMovie description;
    // Declared before the TAttachedMovie that points to it, so it is destroyed after it. Taking
    // the movie sets its attached mark to 1, while scale 1, zero offsets and layer 0 leave the
    // placement neutral.
    CLayeredMovie movie("m", &description);
    TAttachedMovie taken(&movie);
    EXPECT_EQ(taken.movie, &movie);
    EXPECT_EQ(movie.attached, 1);
    EXPECT_EQ(taken.scale, 1.0f);
    EXPECT_EQ(taken.offsetX, 0.0f);
    EXPECT_EQ(taken.offsetY, 0.0f);
    EXPECT_EQ(taken.layer, 0);
    taken.Update(0.1f);
    EXPECT_EQ(taken.nesting, 0);

    // The cast selects the constructor that takes a movie pointer rather than the one that takes a
    // name. A null pointer is accepted and leaves movie null.
    TAttachedMovie empty(static_cast<CLayeredMovie*>(nullptr));
    EXPECT_EQ(empty.movie, nullptr);
}

TEST(LayerGlobalSound, PlaysOnceUntilStoppedAndKeepsTheMutedChannel)
{
    // The mute flag is global, so its value is saved and put back at the end. The EXPECT checks do
    // not leave the test on failure, so the restore is still reached; a failing ASSERT in between
    // would skip it.
    const bool muted = g_SoundsMuted;
    g_SoundsMuted = true;
    TLayerGlobalSound sound;
    sound.key = "bell";
    sound.PlayOnce();
    EXPECT_EQ(sound.channel, -1); // a muted play still counts as held
    g_SoundsMuted = false;
    // Sound is on again, but the channel is still -1 from the muted attempt. PlayOnce treats a
    // non-zero channel as already started and does nothing until Stop resets it to 0; a second
    // Stop changes nothing.
    sound.PlayOnce();
    EXPECT_EQ(sound.channel, -1);
    sound.Stop();
    EXPECT_EQ(sound.channel, 0);
    sound.Stop();
    EXPECT_EQ(sound.channel, 0);
    g_SoundsMuted = muted;
}

TEST(SpecificDialogMovie, StoppingShowsTheHiddenObjectOnlyWhenAsked)
{
    struct Case
    {
        bool hide;
        const char* object;
        bool shown;
    };
    // The result depends on the flag first and on the lookup second. With the flag set, "door"
    // gives kShown and "gone" gives null, both after one lookup. With the flag clear the lookup is
    // not made at all, so even "door" gives null.
    const Case cases[] = {
        {true, "door", true},
        {true, "gone", false},
        {false, "door", false},
    };
    const ShowWorldObjectFn saved = g_ShowWorldObjectByName;
    g_ShowWorldObjectByName = RecordShow;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.object);
        g_shownObjects.clear();
        SpecificDialog dialog;
        dialog.movie = "intro";
        dialog.name_object = c.object;
        dialog.movie_hide_nameObject = c.hide;
        // Any non-null address will do as the running movie, since the test only checks that
        // StopMovie sets the pointer back to null.
        int marker = 0;
        dialog.runningMovie = &marker;
        EXPECT_EQ(dialog.StopMovie(), c.shown ? kShown : nullptr);
        EXPECT_EQ(dialog.runningMovie, nullptr);
        EXPECT_EQ(g_shownObjects.size(), c.hide ? 1u : 0u);
    }
    g_ShowWorldObjectByName = nullptr;
    SpecificDialog dialog;
    dialog.movie_hide_nameObject = true;
    dialog.name_object = "door";
    EXPECT_EQ(dialog.StopMovie(), nullptr); // no world installed
    g_ShowWorldObjectByName = saved;
}

TEST(SaveLocation, NotebookEntryAlreadyPresentLeavesTheJournalAlone)
{
    const NotebookSelectSectionFn saved = g_NotebookSelectSection;
    g_NotebookSelectSection = CountSelect;
    // The counter lives at namespace scope, so it is zeroed before use. Adding 4 twice leaves the
    // list at {4} and calls the hook once: the repeated number is neither stored nor selected
    // again.
    g_sectionSelects = 0;
    TSaveLocation save;
    save.AddNotebookEntry(4);
    save.AddNotebookEntry(4);
    EXPECT_EQ(save.GetNotebookEntries(), std::vector<int>{4});
    EXPECT_EQ(g_sectionSelects, 1); // the first entry only
    g_NotebookSelectSection = saved;
}

TEST(Effects, ScaleFadeDefaultsCopiesAndFinish)
{
    CScaleFadeEffect effect;
    EXPECT_TRUE(effect.name.empty());
    EXPECT_EQ(effect.state, 0);
    EXPECT_EQ(effect.sprite, nullptr);
    EXPECT_EQ(effect.trailEmitter, -1);
    EXPECT_EQ(effect.secondEmitter, -1);
    EXPECT_EQ(effect.targetPercent, 150.0f);
    EXPECT_EQ(effect.speed, 0.5f);
    EXPECT_EQ(effect.currentPercent, 100.0f);
    EXPECT_EQ(effect.flySpeed, 3.0f);
    EXPECT_EQ(effect.maxSize, 999999.0f);
    EXPECT_EQ(effect.target, engVector(-60.0f, 680.0f));
    EXPECT_TRUE(effect.inScene);
    EXPECT_FALSE(effect.IsFinished());
    effect.state = CScaleFadeEffect::kFinishedState;
    EXPECT_TRUE(effect.IsFinished());

    CSpriteEffect base;
    base.name = "glow";
    base.addAsNewElement = true;
    base.x = 42.0f;
    const CSpriteEffect copy(base);
    EXPECT_EQ(copy.name, "glow");
    EXPECT_TRUE(copy.addAsNewElement);
    EXPECT_EQ(copy.x, 42.0f);

    effect.name = "buy";
    // A null entry is enough here, because only the length of the list is compared after the copy.
    effect.texts.push_back(nullptr);
    const CScaleFadeEffect copied(effect);
    EXPECT_EQ(copied.name, "buy");
    EXPECT_EQ(copied.texts.size(), 1u);
}

TEST(Effects, EmbeddedEffectAndClipAreNeitherReadNorWritten)
{
    TLabDesc lab;
    // A non-default state makes the difference visible: the written XML has no tag containing
    // "scale", so the effect is lost on saving, whereas a plain C++ copy of the record still
    // carries state 3.
    lab.scaleFade.state = 3;
    TiXmlElement root("object");
    SaveValueToElement(&root, lab);
    TiXmlPrinter printer;
    root.Accept(&printer);
    EXPECT_EQ(std::string(printer.CStr()).find("scale"), std::string::npos);
    TLabDesc copy = lab;
    EXPECT_EQ(copy.scaleFade.state, 3);

    TStateHidingObjDesc state;
    state.translateAviClip.Open("clips/door.avi");
    const TStateHidingObjDesc stateCopy(state);
    EXPECT_EQ(stateCopy.translateAviClip.GetPath(), "clips/door.avi");
}

TEST(GlobalObjectLabel, StartsEmptyAndIsKeptOnlyWhenComplete)
{
    TGlobalObjectLabel label;
    EXPECT_TRUE(label.name.empty());
    EXPECT_TRUE(label.displayName.empty());
    EXPECT_EQ(label.font, nullptr);
    EXPECT_EQ(label.x, 0.0f);
    EXPECT_EQ(label.y, 0.0f);
    EXPECT_EQ(label.reserved, 0);
    // Name and display name alone do not complete a label; the font is still null at this point.
    label.name = "key";
    label.displayName = L"Key";
    EXPECT_FALSE(label.IsComplete());
}

} // namespace attached_media_records_test
