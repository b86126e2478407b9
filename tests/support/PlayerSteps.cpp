/*
 * Drives the running game as a player would, by asking the test hook where things are and then
 * sending clicks, keys and drags to those places. The steps mostly hand WaitUntil a condition to
 * reach and a poke to repeat until it holds, so a press that got lost is simply made again. Small
 * steps build the larger ones, and a failed step's result is returned at once, so a test reports
 * the first thing that went wrong. Positions are read anew before a click, because panning scenes
 * and opening dialogs move them. Later parts measure window geometry and screen colours through
 * shell tools, and walk the gallery through the solvers' controller.
 */
#include "support/PlayerSteps.h"

#include "support/GameSession.h"
#include "support/GameSolvers.h"
#include "support/LinkedGameRoot.h"
#include "support/SessionGameController.h"
#include "support/ScratchFolder.h"
#include "support/TestProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <chrono>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;

namespace {
// Looks a whole name up in a comma-separated list. Both sides are wrapped in commas, so
// "offer_dialog" is found in "a,offer_dialog" but not in "a,my_offer_dialog", and the first and
// last names need no special case.
bool Has(const std::string& list, const std::string& name)
{
    return ("," + list + ",").find("," + name + ",") != std::string::npos;
}
} // namespace

// One look and at most one click, with no waiting: false means the control could not be hit at
// this moment. That makes it fit for a poke, which is run again anyway. True says only that a
// click was sent, not that the game acted on it.
bool ClickIfShown(GameSession& game, const std::string& control)
{
    const THookAnswer at = game.Ask("control", control);
    if (at.Int("hit") != 1)
        return false;
    game.ClickAt(at.Int("px"), at.Int("py"));
    return true;
}

