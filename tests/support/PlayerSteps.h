// The steps of the demo that many end-to-end runs share, played through a GameSession by the
// names of what the player clicks. Each returns a failure that names the step it waited for.
#pragma once

#include "support/GameSession.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct THookAnswer;
class ScratchFolder;
class SessionGameController;

// The conversations before and after the pier game.
inline const std::string kPierConversation = "Data/Scripts/Dialogs/pier_before.xml";
inline const std::string kPierClosingConversation = "Data/Scripts/Dialogs/pier_after.xml";

// Clicks the control when a click would reach it now; false (and nothing clicked) otherwise.
bool ClickIfShown(GameSession& game, const std::string& control);

// A first start: the movies skipped until the menu shows with the new-profile dialog, the name
// typed into it and confirmed.
testing::AssertionResult ReachMenuAsNewPlayer(GameSession& game, const std::string& name = "Tester");
// The movies skipped until the main menu takes input.
testing::AssertionResult SkipToMenu(GameSession& game);
// From the main menu: Play (again while a closing dialog swallows it), OK of the difficulty
// offer, the movie skipped until the hidden-object screen shows.
testing::AssertionResult PlayUntilHiddenObjectScreen(GameSession& game);
// The map between games: once it reported its room, a press on the place until the map goes.
testing::AssertionResult PassMap(GameSession& game, int place = 0);
// The conversation of that file: once it started, its OK pressed until it reported its end.
testing::AssertionResult PassConversation(GameSession& game, const std::string& file);
// From the menu with a new profile: the hidden-object screen, the map's pier, the pier's talk.
testing::AssertionResult StartNewGame(GameSession& game);
// A later start with a saved game: the movies skipped, Play and Continue.
testing::AssertionResult ContinueSavedGame(GameSession& game);
// The first seconds on the pier: the title card closed, then the tutorial's welcome closed
// (with endTutorial after ticking "No more tutorial", so that no later step holds the play).
testing::AssertionResult PassPierIntro(GameSession& game, bool endTutorial = false);
// Pans the scene (the mouse at the screen's edge toward the object) until a point of the
// object shows, then takes the mouse back to the middle.
testing::AssertionResult ShowObject(GameSession& game, const std::string& object);
// Until the scene's pan has stood still for some frames (a glide to a page's rest included).
testing::AssertionResult WaitPanStill(GameSession& game, const std::string& step);
// Pans the scene to its start (or its end) and takes the mouse back to the middle.
testing::AssertionResult PanToEdge(GameSession& game, bool toEnd);
// While an object prompt ("promt_dialog") shows, a click beside it closes it (it takes the
// next click); nothing otherwise. True when one was closed.
bool ClosePrompt(GameSession& game);
// Clicks the control once a click reaches it, closing object prompts in its way.
testing::AssertionResult ClickPastPrompts(GameSession& game, const std::string& control);
// Shows the object and clicks it until the click takes (the object goes, hides or changes
// state), closing object prompts in the way.
testing::AssertionResult FindObject(GameSession& game, const std::string& object);

// Carries the inventory item onto the object until the object takes it (changes state or
// goes), closing object prompts in the way.
testing::AssertionResult UseItemOn(GameSession& game, const std::string& item, const std::string& object);

// The newest save of the test's profile "Tester" under the user folders, "" when there is none.
std::string ReadSave(const ScratchFolder& root);
// The text of one object block of the saved scenes, "" when they hold no such object.
std::string SavedObject(const std::string& save, const std::string& name);

// The desktop gives the game's window this client size (at the display's corner, so that all
// of it can be pointed at), then waits until the game has laid its picture out for that size:
// the design screen scaled into the window with bars, the control `probe` where that layout
// puts its design rectangle (x, y, w, h in design pixels) within two pixels.
testing::AssertionResult ResizeWindowTo(GameSession& game, int width, int height, const std::string& probe,
                                        int designX, int designY, int designW, int designH);
// From the main menu: Settings, "Full screen" ticked or cleared as asked, OK; waits until the
// window has become full screen (covers the display) or windowed again.
testing::AssertionResult SetFullScreen(GameSession& game, bool fullScreen);
// Clicks the control once a click reaches it and it has stopped moving (two answers a moment
// of the game's time apart give the same rectangle): dialogs grow into place, and on a loaded machine a click
// during that lands beside the control.
testing::AssertionResult ClickSettled(GameSession& game, const std::string& control);
// One look of ClickSettled, for a wait's poke: clicks when the control stood still over two
// answers a moment apart; false, without waiting, when it did not (it may have gone for good).
bool ClickIfSettled(GameSession& game, const std::string& control);
// ReachMenuAsNewPlayer with settled clicks.
testing::AssertionResult ReachMenuAsNewPlayerSettled(GameSession& game, const std::string& name = "Tester");
struct THookAnswer;
// Until the control shows and stays where it was drawn (two answers alike), as after an opening
// effect; its answer.
testing::AssertionResult WaitForControlSettled(GameSession& game, const std::string& control, THookAnswer* answer);
// Until no fade through black covers the screen (the state's black is 0).
testing::AssertionResult WaitForNoBlack(GameSession& game);
// Returns after the game has run through that many more frames (each answer of the hook comes
// from a later frame than the question), so that what it was sent is handled and drawn.
void LetFramesPass(GameSession& game, int frames = 2);
// True while a modal dialog of that name is open.
bool ModalOpen(GameSession& game, const std::string& dialog);
// Clicks the menu's button until the dialog it opens is the top modal dialog (a press that a
// closing dialog or a fade swallowed is made again), then until its controls take clicks.
testing::AssertionResult OpenMenuDialog(GameSession& game, const std::string& button, const std::string& dialog);
// Until the modal dialog of that name has closed.
testing::AssertionResult WaitForModalGone(GameSession& game, const std::string& dialog);
// Until `done` holds: a click on the control whenever a click reaches it and it stands still
// (a dialog zooming or sliding in moves its controls), again every `every` (and some frames)
// while nothing came of it (a fade or a closing dialog may swallow a press).
testing::AssertionResult PressUntil(GameSession& game, const std::string& control, const std::string& step,
                                    const std::function<bool()>& done,
                                    std::chrono::milliseconds every = std::chrono::milliseconds(1500));

