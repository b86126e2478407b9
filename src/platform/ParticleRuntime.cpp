/*
 * Keeps emitters in handle-indexed slots and images in a table that emitters refer to by index,
 * and draws through a few shared atlases. Loading parses descriptions, stores emitters and
 * registers their images without touching the device; Render has RefreshAtlases place the waiting
 * images, then draws the live particles type by type. A handle without an emitter makes setters do
 * nothing and getters return a neutral value. Image entries are never removed, so their indices
 * stay valid through a change of device.
 */
#include "platform/ParticleRuntime.h"

#include <algorithm>
#include "platform/PlatformLog.h"

#include <cstdio>

namespace
{
constexpr int kGap = 2; // pixels between images, so that filtering does not bleed
constexpr int kMaxImageSide = 4096;
} // namespace

ParticleRuntime::ParticleRuntime() = default;

ParticleRuntime::~ParticleRuntime()
{
    // The device may be gone already at exit: atlases go without touching their textures.
    m_atlases.clear();
}

uint32_t ParticleRuntime::NextSeed()
{
    m_seed = m_seed * 1664525u + 1013904223u;
    return m_seed;
}

// A deleted emitter can leave a null slot, so a handle in range can give nullptr too and callers
// must test the result.
ParticleEmitter* ParticleRuntime::Find(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= m_emitters.size())
        return nullptr;
    return m_emitters[static_cast<size_t>(handle)].get();
}

const ParticleEmitter* ParticleRuntime::Find(int handle) const
{
    if (handle < 0 || static_cast<size_t>(handle) >= m_emitters.size())
        return nullptr;
    return m_emitters[static_cast<size_t>(handle)].get();
}

size_t ParticleRuntime::EmitterCount() const
{
    size_t n = 0;
    for (const auto& e : m_emitters)
        n += e ? 1 : 0;
    return n;
}

// With handles 0, 1 and 2 in use, deleting 1 makes the next emitter take 1. A handle kept after
// its delete may therefore name a newer emitter.
int ParticleRuntime::Store(std::unique_ptr<ParticleEmitter> emitter)
{
    // The lowest free slot, so that handles stay small and are reused after a delete.
    for (size_t i = 0; i < m_emitters.size(); ++i)
        if (!m_emitters[i])
        {
            m_emitters[i] = std::move(emitter);
            return static_cast<int>(i);
        }
    if (m_emitters.size() >= 0x7FFFFFFF)
        return -1;
    m_emitters.push_back(std::move(emitter));
    return static_cast<int>(m_emitters.size() - 1);
}

// Textures are released before their atlases go, and m_shelves is emptied along with them because
// both share an index. Resetting atlas and failed makes RefreshAtlases load each image again from
// its kept pixels or file name. With a null device Render returns early.
void ParticleRuntime::SetDevice(ParticleDevice* device)
{
    for (auto& atlas : m_atlases)
        atlas->ReleaseTexture();
    m_atlases.clear();
    m_shelves.clear();
    for (Image& image : m_images)
    {
        image.atlas = -1;
        image.failed = false;
    }
    m_device = device;
}

// The key holds the cell layout too, as the same file cut differently needs its own entry. For
// a.png with 4 x 2 cells of 32 x 32 it is file:a.png|4|2|32|32, held at 128 x 64. The result -1
// makes Render skip the type.
int ParticleRuntime::ImageFor(const ParticleTypeDesc& type)
{
    if (type.imageFile.empty())
        return -1;
    char size[64];
    std::snprintf(size, sizeof size, "|%d|%d|%d|%d", type.columns, type.rows, type.cellWidth, type.cellHeight);
    const std::string key = "file:" + type.imageFile + size;
    for (size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i].key == key)
            return static_cast<int>(i);
    Image image;
    image.key = key;
    image.fileName = type.imageFile;
    image.columns = type.columns;
    image.rows = type.rows;
    image.width = std::min(kAtlasSize, type.columns * type.cellWidth);
    image.height = std::min(kAtlasSize, type.rows * type.cellHeight);
    m_images.push_back(std::move(image));
    return static_cast<int>(m_images.size() - 1);
}

