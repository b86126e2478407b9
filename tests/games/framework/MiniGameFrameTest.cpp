// The frame a game runs by its row, on a probe game of three tiles (ids 1 and 2 numbered, 3
// scenery) whose step counts what it is given; the gates are tried on both users of the frame,
// an element game of the template and a game on the word search's description that is not (its
// own step in place of the word rule, as the memory cards):
// - the start delay by a table of rows on stepped frames (500 ms ignored, 501 taken), standing
//   still under a modal dialog, renewed at Reset where the row says so, else run once in the
//   game's life; a press from before its end no click, released on its last frame or later;
// - the press or release that closes a dialog, and the click that opened the game, never reach
//   the game, for every edge; a click after them does;
// - the hint button set by the row's step under each gate (a dialog over the start delay too),
//   and at the game's end unless the row leaves it;
// - a dialog the field step opens holds the rest of its frame where the row runs that step
//   first; the solved flag worked out after the step, or left to it;
// - hover by look and by role, forgotten at Reset;
// - the kept state: written as the container's text, read back checked (1e30, INT_MIN and
//   looks that do not exist refused with a line each), and the move finished, within
//   bounds, before it is written.
#include "StateGamesFixture.h"

#include "games/framework/TStateKeeper.h"
#include "gui/CXDialog.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace mini_game_frame_test {

using namespace state_games_fixture;

namespace
{
// What a probe's step was given.
struct Seen
{
    void Saw(const TMiniInput& input)
    {
        ++steps;
        opens += input.open ? 1 : 0;
        clicks += input.click ? 1 : 0;
        releases += input.release ? 1 : 0;
    }
    int steps = 0;
    int opens = 0;
    int clicks = 0;
    int releases = 0;
};

class Probe : public CTemplateMiniGame, public Seen
{
public:
    explicit Probe(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    bool IsSolved() override { return solvedByRule; }
    void Step(const TMiniInput& input, float) override
    {
        Saw(input);
        under = input.underIndex;
        if (moveLeft > 0)
            --moveLeft;
    }
    bool IsMidMove() override { return moveLeft > 0; }
    bool HoversByRole(const TSpriteStates& e) override { return e.id == 1; }
    void KeepState(TStateKeeper& keep) override
    {
        if (keep.ItemCount() == 0 && keep.Reading())
            return;
        keep.EachElement([&](int index, TKeptItem& item) {
            item.Look(index);
            bool flag = flags[static_cast<size_t>(index)];
            if (item.Flag(flag))
                flags[static_cast<size_t>(index)] = flag;
        });
        keep.Scalar(EKeptScalar::MaxPlay, number, "number");
        keep.ScalarInt(EKeptScalar::MaxWait, level, 1, 3, "level");
    }

    CSprite* tile = nullptr;
    bool solvedByRule = false;
    int under = -1;
    int moveLeft = 0;
    std::vector<bool> flags = std::vector<bool>(3, false);
    float number = 0.5f;
    int level = 1;
};

// A game on the word search's description that is no element game: the kit's frame by its row,
// its own step.
class OffTemplateProbe : public CFindWords, public Seen
{
public:
    explicit OffTemplateProbe(const TMiniGameRow& row) : CFindWords(&row) {}
    void FrameField(float dt) override
    {
        if (onField)
            onField();
        CFindWords::FrameField(dt);
    }
    void FrameStep(const TMiniInput& input, float) override { Saw(input); }

    std::function<void()> onField;
};

enum class EUser
{
    Template,
    OffTemplate,
};
constexpr EUser kUsers[] = {EUser::Template, EUser::OffTemplate};

std::string NameOf(EUser user)
{
    return user == EUser::Template ? "the template's probe" : "the probe off the template";
}

const std::string kBoard = Description({Element(1, 40, 40, Tag("mutex", 1)), Element(2, 140, 40, Tag("mutex", 2)),
                                        Element(3, 240, 40, Tag("mutex", 0))});

class MiniGameFrameTest : public StateGamesTest
{
protected:
    void TearDown() override
    {
        g_ModalDialogs.clear();
        engine.driver.afterGuiUpdate = nullptr;
        game.reset();
        offTemplate.reset();
        StateGamesTest::TearDown();
    }

