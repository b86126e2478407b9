// The set-up a load gives the elements of games that place elements on others or start them
// turned: parents linked by "mutex" and angles from "first_angle".
#pragma once

class CTemplateMiniGame;
struct TSpriteStates;

// Every element whose "parent" is set (not the largest int) is placed on the first element
// whose "mutex" equals it (its absolute position then adds the parent's); the others have no
// parent. A "parent" that no "mutex" names, or that would make the element its own ancestor, is
// logged ("<class> game_n=<n>: element <id> ...") and leaves it without one.
void LinkParentsByMutex(CTemplateMiniGame& game);
// The element's "first_angle" (whole degrees) in radians, in [0, 2pi).
float FirstAngleOf(const TSpriteStates& element);
// Every element's angle from its "first_angle".
void TurnToFirstAngles(CTemplateMiniGame& game);
