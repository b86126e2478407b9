// CExposition (game type 121): an exhibition set up stage by stage. Exhibits ("mutex" 1) of the
// current stage ("sequence") are carried onto free stands ("mutex" 100) of that stage: a click
// (on the release) picks an exhibit up ("user_sound1"), the next drops it on the nearest free
// stand within that stand's "min_length" ("user_sound2"; the first of equal distances), else it
// glides home ("user_sound3" and its load place when the pointer is in one of the return areas,
// the description's "points" as rectangles [0, 1] and [2, 3]; else its start place). An
// exhibit on its own place ("need_position") no longer takes the pointer, and one with a
// "paint" is then drawn after the first element of that "mutex" (the list reorders). When every
// exhibit of the stage stands on its own place the stage ends ("user_sound1" of the
// description): every element of a finished stage but its exhibits, which stay on their own
// places, glides to its "Points"[2] and those of the new one to "Points"[1] (later stages wait
// at "Points"[0]; each the field origin plus the point; an exhibit's "Points" are not read);
// after the last stage the game is solved with "sound_win". Any element with a
// "dialog" carries a caption ("x=;y=;width=;height=;delta_h=;align=;font=;localized_token=",
// blanks ignored) drawn as rich text at its place. Looks: 1 idle, 2 under the pointer, 3
// carried (a free stand while an exhibit is carried), 4 on a stand. No start delay. Saved as
// points: (stage, 0), then per element in list order (load index, place in the list) and its
// position (a carried exhibit at its pick-up place, glides at their ends). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TCarry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CRichText;

// What a caption's "dialog" text says.
struct TCaptionText
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int deltaH = 0;
    std::string align;
    std::string font;
    std::string token;
};

class CExposition : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kCarrying = 1;
    static constexpr int kStageChange = 5;
    static constexpr int kGoingHome = 6;
    static constexpr int kDone = 10;
    static constexpr int kExhibitMutex = 1;
    static constexpr int kStandMutex = 100;

    CExposition();
    ~CExposition() override;

    bool LoadDescription(const char* path) override;
    // The start layout (the list in load order), every element idle; stage 1, nothing carried;
    // the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The topmost element with a "mutex" under the point; none when that is an exhibit on its
    // own place.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override { return m_Phase == kCarrying || m_Phase == kStageChange || m_Phase == kGoingHome; }
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    static TCaptionText ParseCaption(const std::string& dialog);
    static bool IsExhibit(const TSpriteStates& e) { return e.mutex == kExhibitMutex; }
    static bool IsStand(const TSpriteStates& e) { return e.mutex == kStandMutex; }
    static bool IsOnOwnPlace(const TSpriteStates& e) { return e.position == e.need_position; }
    // Every exhibit of the current stage on its own place.
    bool IsStageDone();
    // A stand of the current stage with no exhibit on it but the carried one.
    bool IsFreeStand(const TSpriteStates& stand);
    // Where a staged element that is no exhibit goes for the stage: after its stage Points[2],
    // during it Points[1], before it Points[0] (only at load); false when it stays.
    bool StagePlace(const TSpriteStates& e, bool gliding, engVector* place) const;
    // The element of that load index (its place in the list); -1 for none.
    int IndexOfLoaded(int loadIndex) const;

    int m_Phase = kIdle;
    int m_Stage = 1;
    int m_LastStage = 1;
    TCarry m_Carry;
    // The exhibit going home (an index) and where it goes (field units).
    int m_Homing = -1;
    engVector m_ReturnTarget;
    // Load index -> its caption, made when first drawn.
    std::map<int, std::unique_ptr<CRichText>> m_Captions;

private:
    void Drop(const TMiniInput& input);
    void SetStandLooks(int look);
    // The glides of the stage change one step on; false once none moves.
    bool GlideStage(float step);
    void FinishMove();
    // The exhibit drawn after the first element of "mutex" `after`; the list reorders.
    void MoveAfter(int index, int after);
    // Saved points taken whole: a permutation of the elements, each place inside the list.
    bool TakeSaved(const std::vector<engVector>& saved, TStateKeeper& keep);
    void DrawCaption(int index);

public:
    // "steps": the phase, the stage and the last stage, ready (whether a click is taken now), held
    // (the carried exhibit's id, 0 for none); per exhibit "xK=id,stage,x,y,cx,cy,nx,ny" (where it
    // stands, a design point where a click reaches it, -1,-1 for none, and its own place) and
    // their count "exhibits"; per stand "sK=id,stage,x,y,reach" (its place) and "stands".
    void DeclareReport(TReportSheet& sheet) override;
};
