// One layer of a live movie: the run-time form of a described layer with its sprite, mask
// sprite, particle emitter, frame animation, video, sounds, text box and answer dialog, its
// three clocks (wait, life) and its current position, rotation, scale and alpha. The layer
// owns what it holds and frees it in Release (also on destruction); the movie drives it.
#pragma once

#include "data/TSoundDesc.h"
#include "engine/engVector.h"
#include "gui/TMovieBehavior.h"
#include "gui/TMovieDialog.h"
#include "media/CAVIObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBaseGui;
class CSprite;
class Engine;
struct TLayerMovie;

struct TMovieLayer
{
    TMovieLayer() = default;
    // Release().
    ~TMovieLayer();
    TMovieLayer(const TMovieLayer&) = delete;
    TMovieLayer& operator=(const TMovieLayer&) = delete;

    // Sprites with their textures (through `engine`, which may be null when none were
    // opened), the described sound at once, the emitter, the animation instance with its
    // resources, the video, the answers and the text box. Safe to call again.
    void Release();
    // The sprite positions, the fx and anim positions back to their start values.
    void ResetPositions();

    Engine* engine = nullptr; // the engine the textures were opened on
    const TLayerMovie* description = nullptr; // the movie's description's layer
    std::unique_ptr<CSprite> sprite;
    engVector position;
    std::string particle;
    int32_t emitter = -1;
    engVector fxPosition;
    std::string animation;
    int32_t animationId = -1;
    engVector animPosition;
    float rotation = 0.0f; // radians
    float scale = 1.0f;
    float enableTime = 0.0f;
    float waitClock = 0.0f;
    float lifeTime = 0.0f;
    float lifeClock = 0.0f;
    bool off = false;
    bool on = false;
    bool hotSpot = false;
    engVector hotSpotPosition{9999.0f, 9999.0f};
    std::string videoFile;
    float alpha = 0.0f;
    float maxAlpha = 255.0f;
    float fadeInSpeed = 100.0f;
    float fadeOutSpeed = 100.0f;
    bool loop = false;
    engVector initialPosition;
    engVector initialFxPosition;
    engVector initialAnimPosition;
    bool animLoop = false;
    bool soundStarted = false;
    TSoundDesc sound;
    CAVIObject video;
    std::vector<TMovieBehavior> behaviours;
    std::unique_ptr<CSprite> maskSprite;
    int32_t parent = 0;
    int32_t child = 0;
    int32_t childSecond = 0;
    std::unique_ptr<CBaseGui> textBox; // a CTextBox or a CRichText, in no screen
    engVector textOffset;
    bool textFromLastAnswer = false;
    std::string globalSound;
    int32_t globalSoundChannel = 0;
    bool clickToContinue = false;
    TMovieDialog dialog;
};