testing::AssertionResult ReachMenuAsNewPlayer(GameSession& game, const std::string& name)
{
    // The edit field must be reachable by a click, not merely exist, so the typing below can't
    // start while something still covers the dialog. Until then each poke skips whatever offers
    // ButtonSkip.
    testing::AssertionResult shown = game.WaitUntil(
        "the new-profile dialog over the menu", [&] { return game.Ask("control", "new_profile_dialog/edit_profile").Int("hit") == 1; },
        [&] { ClickIfShown(game, "ButtonSkip"); }, 1s);
    if (!shown)
        return shown;
    if (auto typed = game.Click("new_profile_dialog/edit_profile"); !typed)
        return typed;
    // End puts the caret behind the text already in the field, and the six BackSpaces then remove
    // up to six characters before the new name is typed. A longer preset text would keep its
    // beginning in front of the name.
    game.Key("End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    game.Type(name);
    if (auto ok = game.Click("new_profile_dialog/button_ok"); !ok)
        return ok;
    return game.WaitUntil("the new-profile dialog to close", [&] { return !Has(game.Modals(), "new_profile_dialog"); });
}

// Asks for both the screen number and a Play button that a click reaches, since the menu's screen
// may already be current while something lies over its buttons.
testing::AssertionResult SkipToMenu(GameSession& game)
{
    return game.WaitUntil(
        "the main menu", [&] { return game.Screen() == 1 && game.Ask("control", "Play").Int("hit") == 1; },
        [&] { ClickIfShown(game, "ButtonSkip"); }, 1s);
}

// Goes in two stages, first from the menu to the difficulty offer, then from the offer to screen
// 2. The offer is waited for by name, so a profile that gets another dialog after Play fails here;
// ContinueSavedGame handles the one that asks to continue.
testing::AssertionResult PlayUntilHiddenObjectScreen(GameSession& game)
{
    if (auto menu = SkipToMenu(game); !menu)
        return menu;
    // A press that a closing dialog swallowed is made again.
    testing::AssertionResult offered = game.WaitUntil(
        "the difficulty offer after Play", [&] { return game.Ask("control", "offer_dialog/button_ok").Int("hit") == 1; },
        [&] { ClickIfShown(game, "Play"); }, 2s);
    if (!offered)
        return offered;
    // The offer's button is tried first and ButtonSkip only when the offer can't be hit. So an
    // offer that stayed open after a lost press is pressed again, and whatever can be skipped
    // after it is skipped by the same poke.
    return game.WaitUntil(
        "the hidden-object screen", [&] { return game.Screen() == 2; },
        [&] {
            if (!ClickIfShown(game, "offer_dialog/button_ok"))
                ClickIfShown(game, "ButtonSkip");
        },
        1s);
}

// Waits for the map's line in the log before looking at the place. Without that, a map that has
// not opened yet would look just like one that has closed, and the step would succeed too early.
testing::AssertionResult PassMap(GameSession& game, int place)
{
    if (auto shown = game.WaitForLine("map_report room="); !shown)
        return shown;
    const std::string number = std::to_string(place);
    return game.WaitUntil(
        "the map to close after a press on place " + number,
        [&] {
            // Both must hold: the place no longer shows and the dialog has left the list of
            // modals. A map that is still closing therefore does not count as passed.
            const THookAnswer at = game.Ask("place", number);
            return at.Int("shown") == 0 && !Has(game.Modals(), "global_map_dialog");
        },
        [&] {
            const THookAnswer at = game.Ask("place", number);
            if (at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        1500ms);
}

testing::AssertionResult PassConversation(GameSession& game, const std::string& file)
{
    if (auto started = game.WaitForLine("conversation_report file=" + file); !started)
        return started;
    // The line that ends a conversation begins with the same words as the one that starts it, so "
    // ended" and the line break are part of what is looked for. The start line alone can't satisfy
    // this wait.
    const std::string ended = "conversation_report file=" + file + " ended\n";
    // One press per poke leads through the replies, however many there are, because the wait ends
    // on the log's line and not on a count of presses. The dialog may outlive that line, hence the
    // separate wait for it to go.
    if (auto done = game.WaitUntil(
            "the end of the conversation " + file, [&] { return game.Reported(ended); },
            [&] { ClickIfShown(game, "dialog_dialogs/button_ok"); }, 1s);
        !done)
        return done;
    return game.WaitForControlGone("dialog_dialogs");
}

// The order is the game's own: hidden-object screen, map, pier conversation. On return the
// conversation's dialog is gone, and PassPierIntro can take over from there.
testing::AssertionResult StartNewGame(GameSession& game)
{
    if (auto screen = PlayUntilHiddenObjectScreen(game); !screen)
        return screen;
    if (auto map = PassMap(game); !map)
        return map;
    return PassConversation(game, kPierConversation);
}

// Returns once the continue button has been clicked, not when the saved scene is ready. A caller
// that needs the scene has to wait for it.
testing::AssertionResult ContinueSavedGame(GameSession& game)
{
    if (auto menu = SkipToMenu(game); !menu)
        return menu;
    testing::AssertionResult asked = game.WaitUntil(
        "the play confirmation after Play",
        [&] { return game.Ask("control", "play_game_confirm_dialog/button_continue_game").Int("hit") == 1; },
        [&] { ClickIfShown(game, "Play"); }, 2s);
    if (!asked)
        return asked;
    return game.Click("play_game_confirm_dialog/button_continue_game");
}

testing::AssertionResult PassPierIntro(GameSession& game, bool endTutorial)
{
    const std::string welcome = "tutorial_report step=tutorial_welcome shown=1\n";
    if (auto shown = game.WaitUntil(
            "the tutorial's welcome after the pier's title card", [&] { return game.Reported(welcome); },
            [&] { ClickIfShown(game, "title_game_dialog/button_close"); }, 1s);
        !shown)
        return shown;
    // The box has to be ticked before the OK press below, which closes the splash that holds it.
    // Its checked state is the condition, so pressing stops as soon as the tick shows and a
    // further press does not take it off again.
    if (endTutorial) {
        // A press while the splash still grows into place can miss: pressed again until the box
        // says it is ticked.
        if (auto ticked = PressUntil(
                game, "hint_splash/ch_kill_tutorial", "the box that ends the tutorial to be ticked",
                [&] { return game.Ask("control", "hint_splash/ch_kill_tutorial").Int("checked") == 1; }, 2s);
            !ticked)
            return ticked;
    }
    const std::string closed = "tutorial_report step=tutorial_welcome shown=0\n";
    return game.WaitUntil(
        "the tutorial's welcome to close", [&] { return game.Reported(closed); },
        [&] { ClickIfShown(game, "hint_splash/button_ok"); }, 1s);
}

// Brings an object to where a click can hit it and returns only when the scene rests. It fails at
// once when the object isn't in the scene, since no panning could help, and tells an answer of
// found=0 from no answer at all.
testing::AssertionResult ShowObject(GameSession& game, const std::string& object)
{
    THookAnswer at = game.Ask("object", object);
    if (at.Int("found") != 1)
        return testing::AssertionFailure() << "no object " << object << " in the scene (the hook answered: "
                                           << (at.Has("found") ? "found=0" : "nothing") << ")";
    // Shown where a click reaches it: away from the screen's side edges, where the pointer pans
    // the scene, unless the pan has come to the scene's end.
    const auto inView = [&] {
        const THookAnswer now = game.Ask("object", object);
        const int px = now.Int("px");
        // The middle three fifths count as in view: in a window 1024 wide, px from 204 to 819.
        return now.Int("hit") == 1 && px >= game.WindowWidth() / 5 && px <= game.WindowWidth() * 4 / 5;
    };
    if (!inView()) {
        // Left of the view: the left edge pans toward it; else the right edge. The side is
        // chosen again at every look: on a loaded machine the pan may carry the object past the
        // middle before this run looks again. Once it has, the pointer only touches the edge
        // and comes back, so that each step pans a little.
        int lastPan = -100000;
        int still = 0;
        int side = 0; // -1 left, 1 right, 0 not chosen yet
        bool stepping = false;
        testing::AssertionResult shown = game.WaitUntil(
            "the object " + object + " to be panned into view",
            [&] {
                if (inView())
                    return true;
                const int pan = game.Ask("state").Int("pan");
                still = pan == lastPan ? still + 1 : 0;
                lastPan = pan;
                // The way out for an object close to the scene's end, which can never reach the
                // middle part. After a look that finds a new pan, three more with the same value
                // are needed, and the object must be open to a click.
                return still >= 3 && game.Ask("object", object).Int("hit") == 1;
            },
            [&] {
                const int now = game.Ask("object", object).Int("px") < game.WindowWidth() / 2 ? -1 : 1;
                // Set for good once the wanted side changes. With a width of 1024, an object at px
                // 900 asks for the right edge; if the next look finds it at 400, the left edge is
                // wanted, the pan has overshot, and from then on the pointer only touches the
                // edge.
                stepping = stepping || (side != 0 && now != side);
                side = now;
                // Two pixels inside the window's border, on half height. Resting there keeps the
                // scene moving until a later poke or the end of this step moves the pointer away.
                game.MoveTo(side < 0 ? 2 : game.WindowWidth() - 3, game.WindowHeight() / 2);
                if (stepping)
                    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
            },
            200ms);
        if (!shown)
            return shown;
    }
    // Done even when the object was in view from the start, because the scene may still be gliding
    // from an earlier pan. A position read before the scene rests would be out of date by the time
    // of the click.
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
    return WaitPanStill(game, "the scene to stop panning");
}

testing::AssertionResult WaitPanStill(GameSession& game, const std::string& step)
{
    // The pan slows down over a few frames after the mouse leaves the edge, and a scene that
    // rests at whole pages glides on to the nearest one: still means still for some frames.
    constexpr long long kStillFrames = 10;
    int last = -100000;
    long long since = 0;
    // A look with a new pan value restarts the count. If pan 300 is first seen at frame 1000, the
    // step succeeds at the first look from frame 1010 on that still reads 300. Counting game
    // frames instead of time keeps a slow machine from passing for a still scene.
    return game.WaitUntil(step, [&] {
        const long long frame = game.GameFrames();
        const int pan = game.Ask("state").Int("pan");
        if (pan != last) {
            last = pan;
            since = frame;
            return false;
        }
        return frame - since >= kStillFrames;
    }, nullptr, 300ms);
}

testing::AssertionResult PanToEdge(GameSession& game, bool toEnd)
{
    // The pointer stays on the edge during the whole wait, so the pan stops only when the scene
    // has no more to give. It goes back to the middle afterwards even if the wait failed, so that
    // the scene doesn't keep panning under the next step.
    game.MoveTo(toEnd ? game.WindowWidth() - 3 : 2, game.WindowHeight() / 2);
    testing::AssertionResult edge =
        WaitPanStill(game, std::string("the scene to be panned to its ") + (toEnd ? "end" : "start"));
    game.MoveTo(game.WindowWidth() / 2, game.WindowHeight() * 2 / 5);
    return edge;
}

// True means a click was spent on closing a prompt, not that the prompt has gone. Callers then
// leave their own action to the next poke, as a click sent right behind this one could still be
// taken by the prompt.
bool ClosePrompt(GameSession& game)
{
    const THookAnswer prompt = game.Ask("control", "promt_dialog");
    if (prompt.Int("visible") != 1 || !Has(game.Modals(), "promt_dialog"))
        return false;
    // The sky above the scene, away from the prompt's box.
    const int x = prompt.Int("x") > game.WindowWidth() / 2 ? game.WindowWidth() / 5 : game.WindowWidth() * 4 / 5;
    // Clicks on the side opposite the prompt, high up. In a 1024 x 768 window a prompt whose x is
    // 600 gets the click at 204, 96, and one at x 100 gets it at 819, 96.
    game.ClickAt(x, game.WindowHeight() / 8);
    return true;
}

testing::AssertionResult ClickPastPrompts(GameSession& game, const std::string& control)
{
    testing::AssertionResult ready = game.WaitUntil(
        "the control " + control + " past any object prompt", [&] { return game.Ask("control", control).Int("hit") == 1; },
        [&] { ClosePrompt(game); }, 500ms);
    if (!ready)
        return ready;
    return game.Click(control);
}

testing::AssertionResult FindObject(GameSession& game, const std::string& object)
{
    // The state before the first click is the baseline. What counts as taken is a change from it,
    // so no knowledge of the object's state numbers is needed.
    const THookAnswer before = game.Ask("object", object);
    const std::string state = before.Text("state");
    // Taken: gone, hidden, or in another state. A prompt that came meanwhile takes the next
    // click, so a click that did nothing is made again.
    const auto taken = [&] {
        const THookAnswer now = game.Ask("object", object);
        // The check for "found" keeps an empty answer from being read as an object that is gone.
        return now.Has("found") && (now.Int("found") == 0 || now.Int("visible") == 0 || now.Text("state") != state);
    };
    return game.WaitUntil(
        "the object " + object + " to be taken by a click", taken,
        [&] {
            if (ClosePrompt(game))
                return;
            // ShowObject may pan the scene and take a while, which is why the object is asked for
            // once more below instead of using the position from before the pan.
            if (game.Ask("object", object).Int("hit") != 1 && !ShowObject(game, object))
                return;
            const THookAnswer at = game.Ask("object", object);
            if (at.Int("hit") == 1)
                game.ClickAt(at.Int("px"), at.Int("py"));
        },
        1500ms);
}

// Success is a change in the target object, not in the inventory: it is gone, or its state differs
// from the one read here before the first drag. Being hidden does not count, unlike in FindObject.
testing::AssertionResult UseItemOn(GameSession& game, const std::string& item, const std::string& object)
{
    const std::string state = game.Ask("object", object).Text("state");
    return game.WaitUntil(
        "the item " + item + " to be used on " + object,
        [&] {
            const THookAnswer now = game.Ask("object", object);
            return now.Has("found") && (now.Int("found") == 0 || now.Text("state") != state);
        },
        [&] {
            if (ClosePrompt(game))
                return;
            // A closed inventory slides open while the mouse rests on the toolbar's handle.
            if (game.Ask("item", item).Int("hit") != 1) {
                const THookAnswer handle = game.Ask("control", "InventoryBtn2");
                if (handle.Int("visible") == 1)
                    game.MoveTo(handle.Int("px"), handle.Int("py"));
                // Nothing is dragged in this round, as the inventory needs time to slide open. The
                // pointer is left on the handle and the next poke looks for the item again.
                return;
            }
            if (game.Ask("object", object).Int("hit") != 1 && !ShowObject(game, object))
                return;
            game.DragItemToObject(item, object);
        },
        1500ms);
}

// Searches all folders below "home" for the save by its file name, so the path in between doesn't
// matter. With the error code given, a folder that can't be opened yields no entries instead of an
// exception, and the result is empty, as it is when no save exists yet.
std::string ReadSave(const ScratchFolder& root)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.File("home"), ec))
        if (entry.path().filename() == "Tester.save")
            return ScratchFolder::Read(entry.path().string());
    return std::string();
}

