// Message names and routing: state messages resolve their codes from the name table and
// reach a GUI control first, then a world object, then the game flow for "ENGINE", all
// through the GUI's game link.
#include "data/IWorldObject.h"
#include "data/Msg.h"
#include "gui/CBaseGui.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace message_names_test {

namespace
{
// The link hands the messages of a world object; this test's stand-in is all it needs of one.
class FakeWorldObject : public IWorldObject
{
public:
    std::vector<Msg> stateMessages;
};

class RecordingControl : public CBaseGui
{
public:
    int HandleMessage(const Msg* message) override
    {
        received.push_back(message->code);
        return CBaseGui::HandleMessage(message);
    }
    std::vector<int> received;
};

class FakeLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override
    {
        auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second;
    }
    bool SendToWorldObject(const std::string& name, const Msg& message) override
    {
        if (!objects.count(name))
            return false;
        objectMessages.emplace_back(name, message.code);
        return true;
    }
    bool SendToGameFlow(const Msg& message) override
    {
        gameFlowCodes.push_back(message.code);
        return true;
    }
    std::vector<Msg>* CurrentStateMessages(IWorldObject* object) override
    {
        return &static_cast<FakeWorldObject*>(object)->stateMessages;
    }

    std::map<std::string, CBaseGui*> controls;
    std::map<std::string, bool> objects;
    std::vector<std::pair<std::string, int>> objectMessages;
    std::vector<int> gameFlowCodes;
};

Msg Named(const char* target, const char* message)
{
    Msg m;
    m.name = target;
    m.msg = message;
    return m;
}

TEST(MessageNames, TheTableResolvesNamesOnceFilled)
{
    RegisterMessageNames();
    const size_t size = MessageNameTable.size();
    EXPECT_EQ(size, 52u);
    RegisterMessageNames();
    EXPECT_EQ(MessageNameTable.size(), size);
    const std::pair<const char*, int> rows[] = {
        {"GMB_MOVE", 39}, {"GBM_INTERSECT", 20}, {"GM_STARTGAME", 60}, {"GBM_SETTEXT", 33},
        {"GBM_MOVE", 0},  {"", 0},               {"gbm_hide", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FindMessageCode(row.first), row.second) << row.first;
    EXPECT_EQ(MessageNameTable.size(), size); // look-ups add nothing
}

TEST(MessageNames, StateMessagesGoToAControlThenAWorldObjectThenTheGameFlow)
{
    RegisterMessageNames();
    FakeLink link;
    SetGuiGameLink(&link);
    RecordingControl door;
    door.name = "door";
    link.controls["door"] = &door;
    link.objects["door"] = true; // a control of the same name takes it
    link.objects["chest"] = true;

    FakeWorldObject object;
    object.stateMessages = {
        Named("door", "GBM_HIDE"),      Named("chest", "GMB_MOVE"),  Named("ENGINE", "GM_STARTGAME"),
        Named("", "GBM_VISIBLE"),       Named("nobody", "GBM_HIDE"), Named("door", "NOT_A_MESSAGE"),
        Named("engine", "GM_STARTGAME"),
    };
    EXPECT_TRUE(DeliverStateMessages(&object));

    EXPECT_EQ(door.received, (std::vector<int>{14, 0}));
    EXPECT_FALSE(door.IsVisible());
    EXPECT_EQ(link.objectMessages, (std::vector<std::pair<std::string, int>>{{"chest", 39}}));
    EXPECT_EQ(link.gameFlowCodes, std::vector<int>{60}); // "ENGINE" exactly
    EXPECT_EQ(object.stateMessages[3].code, 13);           // no target: only the code is set
    EXPECT_FALSE(DeliverStateMessages(nullptr));

    SetGuiGameLink(nullptr);
    door.SetVisible(true);
    door.received.clear();
    EXPECT_TRUE(DeliverStateMessages(&object)); // the empty link finds nothing
    EXPECT_TRUE(door.received.empty());
}

TEST(MessageNames, SendGuiMessageSkipsANullControl)
{
    RecordingControl control;
    const Msg hide(14);
    SendGuiMessage(nullptr, &hide);
    SendGuiMessage(&control, &hide);
    EXPECT_EQ(control.received, std::vector<int>{14});
}
} // namespace

} // namespace message_names_test
