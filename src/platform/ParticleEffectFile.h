// The particle effect file: a text file of emitters, each with one or more particle types,
// read into plain descriptions that the particle run time instantiates. The reader only
// parses and checks values; it opens no image and knows nothing of drawing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Diagram numbers of a particle type: factors that the game sets on live emitters.
enum ParticleDiagram : int
{
    PARTICLE_DIAGRAM_RATE = 0,
    PARTICLE_DIAGRAM_LIFE = 1,
    PARTICLE_DIAGRAM_SPEED = 2,
    PARTICLE_DIAGRAM_SIZE = 3,
    PARTICLE_DIAGRAM_ALPHA = 4,
    PARTICLE_DIAGRAM_COUNT = 5
};

struct ParticleTypeDesc
{
    std::string name;
    // Frames: an image file of the particle textures folder cut into columns x rows cells,
    // each put into the atlas at cellWidth x cellHeight pixels. Empty file: no image.
    std::string imageFile;
    int columns = 1;
    int rows = 1;
    int cellWidth = 16;
    int cellHeight = 16;
    bool animateFrames = false; // frames run over the life; else one random frame per particle
    float rate = 10.0f;         // particles per second
    int burst = 0;              // particles at each start of the emission
    int maxParticles = 4096;    // live particles of this type at most
    float lifeMin = 1.0f, lifeMax = 1.0f; // seconds
    float speedMin = 0.0f, speedMax = 0.0f; // pixels per second
    float angle = 0.0f;         // degrees from the emitter's direction; 0 right, 90 down
    float spread = 0.0f;        // degrees, the whole width of the fan
    float gravityX = 0.0f, gravityY = 0.0f; // pixels per second squared
    float spinMin = 0.0f, spinMax = 0.0f;   // degrees per second
    float sizeStart = 16.0f, sizeEnd = 16.0f; // quad width in pixels over the life
    uint32_t colorStart = 0xFFFFFF, colorEnd = 0xFFFFFF; // RGB over the life
    float alphaStart = 255.0f, alphaEnd = 255.0f;        // 0-255 over the life
    bool intense = false;       // drawn additively
    uint32_t diagramMask = (1u << PARTICLE_DIAGRAM_COUNT) - 1; // enabled diagrams
};

struct ParticleEmitterDesc
{
    std::string name;
    float duration = 0.0f;  // seconds of emission; 0 endless
    int positionMode = 1;   // 1: live particles move with the emitter; 0: they stay behind
    float areaWidth = 0.0f; // box around the emitter in which particles are born
    float areaHeight = 0.0f;
    float direction = 0.0f; // degrees
    std::vector<ParticleTypeDesc> types;
};

class ParticleEffectFile
{
public:
    // Parses a whole file image; on failure `out` is left empty and `error` says where.
    static bool Parse(const char* data, size_t size, std::vector<ParticleEmitterDesc>& out, std::string& error);
};