    // The probe on the board by `row` (kept by the fixture, as a game's row outlives it).
    Probe& Start(const TMiniGameRow& rowOfGame)
    {
        auto probe = std::make_unique<Probe>(Kept(rowOfGame));
        probe->tile = tile.get();
        game = std::move(probe);
        Begin(*game);
        return *game;
    }
    // The probe of that user of the frame on the board by `row`, and what its step is given.
    Seen& Start(EUser user, const TMiniGameRow& rowOfGame)
    {
        if (user == EUser::Template)
            return Start(rowOfGame);
        offTemplate = std::make_unique<OffTemplateProbe>(Kept(rowOfGame));
        Begin(*offTemplate);
        return *offTemplate;
    }
    // The game last started.
    CFindWords& Current() { return offTemplate ? static_cast<CFindWords&>(*offTemplate) : *game; }
    // The pointer over the element of that id, one frame of no time.
    void PointAt(int id)
    {
        for (const TSpriteStates& e : Current().m_Words.Sprites_Desc_States)
            if (e.id == id)
                engine.driver.MoveMouse(static_cast<int>(kField.x + e.position.x), static_cast<int>(kField.y + e.position.y));
        Frame(0.0f);
    }
    void Frame(float dt) { engine.driver.Frame(dt); }
    void Down(float dt = 0.0f)
    {
        engine.driver.ButtonDown();
        Frame(dt);
    }
    void Up(float dt = 0.0f)
    {
        engine.driver.ButtonUp();
        Frame(dt);
    }
    void OpenDialog() { g_ModalDialogs.push_back(&dialog); }

private:
    const TMiniGameRow& Kept(const TMiniGameRow& rowOfGame)
    {
        engine.driver.afterGuiUpdate = nullptr;
        game.reset();
        offTemplate.reset();
        row = rowOfGame;
        desc.path = folder.Write("probe.xml", kBoard);
        return row;
    }
    void Begin(CFindWords& started)
    {
        started.SetDescription(&desc);
        started.Start(&desc);
        started.Init();
        CFindWords* raw = &started;
        engine.driver.afterGuiUpdate = [raw](float dt) { raw->Update(dt); };
    }

protected:
    void CloseDialog() { g_ModalDialogs.clear(); }

