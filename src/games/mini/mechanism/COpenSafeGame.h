// COpenSafeGame: the combination lock (game type 17). Each element is a dial whose state is its
// `frame`; a click (a new press) turns it one state on (wrapping at the number of its
// "States"), may play the movie named for the state it leaves ("Animations") and turns the
// dials named by its "vector_int" (by "mutex"; backward those with "accept_good_state"). A dial
// is right when its frame is its "need_state", or one of the "|"-separated "need_states"; a
// right dial with "accept_good_state" takes no more clicks. Open when every dial is right. The
// dials' pressed looks by mode run beneath (StepPressLooks); the dial under the pointer shows its
// "States_Over" look. No start delay. Saved as the frames in list order. Base of the
// door game. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <string>
#include <vector>

class CLayeredMovie;

class COpenSafeGame : public CTemplateMiniGame
{
public:
    static constexpr int kStateIdle = 0;
    static constexpr int kStateMovie = 8;
    // Seconds an element's effect runs after it turned right.
    static constexpr float kEffectSeconds = 2.0f;

    COpenSafeGame();
    // Lets go of the movies this game still holds.
    ~COpenSafeGame() override;

    // The field game's Init (not the word game's); the opening click is not the game's.
    bool Init() override;
    // The dials as loaded, their effects gone; the hover and the solved flag cleared.
    void ResetPlay() override;
    // The template's load; every frame then starts at "first_state".
    bool LoadDescription(const char* path) override;
    bool IsSolved() override;
    void Step(const TMiniInput& input, float dt) override;
    // Every dial's frame; a text with a frame outside its dial's states is refused whole.
    void KeepState(TStateKeeper& keep) override;
    // The hover look: the template draws no hover or press looks ("max_count" not 0), or the
    // hovered dial is left out for its over look.
    void DrawBeneath() override;
    // The hovered dial's over look and its linked dials', the movie, the effects.
    void DrawExtras() override;

    bool IsElementRight(const TSpriteStates* element) const;
    // Whether a click may turn the element (every element here; a game on this one narrows it).
    virtual bool IsElementClickable(const TSpriteStates&) const { return true; }
    // "need_states" split at "|", blanks removed, each piece read as atoi reads it.
    static std::vector<int> ParseNeedStates(const std::string& text);
    // One click's turn of the dial (its movie, sounds, effect and linked dials).
    void TurnElement(TSpriteStates& element);
    // The states a dial turns through, clicked or linked: the looks it shows (its resolved
    // "States" sprites, the frames the template draws and hit-tests), else its "States" names.
    static int StateCount(const TSpriteStates& element);
    // The frame a dial starts at: "first_state" when it names one of its states, else 0.
    int FirstFrame(const TSpriteStates& element) const;

    // The dial under the pointer (the template's whole-list hit test) and the one whose movie
    // plays, by index; -1 for none.
    int m_Under = -1;
    int m_State = kStateIdle;
    int m_Active = -1;

protected:
    explicit COpenSafeGame(const TMiniGameRow& row);
    void ReleaseMovies();
    // Per element in list order: the movie it plays and its effect's seconds left.
    std::vector<CLayeredMovie*> m_Movies;
    std::vector<float> m_EffectTimers;

private:
    // The movie of the active dial while one plays; null otherwise.
    CLayeredMovie* ActiveMovie() const;
    // This frame's hover look applies (set by DrawBeneath for DrawExtras).
    bool m_HoverLook = false;

public:
    // "pieces" (kind "safe"): busy while a piece turns; a piece counts done in its right state.
    void DeclareReport(TReportSheet& sheet) override;
};
