/*
 * Turns action records into commands: ReadActions fills the list, FireEvent picks the entries
 * whose event name maps to the given code, and RunAction maps the type name to a Do method. Skin
 * changes and movie starts go to the holder's virtual hooks and act only for kind 1; the other
 * commands call function pointers that all holders share. The name tables are shared too and need
 * a constructed holder before the first lookup.
 */
#include "data/CActionHolder.h"

#include "data/Msg.h"
#include "data/XmlBinding.h"
#include "engine/engDesignMouse.h"

#include <cstring>
#include <tinyxml.h>

std::map<std::string, int> EventNameTable;
std::map<std::string, int> CommandNameTable;

namespace
{
TActionServices s_Services;

// Fills each table only while it is empty. A lookup inserts the name it asks for, so one made
// before any holder exists would leave a table that is no longer empty and is then not filled.
void FillTables()
{
    if (EventNameTable.empty())
    {
        EventNameTable["Click"] = ACTION_EVENT_CLICK;
        EventNameTable["OnSkinChanged"] = ACTION_EVENT_SKIN_CHANGED;
        EventNameTable["OnMouseIntersect"] = ACTION_EVENT_MOUSE_INTERSECT;
        EventNameTable["OnMouseIntersectLost"] = ACTION_EVENT_MOUSE_INTERSECT_LOST;
    }
    if (CommandNameTable.empty())
    {
        CommandNameTable["StartParallelGame"] = ACTION_START_PARALLEL_GAME;
        CommandNameTable["StartGame"] = ACTION_START_GAME;
        CommandNameTable["SetSkin"] = ACTION_SET_SKIN;
        CommandNameTable["PlayMovie"] = ACTION_PLAY_MOVIE;
        CommandNameTable["StopMovie"] = ACTION_STOP_MOVIE;
    }
}

std::string ElementText(const TAction& action, const char* key)
{
    const char* text = action.xmlExtras.GetElementText(key);
    return text ? text : "";
}
} // namespace

int LookUpActionEvent(const std::string& eventName)
{
    return EventNameTable[eventName];
}

int LookUpActionCommand(const std::string& commandName)
{
    return CommandNameTable[commandName];
}

CActionHolder::CActionHolder(int kind) : m_kind(kind)
{
    FillTables();
}

CActionHolder::~CActionHolder() = default;

void CActionHolder::SetServices(const TActionServices& services)
{
    s_Services = services;
}

const TActionServices& CActionHolder::Services()
{
    return s_Services;
}

void CActionHolder::ReadActions(const TiXmlElement* element)
{
    if (!element || std::strcmp(element->Value(), "actions") != 0)
        return;
    actions.clear();
    // The list and its items share the tag "actions": the outer element is the list, its direct
    // children of that name are the records. An item that fails to load is left out and the rest
    // are still read.
    for (const TiXmlElement* item = element->FirstChildElement("actions"); item;
         item = item->NextSiblingElement("actions"))
    {
        TAction action;
        if (LoadValueFromElement(item, &action))
            actions.push_back(action);
    }
}

void CActionHolder::FireEvent(int eventCode)
{
    // Copied: an action may change the holder (a skin change reads a new list).
    const std::vector<TAction> list = actions;
    for (const TAction& action : list)
    {
        if (LookUpActionEvent(action.event) != eventCode)
            continue;
        // A skin action needs a control whose current skin equals the skin_id attribute: with
        // skin_id 2 it runs when the skin is now 2, not 3. The skin is asked for again at each
        // such action, so one that sets the skin affects those after it.
        if (eventCode == ACTION_EVENT_SKIN_CHANGED &&
            (m_kind != 1 || action.xmlExtras.GetAttributeInt("skin_id") != ActionCurrentSkin()))
            continue;
        RunAction(action);
    }
}

void CActionHolder::RunAction(const TAction& action)
{
    switch (LookUpActionCommand(action.type))
    {
    case ACTION_START_PARALLEL_GAME:
        DoStartParallelGame(action);
        break;
    case ACTION_START_GAME:
        DoStartGame(action);
        break;
    case ACTION_SET_SKIN:
        DoSetSkin(action);
        break;
    case ACTION_PLAY_MOVIE:
        DoPlayMovie(action);
        break;
    case ACTION_STOP_MOVIE:
        DoStopMovie(action);
        break;
    default:
        break;
    }
}

void CActionHolder::DoStartParallelGame(const TAction& action)
{
    if (s_Services.startParallelGame)
        s_Services.startParallelGame(action.xmlExtras.GetElementInt("instant_start") == 1);
}

void CActionHolder::DoStartGame(const TAction& action)
{
    if (s_Services.startGame)
        s_Services.startGame(action.xmlExtras.GetElementInt("game_n"));
}

void CActionHolder::DoSetSkin(const TAction& action)
{
    // The skin_id child element is the skin to switch to; the attribute of that name is
    // FireEvent's condition.
    if (m_kind == 1)
        ActionSetSkin(action.xmlExtras.GetElementInt("skin_id"));
}

void CActionHolder::DoPlayMovie(const TAction& action)
{
    const char* movieName = action.xmlExtras.GetElementText("movie_name");
    if (!movieName)
        return;
    // A limit of 0 or less means no limit. With 2, a control that already counts two one-shot
    // movies of this name ignores the action.
    const int maxCount = action.xmlExtras.GetElementInt("movies_max_count");
    if (maxCount > 0 && m_kind == 1 && ActionCountOneShotMovies(movieName) >= maxCount)
        return;
    float x = 0.0f;
    float y = 0.0f;
    // Movies are drawn at the holder plus their offset: the mouse place is made relative
    // to where the holder was drawn, so that the movie appears at the mouse itself.
    if (ElementText(action, "movie_pos_type") == "mouse_pos")
    {
        GetDesignMouse(&x, &y);
        float ox = 0.0f;
        float oy = 0.0f;
        ActionOrigin(&ox, &oy);
        x -= ox;
        y -= oy;
    }
    // Without mouse_pos the offsets stand alone. With the mouse at 400, the origin at 100 and an
    // offset of 10, x is 310.
    x += static_cast<float>(action.xmlExtras.GetElementInt("movie_pos_offset_x"));
    y += static_cast<float>(action.xmlExtras.GetElementInt("movie_pos_offset_y"));
    Msg message(GBM_PLAYMOVIE, ElementText(action, "before_draw") == "1" ? 1 : 0, 0, x, y, movieName,
                ElementText(action, "hide_other_movies"));
    if (m_kind == 1)
        ActionHandleMessage(message);
}

void CActionHolder::DoStopMovie(const TAction& action)
{
    const char* movieName = action.xmlExtras.GetElementText("movie_name");
    if (movieName && s_Services.stopMovie)
        s_Services.stopMovie(movieName);
}
