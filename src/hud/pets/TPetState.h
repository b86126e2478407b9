// TPetState: one state of a pet of the pets dialog, as read from the dialog's data file, with
// what it holds while the dialog is open (sprites, an animation instance, movies, emitters)
// between Resolve and Release. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>

class CLayeredMovie;
class CResourceManager;
class CSprite;

struct TPetState
{
    // Resolves the sprites from the dialog's resources (undeclared names give none) and makes
    // the animation instance, the movies and the particle emitter.
    void Resolve(CResourceManager* resources);
    // Rewinds and plays the animation, restarts the movies and the particle.
    void Start();
    // A running random movie takes the whole update of the state.
    void Update(float dt);
    // Done when its buy particle has finished; without one, when its animation and movie have.
    bool IsDone() const;
    // The mask or sprite is opaque at the design point, the sprite's top-left corner being
    // base + position - anchor; the result is kept as the hovered flag.
    bool HitTest(float x, float y, const engVector& base);
    // Drawn at base + position with alpha min(alpha, the state's alpha).
    void Render(const engVector& base, int alpha = 255);
    void ResetRandomMovie();
    // Frees the movies, emitters and animation instance and forgets the sprites.
    void Release();

    // From the data file.
    engVector position;
    std::string spriteName;
    std::string intersectName;
    std::string animationName;
    std::string movieName;
    std::string particleName;
    engVector particlePos;
    std::string randomMovieName;
    float randomMovieWaitMin = 0.0f;
    float randomMovieWaitMax = 8.0f;
    bool randomMovieReplaces = true;
    std::string randomSound;
    std::string maskName;
    std::string backgroundDialogName;
    bool inventory = false;
    std::wstring popupText;
    std::string cursorName;
    std::string clickSound;
    std::string backgroundName;
    engVector backgroundPos;
    std::string iterateName;
    int iterateState = 1000;
    bool blockChangeAlpha = false;
    std::string lightPointName;
    engVector lightPointOffset;
    std::string buyParticleName;
    engVector buyParticlePos;

    // While the dialog is open.
    int buyParticle = -1;
    CSprite* sprite = nullptr;
    CSprite* intersect = nullptr;
    CSprite* mask = nullptr;
    CSprite* backgroundDialog = nullptr;
    CSprite* background = nullptr;
    CSprite* lightPoint = nullptr;
    int animation = -1;
    CLayeredMovie* movie = nullptr;
    int particle = -1;
    CLayeredMovie* randomMovie = nullptr;
    float randomMovieCountdown = 0.0f;
    bool hovered = false;
    float alpha = 255.0f;
};
