// The particle run time: effect files loaded from memory into emitters addressed by integer
// handles (the index into its emitter table; -1 and any handle without an emitter are
// ignored by every call), their states (0 stopped, 1 running, 2 interrupted) and updates,
// the frame images packed into atlases of the device, and the per-type particle lists handed
// to the atlases for drawing. It computes particles; the device's atlases draw them.
// Game thread only.
#pragma once

#include "platform/ParticleDevice.h"
#include "platform/ParticleEmitter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ParticleRuntime
{
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr int kMaxAtlases = 16;

    ParticleRuntime();
    ~ParticleRuntime();
    ParticleRuntime(const ParticleRuntime&) = delete;
    ParticleRuntime& operator=(const ParticleRuntime&) = delete;

    // The device stays the caller's; null drops every atlas (their textures released first)
    // and forgets where frame images lay, so that the next draw places them again.
    void SetDevice(ParticleDevice* device);
    ParticleDevice* Device() const { return m_device; }

    // Loads every emitter of an effect file image, stopped; the handle of the last one, or
    // -1 with the reason in `error` when the image is no effect file.
    int LoadFromMemory(const char* data, size_t size, std::string* error);
    // A new emitter with the state, placement and particles of `handle`; -1 when none.
    int Duplicate(int handle);
    void Delete(int handle);
    bool Exists(int handle) const { return Find(handle) != nullptr; }
    size_t EmitterCount() const;

    // -1 for no emitter.
    int GetState(int handle) const;
    void SetState(int handle, int state);
    // Advances in states 1 and 2; false when the effect ended (the emitter is then stopped)
    // or there is no emitter.
    bool Update(int handle, double ms);

    void SetPosition(int handle, float x, float y);
    void SetPositionWithTail(int handle, float x, float y);
    // Leaves x and y as they are without an emitter.
    void GetPosition(int handle, float* x, float* y) const;
    int GetPositionMode(int handle) const;
    void SetPositionMode(int handle, int mode);
    void SetDirection(int handle, float degrees);
    void SetScale(int handle, float scale);
    float GetScale(int handle) const; // 1 without an emitter
    void SetLoopMode(int handle, bool loop);
    bool GetLoopMode(int handle) const;
    int GetParticlesTypeCount(int handle) const;
    bool IsDiagramEnabled(int handle, int type, int diagram) const;
    void SetDiagramFactor(int handle, int type, int diagram, float factor);
    size_t LiveParticles(int handle) const;

    // The image of one type (or of every type for type -1) becomes a w x h image made from
    // `data` (bytesPerPixel 1: an opacity mask, white where nonzero; 4: ARGB). False when
    // nothing changed (no emitter, bad type, bad size).
    bool ChangeImage(int handle, int type, int width, int height, const uint8_t* data, int bytesPerPixel);

    // Walking the live particles of one type; one type is locked at a time. Next gives null
    // after the last particle or while nothing is locked; Move shifts the last one given.
    bool LockParticlesType(int handle, int type);
    Particle* GetNextParticle();
    void MoveParticle(float dx, float dy);
    void UnlockParticlesType();

    // Places frame images that have no atlas rectangle yet (nothing without a device).
    void RefreshAtlases();
    // Hands every live particle of a running or interrupted emitter to its type's atlas,
    // type by type: one list each, with the type's intense flag.
    void Render(int handle, const int* alphaCap);

private:
    struct Image
    {
        std::string key;
        std::string fileName;          // a file of the particle textures folder, or empty
        std::vector<uint32_t> pixels;  // ARGB pixels when made in memory
        int pixelsWidth = 0, pixelsHeight = 0;
        int width = 0, height = 0;     // the rectangle in the atlas
        int columns = 1, rows = 1;
        int atlas = -1;                // -1: not placed yet
        int x = 0, y = 0;
        bool failed = false;           // no atlas had room
    };
    struct Shelf
    {
        int x = 0, y = 0, height = 0;
    };

    ParticleEmitter* Find(int handle);
    const ParticleEmitter* Find(int handle) const;
    int Store(std::unique_ptr<ParticleEmitter> emitter);
    int ImageFor(const ParticleTypeDesc& type);
    int ImageFromMemory(std::string key, std::vector<uint32_t> pixels, int width, int height);
    bool Place(Image& image);
    ParticleFrameRect FrameRect(const Image& image) const;
    uint32_t NextSeed();

    std::vector<std::unique_ptr<ParticleEmitter>> m_emitters;
    std::vector<Image> m_images;
    std::vector<std::unique_ptr<ParticleAtlas>> m_atlases;
    std::vector<Shelf> m_shelves; // one per atlas
    ParticleDevice* m_device = nullptr;
    uint32_t m_seed = 0x9E3779B9u;
    ParticleEmitter* m_locked = nullptr;
    int m_lockedType = 0;
    size_t m_next = 0;
    bool m_given = false;
};