// When the key is known, the passed pixels are dropped. Otherwise they stay with the entry, as
// they are needed again after a change of device.
int ParticleRuntime::ImageFromMemory(std::string key, std::vector<uint32_t> pixels, int width, int height)
{
    for (size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i].key == key)
            return static_cast<int>(i);
    Image image;
    image.key = std::move(key);
    image.pixels = std::move(pixels);
    image.pixelsWidth = width;
    image.pixelsHeight = height;
    // Images beyond the atlas are held smaller, with their proportions.
    const float fit = std::min(1.0f, static_cast<float>(kAtlasSize) / static_cast<float>(std::max(width, height)));
    // An image twice as wide as the atlas has fit 0.5 and both sides halve; the minimum of 1 keeps
    // a very thin one from vanishing.
    image.width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
    image.height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    m_images.push_back(std::move(image));
    return static_cast<int>(m_images.size() - 1);
}

// A file that fails to parse stores nothing, and only then is error written. Otherwise the handle
// of the last emitter is returned, or -1 if the file held none.
int ParticleRuntime::LoadFromMemory(const char* data, size_t size, std::string* error)
{
    std::vector<ParticleEmitterDesc> descs;
    std::string reason;
    if (!ParticleEffectFile::Parse(data, size, descs, reason))
    {
        if (error)
            *error = reason;
        return -1;
    }
    int last = -1;
    for (ParticleEmitterDesc& d : descs)
    {
        auto desc = std::make_shared<const ParticleEmitterDesc>(std::move(d));
        auto emitter = std::make_unique<ParticleEmitter>(desc, NextSeed());
        for (int t = 0; t < emitter->TypeCount(); ++t)
            emitter->SetImage(t, ImageFor(desc->types[static_cast<size_t>(t)]));
        last = Store(std::move(emitter));
    }
    return last;
}

int ParticleRuntime::Duplicate(int handle)
{
    const ParticleEmitter* e = Find(handle);
    if (!e)
        return -1;
    return Store(std::make_unique<ParticleEmitter>(*e, NextSeed()));
}

// A lock holds a bare pointer to its emitter, so it must end before the emitter is destroyed.
// Trailing empty slots are trimmed: of handles 0, 1, 2, deleting 1 leaves three slots, and
// deleting 2 then leaves one.
void ParticleRuntime::Delete(int handle)
{
    ParticleEmitter* e = Find(handle);
    if (!e)
        return;
    if (m_locked == e)
        UnlockParticlesType();
    m_emitters[static_cast<size_t>(handle)].reset();
    while (!m_emitters.empty() && !m_emitters.back())
        m_emitters.pop_back();
}

// The result -1 sets a missing emitter apart from a stopped one, which gives 0.
int ParticleRuntime::GetState(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e ? e->GetState() : -1;
}

void ParticleRuntime::SetState(int handle, int state)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetState(state);
}

// Updating removes and adds particles, which would leave the lock's position and the pointers it
// gave out stale, so the lock ends first. False means that the effect ended or that the handle has
// no emitter.
bool ParticleRuntime::Update(int handle, double ms)
{
    ParticleEmitter* e = Find(handle);
    if (!e)
        return false;
    if (e == m_locked)
        UnlockParticlesType();
    return e->Update(ms);
}

void ParticleRuntime::SetPosition(int handle, float x, float y)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetPosition(x, y);
}

void ParticleRuntime::SetPositionWithTail(int handle, float x, float y)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetPositionWithTail(x, y);
}

void ParticleRuntime::GetPosition(int handle, float* x, float* y) const
{
    if (const ParticleEmitter* e = Find(handle))
    {
        if (x)
            *x = e->X();
        if (y)
            *y = e->Y();
    }
}

int ParticleRuntime::GetPositionMode(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e ? e->GetPositionMode() : 0;
}

void ParticleRuntime::SetPositionMode(int handle, int mode)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetPositionMode(mode);
}

void ParticleRuntime::SetDirection(int handle, float degrees)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetDirection(degrees);
}

void ParticleRuntime::SetScale(int handle, float scale)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetScale(scale);
}

float ParticleRuntime::GetScale(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e ? e->GetScale() : 1.0f;
}

void ParticleRuntime::SetLoopMode(int handle, bool loop)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetLoopMode(loop);
}

bool ParticleRuntime::GetLoopMode(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e && e->GetLoopMode();
}

int ParticleRuntime::GetParticlesTypeCount(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e ? e->TypeCount() : 0;
}

bool ParticleRuntime::IsDiagramEnabled(int handle, int type, int diagram) const
{
    const ParticleEmitter* e = Find(handle);
    return e && e->IsDiagramEnabled(type, diagram);
}

void ParticleRuntime::SetDiagramFactor(int handle, int type, int diagram, float factor)
{
    if (ParticleEmitter* e = Find(handle))
        e->SetDiagramFactor(type, diagram, factor);
}

