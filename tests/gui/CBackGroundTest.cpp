// The background control driven by whole frames: clicks count only on the opaque part of
// its picture, and a selectable background becomes the selected one when something
// listens for its sprite events.
#include "engine/CSprite.h"
#include "engine/TEngineTexture.h"
#include "gui/CBackGround.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/MessageNames.h"
#include "shell/CEventDispatcher.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <vector>

namespace c_back_ground_test {

namespace
{
class ClickedBackGround : public CBackGround
{
public:
    int HandleMessage(const Msg* message) override
    {
        if (message->code == GBM_PLAYMOVIE)
            ++clicks;
        return 1;
    }
    int clicks = 0;
};

std::vector<int> g_Events;
void Record1(uintptr_t, void*) { g_Events.push_back(1); }
void Record2(uintptr_t, void*) { g_Events.push_back(2); }

class BackGroundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Events.clear();
        // 8 x 8: the left half opaque, the right half transparent (the texture's hit mask,
        // so that no graphics device is needed).
        texture.imageWidth = 8;
        texture.imageHeight = 8;
        texture.mask.assign(8, 0xF0);
        background = new ClickedBackGround();
        background->name = "picture";
        background->pos = engVector(100.0f, 100.0f);
        background->SetSize(8, 8);
        CSprite sprite(&texture, 0.0f, 0.0f, 8.0f, 8.0f);
        background->AddTrack(sprite);
        background->SelectTrack(0);
        TiXmlDocument doc;
        doc.Parse("<actions><actions><type>PlayMovie</type><movie_name>m</movie_name></actions></actions>");
        background->ReadActions(doc.RootElement());
        manager.RegisterControl(background);
        manager.screens[1]->controls.push_back(background);
        manager.currentScreen = 1;
    }

    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(&g_Events);
        manager.ReleaseCurrentScreen();
    }

    CGuiManager manager;
    GuiFrameDriver driver{manager};
    TEngineTexture texture;
    ClickedBackGround* background = nullptr;
};

TEST_F(BackGroundTest, OnlyClicksOnTheOpaquePartFireTheActions)
{
    driver.Click(106, 103); // transparent
    EXPECT_EQ(background->clicks, 0);
    driver.Click(102, 103);
    EXPECT_EQ(background->clicks, 1);
    driver.Click(200, 200); // beside it
    EXPECT_EQ(background->clicks, 1);
}

TEST_F(BackGroundTest, ASelectableBackgroundIsSelectedOnlyWhileItsSpriteEventsAreHeard)
{
    background->selectable = true;
    const auto self = reinterpret_cast<uintptr_t>(background);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 1, self, &g_Events, &Record1, false);

    driver.Click(102, 103);
    EXPECT_EQ(g_SelectedBackGround, nullptr);
    EXPECT_TRUE(g_Events.empty());
    EXPECT_EQ(background->clicks, 1);

    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 2, self, &g_Events, &Record2, false);
    driver.Click(102, 103);
    EXPECT_EQ(g_SelectedBackGround, background);
    EXPECT_EQ(g_Events, (std::vector<int>{2, 1}));

    manager.ReleaseCurrentScreen(); // a destroyed background is no longer the selected one
    EXPECT_EQ(g_SelectedBackGround, nullptr);
}
} // namespace

} // namespace c_back_ground_test