    TMiniGameRow row;
    std::unique_ptr<Probe> game;
    std::unique_ptr<OffTemplateProbe> offTemplate;
    CXDialog dialog;
    framework_fixture::HudHintButton hud;
    CButton& button = hud.button;
};

TMiniGameRow RowOf(EClickEdge edge, EStartDelay delay = EStartDelay::None, uint32_t ms = 0,
                   EDelayRenewal renewal = EDelayRenewal::AtLoad)
{
    TMiniGameRow row;
    row.name = "Probe";
    row.edge = edge;
    row.delay = {delay, ms};
    row.renewal = renewal;
    row.pointer.pick = EPointerPick::Numbered;
    return row;
}

TEST_F(MiniGameFrameTest, TheStartDelayCountsGameTimeByItsRow)
{
    struct Case
    {
        const char* what;
        EStartDelay delay;
        float pressFrame; // seconds, after 450 ms of frames
        bool taken;
    };
    const Case cases[] = {
        {"no delay", EStartDelay::None, 0.05f, true},
        {"more than 500: at 500 ignored", EStartDelay::MoreThan, 0.05f, false},
        {"more than 500: at 501 taken", EStartDelay::MoreThan, 0.051f, true},
        {"fewer than 500: at 499 ignored", EStartDelay::FewerThan, 0.049f, false},
        {"fewer than 500: at 500 taken", EStartDelay::FewerThan, 0.05f, true},
    };
    for (const EUser user : kUsers)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(NameOf(user) + ", " + c.what);
            Seen& probe = Start(user, RowOf(EClickEdge::Press, c.delay, 500));
            PointAt(1);
            for (int i = 0; i < 9; ++i)
                Frame(0.05f);
            Down(c.pressFrame);
            EXPECT_EQ(probe.clicks, c.taken ? 1 : 0);
            EXPECT_EQ(Current().IsStartDelayOver(), c.taken);
            Up();
        }
}

TEST_F(MiniGameFrameTest, TheDelayStandsStillUnderADialogAndARowRenewsItAtReset)
{
    for (const EUser user : kUsers)
    {
        SCOPED_TRACE(NameOf(user));
        Seen& probe = Start(user, RowOf(EClickEdge::Press, EStartDelay::MoreThan, 500));
        PointAt(1);
        for (int i = 0; i < 8; ++i)
            Frame(0.05f);
        OpenDialog();
        for (int i = 0; i < 20; ++i)
            Frame(0.05f);
        CloseDialog();
        Frame(0.05f);
        Frame(0.05f);
        Down();
        EXPECT_EQ(probe.clicks, 0) << "400 ms before the dialog and 100 ms after it are 500";
        Up(0.001f);
        Down();
        EXPECT_EQ(probe.clicks, 1) << "501 ms";
        Up();

        for (EDelayRenewal renewal : {EDelayRenewal::AtLoad, EDelayRenewal::AtEveryLoad, EDelayRenewal::AtLoadAndReset})
        {
            SCOPED_TRACE("renewal " + std::to_string(static_cast<int>(renewal)));
            const bool once = renewal == EDelayRenewal::AtLoad;
            Seen& again = Start(user, RowOf(EClickEdge::Press, EStartDelay::MoreThan, 500, renewal));
            PointAt(1);
            Frame(0.6f);
            Current().Reset();
            Down(0.016f);
            EXPECT_EQ(again.clicks, renewal == EDelayRenewal::AtLoadAndReset ? 0 : 1);
            Up();
            // The description loaded again once the delay has passed: it runs once in the
            // game's life, or again.
            Frame(0.6f);
            const int clicks = again.clicks;
            EXPECT_TRUE(Current().LoadDescription(desc.path.c_str()));
            Down(0.016f);
            EXPECT_EQ(again.clicks, clicks + (once ? 1 : 0));
            EXPECT_EQ(Current().IsStartDelayOver(), once);
            Up();
        }
    }
}

TEST_F(MiniGameFrameTest, APressFromBeforeTheStartDelayEndsIsNoClickWhenReleasedOnItsLastFrameOrLater)
{
    // Held since a frame of the delay, or since an open frame before a Reset started the delay
    // again and the next frame ends it (no frame of the delay sees the button).
    enum class EHeldSince
    {
        DelayedFrame,
        BeforeTheReset,
    };
    struct Case
    {
        EClickEdge edge;
        EHeldSince since;
        bool releasedOnTheLastFrame;
    };
    std::vector<Case> cases;
    for (const EClickEdge edge : {EClickEdge::Release, EClickEdge::Held, EClickEdge::NewFromHeld})
        for (const EHeldSince since : {EHeldSince::DelayedFrame, EHeldSince::BeforeTheReset})
            for (const bool last : {true, false})
                cases.push_back({edge, since, last});
    for (const EUser user : kUsers)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(NameOf(user) + ", edge " + std::to_string(static_cast<int>(c.edge)) +
                         (c.since == EHeldSince::DelayedFrame ? ", held since a delayed frame" : ", held since before a Reset") +
                         (c.releasedOnTheLastFrame ? ", released on the delay's last frame" : ", released later"));
            Seen& probe = Start(user, RowOf(c.edge, EStartDelay::MoreThan, 500, EDelayRenewal::AtLoadAndReset));
            PointAt(1);
            if (c.since == EHeldSince::DelayedFrame)
                Down(0.3f);
            else
            {
                Frame(0.6f);
                Down(0.016f);
                Current().Reset();
            }
            const int clicks = probe.clicks;
            const int releases = probe.releases;
            if (c.releasedOnTheLastFrame)
                Up(0.6f);
            else
            {
                Frame(0.6f);
                Up(0.016f);
            }
            Frame(0.016f);
            ASSERT_TRUE(Current().IsStartDelayOver());
            EXPECT_EQ(probe.clicks, clicks);
            EXPECT_EQ(probe.releases, releases);
            // The player's own click.
            Down(0.016f);
            Up(0.016f);
            EXPECT_EQ(probe.clicks, clicks + 1);
        }
}

