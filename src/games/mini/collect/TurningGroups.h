// What the two games of turning groups share (CCollectSprites, type 229, and CCollectSprites_2,
// type 235): their frame, their speed, the turn of a group toward its target angles and the
// hovered element let go. Game thread only.
#pragma once

#include "games/framework/TMiniGameRow.h"

#include <vector>

class CTemplateMiniGame;
struct TSpriteStates;

// A press over a shown numbered element; the game hovers itself; nothing, not even the hint
// button, under a dialog or while fewer than 700 ms of game time have passed since the load;
// an empty list is written, never read.
constexpr TMiniGameRow TurningGroupsRow(const char* name)
{
    return {
        .name = name,
        .field = EFieldStep::Never,
        .delay = kOpenAtInputDelay,
        .edge = EClickEdge::Press,
        .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
        .hint = EHintStep::WhenOpen,
        .kept = EKeptContainer::Ints,
        .keptReadsBack = false,
    };
}

// "step" as the turn speed (step x 10 degrees a second): 1 for none or nonsense.
float TurningGroupsSpeed(float step);

// One step of a turn at that speed: each element `turns` takes, that stands within 5 degrees of
// its target angle (spareAngle) or past it, takes its target; each other one turns on. True
// while one still turns; once none does, each of them loses its whole turns (angle and target),
// so that a full circle of steps stands exactly where it began.
bool TurnGroupsStep(std::vector<TSpriteStates>& elements, bool (*turns)(const TSpriteStates&), float speed, float dt);

// The element hovered on the last frame goes idle (look 1) when the pointer has left it and it
// is not marked (a look below 3); the element under the pointer is the hovered one from now.
void LetGoOfHover(CTemplateMiniGame& game, int* hovered, int under);