// Cuts out the saved object that holds the given name: from the nearest "<object>" before the name
// to the first "</object>" after it. The closing tag is left out of the result. The first object
// of that name wins, and an unknown name gives an empty string.
std::string SavedObject(const std::string& save, const std::string& name)
{
    const size_t at = save.find("<name>" + name + "</name>");
    if (at == std::string::npos)
        return std::string();
    const size_t begin = save.rfind("<object>", at);
    const size_t end = save.find("</object>", at);
    return begin == std::string::npos || end == std::string::npos ? std::string() : save.substr(begin, end - begin);
}

namespace {

// The client size of the game's window as the X server has it; false when it cannot be read.
bool WindowGeometry(const GameSession& game, int* width, int* height)
{
    const std::string size = ShellOutput("xdotool getwindowgeometry " + game.Window() +
                                         " 2>/dev/null | awk '/Geometry/ {print $2}'");
    // Needs both numbers, so empty output from a failed command gives false.
    return std::sscanf(size.c_str(), "%dx%d", width, height) == 2;
}

bool DisplayGeometry(int* width, int* height)
{
    const std::string size = ShellOutput("xdotool getdisplaygeometry 2>/dev/null");
    return std::sscanf(size.c_str(), "%d %d", width, height) == 2;
}

// The control lies where the letterbox layout of a W x H window puts its design rectangle.
bool LaidOutFor(const THookAnswer& at, int width, int height, int x, int y, int w, int h)
{
    if (at.Int("found") != 1)
        return false;
    // The 1024 x 768 design is scaled by the smaller ratio and centred. For a window of 1280 x 768
    // the scale is min(1.25, 1) = 1 and offsetX is 128, so a design x of 100 is expected at 228.
    // The two pixels of tolerance allow for rounding.
    const double scale = std::min(width / 1024.0, height / 768.0);
    const double offsetX = (width - 1024.0 * scale) / 2.0, offsetY = (height - 768.0 * scale) / 2.0;
    auto near = [](int got, double want) { return std::abs(got - want) <= 2.0; };
    return near(at.Int("x"), offsetX + x * scale) && near(at.Int("y"), offsetY + y * scale) &&
           near(at.Int("w"), w * scale) && near(at.Int("h"), h * scale);
}

} // namespace

