// The game prompts of a hidden-object scene as a player meets them: the time, find and count
// triggers fired from the scene game's frames, one prompt a frame and none while a modal dialog
// is open, the prompt box filled and placed from the location's record, and each prompt once per
// profile, also after the profile's game state was stored and read back.
#include "games/hidden/CFindObject.h"
#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "hud/notices/CPromtDialog.h"
#include "profiles/CProfile.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/THidingObjectDesc.h"
#include "data/TPromt.h"
#include "data/TSaveLocation.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game_prompts_test {

namespace
{
// Never drawn and never hit, so the finds in these tests come only from direct OnObjectFound
// calls.
class StillObject : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// The play screen holds only the prompt box.
class PromptLink : public IGuiGameLink
{
public:
    // Any other name gets null. The box is a member of the link, so the link must outlive its
    // registration through SetGuiGameLink.
    CBaseGui* FindGameGui(const std::string& name) override { return name == "promt_dialog" ? &dialog : nullptr; }
    CPromtDialog dialog;
};

struct Step
{
    // Seconds is cut into quarter-second frames and Leap is a single frame of the whole length.
    // Only Find reads the name, and the modal kinds run no frame of their own.
    enum Kind { Seconds, Leap, Find, ModalOn, ModalOff } kind;
    float seconds = 0.0f;
    std::string name;
};

Step Play(float seconds) { return Step{Step::Seconds, seconds, {}}; }
// One frame of that many seconds.
Step Leap(float seconds) { return Step{Step::Leap, seconds, {}}; }
Step FindObject(const char* name) { return Step{Step::Find, 0.0f, name}; }
Step Modal(bool on) { return Step{on ? Step::ModalOn : Step::ModalOff, 0.0f, {}}; }

// NewGame builds a game, Run plays a list of steps on it, and Frame turns what the prompt box did
// into entries of shown. A test parses its triggers between NewGame and Run, because they are
// given to the game that NewGame has just made.
class GamePromptsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("staged_prompts");
        SetGuiGameLink(&link);
        NewGame(0);
    }

    void TearDown() override
    {
        // The global list may still hold pointers to link.dialog or modal, which are members of
        // this fixture, so it is emptied before they are destroyed.
        g_ModalDialogs.clear();
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        SetGuiGameLink(nullptr);
        sandbox.Leave();
    }

    // A fresh pier game (number `number`) with a lamp and two coins and the location's prompts.
    void NewGame(int number)
    {
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        // These raw pointers belong to the fields just released. The map is emptied before the new
        // objects are placed under the same names.
        objects.clear();
        game = std::make_unique<CFindObject>();
        TRECT rect;
        rect.right = 1024;
        rect.bottom = 768;
        field = g_WorldObjectRegistry.AddField(rect, game.get());
        for (const char* name : {"lamp", "coin", "coin_2"})
            objects[name] = Place(name);
        std::vector<TPromt> records;
        float x = 10.0f;
        // Each token gets its own x, in steps of ten: t2 at 10, t5 at 20, early at 30, and so on
        // up to one at 70. That x is how Frame later tells which prompt was shown.
        for (const char* token : {"t2", "t5", "early", "late", "lamp", "two", "one"})
        {
            TPromt record;
            record.token = token;
            record.caption = std::string(token) + " caption";
            record.text = std::string(token) + " text";
            record.position = engVector(x, 20.0f);
            // A float key is sound here because the positions are small whole numbers, which a
            // float holds exactly. Fractional steps could make the lookup in Frame miss.
            positions[x] = token;
            x += 10.0f;
            records.push_back(record);
        }
        game->SetPromptDescs(records);
        game->SetPromptKey("harbour", 0, number);
    }

    StillObject* Place(const std::string& name)
    {
        // The object keeps a raw pointer to its description. Holding descriptions by unique_ptr
        // keeps their addresses fixed while the vector grows, and NewGame leaves the vector alone,
        // so descriptions of earlier games live as long as the fixture.
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* desc = descs.back().get();
        desc->name = name;
        desc->type = name;
        desc->states.resize(1);
        auto* object = new StillObject();
        object->desc = desc;
        object->Init(desc);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    // One scene frame; a prompt it shows is read off the box's place, then the box is closed.
    void Frame(float dt)
    {
        // The box is parked at a negative x first. Records are placed at x 10 or more, so a value
        // of zero or above after the update means that this frame placed the box.
        link.dialog.MoveTo(-1.0f, -1.0f);
        game->UpdateFrame(dt, engVector(-10.0f, -10.0f), false);
        const engVector at = link.dialog.GetPosition(false);
        if (at.x >= 0.0f)
        {
            // A place that matches no record is kept as "?", so it fails the comparison with the
            // expected tokens instead of going unnoticed.
            shown.push_back(positions.count(at.x) ? positions[at.x] : "?");
            // The shown box counts as a modal dialog itself. Left in the list, it would hold back
            // the prompts of the following frames.
            g_ModalDialogs.remove(&link.dialog);
            link.dialog.state = CXDialog::kClosed;
        }
    }

    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            switch (step.kind)
            {
            case Step::Seconds:
                // A quarter is exact in binary, so the countdown does not drift: Play(3.0f) gives
                // exactly 12 frames.
                for (float left = step.seconds; left > 0.0f; left -= 0.25f)
                    Frame(0.25f);
                break;
            case Step::Leap:
                Frame(step.seconds);
                break;
            case Step::Find:
                // The find is reported directly to the game, then a frame of zero length gives its
                // prompt a chance to show without moving the time triggers. A name that was not
                // placed makes at() throw.
                game->OnObjectFound(objects.at(step.name), true, nullptr, false);
                Frame(0.0f);
                break;
            case Step::ModalOn:
                g_ModalDialogs.push_back(&modal);
                break;
            case Step::ModalOff:
                // Removal takes out every equal entry. This matters between cases: one case ends
                // with the modal still listed, NewGame does not clear the list, and the next case
                // adds it a second time before closing it.
                g_ModalDialogs.remove(&modal);
                break;
            }
        }
        // Two more frames without time let waiting prompts out, one a frame. After Leap(11.0f) the
        // leap itself shows "late" and the first of these frames shows "early".
        Frame(0.0f);
        Frame(0.0f);
    }

    ProfileSandbox sandbox;
    PromptLink link;
    CXDialog modal;
    std::unique_ptr<CFindObject> game;
    TObjectField* field = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::map<std::string, StillObject*> objects;
    std::map<float, std::string> positions;
    std::vector<std::string> shown;
};

