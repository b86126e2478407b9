// CMoveSptToField (game type 242): push the items into the target field. Items ("mutex" 100)
// slide away from the pointer, no button pressed: a push starts when the pointer is over an
// item, runs along the line from the pointer through the item at 2 x "speed" px a second and
// ends after "max_height" px, at the obstacle (the first "mutex" 999) or in the target (the first
// "mutex" 777). An item in the target vanishes and the target shows its next look (the count of
// items received). Solved when no item is visible. A background movie ("steam_def_anim" at
// "steam_position") plays throughout and every item carries an emitter ("particle_fx" at
// "particle_fx_delta" from it, the field origin not added, updated and drawn while the item
// shows). Nothing is saved: the game always starts from its description.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <vector>

class CLayeredMovie;

class CMoveSptToField : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kPushing = 3;
    static constexpr int kWon = 10;
    static constexpr int kItemMutex = 100;
    static constexpr int kObstacleMutex = 999;
    static constexpr int kTargetMutex = 777;

    CMoveSptToField();
    // Releases the movie.
    ~CMoveSptToField() override;

    // The template's load, then the movie (made once) and the items' emitters.
    bool LoadDescription(const char* path) override;
    // The start layout, the emitters along; the target's count stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void DrawBeneath() override;
    // A shown item's emitter, right after the item.
    void DrawElement(int index) override;

    static bool IsItem(const TSpriteStates& element) { return element.mutex == kItemMutex; }
    bool AllItemsGone();

    int m_State = kIdle;
    engVector m_PushDirection;
    engVector m_PushStart;
    int m_Pushed = -1;
    int m_Obstacle = -1;
    int m_Target = -1;
    CLayeredMovie* m_Movie = nullptr;
    // Each item's emitter, by index.
    std::vector<TOwnedEmitter> m_Effects;

private:
    void PlaceEmitter(int index, const engVector& at);
    void PushStep(TSpriteStates& item, float dt);

public:
    // "push": count, kind=push, state, target=X,Y,LOOK (its place and count; "-" for none) and
    // eK=INDEX,X,Y,VISIBLE per item, in design pixels (field origin added).
    void DeclareReport(TReportSheet& sheet) override;
};
