// For the end-to-end tests: with GAME_TEST_HOOK naming a folder, the game answers the questions
// a test writes into the file "request" there (the test writes it whole, then renames it into
// place). Each frame a present request is read and removed, and each of its lines
// "ID KIND ARGUMENT" is answered by one line on standard error, "hook_answer id=ID ...":
//   control NAME | PARENT/NAME  where a control of that name (below one named PARENT) is, in
//                               window pixels: found, visible, enabled, its rectangle x y w h
//                               where it was last drawn, its middle px py, and hit=1 when a
//                               click there reaches it (shown and enabled with its parents,
//                               their dialogs done opening and not closing, and the top modal
//                               dialog's while one is open); a check box adds checked=0/1,
//                               a text field editing=0/1 (typed keys are its text),
//                               a control of a screen whose layout has states layout_state=N
//   object NAME                 where a world object of that name is: found, visible, state,
//                               busy=1 while a click on it is refused (it changes its look,
//                               or the played game's mini window opens or the game fades),
//                               and a window point px py where a click hits it on the screen
//                               (hit=0 while none of it shows)
//   editor_item ID              where the scene editor's windows drew an item in their last
//                               frame, in window pixels: found, x0 y0 x1 y1, visible=0 while
//                               it is scrolled out of its list ("row:KEY" is the first
//                               property row of that key; WINDOW/LABEL an item by its label:
//                               menu, object, choices (the open drop-down; "choices/#N" its
//                               entry N from 0, the empty one first), select, sprite,
//                               texture, browser (a folder's row ends in "/"), message,
//                               question)
//   item NAME                   where the element of that name lies in an element row (the
//                               inventory): found, its row, visible, a window point px py of
//                               its slot, hit=1 when a click there reaches the row
//   place N                     where a press reaches the place numbered N of the map between
//                               games: found, shown (the map is open), px py, hit=1 when the
//                               map takes the press, look (the sprite it is drawn with now)
//   state                       screen, scene type, top modal dialog, open modal dialogs,
//                               how far the scene is panned (design pixels), and black, the
//                               alpha (0..255) of the darkest full-screen black of the last
//                               frame (0 once no fade covers the screen), game, the number of
//                               the running game (-1 for none), and movie, the clock of the
//                               menu's playing movie (ms, -1 for none)
//   transition N                the way to another room numbered N (from 0) in the list of the
//                               shown room of the map between games: found, shown (the map is
//                               open), enabled, px py, hit=1 when a release there takes it
//   level N                     the button of game N on the shown page of the level map (or in
//                               its open frame): found, its state, a point px py on its look,
//                               hit=1 when the map has opened all the way and a click takes it
//   conversation [NAME]         the conversation dialog (of that name, else the one open):
//                               found, open, its dialog and line, state, the line's time and
//                               time left, and the clock the dialog runs on (game time, ms)
//   notice TEMPLATE             the notices cloned from that template dialog on the current
//                               screen: found, how many show, and open=1 with the newest fully
//                               open one's name and rectangle x y w h
//   fields                      the fields of the played game (the one in the mini window,
//                               else the main one): count, and fK=ID,LEFT,TOP,RIGHT,BOTTOM on
//                               the design screen (1024 x 768)
//   targets                     what its find list still asks for: count, tK=NAME,FIELD,X,Y
//                               (the middle on the design screen)
//   objects                     its objects as a scripted player reads them: count, and
//                               oK=NAME,STATE,MODE,ITEMS,LISTED,VISIBLE (the state's action,
//                               "SubGame" when a sub-game entry opens a game from it,
//                               the inventory items it takes joined by "+", "-" for none;
//                               VISIBLE 0 also while the object is disabled)
//   opens N                     the object of the played scene whose sub-game entry opens
//                               game N in the object's present state: found, name
//   cells                       the cells of the played picture puzzle or word search:
//                               count, n (cells per side), kind=puzzle|words, and
//                               cK=INDEX,PIECE,X,Y[,LETTER] (index row by row, the piece it
//                               holds, its middle on the design screen, the word search's
//                               letter as a code point in the case the game compares)
//   words                       the words the played word search still asks for: count,
//                               wK=CP+CP+... (code points, compared case)
//   tutorial                    the tutorial step whose window shows: shown=0, or shown=1 with
//                               its step name, start and close types and parameters p1 p2
//   items                       the inventory's items in slot order: count, iK=NAME
//   pairs                       the objects a pairs game still lets pick: count, and
//                               pK=NAME,PAIR (its pair number); count=0 for another game
//   elements                    the elements of the played template game: count, kind, and
//                               eK=INDEX,ID,MODE,PX,PY,CX,CY,ANGLES,STEP,NEED (a point where a
//                               click reaches it, -1 for none; its position; a ring's
//                               positions, the one it shows and its "need_delta_first_angle"),
//                               with the game's own words: seq, phase, presses (sequence);
//                               wanted, tx ty (a point of the target), carry, right (drop);
//                               turn (rings)
//   pieces                      the pieces of the played jigsaw, swaps, lock, door or click
//                               game: count, kind (jigsaw, swaps, safe, door, inorder, triples
//                               or template), busy=1 while a piece moves or a movie plays (the
//                               triples: before input opens and while a wrong pick shows), and
//                               eK=INDEX,ID,MUTEX,X,Y,NX,NY,FRAME,STATE,RIGHT,SEQUENCE,NEED,
//                               STATES: its place in the list, the middle of its hit picture
//                               and of that picture at its target on the design screen, its
//                               frame and state index, RIGHT 1 when the game counts it done (in
//                               order: clicked; triples: removed), its "sequence", "need_state"
//                               and number of "States"; the door adds links=A:B+... (its
//                               allowed pairs, "-"); the card games (kind double, carousel,
//                               memory): busy=1 while no card can be turned, RIGHT 1 for a
//                               matched, found or gone card
//   cards                       the cards on a memory game's board: count, open (the open
//                               card's cell, -1 for none), cK=CELL,TYPE,X,Y,UP (its middle on
//                               the design screen, UP=1 face up); count=0 for another game
//   flower                      the elements of a flower of rotors: count, phase (0 idle, 2 a
//                               turn, 7 a swap), ready (input taken), step (one turn in
//                               milliradians), eK=ID,MUTEX,X,Y,ANGLE,SEQUENCE,PAINT,REACH (its
//                               turning point on the design screen, angle in milliradians,
//                               REACH the width of its look); count=0 for another game
//   match3                      the played match-3 board: count (cells), w, h, busy=1 while it
//                               starts, swaps, drops or fills (move, drop and phase are its
//                               states, planned its planned falls), hint=1 with h0 h1 the two cells
//                               of the shown hint's swap, rules (the rule set), score, clicks,
//                               min (the smallest line, group or path that counts), leaving=1
//                               while taken stones are still on the board,
//                               and cK=INDEX,KIND,X,Y (KIND -1 without a chip, X Y the cell's
//                               middle on the design screen); count=0 for another game
//   match3helper                the played helper board beside a scene: count (cells), w, h,
//                               phase, ready=1 while it takes a swap (at rest, opened, no
//                               dialog), solved, layered (cells with layers), lit (lamps lit),
//                               found (objects the linked scene counts found), and
//                               cK=INDEX,KIND,LAYERS,X,Y (KIND -1 without a chip, X Y the
//                               cell's middle on the design screen); count=0 for another game
//   collect                     the elements of a collecting game: count, kind (curve, modes,
//                               groups, launchers), phase, ready (input taken), the two-mode
//                               board's mode and held (the carried element, -1), the
//                               launchers' max ("max_count"), and eK=INDEX,ID,MUTEX,ROLE,X,Y,
//                               PX,PY,NX,NY,ANGLE,PAINT,FIRST,NEED,V0,V1,STATE,VISIBLE,SEQUENCE,
//                               TRAVEL,RIGHT,RADIUS,PARENT: ROLE o object, c collector (curve);
//                               p piece, s switch, m mode element (modes); t tile, r turn
//                               button, w swap button (groups); p piece, r turn button, l
//                               launcher, g target (launchers); - other; X Y a point where a
//                               click reaches it, PX PY its position, NX NY its target (a
//                               collector's catch point) on the design screen; ANGLE in
//                               milliradians, FIRST and NEED its "first_angle" and
//                               "need_angle", V0 V1 its "vector_int"; TRAVEL its place on the
//                               curve (-1 off it), RIGHT 1 when placed, home or landed, RADIUS
//                               its "min_length"; count=0 for another game
//   steps                       the played abacus, accordion, casket, word frame or gears
//                               game: kind (abacus, accordion, casket, frame, gears, none),
//                               phase, ready (its start delay over); the abacus rods=N and
//                               rK=NEED,B+B+... (the bead id on each place, 0 for none); the
//                               accordion level, progress, complete (the row), seq=ID+...
//                               (the level's keys); the casket tune=N+..., composed=N+...
//                               (the notes composed), keys=ID:NOTE+...; the word frame cursor
//                               and slots=ID:X:NX:NX2+... (each place's letter, the place's x
//                               and the letter's right places' x, field units); the gears
//                               at (the hand's station index), stations=ID+..., sID=ACCEPT,G+G
//                               per station, gK=ID,ROTATE,ACCEPT,ANGLE,NEED (angle in
//                               milliradians, need in degrees), gears=N and goal=ID+...
//   assembly                    the played assembly game (figure, sprites, partners, words,
//                               bishops): count, kind, busy, level, phase, and eK=INDEX,ID,
//                               MUTEX,X,Y,PX,PY,RIGHT,STATE,VISIBLE,PARTNER,LINKS,PLACES: X Y a
//                               design point where a click reaches it (-1 when none shows), PX
//                               PY where it stands (field units; the bishops: its cell), RIGHT
//                               1 when the game counts it placed, PARTNER the id its "parent"
//                               names (-1), LINKS the ids of its "vector_int" ("a+b", "-"),
//                               PLACES its right places ("x:y+...", "-"; the figure: its place
//                               at the current stage; the bishops: cells); the bishops add
//                               grid=OX,OY,COLUMNS,ROWS,CW,CH (cell (0, 0) on the design screen
//                               and the cell size) and targets=I:J+... (the reachable cells
//                               shown, "-"); count=0 for another game
//   music                       the background music: channel, playing, paused, track
//   bubbles                     the played bubble shooter: count, phase (0 aim, 6 flight, 10
//                               won...), ready (input taken), sx sy (the shot's place), colour,
//                               speed and fall (pixels per second; fall 0: a straight flight),
//                               level (the charge), levels (the highest), spawn (milliseconds
//                               of hold per level), step, left right (the walls' inner edges),
//                               top (the stopper's lower edge), eK=ID,X,Y,OCC,COLOUR per slot
//                               (its middle; OCC 1 occupied); the bubble pool instead: count
//                               (bubbles), kind=pop, phase (0 ready, 2 charging, 3 filling, 4
//                               flying, 5 scrolling, 10 won), level, lx ly (the launcher),
//                               shots (left) and eK=X,Y per bubble; count=0 for another game
//   wheels                      the elements of a flower of wheels: count, phase, ready,
//                               eK=ID,MUTEX,X,Y,ANGLE,PAINT,SEQUENCE,ITEMS,GOALS (its place,
//                               angle in milliradians; a wheel's items A:B:... and its goals'
//                               kinds; a swap button SEQUENCE -1 and ITEMS WHEELA:DIRA:WHEELB:DIRB,
//                               directions in milliradians; '-' for none)
//   timing                      the elements of a timing game: count, kind (numbers, runner,
//                               runner2, belt), phase, ready (input taken), level, and eK=INDEX,
//                               ID,MUTEX,ROLE,X,Y,PX,PY,STATE,VISIBLE,SEQUENCE,FIRST,RUN,LX,LY,HX,
//                               HY,ZONES: ROLE t token, b button (numbers), r the runner of the
//                               level, z a zone (runner), t target, m matched target, k piece
//                               kind (belt), - other; X Y a point where a click reaches it, PX
//                               PY its position on the design screen; RUN 1 while a token runs,
//                               a target is lit or a kind is caught; LX LY HX HY its target on the design screen (the
//                               y range "min_height" to "max_height" of a token or a zone, a
//                               zone's x range, the second runner's rectangle); ZONES its
//                               "vector_int" joined by "+" ("-" for none); count=0 for another
//                               game
//   layers                      the elements of a layered picture game: kind (swaps, wheels,
//                               slots, rows, popup, flying, jump), layer, phase, busy=1 before
//                               input opens and while a move, turn or leap runs (not in popup
//                               and flying), found=A+B (wheels; "-" for none), count, and
//                               eK=INDEX,ID,MUTEX,X,Y,STATE,INLAYER,ONSTART,ANGLE,NEED,PAINT,A,B,C,D
//                               (the middle of its look on the design screen, in the current
//                               layer, on its start, angle and "need_angle" in milliradians;
//                               A..D: swaps the goal's middle and 1 when on it; wheels the
//                               pictures and the first wheel a button turns; slots the code a
//                               ring takes; rows a piece's cell and goal cell, a button's line
//                               and 1 toward larger; popup rising and y; flying the scale in
//                               thousandths, visible and flying); jump adds items=N and
//                               iK=X,Y; count=0 for another game
//   scene                       what a picture search or the morphing scene tells: the details
//                               game count, ready (its start delay over), won and
//                               dK=INDEX,X,Y,FOUND (where a release reaches each detail); the
//                               flashlight count, stage, state, busy (a movie other than the
//                               background's runs), won and iK=INDEX,X,Y (the items of the stage
//                               still hidden); the morphing scene carry=NAME (an object to pick
//                               up; none) or, while one is held, held=NAME, target=NAME (none)
//                               and x y, where a press uses it; count=0 for another game
//   particles CONTROL           the emitters tied to that status-check control: count, live
//                               (their live particles), oldest (the oldest one's age, ms)
//   input                       the input as the game takes it: active (the window has the
//                               focus), enabled, the mouse mx my on the design screen, held=1
//                               while the left button is down, and the presses of the left
//                               button seen so far, the hook frame of the last one and where
//                               on the design screen the mouse was then (press_x press_y)
//   clock                       nothing but the clock words below
// Every answer ends with the hook's clock: hook_frame, the frames the hook has seen, and
// hook_ms, the engine's frame time in milliseconds (a stalled frame counts a short step; a
// paused game timer does not stop it), for waits on the game's own time.
// Any other question goes to the played game, which answers it in its own file
// (CBaseGame::ReportForTests: match3, match3helper, cells, words, pairs, elements, pieces,
// assembly, steps, cards, flower, collect, bubbles, wheels, timing, layers and the questions of
// games added since, each described beside its game); the hook gives "count=0" ("kind=none" for
// steps) when it does not.
// The state answer also tells the played game: played (its number), type, won, finished, and
// sub, the current sub-location; the control, object, item, place and transition answers also
// give their point on the design screen, sx sy.
// A control's own words (checked, percent, an element row's items, a conversation's line, a
// level button) come from the control, in its own file (CBaseGui::ReportForTests).
// The argument is the rest of the line (the editor's labels hold spaces; other names do not).
// Nothing happens while the variable is unset.
#pragma once

#include <string>

// Called once a frame, after the frame's update.
void AnswerTestHook();
// The answer to one question "KIND ARGUMENT", as the hook writes it after "hook_answer id=ID":
// for a test that runs the game inside its own program.
std::string AnswerTestHookQuestion(const std::string& kind, const std::string& argument);