TEST_F(GamePromptsTest, TriggersShowTheirPromptsOncePerFrameAndNotUnderAModalDialog)
{
    struct Case
    {
        const char* label;
        const char* promts;
        std::vector<Step> steps;
        std::vector<std::string> shown;
        std::vector<std::string> recorded; // tokens of the keys in the profile
    };
    // Trigger keys are compared and ordered as text. "10" sorts before "5", so one long frame
    // shows "late" before "early"; two finds match "2" but not "02"; and "lam" does not match the
    // object "lamp".
    const Case cases[] = {
        {"time, after the seconds played", "time#2%t2|time#5%t5", {Play(3.0f)}, {"t2"}, {"t2"}},
        {"time, both in turn", "time#2%t2|time#5%t5", {Play(6.0f)}, {"t2", "t5"}, {"t2", "t5"}},
        {"time keys in text order", "time#5%early|time#10%late", {Leap(11.0f)}, {"late", "early"}, {"early", "late"}},
        {"find, by the exact name", "find#lamp%lamp|find#lam%late", {FindObject("coin"), FindObject("lamp")}, {"lamp"}, {"lamp"}},
        {"count, by the number found", "count#2%two|count#02%one", {FindObject("coin"), FindObject("lamp")}, {"two"}, {"two"}},
        {"a modal dialog holds the prompt back", "count#1%one",
         {Modal(true), FindObject("coin"), Play(1.0f)}, {}, {}},
        {"and it shows once the dialog closed", "count#1%one",
         {Modal(true), FindObject("coin"), Play(1.0f), Modal(false)}, {"one"}, {"one"}},
        {"a token without a record is kept as shown", "count#1%missing", {FindObject("coin")}, {}, {"missing"}},
        {"broken items are left out", "size#1%one|time#soon%t2|find-lamp%lamp|count1%two", {FindObject("lamp"), Play(2.0f)}, {}, {}},
    };
    // Number 0 belongs to the game made in SetUp. The cases count up from 1, so no two share a key
    // in the profile.
    int number = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case plays another game, so that no key is shown already.
        NewGame(++number);
        shown.clear();
        game->ParsePromptTriggers(c.promts);
        Run(c.steps);
        EXPECT_EQ(shown, c.shown);
        std::vector<std::string> recorded;
        // The closing underscore keeps the numbers apart: without it the prefix for game 1 would
        // also match keys of game 10.
        const std::string prefix = "harbour_0_" + std::to_string(number) + "_";
        // The profile collects the keys of all cases, so only those starting with this game's
        // prefix are taken. They come in the order of the set, not in the order shown, which is
        // why the expected lists differ for "late" and "early".
        for (const std::string& key : sandbox.ann->m_SaveLocation.m_NameSetF)
            if (key.rfind(prefix, 0) == 0)
                recorded.push_back(key.substr(prefix.size()));
        EXPECT_EQ(recorded, c.recorded);
    }
}

TEST_F(GamePromptsTest, APromptShownStaysShownAfterTheProfileIsReadBack)
{
    game->ParsePromptTriggers("count#1%one");
    Run({FindObject("coin")});
    ASSERT_EQ(shown, std::vector<std::string>{"one"});

    // Blanking the location in memory first means that the key found after LoadGame can only come
    // from the stored profile.
    sandbox.ann->m_SaveLocation = TSaveLocation();
    ASSERT_TRUE(sandbox.ann->LoadGame());
    EXPECT_EQ(sandbox.ann->m_SaveLocation.m_NameSetF.count("harbour_0_0_one"), 1u);

    shown.clear();
    // The same number gives the same key, harbour_0_0_one, so the same find must now show nothing.
    NewGame(0);
    game->ParsePromptTriggers("count#1%one");
    Run({FindObject("coin")});
    EXPECT_TRUE(shown.empty());
    // The same token in another game is another prompt.
    NewGame(4);
    game->ParsePromptTriggers("count#1%one");
    Run({FindObject("coin")});
    EXPECT_EQ(shown, std::vector<std::string>{"one"});
}
} // namespace

} // namespace game_prompts_test
