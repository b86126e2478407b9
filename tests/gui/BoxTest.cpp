// Boxes and hint boxes driven by whole frames: opening and closing by message, button and
// the cursor resting on them, with and without movies; their objects leaving and
// re-entering play; copies holding their own movies; and hint boxes opening toward the
// control that the running game's world objects point to.
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "gui/CBox.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CHintBox.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace box_test {

namespace
{
constexpr int kScreen = 1;

// A control whose transition the test switches.
class BusyControl : public CBaseGui
{
public:
    bool busy = false;
    bool IsInTransition() override { return busy; }
    CBaseGui* CreateCopy() const override { return new BusyControl(*this); }
};

// A world object of the fake running game: the control its current state names.
struct FakeObject
{
    TStateHidingObjDesc state;
};

IWorldObject* Handle(FakeObject& object)
{
    return reinterpret_cast<IWorldObject*>(&object);
}

class FakeLink : public IGuiGameLink
{
public:
    explicit FakeLink(CGuiManager& m) : manager(m) {}
    CBaseGui* FindGameGui(const std::string& name) override { return manager.FindControl(kScreen, name.c_str()); }
    std::vector<IWorldObject*> RunningGameObjects() override
    {
        std::vector<IWorldObject*> out;
        for (FakeObject& object : objects)
            out.push_back(Handle(object));
        return out;
    }
    const TStateHidingObjDesc* WorldObjectStateDesc(IWorldObject* object) override
    {
        return &reinterpret_cast<FakeObject*>(object)->state;
    }

    CGuiManager& manager;
    std::vector<FakeObject> objects;
};

class BoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetGuiGameLink(&link);
        // 100 x 50, opaque everywhere (the texture's hit mask: no graphics device needed).
        texture.imageWidth = 100;
        texture.imageHeight = 50;
        texture.mask.assign(100 * 50 / 8, 0xFF);
        const std::string scene =
            folder.Write("half.xml", "<Scene><life_time>0.5</life_time><Layers><Layer/></Layers></Scene>");
        const std::string declared =
            folder.Write("Declared.xml", "<Movies><Movies_array><Movie><Name>lid</Name><Dir>" + scene +
                                             "</Dir></Movie></Movies_array></Movies>");
        ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom(declared.c_str()));
        manager.currentScreen = kScreen;
        first = Add(new BusyControl(), "first");
        second = Add(new BusyControl(), "second");
    }

    void TearDown() override
    {
        manager.ReleaseCurrentScreen();
        g_MovieManager.DestroyAll();
        SetGuiGameLink(nullptr);
    }

    template <class T>
    T* Add(T* control, const std::string& name)
    {
        control->name = name;
        control->uniqueName = name;
        manager.RegisterControl(control);
        manager.screens[kScreen]->controls.push_back(control);
        return control;
    }

    // A box at (100, 100), 100 x 50, one opaque track per state, governing "first" and
    // "second"; `more` are further children of its ctrl element (movies).
    template <class T = CBox>
    T* MakeBox(const std::string& more = "", const std::string& style = "", const std::string& pause = "")
    {
        T* box = Add(new T(), "box");
        box->pos = engVector(100.0f, 100.0f);
        box->SetSize(100, 50);
        CSprite sprite(&texture, 0.0f, 0.0f, 100.0f, 50.0f);
        for (int i = 0; i < 4; ++i)
            box->AddTrack(sprite);
        TiXmlDocument doc;
        doc.Parse(("<ctrl><box_objects><object>first</object><item>second</item><object/>"
                   "<object>missing</object></box_objects>" + more + "</ctrl>").c_str());
        for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            box->ReadElement(e);
        if (!style.empty())
            box->SetParam("style", style.c_str());
        if (!pause.empty())
            box->SetParam("pause_action", pause.c_str());
        box->Init();
        return box;
    }

    bool ObjectsInPlay() const { return !first->IsHeldOutOfPlay() && !second->IsHeldOutOfPlay(); }
    bool ObjectsHeld() const { return first->IsHeldOutOfPlay() && second->IsHeldOutOfPlay(); }

    static int Send(CBaseGui* control, int code)
    {
        Msg message;
        message.code = code;
        return control->HandleMessage(&message);
    }

    ScratchFolder folder;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    FakeLink link{manager};
    TEngineTexture texture;
    BusyControl* first = nullptr;
    BusyControl* second = nullptr;
};

constexpr int kOpen = 52;  // BXM_OPEN
constexpr int kClose = 53; // BXM_CLOSE