TEST_F(MiniGameFrameTest, TheClickThatClosesADialogOrOpenedTheGameNeverReachesIt)
{
    const EClickEdge edges[] = {EClickEdge::Press, EClickEdge::Release, EClickEdge::NewFromHeld, EClickEdge::Held};
    enum class EHow
    {
        DialogClosedByRelease,
        DialogClosedByPress,
        GameOpenedByPress,
    };
    for (const EUser user : kUsers)
        for (const EClickEdge edge : edges)
            for (const EHow how : {EHow::DialogClosedByRelease, EHow::DialogClosedByPress, EHow::GameOpenedByPress})
            {
                SCOPED_TRACE(NameOf(user) + ", edge " + std::to_string(static_cast<int>(edge)) + ", case " +
                             std::to_string(static_cast<int>(how)));
                if (how == EHow::GameOpenedByPress)
                {
                    engine.driver.MoveMouse(static_cast<int>(kField.x + 40), static_cast<int>(kField.y + 40));
                    Down();
                }
                Seen& probe = Start(user, RowOf(edge));
                PointAt(1);
                switch (how)
                {
                case EHow::DialogClosedByRelease:
                    OpenDialog();
                    Down(0.016f);
                    Frame(0.016f);
                    CloseDialog();
                    Up(0.016f);
                    break;
                case EHow::DialogClosedByPress:
                    OpenDialog();
                    Frame(0.016f);
                    CloseDialog();
                    Down(0.016f);
                    Frame(0.016f);
                    Up(0.016f);
                    break;
                case EHow::GameOpenedByPress:
                    Frame(0.016f);
                    Frame(0.016f);
                    Up(0.016f);
                    break;
                }
                Frame(0.016f);
                EXPECT_EQ(probe.clicks, 0);
                EXPECT_EQ(probe.releases, 0) << "nor its release, which a game reading both edges sees";
                // The player's own click.
                Down(0.016f);
                Up(0.016f);
                Frame(0.016f);
                EXPECT_EQ(probe.clicks, 1);
                EXPECT_EQ(probe.releases, 1);
            }
}

TEST_F(MiniGameFrameTest, TheHintButtonIsSetByTheRowUnderEachGate)
{
    enum class EGate
    {
        Open,
        Frozen,
        Delayed,
        FrozenUnderTheDelay,
    };
    struct Case
    {
        EHintStep hint;
        EGate gate;
        bool set;
    };
    const Case cases[] = {
        {EHintStep::EveryFrame, EGate::Open, true},      {EHintStep::EveryFrame, EGate::Frozen, true},
        {EHintStep::EveryFrame, EGate::Delayed, true},   {EHintStep::UnlessFrozen, EGate::Frozen, false},
        {EHintStep::UnlessFrozen, EGate::Delayed, true}, {EHintStep::UnlessDelayed, EGate::Frozen, true},
        {EHintStep::UnlessDelayed, EGate::Delayed, false}, {EHintStep::WhenOpen, EGate::Frozen, false},
        {EHintStep::WhenOpen, EGate::Delayed, false},    {EHintStep::WhenOpen, EGate::Open, true},
        {EHintStep::Never, EGate::Open, false},          {EHintStep::UnlessDelayed, EGate::FrozenUnderTheDelay, true},
        {EHintStep::PastDelay, EGate::Frozen, true},     {EHintStep::PastDelay, EGate::Delayed, false},
        {EHintStep::PastDelay, EGate::FrozenUnderTheDelay, false}, {EHintStep::PastDelay, EGate::Open, true},
    };
    for (const EUser user : kUsers)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(NameOf(user) + ", hint " + std::to_string(static_cast<int>(c.hint)) + ", gate " +
                         std::to_string(static_cast<int>(c.gate)));
            const bool delayed = c.gate == EGate::Delayed || c.gate == EGate::FrozenUnderTheDelay;
            TMiniGameRow rowOfGame = RowOf(EClickEdge::Press, delayed ? EStartDelay::MoreThan : EStartDelay::None, 500);
            rowOfGame.hint = c.hint;
            Start(user, rowOfGame);
            if (c.gate == EGate::Frozen || c.gate == EGate::FrozenUnderTheDelay)
                OpenDialog();
            button.SetState(CButton::Press);
            Frame(0.016f);
            EXPECT_EQ(button.GetState(), c.set ? CButton::Disabled : CButton::Press);
            CloseDialog();
        }
}