// Works in two stages, since the window gets its new size before the game has laid out its picture
// for it. The probe is a control whose design rectangle the caller knows; it shows when the second
// stage is done.
testing::AssertionResult ResizeWindowTo(GameSession& game, int width, int height, const std::string& probe,
                                        int designX, int designY, int designW, int designH)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    ShellOutput("xdotool windowmove " + game.Window() + " 0 0 windowsize " + game.Window() + " " +
                std::to_string(width) + " " + std::to_string(height) + " 2>/dev/null");
    if (auto resized = game.WaitUntil("the window at " + size,
                                      [&] {
                                          int w = 0, h = 0;
                                          return WindowGeometry(game, &w, &h) && w == width && h == height;
                                      });
        !resized)
        return resized;
    // Kept outside the wait so that a failure can tell where the probe was last seen.
    THookAnswer last;
    testing::AssertionResult laid = game.WaitUntil("the picture laid out for " + size, [&] {
        last = game.Ask("control", probe);
        return LaidOutFor(last, width, height, designX, designY, designW, designH);
    });
    if (!laid)
        return laid << " (" << probe << " at " << last.Text("x") << ", " << last.Text("y") << ", " << last.Text("w")
                    << " x " << last.Text("h") << ")";
    return testing::AssertionSuccess();
}