TEST_F(BoxTest, ABoxWithoutMoviesOpensAndClosesWithinTheCall)
{
    CBox* box = MakeBox();
    ASSERT_EQ(box->GetObjects().size(), 2u); // names without text or control are skipped
    EXPECT_EQ(box->GetState(), CBox::kClosed);
    EXPECT_TRUE(ObjectsHeld());

    struct Step
    {
        int message;
        int result;
        int state;
        bool inPlay;
    };
    // Messages that do not fit the state are left to the base (which handles none of them).
    const Step steps[] = {
        {kClose, 0, CBox::kClosed, false},
        {kOpen, 1, CBox::kOpen, true},
        {kOpen, 0, CBox::kOpen, true},
        {kClose, 1, CBox::kClosed, false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.message);
        EXPECT_EQ(Send(box, step.message), step.result);
        EXPECT_EQ(box->GetState(), step.state);
        EXPECT_EQ(box->currentTrack, step.state);
        EXPECT_EQ(ObjectsInPlay(), step.inPlay);
        EXPECT_EQ(ObjectsHeld(), !step.inPlay);
    }
}

TEST_F(BoxTest, MoviesHoldTheTransitionsAndObjectsReturnOnlyWhenOpeningHasFinished)
{
    CBox* box = MakeBox("<box_movies><movie_open>lid</movie_open><movie_close under=\"1\">lid</movie_close>"
                        "</box_movies>");
    EXPECT_EQ(Send(box, kOpen), 1);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    // The box's button and messages do nothing while it moves.
    box->Toggle();
    EXPECT_EQ(Send(box, kOpen), 0);
    EXPECT_EQ(Send(box, kClose), 0);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    EXPECT_TRUE(ObjectsHeld());

    int frames = 0;
    while (box->GetState() == CBox::kOpening && frames < 100)
    {
        EXPECT_TRUE(ObjectsHeld());
        driver.Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    EXPECT_GE(frames, 5); // not before the movie's 0.5 s have passed
    EXPECT_TRUE(ObjectsInPlay());

    // Closing takes the objects out at once; opening again midway restarts the opening.
    box->Close();
    EXPECT_EQ(box->GetState(), CBox::kClosing);
    EXPECT_TRUE(ObjectsHeld());
    driver.Frame(0.1f);
    box->Open(CBox::kOpenedByCommand, nullptr);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    driver.Frames(40, 0.1f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    EXPECT_TRUE(ObjectsInPlay());
}

TEST_F(BoxTest, HoverRuleOpensAfterThePauseAndClosesOnlyWhatItOpened)
{
    CBox* box = MakeBox("", "BXS_OPENINTERSECTMOUSE", "1.5");
    driver.MoveMouse(150, 120);
    int frames = 0;
    while (box->GetState() == CBox::kClosed && frames < 20)
    {
        driver.Frame(0.25f);
        ++frames;
    }
    // The rest counts from the first frame on the box: 7 x 0.25 s is the first above 1.5 s.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(box->GetOpenMode(), CBox::kOpenedByHover);

    // Away, with one object still moving: the box waits for it.
    first->busy = true;
    driver.MoveMouse(500, 500);
    driver.Frames(8, 0.25f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    first->busy = false;
    driver.Frame(0.25f);
    EXPECT_EQ(box->GetState(), CBox::kClosed);

    // Leaving and coming back restarts the count.
    driver.MoveMouse(150, 120);
    driver.Frames(4, 0.25f);
    driver.MoveMouse(500, 500);
    driver.Frame(0.25f);
    driver.MoveMouse(150, 120);
    driver.Frames(6, 0.25f);
    EXPECT_EQ(box->GetState(), CBox::kClosed);
    driver.Frame(0.25f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);

    // Opened by message, it stays open with the cursor away.
    box->Close();
    driver.MoveMouse(500, 500);
    Send(box, kOpen);
    driver.Frames(20, 0.25f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
}

TEST_F(BoxTest, AButtonBesideTheBoxTogglesItOnlyWhenItIsAtRest)
{
    const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\"><Resources>" +
                             folder.Write("none.res", "; nothing\n") + "</Resources><pos x=\"0\" y=\"0\"/>";
    const std::string child =
        folder.Write("child.xml", head +
                                      "<ctrls><ctrl><type>Button</type><name>lid_btn</name><id>1</id>"
                                      "<pos x=\"10\" y=\"10\"/><size x=\"40\" y=\"40\"/></ctrl>"
                                      "<ctrl><type>Box</type><name>chest</name><id>2</id><pos x=\"100\" y=\"100\"/>"
                                      "<size x=\"50\" y=\"50\"/><button>lid_btn</button>"
                                      "<box_movies><movie_open>lid</movie_open></box_movies></ctrl></ctrls></gui>");
    const std::string layout = folder.Write(
        "layout.xml", head + "<ctrls><ctrl><type>Button</type><name>holder</name><pos x=\"0\" y=\"0\"/>"
                             "<size x=\"300\" y=\"300\"/><ext_path>" + child + "</ext_path></ctrl></ctrls></gui>");
    manager.ReleaseCurrentScreen();
    ASSERT_TRUE(manager.LoadInterfaceFile(kScreen, layout.c_str()));
    manager.currentScreen = kScreen;
    CBaseGui* holder = manager.FindControl(kScreen, "holder");
    ASSERT_NE(holder, nullptr);
    auto* box = dynamic_cast<CBox*>(holder->FindChild("chest"));
    ASSERT_NE(box, nullptr);

    driver.Click(30, 30);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    driver.Click(30, 30, 0.1f); // opening: ignored
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    driver.Frames(40, 0.1f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    driver.Click(30, 30);
    EXPECT_EQ(box->GetState(), CBox::kClosed); // no closing movie
}

TEST_F(BoxTest, ABoxHoldsTheControlsOfItsNamesAfterTheyAreMadeAnew)
{
    CBox* box = MakeBox("<box_movies><movie_open>lid</movie_open></box_movies>");
    // The screen's controls of those names are destroyed and made again, as a layout reload
    // does; the box never touches the old ones and holds the new ones as its state says.
    const auto remake = [this](BusyControl*& control, const std::string& name) {
        auto& controls = manager.screens[kScreen]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
        manager.UnregisterControl(control->uniqueId);
        delete control;
        control = Add(new BusyControl(), name);
        EXPECT_FALSE(control->IsHeldOutOfPlay());
    };
    remake(first, "first");
    driver.Frame();
    EXPECT_TRUE(ObjectsHeld()) << "closed: the new control is held too";
    EXPECT_TRUE(box->AreObjectsIdle());

    // A hint target that goes while the box opens is forgotten.
    BusyControl* target = Add(new BusyControl(), "target");
    target->SetParam("hint_particle", "nothing_declared");
    box->Open(CBox::kOpenedByHint, target);
    EXPECT_EQ(box->GetState(), CBox::kOpening);
    manager.UnregisterControl(target->uniqueId);
    {
        auto& controls = manager.screens[kScreen]->controls;
        controls.erase(std::remove(controls.begin(), controls.end(), static_cast<CBaseGui*>(target)), controls.end());
    }
    delete target;
    remake(second, "second");
    driver.Frames(40, 0.1f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    EXPECT_EQ(box->GetStoredHintTarget(), nullptr);
    EXPECT_TRUE(ObjectsInPlay());

    remake(first, "first");
    driver.Frame();
    EXPECT_TRUE(ObjectsInPlay()) << "open: the new control is in play";
    EXPECT_EQ(Send(box, kClose), 1);
    EXPECT_TRUE(ObjectsHeld());
}

TEST_F(BoxTest, CopiesHoldTheirOwnMovies)
{
    CBox* box = MakeBox("<box_movies><movie_open>lid</movie_open><movie_close>lid</movie_close></box_movies>");
    CLayeredMovie* movie = g_MovieManager.FindMovie("lid");
    ASSERT_NE(movie, nullptr);
    const int held = movie->references;
    std::unique_ptr<CBaseGui> copy(box->CreateCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(movie->references, held + 2);
    copy.reset();
    EXPECT_EQ(movie->references, held);

    // A hint box copies as a hint box, with movies of its own too.
    manager.ReleaseCurrentScreen();
    first = Add(new BusyControl(), "first");
    second = Add(new BusyControl(), "second");
    CHintBox* hint = MakeBox<CHintBox>("<box_movies><movie_open>lid</movie_open></box_movies>");
    std::unique_ptr<CBaseGui> hintCopy(hint->CreateCopy());
    EXPECT_NE(dynamic_cast<CHintBox*>(hintCopy.get()), nullptr);
    manager.ReleaseCurrentScreen();
    ASSERT_NE(g_MovieManager.FindMovie("lid"), nullptr); // the copy's reference keeps it
    hintCopy.reset();
    EXPECT_EQ(g_MovieManager.FindMovie("lid"), nullptr);
}

struct HintCase
{
    const char* label;
    std::vector<const char*> named; // the controls the objects' current states name
    bool firstShown;
    bool secondEnabled;
    const char* target; // the control the box opens toward; null: it stays closed
};

const HintCase kHintCases[] = {
    {"no object names a control", {"", ""}, true, true, nullptr},
    {"an object names a control the box does not hold", {"elsewhere"}, true, true, nullptr},
    {"the first named control of the box", {"", "second", "first"}, true, true, "second"},
    {"a hidden control is passed over", {"first", "second"}, false, true, "second"},
    {"a disabled control is passed over", {"second"}, true, false, nullptr},
};

TEST_F(BoxTest, HintBoxesOpenTowardTheControlTheWorldObjectsName)
{
    for (const HintCase& c : kHintCases)
    {
        SCOPED_TRACE(c.label);
        manager.ReleaseCurrentScreen();
        first = Add(new BusyControl(), "first");
        second = Add(new BusyControl(), "second");
        first->SetVisible(c.firstShown);
        second->SetEnabled(c.secondEnabled);
        link.objects.clear();
        for (const char* named : c.named)
        {
            link.objects.emplace_back();
            link.objects.back().state.iterate_gui_item = named;
        }
        CHintBox* box = MakeBox<CHintBox>();
        driver.Frame(0.3f);
        EXPECT_EQ(box->GetState(), CBox::kClosed); // the first check comes at 0.5 s
        driver.Frame(0.3f);
        if (!c.target)
        {
            EXPECT_EQ(box->GetState(), CBox::kClosed);
            continue;
        }
        EXPECT_EQ(box->GetState(), CBox::kOpen);
        EXPECT_EQ(box->GetOpenMode(), CBox::kOpenedByHint);
        EXPECT_EQ(box->GetStoredHintTarget(), manager.FindControl(kScreen, c.target));
    }
}

TEST_F(BoxTest, AHintBoxClosesWhatItOpenedOnceTheTargetHasGoneAndItsObjectsAreIdle)
{
    link.objects.resize(1);
    link.objects[0].state.iterate_gui_item = "first";
    CHintBox* box = MakeBox<CHintBox>();
    driver.Frames(2, 0.3f);
    ASSERT_EQ(box->GetState(), CBox::kOpen);

    second->busy = true;
    first->SetEnabled(false);
    driver.Frames(4, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    second->busy = false;
    driver.Frames(2, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kClosed);

    // Opened by message it stays open without a target.
    Send(box, kOpen);
    driver.Frames(6, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);

    // Inside a hidden parent the rule stands still.
    box->Close();
    first->SetEnabled(true);
    BusyControl hiddenParent;
    hiddenParent.SetVisible(false);
    box->SetParent(&hiddenParent);
    driver.Frames(6, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kClosed);
    box->SetParent(nullptr);
    driver.Frames(2, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
}

TEST_F(BoxTest, TheHintParticleShowsAtTheTargetAndFollowsItToAnotherControl)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations()); // the demo's kinds
    for (BusyControl* control : {first, second})
    {
        control->SetParam("hint_particle", "dialog_sparkle");
        control->SetParam("hint_particle_offset", " 4 | 6 ");
    }
    first->pos = engVector(10.0f, 20.0f);
    second->pos = engVector(300.0f, 40.0f);
    link.objects.resize(1);
    link.objects[0].state.iterate_gui_item = "first";
    CHintBox* box = MakeBox<CHintBox>();
    driver.Frames(2, 0.3f);
    ASSERT_EQ(box->GetState(), CBox::kOpen);
    ASSERT_EQ(box->GetHintParticles().size(), 1u);
    const int atFirst = box->GetHintParticles()[0].handle;
    EXPECT_TRUE(g_ParticleManager.IsEmitterActive(atFirst));
    EXPECT_FLOAT_EQ(box->GetHintParticles()[0].position.x, 14.0f);
    EXPECT_FLOAT_EQ(box->GetHintParticles()[0].position.y, 26.0f);

    // The object now points to the second control: within 0.5 s the particle moves there,
    // the first one left to die out.
    link.objects[0].state.iterate_gui_item = "second";
    driver.Frames(2, 0.3f);
    EXPECT_EQ(box->GetState(), CBox::kOpen);
    EXPECT_EQ(box->GetStoredHintTarget(), second);
    const std::vector<TBoxHintParticle>& particles = box->GetHintParticles();
    ASSERT_FALSE(particles.empty());
    EXPECT_FLOAT_EQ(particles.back().position.x, 304.0f);
    EXPECT_FLOAT_EQ(particles.back().position.y, 46.0f);
    EXPECT_NE(particles.back().handle, atFirst);

    // Closed by message (nothing to reopen it for), the emitters are interrupted; each goes
    // once its particles are gone.
    link.objects.clear();
    Send(box, kClose);
    EXPECT_EQ(box->GetState(), CBox::kClosed);
    for (int frame = 0; frame < 300 && !box->GetHintParticles().empty(); ++frame)
        driver.Frame(0.1f);
    EXPECT_TRUE(box->GetHintParticles().empty());
    manager.ReleaseCurrentScreen();
    g_ParticleManager.DestroyAll();
}
} // namespace

} // namespace box_test
