// CDoll (game type 69): dress the doll. Each element of a nonzero "mutex" is a part of the
// figure showing one of its "States" pictures (its frame, "first_state" at the load); a click
// on a part shows its next picture, back to the first after the last, playing its
// "user_sound1". Won once every part shows its "need_state" picture, judged at each click. The
// elements of "mutex" 0 are fixed pictures (their first). An element whose frame names none of
// its pictures is not drawn. A click is the button going down, 700 ms after every load. Saved
// as one integer per element: its frame. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CDoll : public CTemplateMiniGame
{
public:
    CDoll();

    // The parts on their "first_state" pictures; a picture a part does not have is logged.
    bool LoadDescription(const char* path) override;
    // The layout as loaded; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Each element's frame; read, a frame within the element's pictures.
    void KeepState(TStateKeeper& keep) override;
    // The picture of the element's frame, turned, where it is shown.
    void DrawElement(int index) override;

    static bool IsPart(const TSpriteStates& element) { return element.mutex != 0; }
    // Every part shows its wanted picture (true with no parts).
    bool AllPartsRight();

    // "doll": open, ready, solved, count and per part eK=INDEX,X,Y,FRAME,NEED,PICTURES.
    void DeclareReport(TReportSheet& sheet) override;
};