testing::AssertionResult SetFullScreen(GameSession& game, bool fullScreen)
{
    if (auto opened = game.WaitUntil(
            "the settings after Settings", [&] { return game.Modals().find("setting_dialog") != std::string::npos; },
            [&] { ClickIfShown(game, "Settings"); }, 2s);
        !opened)
        return opened;
    if (auto shown = game.WaitForControl("setting_dialog/ch_fullscreen"); !shown)
        return shown;
    int displayW = 0, displayH = 0;
    DisplayGeometry(&displayW, &displayH);
    // Compares what is with what is wanted, in either direction. With a display of 1920 x 1080 and
    // a window of 1024 x 768, a call for windowed mode is already met and the box is left alone. A
    // click would switch the mode the wrong way.
    auto covers = [&] {
        int w = 0, h = 0;
        return WindowGeometry(game, &w, &h) && (w == displayW && h == displayH) == fullScreen;
    };
    if (!covers()) {
        if (auto ticked = ClickSettled(game, "setting_dialog/ch_fullscreen"); !ticked)
            return ticked;
    }
    if (auto ok = ClickSettled(game, "setting_dialog/button_ok"); !ok)
        return ok;
    if (auto closed = game.WaitUntil("the settings to close",
                                     [&] { return game.Modals().find("setting_dialog") == std::string::npos; });
        !closed)
        return closed;
    return game.WaitUntil(fullScreen ? "the window to cover the display" : "the window to be windowed", covers);
}

// Takes two looks with some game time between them and clicks only if the control could be hit
// both times at the same place and size. A dialog that still grows or slides gives two different
// rectangles and gets no click, which could have missed the button.
bool ClickIfSettled(GameSession& game, const std::string& control)
{
    const THookAnswer before = game.Ask("control", control);
    // A moment of the game's own time, some frames: an opening effect moves on in it.
    if (!game.WaitGameTime("a moment on " + control, 100ms))
        return false;
    LetFramesPass(game, 2);
    const THookAnswer now = game.Ask("control", control);
    const bool settled = now.Int("hit") == 1 && before.Int("hit") == 1 && now.Text("x") == before.Text("x") &&
                         now.Text("y") == before.Text("y") && now.Text("w") == before.Text("w") &&
                         now.Text("h") == before.Text("h");
    if (settled)
        game.ClickAt(now.Int("px"), now.Int("py"));
    return settled;
}

testing::AssertionResult ClickSettled(GameSession& game, const std::string& control)
{
    // The click happens inside the condition itself. The wait ends at the first true, so exactly
    // one click is sent on success, which matters for check boxes.
    return game.WaitUntil(control + " to stand still where a click reaches it",
                          [&] { return ClickIfSettled(game, control); });
}

// Differs from ReachMenuAsNewPlayer in its clicks, which wait for the dialog to stand still, and
// in the OK button, which is pressed again until the dialog has closed.
testing::AssertionResult ReachMenuAsNewPlayerSettled(GameSession& game, const std::string& name)
{
    testing::AssertionResult shown = game.WaitUntil(
        "the new-profile dialog over the menu",
        [&] { return game.Ask("control", "new_profile_dialog/edit_profile").Int("hit") == 1; },
        [&] { ClickIfShown(game, "ButtonSkip"); }, 1s);
    if (!shown)
        return shown;
    if (auto typed = ClickSettled(game, "new_profile_dialog/edit_profile"); !typed)
        return typed;
    game.Key("End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace");
    game.Type(name);
    return game.WaitUntil(
        "the new-profile dialog to close", [&] { return game.Modals().find("new_profile_dialog") == std::string::npos; },
        // A poke that waited for the button would wait out the run once a click closed the dialog.
        [&] { ClickIfSettled(game, "new_profile_dialog/button_ok"); }, 2s);
}

