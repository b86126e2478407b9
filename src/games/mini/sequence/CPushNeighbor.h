// CPushNeighbor (game type 83): switch on, push the neighbours off. Every element of a nonzero
// "mutex" is a switch named by that number: look 3 on, 1 off (0 as loaded), 2 an off switch
// under the pointer. A click (the button's release over a switch) turns it on, plays its
// "user_sound1" unless it is playing, and turns off every switch whose "mutex" its "neighbors"
// names ("|"-separated numbers; one naming itself ends off). Won while every switch is on,
// judged at each click. Input waits 300 ms after every load. Saved as two points per element,
// its position and (angle, 0): the switches themselves are not kept, a restore starts them
// off. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CPushNeighbor : public CTemplateMiniGame
{
public:
    static constexpr int kOff = 1;
    static constexpr int kOn = 3;

    CPushNeighbor();

    // Each switch's neighbours, read from its "neighbors".
    bool LoadDescription(const char* path) override;
    // Every element off at its start place; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Each element's position and angle.
    void KeepState(TStateKeeper& keep) override;

    static bool IsSwitch(const TSpriteStates& element) { return element.mutex != 0; }
    // Every switch on (true with none).
    bool AllOn();

    // Per element: the numbers its click turns off.
    std::vector<std::vector<int>> m_Neighbours;

    // "switches": open, ready, solved, count and per switch eK=INDEX,MUTEX,X,Y,LOOK,NEIGHBOURS
    // ("a+b", "-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};