size_t ParticleRuntime::LiveParticles(int handle) const
{
    const ParticleEmitter* e = Find(handle);
    return e ? e->LiveCount() : 0;
}

// Gives one type, or all of them for type -1, an image from memory. Rejected arguments change
// nothing. The data must hold width x height x bytesPerPixel bytes with no padding between rows.
bool ParticleRuntime::ChangeImage(int handle, int type, int width, int height, const uint8_t* data, int bytesPerPixel)
{
    ParticleEmitter* e = Find(handle);
    if (!e || !data || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        (bytesPerPixel != 1 && bytesPerPixel != 4) || type < -1 || type >= e->TypeCount() || e->TypeCount() == 0)
        return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<uint32_t> pixels(count);
    // FNV-1a over the size and bytes: the same image is held once however often it is set.
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](uint32_t v) {
        hash ^= v;
        hash *= 1099511628211ull;
    };
    // The size goes in first so that 2 x 8 and 4 x 4 images with the same pixels differ. Hashing
    // converted pixels lets a mask and an equal four-byte image share an entry.
    mix(static_cast<uint32_t>(width));
    mix(static_cast<uint32_t>(height));
    for (size_t i = 0; i < count; ++i)
    {
        uint32_t argb = 0;
        // One byte per pixel is a mask: nonzero becomes opaque white, zero transparent white. Four
        // bytes are blue, green, red, alpha on any machine: 10 20 30 FF in hex becomes FF302010.
        if (bytesPerPixel == 1)
            argb = data[i] ? 0xFFFFFFFFu : 0x00FFFFFFu;
        else
            argb = static_cast<uint32_t>(data[i * 4]) | static_cast<uint32_t>(data[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(data[i * 4 + 2]) << 16 | static_cast<uint32_t>(data[i * 4 + 3]) << 24;
        pixels[i] = argb;
        mix(argb);
    }
    char key[48];
    std::snprintf(key, sizeof key, "mem:%016llx", static_cast<unsigned long long>(hash));
    const int image = ImageFromMemory(key, std::move(pixels), width, height);
    for (int t = 0; t < e->TypeCount(); ++t)
        if (type == -1 || t == type)
            e->SetImage(t, image);
    return true;
}

// Starts a walk over one type's live particles. The previous lock ends even when this call fails,
// so there is at most one.
bool ParticleRuntime::LockParticlesType(int handle, int type)
{
    UnlockParticlesType();
    ParticleEmitter* e = Find(handle);
    if (!e || type < 0 || type >= e->TypeCount())
        return false;
    m_locked = e;
    m_lockedType = type;
    m_next = 0;
    m_given = false;
    return true;
}

// The pointer leads into the emitter's own vector, so writes change the live particle, and it must
// not be kept beyond the next Update. At the end m_given drops, so MoveParticle does not move the
// last particle again.
Particle* ParticleRuntime::GetNextParticle()
{
    if (!m_locked)
        return nullptr;
    std::vector<Particle>& ps = m_locked->Particles(m_lockedType);
    if (m_next >= ps.size())
    {
        m_given = false;
        return nullptr;
    }
    m_given = true;
    return &ps[m_next++];
}

void ParticleRuntime::MoveParticle(float dx, float dy)
{
    if (!m_locked || !m_given)
        return;
    Particle& p = m_locked->Particles(m_lockedType)[m_next - 1];
    p.x += dx;
    p.y += dy;
}

void ParticleRuntime::UnlockParticlesType()
{
    m_locked = nullptr;
    m_given = false;
    m_next = 0;
}

// Packs images in rows: each atlas has one open shelf, filled left to right and as high as its
// tallest image. Two images 30 wide take 32 each with the gap, so they land at x 0 and 32. Needs a
// device.
bool ParticleRuntime::Place(Image& image)
{
    const int w = image.width + kGap, h = image.height + kGap;
    for (size_t a = 0; a < m_atlases.size(); ++a)
    {
        Shelf& s = m_shelves[a];
        if (s.x + w > kAtlasSize)
        {
            s.y += s.height;
            s.x = 0;
            s.height = 0;
        }
        if (s.x + w <= kAtlasSize && s.y + h <= kAtlasSize)
        {
            image.atlas = static_cast<int>(a);
            image.x = s.x;
            image.y = s.y;
            s.x += w;
            s.height = std::max(s.height, h);
            return true;
        }
    }
    // The limit also bounds the begun array in Render.
    if (m_atlases.size() >= static_cast<size_t>(kMaxAtlases))
        return false;
    ParticleAtlas* atlas = m_device->CreateAtlas(kAtlasSize, kAtlasSize, nullptr);
    if (!atlas)
        return false;
    // An atlas and its shelf are added together to keep their indices equal. An image as large as
    // the atlas gets its place here, since with the gap it fits no existing shelf.
    m_atlases.emplace_back(atlas);
    m_shelves.push_back(Shelf{w, 0, h});
    image.atlas = static_cast<int>(m_atlases.size() - 1);
    image.x = 0;
    image.y = 0;
    return true;
}

// Images already placed cost only the check. The failed flag stops an image without room from
// being tried and logged at each Render until SetDevice clears it.
void ParticleRuntime::RefreshAtlases()
{
    if (!m_device)
        return;
    for (Image& image : m_images)
    {
        if (image.atlas != -1 || image.failed)
            continue;
        if (!Place(image))
        {
            image.failed = true;
            PlatformLogError("particles: no atlas room for the image %s", image.key.c_str());
            continue;
        }
        ParticleAtlasChange change;
        change.x = image.x;
        change.y = image.y;
        change.width = image.width;
        change.height = image.height;
        if (image.pixels.empty())
            change.fileName = image.fileName.c_str();
        else
        {
            change.pixels = image.pixels.data();
            change.pixelsWidth = image.pixelsWidth;
            change.pixelsHeight = image.pixelsHeight;
        }
        m_atlases[static_cast<size_t>(image.atlas)]->LoadFrame(change);
    }
}

// Turns pixels into texture coordinates: an image 128 wide in 4 columns on an atlas 1024 wide
// gives du = 32 / 1024 = 0.03125. The size held in the atlas counts, not that of the source.
ParticleFrameRect ParticleRuntime::FrameRect(const Image& image) const
{
    const ParticleAtlas& atlas = *m_atlases[static_cast<size_t>(image.atlas)];
    const float aw = static_cast<float>(std::max(1, atlas.Width()));
    const float ah = static_cast<float>(std::max(1, atlas.Height()));
    ParticleFrameRect r;
    r.columns = std::max(1, image.columns);
    r.frames = r.columns * std::max(1, image.rows);
    r.u0 = static_cast<float>(image.x) / aw;
    r.v0 = static_cast<float>(image.y) / ah;
    r.du = static_cast<float>(image.width) / static_cast<float>(r.columns) / aw;
    r.dv = static_cast<float>(image.height) / static_cast<float>(std::max(1, image.rows)) / ah;
    return r;
}

// Images registered since the last call are placed first, as their atlas index is needed below.
// Each type gets its own list, since image and intense vary by type.
void ParticleRuntime::Render(int handle, const int* alphaCap)
{
    ParticleEmitter* e = Find(handle);
    if (!e || !m_device || (e->GetState() != ParticleEmitter::Running && e->GetState() != ParticleEmitter::Interrupted))
        return;
    RefreshAtlases();
    ParticleAtlas* begun[kMaxAtlases] = {};
    int begunCount = 0;
    ParticleVertexRecord vertex{};
    for (int t = 0; t < e->TypeCount(); ++t)
    {
        const std::vector<Particle>& ps = e->Particles(t);
        const int id = e->ImageOf(t);
        if (ps.empty() || id < 0 || static_cast<size_t>(id) >= m_images.size())
            continue;
        const Image& image = m_images[static_cast<size_t>(id)];
        if (image.atlas < 0)
            continue;
        ParticleAtlas* atlas = m_atlases[static_cast<size_t>(image.atlas)].get();
        // Types may share an atlas: BeginEmitter runs once for each atlas used, and EndEmitter
        // once for each after all lists are done.
        if (std::find(begun, begun + begunCount, atlas) == begun + begunCount)
        {
            begun[begunCount++] = atlas;
            atlas->BeginEmitter();
        }
        const ParticleFrameRect frames = FrameRect(image);
        atlas->BeginList();
        atlas->SetIntense(e->Desc().types[static_cast<size_t>(t)].intense);
        for (const Particle& p : ps)
        {
            e->BuildVertex(t, p, frames, vertex);
            atlas->DrawParticle(vertex, alphaCap);
        }
        atlas->EndList();
    }
    for (int i = 0; i < begunCount; ++i)
        begun[i]->EndEmitter();
}
