// What every template game and the memory game share at their edges: a description that is
// empty or cannot be read is never won, and the hint button is set at the end of each update,
// also of the updates that a modal dialog, a start delay or a win already shown cut short.
#include "FrameworkFixture.h"

#include "data/TGame.h"
#include "games/GameFactory.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CButton.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace template_gates_test {

using framework_fixture::DrivenEngine;
using framework_fixture::StageFlowLink;

namespace
{
class TemplateGatesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 6;
        flow.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        g_ModalDialogs.clear();
        game.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // The game of that type on the description file's text (none: a file that is not there).
    CBaseGame* Started(int type, const char* xml)
    {
        desc.game_type = type;
        desc.path = xml ? folder.Write("desc.xml", xml) : folder.File("missing.xml");
        game.reset(CreateGameByType(type));
        EXPECT_NE(game, nullptr) << "type " << type;
        if (!game)
            return nullptr;
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        return game.get();
    }

    // Frames of a second each, so that every start delay has passed.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            game->Update(1.0f);
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink flow;
    framework_fixture::HudHintButton hud;
    CButton& button = hud.button;
    TGame desc;
    std::unique_ptr<CBaseGame> game;
};

TEST_F(TemplateGatesTest, AGameWhoseDescriptionIsEmptyOrUnreadIsNeverWon)
{
    // The lock, the jigsaw, the door, the flower and memory once took no elements for a win.
    const int types[] = {16, 17, 19, 20, 21, 22, 23, 26, 93, 117, 160, 190, 217};
    const char* const descriptions[] = {nullptr, "<?xml version=\"1.0\" ?>\n<TWordsDesc/>\n"};
    for (const int type : types)
        for (const char* xml : descriptions)
        {
            SCOPED_TRACE("type " + std::to_string(type) + (xml ? ", empty description" : ", no description"));
            if (!Started(type, xml))
                continue;
            Frames(3);
            EXPECT_FALSE(game->IsWon());
            EXPECT_FALSE(game->IsFinished());
        }
}

TEST_F(TemplateGatesTest, TheHintButtonIsSetLastAlsoOnUpdatesCutShort)
{
    // Unsolved games leave the button disabled (4), whatever state it was in.
    CXDialog modal;
    struct Case
    {
        const char* name;
        int type;
        bool modal;
    };
    const Case cases[] = {
        {"the glide swaps under a modal dialog", 20, true},
        {"memory under a modal dialog", 16, true},
        {"three of a kind before its start delay has passed", 190, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!Started(c.type, nullptr))
            continue;
        if (c.modal)
            g_ModalDialogs.push_back(&modal);
        button.SetState(CButton::Press);
        game->Update(0.04f);
        EXPECT_EQ(button.GetState(), CButton::Disabled);
        g_ModalDialogs.clear();
    }

    // Rings that stand solved from the start: the frames after the win skip the play but still
    // enable the button.
    Started(23, "<?xml version=\"1.0\" ?>\n<TWordsDesc><Sprites_Desc_States><Sprite><angles>4</angles></Sprite>"
                "</Sprites_Desc_States></TWordsDesc>\n");
    ASSERT_NE(game, nullptr);
    Frames(1);
    ASSERT_TRUE(game->IsWon());
    button.SetState(CButton::Disabled);
    Frames(1);
    EXPECT_EQ(button.GetState(), CButton::Normal);
}

} // namespace
} // namespace template_gates_test
