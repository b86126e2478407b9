/*
 * Translates symbolic message names into codes and hands each message to the first receiver that
 * takes it. RegisterMessageNames must run first, since until then each name resolves to 0.
 * DeliverStateMessages fetches an object's list through the link and passes it to DeliverMessages,
 * which writes the codes into that list.
 */
#include "gui/MessageNames.h"

#include "data/Msg.h"
#include "gui/CBaseGui.h"
#include "gui/IGuiGameLink.h"

std::map<std::string, int> MessageNameTable;

void RegisterMessageNames()
{
    if (!MessageNameTable.empty())
        return;
    static const std::pair<const char*, int> kNames[] = {
        {"GBM_EMPTY_MESSAGE", 0}, {"GBM_CREATE", 1}, {"GBM_DESTROY", 2}, {"GBM_CLOSE", 3},
        {"GBM_MOUSE_MOVE", 5}, {"GBM_LBUTTONDOWN", 6}, {"GBM_LBUTTONUP", 7}, {"GBM_RBUTTONDOWN", 8},
        {"GBM_RBUTTONUP", 9}, {"GBM_VISIBLE", 13}, {"GBM_HIDE", 14}, {"GBM_ENABLE", 15},
        {"GBM_DISABLE", 16}, {"GBM_SETFOCUS", 17}, {"GBM_KILLFOCUS", 18}, {"GBM_INTERSECT", 20},
        {"GBM_OPENFRAME", 25}, {"GBM_CLOSEFRAME", 26}, {"GBM_OPENDIALOG", 27}, {"GBM_CLOSEDIALOG", 28},
        {"GBM_SETSKIN", 29}, {"GBM_SETNEXTSKIN", 30}, {"GBM_SET_TIEGEL_SKIN", 31}, {"GBM_GETTEXT", 32},
        {"GBM_SETTEXT", 33}, {"GBM_SETLAYER", 34}, {"GBM_PLAYMOVIE", 35}, {"GBM_PLAY_PARTICLE_MANUAL", 36},
        {"GBM_STOP_PARTICLE_MANUAL", 37}, {"GBM_ENDFLY", 38}, {"GMB_MOVE", 39}, {"GBM_HSCROLL", 40},
        {"GBM_VSCROLL", 41}, {"BTM_CLICK", 42}, {"BTM_CLICKED", 43}, {"CBM_CHECK", 44},
        {"CBM_UNCHECK", 45}, {"BXM_OPEN", 52}, {"BXM_CLOSE", 53}, {"IM_SHOWINVENTORY", 54},
        {"IM_SHOWLISTITEMS", 55}, {"IM_SHOWDESCRIPTION", 56}, {"GM_SETNEXTSTATE", 57},
        {"GM_SET_OBJECT_STATE", 58}, {"GM_SETGAMEPARAM", 59}, {"GM_STARTGAME", 60},
        {"GM_STARTPARALLELGAME", 61}, {"GM_REPLACEINVOBJ", 62}, {"GM_DELINVOBJ", 63},
        {"GM_ADDTOINVENTORY", 64}, {"GM_HIDDEN_OBJECT_FOUND", 65}, {"GM_ACTIVATE_SCENE_EFFECT", 66},
    };
    for (const auto& entry : kNames)
        MessageNameTable.emplace(entry.first, entry.second);
}

int FindMessageCode(const std::string& name)
{
    if (name.empty())
        return 0;
    // Uses find because operator[] would insert the unknown name. The 0 returned for it equals the
    // code of GBM_EMPTY_MESSAGE, so callers cannot tell the two apart.
    auto it = MessageNameTable.find(name);
    return it == MessageNameTable.end() ? 0 : it->second;
}

// Passes the message on with the code it already has; the name is not resolved here.
void SendGuiMessage(CBaseGui* control, const Msg* message)
{
    if (control && message)
        control->HandleMessage(message);
}

void DeliverMessages(std::vector<Msg>& list)
{
    IGuiGameLink& link = GuiGameLink();
    // The loop walks the caller's own list, so no handler may add or remove entries until it ends.
    for (Msg& message : list)
    {
        // Set before the target check, so messages without a target get their code too. An unknown
        // name does not stop delivery: the receiver gets code 0.
        message.code = FindMessageCode(message.msg);
        if (message.name.empty())
            continue;
        if (CBaseGui* control = link.FindGameGui(message.name))
        {
            control->HandleMessage(&message);
            continue;
        }
        if (link.SendToWorldObject(message.name, message))
            continue;
        // Reached only when no control and no world object took the message, so either of them
        // named "ENGINE" would come before the game flow.
        if (message.name == "ENGINE")
            link.SendToGameFlow(message);
    }
}

bool DeliverStateMessages(IWorldObject* object)
{
    if (!object)
        return false;
    if (std::vector<Msg>* list = GuiGameLink().CurrentStateMessages(object))
        DeliverMessages(*list);
    // True says only that an object was given, even if its state has no message list.
    return true;
}