// A rectangle of the window, in window pixels.
struct TWindowRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// The rectangle of a control's hook answer, shrunk on each side by insets given in design
// pixels (1024 x 768), scaled by the window's size.
TWindowRect InsideOf(const GameSession& game, const THookAnswer& control, int insetX, int insetY);
// The control's rectangle of a hook answer ("control ..."), or its middle part: `part` of its
// width and height about its middle.
TWindowRect ControlRect(const THookAnswer& control, double part = 1.0);
// A screenshot of the game's window into the file (PNG); false when none was taken.
bool TakeScreenshot(GameSession& game, const std::string& file);
// Mean red, green and blue (0 to 255) of the rectangle of a screenshot file, or of the window
// now; -1 each when there is no picture.
std::array<int, 3> MeanOfPicture(const std::string& file, const TWindowRect& area);
std::array<int, 3> MeanOnScreen(GameSession& game, const TWindowRect& area);
// The sum of the channel differences of two colours.
int ColourDistance(const std::array<int, 3>& a, const std::array<int, 3>& b);
// The rectangle's mean once it stands still (two pictures in a row alike), for a fade or a
// hover look that is still changing; a failure when it never settles.
testing::AssertionResult SteadyMean(GameSession& game, const TWindowRect& area, std::array<int, 3>* mean);

// The notices cloned from a template dialog (named TEMPLATE_0, TEMPLATE_1, ... as they come),
// as the hook's "notice" answer tells them.
class TNoticeWatch
{
public:
    explicit TNoticeWatch(std::string templateName) : name(std::move(templateName)) {}
    // True while one of its clones is open and stands still (done sliding); the newest one's
    // rectangle then, when `place` is given.
    bool Shown(GameSession& game, TWindowRect* place);

private:
    std::string name;
    TWindowRect last;
};

// The game's folder with the gallery first in the location list, the harbour after it.
std::string GalleryFirstRoot(const ScratchFolder& root);
// The exhibit of the gallery's hall clicked (panned into view first, the flow's screens passed)
// until its game of that type takes clicks.
testing::AssertionResult OpenExhibit(GameSession& game, SessionGameController& controller, const std::string& exhibit,
                                     int type);
// A new player's game started from the menu and the gallery's hall taking clicks (the flow's
// screens passed); the game's folder must list the gallery first.
testing::AssertionResult ReachGalleryHall(GameSession& game, SessionGameController& controller);
// Until the gallery's hall takes clicks again (no game played, nothing on top, no black), the
// flow's screens passed; `step` names the wait in its failure.
testing::AssertionResult WaitForGalleryHall(GameSession& game, SessionGameController& controller,
                                            const std::string& step);
// Until the scene of the gallery's sub-location `sub` (0 the hall, a room from 1) takes clicks:
// no game played, nothing on top, no black, the flow's screens passed; `step` names the wait.
testing::AssertionResult ReachSubScene(GameSession& game, SessionGameController& controller, int sub,
                                       const std::string& step);
// The game in play won by its solver, its window closed onto the scene of sub-location `room`,
// and the exhibit `exhibit` wearing its ribbon.
testing::AssertionResult WinExhibitInRoom(GameSession& game, SessionGameController& controller,
                                          const std::string& exhibit, int room);
// The door panned into view and clicked (the flow's screens passed) until the scene of
// sub-location `to` takes clicks.
testing::AssertionResult WalkThroughDoor(GameSession& game, SessionGameController& controller, const std::string& door,
                                         int to);
// A screenshot of the window as NAME.png in the scratch folder, copied into the folder that the
// environment variable `keepVariable` names when it is set (to look at afterwards).
void KeepScreenshot(GameSession& game, const ScratchFolder& root, const std::string& name, const char* keepVariable);
// A session's options running in that game folder (see GalleryFirstRoot), its log under that name.
GameSession::Options InGameFolder(const std::string& gameRoot, const std::string& log = "play.log");
// The work of each frame the log reports ("frame_work_us=") between the two offsets, in
// microseconds.
std::vector<long> FrameWorkBetween(const std::string& log, size_t from, size_t to);