// Gives the middle part of a control's rectangle, centred. For a control at 200, 100 of size 100 x
// 40 and a part of 0.5 the result is 225, 110 with 50 x 20, which leaves out the borders.
TWindowRect ControlRect(const THookAnswer& control, double part)
{
    const int w = static_cast<int>(control.Int("w") * part);
    const int h = static_cast<int>(control.Int("h") * part);
    return {control.Int("x") + (control.Int("w") - w) / 2, control.Int("y") + (control.Int("h") - h) / 2, w, h};
}

testing::AssertionResult WaitForControlSettled(GameSession& game, const std::string& control, THookAnswer* answer)
{
    THookAnswer last;
    return game.WaitUntil("the control " + control + " to stand still where it shows", [&] {
        const THookAnswer now = game.Ask("control", control);
        // The whole answer must repeat, not just the place. The first look is compared with an
        // empty answer and can't succeed, so at least two are needed. The caller's answer is
        // written only on success and may be null.
        const bool still = now.Int("visible") == 1 && last.Int("visible") == 1 && now.values == last.values;
        last = now;
        if (still && answer)
            *answer = now;
        return still;
    });
}

testing::AssertionResult WaitForNoBlack(GameSession& game)
{
    return game.WaitUntil("the screen to come out of black", [&] {
        const THookAnswer state = game.Ask("state");
        // An answer without the value must not pass for a zero, hence the check that it is there.
        return state.Has("black") && state.Int("black") == 0;
    });
}

void LetFramesPass(GameSession& game, int frames)
{
    for (int i = 0; i < frames; ++i)
        game.Ask("state");
}

bool ModalOpen(GameSession& game, const std::string& dialog)
{
    return Has(game.Modals(), dialog);
}

testing::AssertionResult OpenMenuDialog(GameSession& game, const std::string& button, const std::string& dialog)
{
    return game.WaitUntil(
        "the dialog " + dialog + " after a press on " + button,
        [&] { return game.Ask("state").Text("top") == dialog && game.Ask("control", dialog).Int("hit") == 1; },
        [&] {
            // The button is pressed only while the dialog is not open. Once it is in the list but
            // still opening, another press could land on the dialog itself.
            if (!ModalOpen(game, dialog))
                ClickIfShown(game, button);
        },
        1500ms);
}

testing::AssertionResult WaitForModalGone(GameSession& game, const std::string& dialog)
{
    return game.WaitUntil("the dialog " + dialog + " to close", [&] { return !ModalOpen(game, dialog); });
}

// Repeats a press until done() holds, for controls where a single press may come too early. A
// press needs two successive looks with the control at the same point, so the first poke never
// clicks.
testing::AssertionResult PressUntil(GameSession& game, const std::string& control, const std::string& step,
                                    const std::function<bool()>& done, std::chrono::milliseconds every)
{
    THookAnswer last;
    auto pressed = std::chrono::steady_clock::time_point();
    // Starting values that let the first press through without waiting for `every`. After a press
    // at frame 500, the next one can't come before a look at frame 510.
    long long pressedFrame = -1;
    return game.WaitUntil(
        step, done,
        [&] {
            const THookAnswer now = game.Ask("control", control);
            const bool still = now.Int("hit") == 1 && last.Int("hit") == 1 && now.Int("px") == last.Int("px") &&
                               now.Int("py") == last.Int("py");
            last = now;
            // Again after `every`, and only once the game has run some frames since the last
            // press: a loaded machine may not have shown what came of it yet.
            if (still && std::chrono::steady_clock::now() - pressed >= every && now.frame - pressedFrame >= 10) {
                game.ClickAt(now.Int("px"), now.Int("py"));
                pressed = std::chrono::steady_clock::now();
                pressedFrame = game.GameFrames();
            }
        },
        200ms);
}

// The insets are given in pixels of the 1024 x 768 design. In a window of 2048 x 1536 an inset of
// 10 becomes 20 pixels, taken off on both sides, so the width shrinks by 40.
TWindowRect InsideOf(const GameSession& game, const THookAnswer& control, int insetX, int insetY)
{
    const int dx = insetX * game.WindowWidth() / 1024;
    const int dy = insetY * game.WindowHeight() / 768;
    return {control.Int("x") + dx, control.Int("y") + dy, control.Int("w") - 2 * dx, control.Int("h") - 2 * dy};
}

