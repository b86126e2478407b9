// CActionHolder: the event-to-command bindings (TAction records) that a control or an
// object state carries, and the running of them. Kind 0 is a plain holder (object states,
// bare animated objects), kind 1 a GUI control. The skin and movie commands reach the
// control through the protected hooks that CBaseGui overrides; the game commands and the
// movie stop go up through TActionServices, which the program installs (until then they
// do nothing). Game thread only.
#pragma once

#include "data/TAction.h"

#include <map>
#include <string>
#include <vector>

class TiXmlElement;
struct Msg;

// The event and command codes of the name tables.
enum : int
{
    ACTION_EVENT_CLICK = 0,
    ACTION_EVENT_SKIN_CHANGED = 1,
    ACTION_EVENT_MOUSE_INTERSECT = 2,
    ACTION_EVENT_MOUSE_INTERSECT_LOST = 3,
};
enum : int
{
    ACTION_START_PARALLEL_GAME = 0,
    ACTION_START_GAME = 1,
    ACTION_SET_SKIN = 2,
    ACTION_PLAY_MOVIE = 3,
    ACTION_STOP_MOVIE = 4,
};

// What the commands need from the layers above. Null members do nothing.
struct TActionServices
{
    // Switches the hidden-object scene to its parallel game; `instantBlack` turns the
    // screen black at once. Nothing outside the hidden-object scene.
    void (*startParallelGame)(bool instantBlack) = nullptr;
    // Hands the game number to the running game. Nothing outside the hidden-object scene.
    void (*startGame)(int gameNumber) = nullptr;
    // Marks the live movie of that name finished; nothing when none is live.
    void (*stopMovie)(const std::string& movieName) = nullptr;
};

class CActionHolder
{
public:
    explicit CActionHolder(int kind = 0);
    virtual ~CActionHolder();
    CActionHolder(const CActionHolder&) = default;
    CActionHolder& operator=(const CActionHolder&) = default;
    CActionHolder(CActionHolder&&) = default;
    CActionHolder& operator=(CActionHolder&&) = default;

    int GetActionHolderKind() const { return m_kind; }
    void SetActionHolderKind(int kind) { m_kind = kind; }

    // Replaces the list with the items of an "actions" element; nothing for null or an
    // element of another name.
    void ReadActions(const TiXmlElement* element);
    // Runs, in list order, every action bound to the event code.
    void FireEvent(int eventCode);
    // Runs the action's command whatever its event.
    void RunAction(const TAction& action);
    void DoStartParallelGame(const TAction& action);
    void DoStartGame(const TAction& action);
    void DoSetSkin(const TAction& action);
    void DoPlayMovie(const TAction& action);
    void DoStopMovie(const TAction& action);

    // Installed once by the program; a copy is kept.
    static void SetServices(const TActionServices& services);
    static const TActionServices& Services();

    std::vector<TAction> actions; // bound under "actions" by the records that derive from it

protected:
    // Hooks of a kind-1 holder (a control); the plain holder has no skin and no movies.
    virtual int ActionCurrentSkin() const { return 0; }
    virtual void ActionSetSkin(int /*skin*/) {}
    virtual int ActionCountOneShotMovies(const std::string& /*movieName*/) const { return 0; }
    virtual void ActionHandleMessage(const Msg& /*message*/) {}
    // Where the holder was last drawn, in design units: movie offsets are taken from it.
    virtual void ActionOrigin(float* x, float* y) const
    {
        *x = 0.0f;
        *y = 0.0f;
    }

private:
    int m_kind;
};

// Names to codes; a name looked up that is not there is added with code 0.
extern std::map<std::string, int> EventNameTable;
extern std::map<std::string, int> CommandNameTable;
int LookUpActionEvent(const std::string& name);
int LookUpActionCommand(const std::string& name);
