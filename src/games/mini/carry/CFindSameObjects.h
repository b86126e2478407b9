// CFindSameObjects (game type 145): groups of like objects, some under covers. Objects ("mutex"
// 10) belong to the group of their "sequence"; the player picks the objects of one group one
// after another (the button's release), and picking one of another group drops the choice. A
// group picked whole flies to its places ("need_position", at each object's "speed") with a
// trail ("particle_fx" at "particle_fx_delta"); the game is solved once the last flight has
// landed with every object on its place. Covers ("mutex" 1) hide the objects whose "paint" their
// "vector_int" lists: a click opens one (cross-faded, once), and a covered object cannot be
// picked. Looks: objects 1 free, 2 picked, 3 flying, 4 placed; covers 1 closed, 3 open. No hover
// looks, no start delay, the hint button left alone; the game's own hint points at two free
// objects of one group, else at the cover over an object, else at a closed cover. Saved: two
// points per element, its position and (look, 0); a save during a flight lands it first, and a
// restored arrangement with every object on its place is solved. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CFindSameObjects : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kAllPlaced = 10;
    static constexpr int kCoverRole = 1;
    static constexpr int kObjectRole = 10;

    CFindSameObjects();

    bool LoadDescription(const char* path) override;
    // The start layout; no group picked or flying, no trail.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // The topmost numbered element under the point, open covers passed over.
    int PickByGame(const engVector& point) override;
    bool IsMidMove() override;
    void KeepState(TStateKeeper& keep) override;
    void UseHint() override;
    // At the element's own fade.
    bool LookOf(int index, TElementLook& look);
    // A cover's closed look fading out over its open one.
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsCover(const TSpriteStates& e) { return e.mutex == kCoverRole; }
    static bool IsObject(const TSpriteStates& e) { return e.mutex == kObjectRole; }
    // The first closed cover that hides the object; -1 for none.
    int FindCover(int object) const;
    // Free: not covered, and neither flying nor placed.
    bool IsFree(int object) const;
    bool AllOnTheirPlaces() const;
    int Phase() const { return m_Phase; }
    const std::vector<int>& Picked() const { return m_Picked; }
    const std::vector<int>& Flying() const { return m_Flying; }

private:
    void Pick(int object);
    void LaunchGroup();
    void StepFlights(float dt);
    void StepEffects(float dt);

    int m_Phase = kPlaying;
    // Element indices: the objects picked of the current group, in picking order; those on their
    // way; every cover and every object, in element order.
    std::vector<int> m_Picked;
    std::vector<int> m_Flying;
    std::vector<int> m_Covers;
    std::vector<int> m_Objects;
    // Each object's trail while it flies and until its last particles fade, by element index.
    std::vector<TOwnedEmitter> m_Trails;

public:
    // "pieces" (kind "groups"): busy while a flight or a cover's fade runs; an element counts done
    // when it is a placed object or an open cover; then "phase=P".
    void DeclareReport(TReportSheet& sheet) override;
};