bool TakeScreenshot(GameSession& game, const std::string& file)
{
    std::error_code ec;
    // An older picture of that name would otherwise make a failed capture look like a success.
    std::filesystem::remove(file, ec);
    ShellOutput("import -silent -window " + game.Window() + " '" + file + "' 2>/dev/null");
    // On an error file_size returns the largest possible number, which is above zero, so the error
    // code has to be checked as well.
    return std::filesystem::file_size(file, ec) > 0 && !ec;
}

namespace {
// `source` is the start of an ImageMagick command that supplies the picture, either a file or the
// live window. All three values stay -1 when the area is empty or no colour can be read, and
// callers have to test for that.
std::array<int, 3> MeanOf(const std::string& source, const TWindowRect& area)
{
    std::array<int, 3> rgb{-1, -1, -1};
    if (area.width <= 0 || area.height <= 0)
        return rgb;
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    // Shrinking the cut-out to a single pixel makes ImageMagick do the averaging; the "!" forces
    // 1x1 whatever the area's proportions. An area at 10, 20 of 30 x 40 is cropped as
    // "30x40+10+20". The text output ends with that pixel's line, whose first bracket holds the
    // colour.
    const std::string text = ShellOutput(source + " -crop " + crop + " +repage -resize 1x1! -depth 8 txt:- 2>/dev/null | tail -1");
    const size_t open = text.find('(');
    if (open != std::string::npos && std::sscanf(text.c_str() + open, "(%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]) != 3)
        rgb = {-1, -1, -1};
    return rgb;
}
} // namespace

std::array<int, 3> MeanOfPicture(const std::string& file, const TWindowRect& area)
{
    return MeanOf("convert '" + file + "'", area);
}

std::array<int, 3> MeanOnScreen(GameSession& game, const TWindowRect& area)
{
    return MeanOf("import -silent -window " + game.Window(), area);
}

// The sum of the differences per channel, from 0 to 765 for 8-bit colours. 10, 20, 30 against 13,
// 18, 30 gives 3 + 2 + 0 = 5, which SteadyMean still takes as unchanged.
int ColourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

testing::AssertionResult SteadyMean(GameSession& game, const TWindowRect& area, std::array<int, 3>* mean)
{
    std::array<int, 3> last{-1, -1, -1};
    return game.WaitUntil(
        "the colours of the window's area " + std::to_string(area.x) + "," + std::to_string(area.y) + " " +
            std::to_string(area.width) + "x" + std::to_string(area.height) + " to settle",
        [&] {
            const std::array<int, 3> now = MeanOnScreen(game, area);
            // Two failed readings would be equal to each other, so both are checked for -1 first.
            // The comparison is with the previous look, not with the first one.
            const bool still = now[0] != -1 && last[0] != -1 && ColourDistance(now, last) <= 6;
            last = now;
            if (still)
                *mean = now;
            return still;
        },
        nullptr, 250ms);
}

// Has to be called repeatedly on the same object: a notice counts as shown only when two calls in
// a row find it open in the same place. A closed notice clears the memory, so one that opens again
// has to settle anew. `place` is written only with a true result and may be null.
bool TNoticeWatch::Shown(GameSession& game, TWindowRect* place)
{
    const THookAnswer at = game.Ask("notice", name);
    if (at.Int("open") != 1) {
        last = TWindowRect();
        return false;
    }
    const TWindowRect now{at.Int("x"), at.Int("y"), at.Int("w"), at.Int("h")};
    const bool still = now.x == last.x && now.y == last.y && now.width == last.width && now.height == last.height;
    last = now;
    if (!still)
        return false;
    if (place)
        *place = now;
    return true;
}

// Lists Gallery ahead of Harbour in the level file, which makes the gallery the first level; the
// gallery steps below wait for `played` to be 0.
std::string GalleryFirstRoot(const ScratchFolder& root)
{
    return LinkedGameRoot(root, "Data/Scripts/Game/Maps.xml",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Levels>\n"
                          "    <Level><name>Gallery</name><mini_game>0</mini_game></Level>\n"
                          "    <Level><name>Harbour</name><mini_game>0</mini_game></Level>\n"
                          "</Levels>\n");
}

testing::AssertionResult OpenExhibit(GameSession& game, SessionGameController& controller, const std::string& exhibit,
                                     int type)
{
    constexpr int kHall = 0;
    return game.WaitUntil("the game of " + exhibit + " after a click on it", [&] {
        // The right type alone is not enough: nothing may lie on top, which the hook reports as
        // "-", and the screen must be out of black.
        const TSolverAnswer state = controller.State();
        return state.Int("type") == type && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] {
        const TSolverAnswer state = controller.State();
        // Anything other than a clear hall is first handed to PassFlowScreens, and the exhibit is
        // left for a later poke. A click now would land on whatever covers the hall.
        if (state.Int("played") != kHall || state.Text("top") != "-" || state.Int("black") != 0) {
            PassFlowScreens(controller, 0);
            return;
        }
        // The hall pans: an exhibit off the screen is panned into view first.
        if (!ShowObject(game, exhibit))
            return;
        const THookAnswer at = game.Ask("object", exhibit);
        // Only an exhibit in state 0 is clicked. WinExhibitInRoom takes state 1 as won, so asking
        // for a game that is already won sends no click on it.
        if (at.Int("hit") == 1 && at.Int("state") == 0)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

testing::AssertionResult ReachGalleryHall(GameSession& game, SessionGameController& controller)
{
    if (testing::AssertionResult menu = ReachMenuAsNewPlayer(game); !menu)
        return menu;
    if (testing::AssertionResult play = PlayUntilHiddenObjectScreen(game); !play)
        return play;
    return WaitForGalleryHall(game, controller, "the gallery's hall to take clicks");
}

testing::AssertionResult WaitForGalleryHall(GameSession& game, SessionGameController& controller,
                                            const std::string& step)
{
    // Does not look at the sub-scene, so it also holds in a room of the gallery. ReachSubScene is
    // the same wait with the room checked as well.
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("played") == 0 && state.Int("type") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}

testing::AssertionResult ReachSubScene(GameSession& game, SessionGameController& controller, int sub,
                                       const std::string& step)
{
    return game.WaitUntil(step, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == sub && state.Int("played") == 0 && state.Int("type") == 0 && state.Text("top") == "-" &&
               state.Int("black") == 0;
    }, [&] { PassFlowScreens(controller, 0); });
}

// Expects the exhibit's game to be open already, as OpenExhibit leaves it. The ribbon is checked
// only after the room is back and clear, since the object asked for belongs to that scene. A
// solver that gives up passes its reason on in the failure.
testing::AssertionResult WinExhibitInRoom(GameSession& game, SessionGameController& controller,
                                          const std::string& exhibit, int room)
{
    std::string why;
    if (!SolvePlayedGame(controller, &why))
        return testing::AssertionFailure() << exhibit << ": " << why;
    if (testing::AssertionResult back = ReachSubScene(game, controller, room, "the room after " + exhibit + " closed as won");
        !back)
        return back;
    if (game.Ask("object", exhibit).Int("state") != 1)
        return testing::AssertionFailure() << "no ribbon on " << exhibit << " after its win";
    return testing::AssertionSuccess();
}

testing::AssertionResult WalkThroughDoor(GameSession& game, SessionGameController& controller, const std::string& door,
                                         int to)
{
    return game.WaitUntil("the scene behind " + door, [&] {
        const TSolverAnswer state = controller.State();
        return state.Int("sub") == to && state.Int("played") == 0 && state.Text("top") == "-" && state.Int("black") == 0;
    }, [&] {
        const TSolverAnswer state = controller.State();
        // Once the new scene is reached the door is no longer looked for, as it belongs to the
        // scene left behind. What remains is to clear the screens that keep the condition from
        // holding.
        if (state.Int("sub") == to || state.Text("top") != "-" || state.Int("black") != 0) {
            PassFlowScreens(controller, 0);
            return;
        }
        if (!ShowObject(game, door))
            return;
        const THookAnswer at = game.Ask("object", door);
        if (at.Int("hit") == 1)
            game.ClickAt(at.Int("px"), at.Int("py"));
    });
}

void KeepScreenshot(GameSession& game, const ScratchFolder& root, const std::string& name, const char* keepVariable)
{
    const std::string file = root.File(name + ".png");
    // A failed capture is noted without ending the test, since this is an extra and not a step.
    EXPECT_TRUE(TakeScreenshot(game, file)) << name;
    // The copy is made only when the variable names a folder; unset and empty both mean no copy.
    // An error while copying is ignored, so a wrong folder can't fail a test.
    if (const char* keep = std::getenv(keepVariable); keep && *keep) {
        std::error_code ec;
        std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

GameSession::Options InGameFolder(const std::string& gameRoot, const std::string& log)
{
    GameSession::Options options;
    options.log = log;
    options.gameRoot = gameRoot;
    return options;
}

// Collects the numbers behind each key that starts at or after `from` and before `to`. In
// "frame_work_us=850" followed by a line with 910, the second key starts at 18: a `to` of 18 gives
// only 850, a `to` of 19 gives both, though the second number lies beyond it.
std::vector<long> FrameWorkBetween(const std::string& log, size_t from, size_t to)
{
    std::vector<long> us;
    const std::string key = "frame_work_us=";
    for (size_t at = log.find(key, from); at != std::string::npos && at < to; at = log.find(key, at + key.size()))
        us.push_back(std::atol(log.c_str() + at + key.size()));
    return us;
}
