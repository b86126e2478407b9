// CFlashlight (game type 217): a search by flashlight. The scene lies in shade but for a light
// that follows the pointer; the hidden items of the current stage fade in the nearer the light
// comes, and the button's release over one finds it (it is no longer drawn). A found item starts
// its companion movies and sets its companion elements to look 5; when a companion movie ends,
// the element its item's "brush" names takes look 2 and the stage is tested: once every item of
// the stage is found and no companion movie runs, the next stage comes after a pause, the old
// stage's elements fading out and the new stage's in. A stage without items ends the game after
// a last pause. Some items feed a chain: a filled slot is used up, a chain movie plays and a
// further element becomes a hidden item of the stage.
// Roles by "mutex": 1 a holder turned to face the pointer, 10 the light, 30 an item that counts,
// 40 an item that uses a slot, 50 a slot (look 2 filled, 3 used), 60 a companion movie of the
// item whose id is its "brush", 70 a companion element, 80 the element that becomes an item (its
// id is the description's "gun_default_strings"), 90 the chain movie, 100 a background movie.
// "sequence" puts an element into a stage (0: none); an item's found flag is its
// "accept_good_state". Description: "back_fx" at "back_fx_pos" (the ambient effect),
// "time_spawn_period" and "time_gun_spawn" (the pauses, seconds), "wait_demo_step" (the fade's
// alpha per second), "step" (the shade's alpha).
// No start delay and no hint button; nothing moves under a modal dialog. Positions, the
// pointer's included, are taken from the field's origin. Saved as (int, point) pairs: (stage,
// (1 when the last pause runs, 0)), then per element ((found, alpha), the look of a slot or of
// the "gun_default_strings" element, else the entry before's), a stage's scenery at the alpha
// its fade ends on. A save first plays the running movies to their end (bounded); a restore
// gives the companions of every found item the looks its find gave them. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <string>
#include <vector>

class CLayeredMovie;

class CFlashlight : public CTemplateMiniGame
{
public:
    static constexpr int kHolder = 1;
    static constexpr int kLight = 10;
    static constexpr int kItem = 30;
    static constexpr int kSlotItem = 40;
    static constexpr int kSlot = 50;
    static constexpr int kCompanionMovie = 60;
    static constexpr int kCompanion = 70;
    static constexpr int kBecomesItem = 80;
    static constexpr int kChainMovie = 90;
    static constexpr int kBackgroundMovie = 100;

    static constexpr int kPlaying = 0;
    static constexpr int kStageChange = 3;
    static constexpr int kLastPause = 10;

    // A fade speed that would never end a stage change is replaced by this one (alpha per second).
    static constexpr float kFallbackFadeSpeed = 255.0f;

    CFlashlight();
    // Every element's movie and every emitter of the list go.
    ~CFlashlight() override;

    // The template's Init, then the ambient effect. True.
    bool Init() override;
    // The template's load, stage 1 and its alphas, the background movies, the light.
    bool LoadDescription(const char* path) override;
    // The scene as loaded: every element (the chain's as before it became an item), stage 1,
    // the background movies and the ambient effect started anew, no other movie or effect.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // A movie other than a background one still runs.
    bool IsMidMove() override;
    void KeepState(TStateKeeper& keep) override;
    // The game's drawing, clipped to its window: the light, its shade and the movies stay
    // inside it.
    void Render() override;
    // Everything is drawn by DrawExtras, in list order: the elements' loop draws none.
    bool DrawOrder(std::vector<int>&) override { return true; }
    void DrawExtras() override;

    static bool IsItem(const TSpriteStates& e) { return e.mutex == kItem || e.mutex == kSlotItem; }
    // 255 for the elements of the stage, 0 for those of other stages; elements of no stage keep
    // theirs, and so do the items unless asked.
    void SetStageAlphas(bool items);
    // 255 for an element of the current stage, else 0.
    float StageAlpha(const TSpriteStates& e) const;
    // False while an item of the stage is to be found or its companion movie runs; else the
    // next stage (or the last pause) begins.
    bool AdvanceStage();
    // The filled slot of the smallest id is used up by the chain.
    void UseFilledSlot();
    void StartMovie(int index);
    void ReleaseMovie(int index);
    CLayeredMovie* MovieOf(int index) const;
    int FirstWithMutex(int mutex);
    int FindIndexById(int id);

    int m_Stage = 0;
    int m_State = kPlaying;
    float m_Timer = 0.0f;
    engVector m_PreviousMouse;
    // The ambient effect and the found items' effects, each freed once it has burnt out.
    std::vector<TOwnedEmitter> m_Emitters;
    // Per element index: the movie it holds (null for none).
    std::vector<CLayeredMovie*> m_Movies;
    float m_FadeSpeed = kFallbackFadeSpeed;

    // "scene": count, stage, state, busy, won, and iK=INDEX,X,Y per item of the stage still to
    // find (where a release reaches it: an opaque point of its look, turned as it is drawn).
    void DeclareReport(TReportSheet& sheet) override;

private:
    void StartAmbientEffect();
    void StartBackgroundMovies();
    void ReleaseMovies();
    // The frame's element loop in play; false when the frame ends with it (a stage changed).
    bool PlayElements(const TMiniInput& input, float dt);
    // What happens when the movie of the element at `index` has played out; false when the
    // element loop ends with it.
    bool OnMovieEnded(int index, bool* frameEnds);
    void FindItem(int index);
    // A found item's companions in the looks its find and its companion movie's end gave them.
    void ShowFound(const TSpriteStates& item);
};
