// The hint a mini-game gives itself instead of the hidden-object game's: started as that hint
// starts (both hint particles off and their flag cleared, the shared hint-shown flag cleared,
// the hint time 3 seconds and running), then the two hint particles sent from where they are to
// up to two design points, the first particle to the first. The hint-shown flag is set once a
// point is given, particles or not. The pairs game and the groups under covers use it. Game
// thread only.
#pragma once

#include "engine/engVector.h"

#include <vector>

class CFindObject;
class CTemplateMiniGame;
struct TSpriteStates;

// Seconds the particles of a game's own hint show.
inline constexpr float kTwoPointHintSeconds = 3.0f;

// The hint's start: nothing shown yet.
void StartTwoPointHint(CFindObject& game);
// Where a hint points at an element: the middle of its chosen look on the design screen, or its
// place there when it is hidden or has no look.
engVector TwoPointHintTarget(const CTemplateMiniGame& game, const TSpriteStates& element);
// The particles fly to the points (a third and later point are passed over); none: nothing.
void ShowTwoPointHint(CFindObject& game, const std::vector<engVector>& points);
