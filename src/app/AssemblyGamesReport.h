// For the end-to-end tests (the test hook, TestHook.h): what the played assembly game shows a
// scripted player, and whether the background music plays.
#pragma once

#include <string>

class CBaseGame;

// "count=N kind=K busy=B level=L phase=P eK=INDEX,ID,MUTEX,X,Y,PX,PY,RIGHT,STATE,VISIBLE,
// PARTNER,LINKS,PLACES" for the played figure, sprites, partners, words or bishops game (else
// "count=0"): X Y a design point where a click reaches the element (-1 when none shows), PX PY
// where it stands (field units; the bishops: its cell), RIGHT 1 when the game counts it placed,
// PARTNER the id its "parent" names (-1), LINKS the ids of its "vector_int" ("a+b", "-"),
// PLACES its right places ("x:y+...", "-"; the figure: its place at the current stage; the
// bishops: cells). The bishops add grid=OX,OY,COLUMNS,ROWS,CW,CH (cell (0, 0) on the design
// screen and the cell size) and targets=I:J+... (the reachable cells shown, "-").
std::string AnswerAssemblyGame(CBaseGame* played);
// "channel=C playing=0|1 paused=0|1 track=KEY" of the current background music (channel 0: none;
// track "-" without a channel or key).
std::string AnswerMusic();