TEST_F(MiniGameFrameTest, TheGamesEndSetsTheHintButtonTo0UnlessItsRowLeavesIt)
{
    for (const EUser user : kUsers)
        for (const bool off : {true, false})
        {
            SCOPED_TRACE(NameOf(user) + (off ? ", set at the end" : ", left at the end"));
            TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
            rowOfGame.hint = EHintStep::Never;
            rowOfGame.hintOffAtEnd = off;
            Start(user, rowOfGame);
            Frame(0.016f);
            button.SetState(CButton::Press);
            game.reset();
            offTemplate.reset();
            EXPECT_EQ(button.GetState(), off ? CButton::Normal : CButton::Press);
        }
}

TEST_F(MiniGameFrameTest, AFieldStepRunFirstHoldsItsFrameByTheDialogItOpens)
{
    struct Case
    {
        EFieldStep field;
        bool stepOpenThatFrame;
    };
    const Case cases[] = {
        {EFieldStep::First, false},
        {EFieldStep::EveryFrame, true},
        {EFieldStep::UnlessFrozen, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("field " + std::to_string(static_cast<int>(c.field)));
        TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
        rowOfGame.field = c.field;
        rowOfGame.step = EStepGate::EveryFrame;
        Start(EUser::OffTemplate, rowOfGame);
        offTemplate->onField = [this] { OpenDialog(); };
        Frame(0.016f);
        EXPECT_EQ(offTemplate->steps, 1);
        EXPECT_EQ(offTemplate->opens, c.stepOpenThatFrame ? 1 : 0);
        Frame(0.016f);
        EXPECT_EQ(offTemplate->opens, c.stepOpenThatFrame ? 1 : 0) << "the dialog holds the next frame";
        CloseDialog();
    }
}

TEST_F(MiniGameFrameTest, TheSolvedFlagIsWorkedOutAfterTheStepUnlessTheStepSetsIt)
{
    for (const bool afterStep : {true, false})
    {
        SCOPED_TRACE(afterStep ? "worked out after the step" : "the step's own");
        TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
        rowOfGame.solvedAfterStep = afterStep;
        Probe& probe = Start(rowOfGame);
        probe.solvedByRule = true;
        Frame(0.016f);
        EXPECT_EQ(probe.IsFinished(), afterStep);
    }
}

TEST_F(MiniGameFrameTest, HoverLightsByLookOrByRoleAndIsForgottenAtReset)
{
    struct Case
    {
        EHover hover;
        int id;
        bool lights;
    };
    const Case cases[] = {
        {EHover::ByLook, 1, true}, {EHover::ByLook, 2, true}, {EHover::ByRole, 1, true},
        {EHover::ByRole, 2, false}, {EHover::None, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("hover " + std::to_string(static_cast<int>(c.hover)) + " over " + std::to_string(c.id));
        TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
        rowOfGame.pointer.hover = c.hover;
        Probe& probe = Start(rowOfGame);
        TSpriteStates& e = ById(probe, c.id);
        probe.SetElementState(&e, 1);
        PointAt(c.id);
        EXPECT_EQ(e.currentState, c.lights ? 2 : 1);
        EXPECT_EQ(probe.under, probe.IndexOf(&e));
        PointAt(3);
        EXPECT_EQ(e.currentState, 1) << "left again";
        EXPECT_EQ(probe.under, -1) << "scenery is never picked";
    }
    // A look of the game's own (3 and up) is spared, and Reset forgets the hovered element.
    TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
    rowOfGame.pointer.hover = EHover::ByLook;
    Probe& probe = Start(rowOfGame);
    PointAt(2);
    EXPECT_EQ(probe.HoveredIndex(), 1);
    probe.SetElementState(&ById(probe, 2), 3);
    PointAt(3);
    EXPECT_EQ(ById(probe, 2).currentState, 3);
    PointAt(2);
    probe.Reset();
    EXPECT_EQ(probe.HoveredIndex(), -1);
}

TEST_F(MiniGameFrameTest, TheKeptStateIsReadBackCheckedAndWrittenAsItWasRead)
{
    TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
    rowOfGame.kept = EKeptContainer::Circles;
    Probe& probe = Start(rowOfGame);
    probe.SetElementState(&ById(probe, 1), 1);
    probe.SetElementState(&ById(probe, 2), 4);
    probe.flags[2] = true;
    probe.number = 0.25f;
    probe.level = 2;
    const std::string written = Saved(probe.Serialize());

    // Every number a sound text would not hold: each refused with a line, the rest taken.
    const std::string bad[] = {"1e30", "-2147483648", "6", "-1"};
    for (const std::string& value : bad)
    {
        SCOPED_TRACE(value);
        Probe& other = Start(rowOfGame);
        other.SetElementState(&ById(other, 1), 5);
        NewLog();
        std::string text = written;
        const auto replace = [&](const std::string& from, const std::string& to) {
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        };
        // Element 1's look and the two numbers.
        replace("<eng_vector x=\"1\" y=\"0\">\n            <x>1</x>", "<eng_vector x=\"" + value + "\" y=\"0\">\n            <x>" + value + "</x>");
        replace("<max_random_limit_play>0.25</max_random_limit_play>", "<max_random_limit_play>" + value + "</max_random_limit_play>");
        replace("<max_random_limit_wait>2</max_random_limit_wait>", "<max_random_limit_wait>" + value + "</max_random_limit_wait>");
        ASSERT_TRUE(other.Deserialize(text.c_str()));
        EXPECT_EQ(ById(other, 1).currentState, 5) << "no look 1e30, INT_MIN, 6 or -1 of six";
        EXPECT_EQ(ById(other, 2).currentState, 4);
        EXPECT_EQ(other.flags, (std::vector<bool>{false, false, true}));
        EXPECT_EQ(other.level, 1);
        EXPECT_EQ(other.number, std::stof(value)) << "any finite number";
        const std::string log = NewLog();
        EXPECT_NE(log.find("Probe game_n=9: the saved look"), std::string::npos) << log;
        EXPECT_NE(log.find("the saved level"), std::string::npos) << log;
    }

    // Read back whole, it is written the same, byte for byte.
    Probe& copy = Start(rowOfGame);
    ASSERT_TRUE(copy.Deserialize(written.c_str()));
    EXPECT_EQ(Saved(copy.Serialize()), written);
    EXPECT_FALSE(copy.Deserialize("<Serialize><int_array/></Other>"));
    EXPECT_FALSE(copy.Deserialize(nullptr));
    TMiniGameRow writeOnly = rowOfGame;
    writeOnly.keptReadsBack = false;
    EXPECT_FALSE(Start(writeOnly).Deserialize(written.c_str()));
}

TEST_F(MiniGameFrameTest, AMoveUnderWayEndsBeforeTheStateIsWrittenWithinBounds)
{
    TMiniGameRow rowOfGame = RowOf(EClickEdge::Press);
    rowOfGame.kept = EKeptContainer::Ints;
    Probe& probe = Start(rowOfGame);
    const int before = probe.steps;
    probe.moveLeft = 5;
    Saved(probe.Serialize());
    EXPECT_EQ(probe.steps - before, 5);
    EXPECT_EQ(probe.opens, 0) << "the move is finished on a closed input";
    probe.moveLeft = INT_MAX;
    Saved(probe.Serialize());
    EXPECT_EQ(probe.steps - before, 5 + CTemplateMiniGame::kFinishSteps) << "a move that never ends does not hang the save";
}

} // namespace
} // namespace mini_game_frame_test
