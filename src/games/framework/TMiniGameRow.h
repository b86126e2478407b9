// TMiniGameRow: the choices a template game makes about the frame every mini-game shares. A game
// declares its row once, as a constant in its own file, and hands it to CTemplateMiniGame's
// constructor; the template's Update then runs the frame by it (field step, modal freeze, start
// delay, click edge, pointer pick and hover, the game's Step, the hint button), its Render draws
// the elements by it, and its Serialize / Deserialize keep the state in its container. What the
// row does not cover is the game's rule, in its Step. See src/games/framework/README.md.
#pragma once

#include "games/framework/TClickEdge.h"

#include <cstdint>

// When the field mini-game's own update (close and skip buttons, swap effects, the held item)
// and the game's two particle emitters run.
enum class EFieldStep
{
    First,        // on every frame, before the modal freeze is read: a dialog the field step
                  // opens holds the rest of this frame
    EveryFrame,   // also while a modal dialog is open
    UnlessFrozen, // not while a modal dialog is open
    WhenOpen,     // only on frames past the modal freeze and the start delay
    Never,        // not at all: the controller alone closes its window, the game drives its
                  // window's buttons itself, or it runs its own frame (its row says why)
};

// How long input waits after a load: none, until more than `ms` have passed, or while fewer
// than `ms` have passed (open at exactly `ms`). Game time: the frames' dt, not counted while a
// modal dialog is open.
enum class EStartDelay
{
    None,
    MoreThan,
    FewerThan,
};

// The wait most games give a player before their first click counts.
inline constexpr uint32_t kMiniGameInputDelayMs = 700;

// The start delay of a row: its kind and its milliseconds.
struct TRowDelay
{
    EStartDelay kind = EStartDelay::None;
    uint32_t ms = 0;
};

// The delays rows share: none; open once more than 700 ms have passed, or at 700 ms exactly;
// open once more than half a second has passed.
inline constexpr TRowDelay kNoStartDelay{};
inline constexpr TRowDelay kOpenPastInputDelay{EStartDelay::MoreThan, kMiniGameInputDelayMs};
inline constexpr TRowDelay kOpenAtInputDelay{EStartDelay::FewerThan, kMiniGameInputDelayMs};
inline constexpr TRowDelay kOpenPastHalfSecond{EStartDelay::MoreThan, 500};

// When the delay starts again: at a load until it has passed once (a later load of the
// description finds it passed: it runs once in the game's life), at every load, or at every load
// and Reset.
enum class EDelayRenewal
{
    AtLoad,
    AtEveryLoad,
    AtLoadAndReset,
};

// Which element the pointer is over, searched from the last element to the first with each
// element's own hit test: none searched, those with a nonzero "mutex", or those of them that
// are "visible"; or the game's own search (CTemplateMiniGame::PickByGame, such as the elements
// of one layer only).
enum class EPointerPick
{
    None,
    Numbered,
    NumberedShown,
    ByGame,
};

// Hover by look index (1 idle, 2 under the pointer, 3 and up the game's): none, every picked
// element, or the picked elements of a role (CTemplateMiniGame::HoversByRole); or the picked
// elements of a role light while any picked element the pointer leaves goes back to 1 (scenery
// picked over a piece lights never, but is set idle once left).
enum class EHover
{
    None,
    ByLook,
    ByRole,
    ByRoleAnyLeaves,
};

// What the pointer does over the elements: the pick, whether it undoes each element's turn (the
// pointer turned back about the element's absolute position by its angle, for games whose
// elements turn), the hover, and whether the cursor follows the picked element
// (SetElementCursor; false: the game's Step sets it).
struct TRowPointer
{
    EPointerPick pick = EPointerPick::None;
    bool turned = false;
    EHover hover = EHover::None;
    bool cursor = false;
};

// The pointers rows share: the numbered elements (their turn undone, or not), the shown numbered
// elements or the game's own pick, each lit by look under the pointer with the cursor following.
inline constexpr TRowPointer kLightNumbered{EPointerPick::Numbered, false, EHover::ByLook, true};
inline constexpr TRowPointer kLightTurned{EPointerPick::Numbered, true, EHover::ByLook, true};
inline constexpr TRowPointer kLightShown{EPointerPick::NumberedShown, false, EHover::ByLook, true};
inline constexpr TRowPointer kLightByGame{EPointerPick::ByGame, false, EHover::ByLook, true};

