// COpenSafeGame: the combination lock (game type 17). Each element is a dial whose state is its
// `frame`; a click turns it one state on (wrapping at the number of its "States"), may play
// the movie named for the state it leaves ("Animations") and turns the dials named by its
// "vector_int" (by "mutex"; backward those with "accept_good_state"). A dial is right when its
// frame is its "need_state", or one of the "|"-separated "need_states"; a right dial with
// "accept_good_state" takes no more clicks. Open when every dial is right. Saved as the frames
// in list order. Base of the door game. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TClickEdge.h"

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

    COpenSafeGame() = default;
    // Lets go of the movies this game still holds.
    ~COpenSafeGame() override;

    bool Init() override;
    int Update(float dt) override;
    void Render() override;
    // Positions and frames as loaded; the hover and the solved flag cleared.
    void Reset() override;
    char* Serialize() override;
    // False, nothing changed, for a bad text or a frame outside its dial's states.
    bool Deserialize(const char* text) override;
    // The template's load; every frame then starts at "first_state".
    bool LoadDescription(const char* path) override;
    bool IsSolved() override;

    bool IsElementRight(const TSpriteStates* element) const;
    // "need_states" split at "|", blanks removed, each piece read as atoi reads it.
    static std::vector<int> ParseNeedStates(const std::string& text);
    // One click's turn of the dial (its movie, sounds, effect and linked dials).
    void TurnElement(TSpriteStates& element);
    // The states a dial turns through, clicked or linked: the looks it shows (its resolved
    // "States" sprites, the frames the template draws and hit-tests), else its "States" names.
    static int StateCount(const TSpriteStates& element);
    // The frame a dial starts at: "first_state" when it names one of its states, else 0.
    int FirstFrame(const TSpriteStates& element) const;

    TClickEdge m_Click{EClickEdge::NewFromHeld};
    TSpriteStates* m_Hovered = nullptr;
    int m_State = kStateIdle;
    TSpriteStates* m_Active = nullptr;

protected:
    int IndexOf(const TSpriteStates* element) const;
    void ReleaseMovies();
    // Per element in list order: the movie it plays and its effect's seconds left.
    std::vector<CLayeredMovie*> m_Movies;
    std::vector<float> m_EffectTimers;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};
