// Action lists read from XML and fired by their events: the name tables' defaults, the
// skin condition, list order, the movie count limit and a movie placed at the mouse,
// driven through whole frames for the mouse.
#include "data/CActionHolder.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/MessageNames.h"
#include "data/TAttachedMovie.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

namespace c_action_holder_test {

namespace
{
class RecordingControl : public CBaseGui
{
public:
    int HandleMessage(const Msg* message) override
    {
        log.push_back(*message);
        return CBaseGui::HandleMessage(message);
    }
    std::vector<Msg> log;
};

void Read(CActionHolder& holder, const std::string& xml)
{
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    ASSERT_NE(doc.RootElement(), nullptr);
    holder.ReadActions(doc.RootElement());
}

std::vector<std::string> g_Stopped;
void RecordStop(const std::string& name) { g_Stopped.push_back(name); }

TEST(Actions, EventsPickTheirActionsInFileOrder)
{
    RecordingControl control;
    control.skins[0].sprites = {};
    control.skins[2].sprites = {};
    Read(control, "<actions size=\"4\">"
                  "<actions><type>PlayMovie</type><movie_name>first</movie_name></actions>"
                  "<actions event=\"Click\"><type>PlayMovie</type><movie_name>second</movie_name></actions>"
                  "<actions event=\"OnSkinChanged\" skin_id=\"2\"><type>PlayMovie</type><movie_name>on2</movie_name></actions>"
                  "<actions event=\"OnSkinChanged\"><type>PlayMovie</type><movie_name>on0</movie_name></actions>"
                  "</actions>");
    ASSERT_EQ(control.actions.size(), 4u);

    control.FireEvent(ACTION_EVENT_CLICK); // no "event": a click
    ASSERT_EQ(control.log.size(), 2u);
    EXPECT_EQ(control.log[0].str1, "first");
    EXPECT_EQ(control.log[1].str1, "second");
    EXPECT_EQ(control.log[0].code, GBM_PLAYMOVIE);

    control.log.clear();
    control.SetSkin(2, false);
    ASSERT_EQ(control.log.size(), 1u);
    EXPECT_EQ(control.log[0].str1, "on2");
    control.log.clear();
    control.SetSkin(0, false); // without "skin_id": skin 0 only
    ASSERT_EQ(control.log.size(), 1u);
    EXPECT_EQ(control.log[0].str1, "on0");
    control.log.clear();
    control.FireEvent(ACTION_EVENT_MOUSE_INTERSECT);
    EXPECT_TRUE(control.log.empty());

    // Unknown names count as code 0: a click running "StartParallelGame".
    EXPECT_EQ(LookUpActionEvent("NoSuchEvent"), ACTION_EVENT_CLICK);
    EXPECT_EQ(LookUpActionCommand("NoSuchCommand"), ACTION_START_PARALLEL_GAME);
    EXPECT_EQ(LookUpActionCommand("StopMovie"), ACTION_STOP_MOVIE);
}

TEST(Actions, APlainHolderNeitherSkinsNorPlaysButStopsMovies)
{
    TActionServices services;
    services.stopMovie = &RecordStop;
    CActionHolder::SetServices(services);
    g_Stopped.clear();

    CActionHolder holder(0);
    Read(holder, "<actions>"
                 "<actions><type>SetSkin</type><skin_id>1</skin_id></actions>"
                 "<actions><type>PlayMovie</type><movie_name>m</movie_name></actions>"
                 "<actions><type>StopMovie</type><movie_name>m</movie_name></actions>"
                 "<actions><type>StopMovie</type></actions>"
                 "</actions>");
    holder.FireEvent(ACTION_EVENT_CLICK);
    EXPECT_EQ(g_Stopped, std::vector<std::string>{"m"});

    // Elements of another name are not action lists.
    Read(holder, "<messages><actions><type>StopMovie</type></actions></messages>");
    EXPECT_EQ(holder.actions.size(), 4u);
    CActionHolder::SetServices(TActionServices());
}

TEST(Actions, AMovieAtTheMouseAppearsAtTheMouseWhereverTheControlIs)
{
    CGuiManager manager;
    GuiFrameDriver driver(manager);
    RecordingControl control;
    control.pos = engVector(100.0f, 50.0f);
    control.Render(); // drawn there
    Read(control, "<actions><actions><type>PlayMovie</type><movie_name>sparks</movie_name>"
                  "<movie_pos_type>mouse_pos</movie_pos_type><movie_pos_offset_x>10</movie_pos_offset_x>"
                  "<movie_pos_offset_y>-5</movie_pos_offset_y><before_draw>1</before_draw>"
                  "<hide_other_movies>keep</hide_other_movies></actions></actions>");
    driver.MoveMouse(300, 200);
    driver.Frame();

    control.FireEvent(ACTION_EVENT_CLICK);
    ASSERT_EQ(control.log.size(), 1u);
    const Msg& m = control.log[0];
    EXPECT_EQ(m.int1, 1);
    EXPECT_EQ(m.str2, "keep");
    // Attached movies are drawn at the control plus their offset.
    EXPECT_FLOAT_EQ(control.drawnPos.x + m.float1, 310.0f);
    EXPECT_FLOAT_EQ(control.drawnPos.y + m.float2, 195.0f);
    ASSERT_EQ(control.oneShotMovies.size(), 1u); // an undeclared movie: an empty entry
    EXPECT_FLOAT_EQ(control.oneShotMovies.front()->offsetX, 210.0f);
    EXPECT_EQ(control.oneShotMovies.front()->layer, 1);

    control.UpdateInput(0.0f); // the empty entry goes at the next input pass
    EXPECT_TRUE(control.oneShotMovies.empty());
}
} // namespace

} // namespace c_action_holder_test