// When the game's Step runs: only on frames past the gates, or also under the start delay, or
// also under a modal dialog but not under the start delay alone, or on every frame (the input
// then tells the game it is closed).
enum class EStepGate
{
    WhenOpen,
    UnlessFrozen,
    UnlessDelayed,
    EveryFrame,
};

// When the hint button is set (0 once solved, else 4) at the end of the frame: never, on every
// frame, not while a modal dialog is open, not on frames the start delay holds (a frozen frame
// still sets it), once the start delay is behind (frozen or not), or only past both gates.
enum class EHintStep
{
    Never,
    EveryFrame,
    UnlessFrozen,
    UnlessDelayed,
    PastDelay,
    WhenOpen,
};

// What the default Render draws for the elements: the template's cross-faded looks by mode
// (two passes, placed then loose elements), each element's chosen look (entry 0 of its
// "States" sprites, which SetElementState sets) in list order, or the looks drawn by the game:
// its DrawOrder and its DrawElement for each element (a game that draws some elements
// otherwise, leaves some out, or draws around them says so here; the chosen looks call neither).
enum class EDrawnLooks
{
    ByMode,
    Chosen,
    ByGame,
};

// The elements' own particle effects ("particle_fx" at "particle_fx_delta"), owned by the kit:
// none (the game makes them itself, or has none), or each made and started at every load and
// Reset, advanced by the frame's dt on open frames, drawn in the element's turn after its look
// (while the element is drawn) and freed at every load, Reset and the game's end. The effect
// stays where the element stood at the load, or follows the element's place as it is drawn.
// OnEvent: none at a load; the game starts an element's "particle_fx" or its
// "particle_fx_highlight" (at "particle_fx_highlight_delta") when its rule says
// (CTemplateMiniGame::StartRowEffect); each follows the element, advances on every frame the
// step runs, is drawn in the element's turn and is freed at every load, Reset and the end.
enum class EElementEffects
{
    None,
    AtLoadPlace,
    FollowElement,
    OnEvent,
};

// The container of the saved "Serialize" text: none (no text; nothing read), an integer, float
// or point list, the list of (integer, point) pairs, the circles record (its first point list
// and its four numbers), the list of painted parts ("level_sprite": a look number and its name,
// a place, two numbers and an angle), the painted layers' record (an integer list, "disabled",
// and one number, "current") or the point list with two lists of texts ("vectors", "strings1",
// "strings2": a grid's places and its tables written one text per row).
enum class EKeptContainer
{
    None,
    Ints,
    Floats,
    Points,
    IntsAndPoints,
    Circles,
    Flowers,
    PaletteFlower,
    VectorsAndStrings,
};

struct TMiniGameRow
{
    // The game's class, for log lines.
    const char* name = "CTemplateMiniGame";
    EFieldStep field = EFieldStep::UnlessFrozen;
    TRowDelay delay = kNoStartDelay;
    EDelayRenewal renewal = EDelayRenewal::AtLoad;
    EClickEdge edge = EClickEdge::NewFromHeld;
    TRowPointer pointer = {};
    EStepGate step = EStepGate::WhenOpen;
    // After each Step the template works the solved flag out from IsSolved (on a loaded
    // description, unless the check button decides it); false: the game's Step sets it.
    bool solvedAfterStep = true;
    EHintStep hint = EHintStep::EveryFrame;
    // The game's end sets the hint button back to 0; false: the end leaves it as it stands (a
    // game that never touches the button).
    bool hintOffAtEnd = true;
    EDrawnLooks looks = EDrawnLooks::Chosen;
    // Chosen looks: hidden elements ("visible" 0) are drawn too.
    bool drawHidden = false;
    // Chosen looks: turned by the element's angle.
    bool drawTurned = true;
    // The field's scene and back picture are drawn first (CFieldMiniGame's render).
    bool drawField = false;
    EElementEffects effects = EElementEffects::None;
    EKeptContainer kept = EKeptContainer::None;
    // The step of game time (seconds) by which a save runs a move under way to its end
    // (IsMidMove), at most CTemplateMiniGame::kFinishSteps of them.
    float finishStep = 1.0f / 60.0f;
    // False: Deserialize answers false and changes nothing (the text is written, never read).
    bool keptReadsBack = true;
    // The game's loop sound (CTemplateMiniGame::LoopSound) stops at Reset, before ResetPlay;
    // false: it plays on (the game's end stops it whatever the row says).
    bool loopStopsAtReset = false;
};

// The row of a game that plays by another game's row, under its own name (its log lines).
constexpr TMiniGameRow RowNamed(TMiniGameRow row, const char* name)
{
    row.name = name;
    return row;
}
