// CFindDetail (game type 160): find the details of a picture. The picture is built from
// elements, each turned by its start angle ("first_angle", degrees) and hanging, by "parent", on
// the first element whose "mutex" is that value. The details are the elements of "mutex" 1 to
// 999: the button's release over one shows it found (look 3) and plays its "press_sound" (every
// release, a found detail too). Elements of "mutex" 1000 and more only light under the pointer,
// those of "mutex" 0 are never hit. Hits follow the turned and hung drawing, hidden elements
// included. Looks: 1 idle, 2 under the pointer, 3 found. Input opens once more than 700 ms of
// game time have passed. Solved once every detail is found ("sound_win"); a picture without a
// detail is logged and cannot be solved. Saved as every element's "position" (a point list);
// the found looks are not kept. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>

class CFindDetail : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 1;
    static constexpr int kFound = 3;
    // Details have a "mutex" in [kFirstDetail, kLastDetail].
    static constexpr int kFirstDetail = 1;
    static constexpr int kLastDetail = 999;

    CFindDetail();

    // The template's load, the parents and the start angles.
    bool LoadDescription(const char* path) override;
    // The picture as loaded, every element idle; a win stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;

    static bool IsDetail(const TSpriteStates& e) { return e.mutex >= kFirstDetail && e.mutex <= kLastDetail; }
    // True when the picture has details and every one is found.
    bool AreAllDetailsFound();

    // "scene": count, ready, won, and dK=INDEX,X,Y,FOUND per detail (where a release reaches it,
    // an opaque point of its look turned as it is drawn; 1 once found).
    void DeclareReport(TReportSheet& sheet) override;
};
