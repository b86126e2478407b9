// CCasket (game type 202): a tune composed on keys and played back. Keys ("mutex" 100) carry
// their note in "need_delta_first_angle" (equal notes count as the same key); a click appends
// the key to the composition, or, when its note is in it already, takes that entry and every
// later one away. The play button (id 25) holds the tune in "vector_int"; its click plays the
// composition back: every "pause_time" seconds the pointer (id 24, at rest at x "max_height")
// steps to the next key and its lamp (the first "mutex" 10 element of the key's note) lights
// right (4) or wrong (3), with the particle effect "steam_right_anim" or "steam_wrong_anim";
// a playback with every step right solves the game. Element 26 names in "neighbors" a movie
// that plays during the playback. Looks by state index: 1 idle, 2 under the pointer, 3 pressed
// (play button, pointer on a right step); a key in the composition shows state 3 + its place.
// A click is the button going down; no start delay. Saved as a circles record: the
// composition as (key id, state) points. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <utility>
#include <vector>

class CLayeredMovie;

class CCasket : public CTemplateMiniGame
{
public:
    enum EPhase
    {
        kComposing,
        kPlaying,
        kDone,
    };
    static constexpr int kKeyMutex = 100;
    static constexpr int kLampMutex = 10;
    static constexpr int kPointerId = 24;
    static constexpr int kPlayButtonId = 25;
    static constexpr int kMovieHolderId = 26;
    // A key in the composition shows this state plus its place.
    static constexpr int kFirstComposedState = 3;

    CCasket();
    // The movie released, the tune's sound stopped.
    ~CCasket() override;

    // The layout as loaded, every element idle, nothing composed.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // The composition as (key id, state); read back, each key in its saved state.
    void KeepState(TStateKeeper& keep) override;
    // The effect shown last just before the pointer, the movie just after its holder.
    void DrawElement(int index) override;

    static bool IsKey(const TSpriteStates& element) { return element.mutex == kKeyMutex; }
    // The first lamp of the key's note; null when none.
    TSpriteStates* LampOf(const TSpriteStates& key);
    TSpriteStates* Pointer() { return ElementAt(m_PointerIndex); }
    TSpriteStates* PlayButton() { return ElementAt(m_PlayButtonIndex); }
    // A click on a key while composing.
    void ComposeKey(TSpriteStates& key);
    // The tune (the play button's "vector_int"); empty without a play button.
    const std::vector<int>& Tune() const;
    // One step of the playback: the next entry, or the end of the playback.
    void PlaybackStep();

    EPhase m_Phase = kComposing;
    // Element indices.
    std::vector<int> m_Lamps;
    // (key's element index, its state), in composed order.
    std::vector<std::pair<int, int>> m_Composition;
    int m_PointerIndex = -1;
    int m_PlayButtonIndex = -1;
    int m_MovieHolderIndex = -1;
    CLayeredMovie* m_Movie = nullptr;
    engVector m_MovieAt;
    TOwnedEmitter m_RightEffect;
    TOwnedEmitter m_WrongEffect;
    // The effect of the last step played back; null for none.
    TOwnedEmitter* m_ShownEffect = nullptr;
    float m_StepClock = 0.0f;
    int m_PlaybackIndex = 0;
    int m_RightCount = 0;
    bool m_LampsDirty = false;
    int m_Channel = 0;

private:
    void ReleaseMovie();
    void StopChannel();
    void ReportLayout();

public:
    // "steps": kind=casket, ready, phase, tune and composed (notes, "a+b+c") and keys, each
    // key's id and note ("id:note+id:note").
    void DeclareReport(TReportSheet& sheet) override;
};
