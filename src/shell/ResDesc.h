// Resource descriptors: what a resource script declares for one named resource of one
// kind, and the object it makes on first use (ResDesc::Get) and frees again (ResDesc::Free).
// The manager that holds a descriptor owns it; the objects belong to the descriptor and are
// never deleted by the callers that obtain them.
#pragma once

#include <cstdint>
#include <string>

class CResourceManager;
class Engine;
struct TEngineTexture;

// Kind numbers: the index of the manager's maps.
enum : int
{
    RES_KIND_SCRIPT = 0,
    RES_KIND_RAW = 1,
    RES_KIND_TEXTURE = 2,
    RES_KIND_SOUND = 3,
    RES_KIND_MUSIC = 4,
    RES_KIND_STREAM = 5,
    RES_KIND_TARGET = 6,
    RES_KIND_SPRITE = 7,
    RES_KIND_ANIMATION = 8,
    RES_KIND_FONT = 9,
    RES_KIND_PARTICLE = 10,
    RES_KIND_DISTORTION = 11,
    RES_KIND_STRINGTABLE = 12,
    RES_KIND_COUNT = 13,
};

// Names and texts of a descriptor keep at most this many characters.
constexpr size_t RES_NAME_MAX = 127;
// The largest sizes a descriptor makes an object of: mesh nodes a side, render-target
// pixels a side. The script parser refuses larger ones; Get answers null for them.
constexpr int32_t RES_MESH_MAX_NODES = 256;
constexpr int32_t RES_TARGET_MAX_SIDE = 16384;

class ResDesc
{
public:
    ResDesc();
    virtual ~ResDesc();
    // The engine reference is the object's own: copies take a new one, assignment keeps it.
    ResDesc(const ResDesc& other);
    ResDesc& operator=(const ResDesc& other);

    // The object, made on first use; null when it cannot be had (tried again next time).
    virtual void* Get(CResourceManager* manager);
    // Frees the object; the descriptor stays and makes it again on its next use.
    virtual void Free() = 0;

    void SetName(const std::string& text);

    std::string name;
    int32_t group = 0;
    // The object made by Get (engine handles of sounds are stored as their value).
    void* handle = nullptr;

protected:
    Engine* m_engine;
};

class RScript final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override {}
};

class RResource final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
};

class RTexture final : public ResDesc
{
public:
    // Opens the texture when it is not yet open; the address of the handle.
    virtual TEngineTexture** GetTextureRef(CResourceManager* manager);
    void Free() override;
    std::string fileName;
    bool mipmap = false;
    TEngineTexture* texture = nullptr;
};

class REffect final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
};

class RMusic final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
    int32_t amplify = 50;
};

class RStream final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
};

class RTarget final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    int32_t width = 256;
    int32_t height = 256;
    bool zbuffer = false;
};

class RSprite : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string textureName;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float hotX = 0.0f, hotY = 0.0f;
    int32_t blend = 2;
    uint32_t color = 0xFFFFFFFFu;
    float z = 0.5f;
    bool flipX = false;
    bool flipY = false;
};

class RAnimation final : public RSprite
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    int32_t frames = 1;
    float fps = 12.0f;
    int32_t mode = 4;
    float minDelay = 0.0f;
    float maxDelay = 0.0f;
};

class RFont final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
    bool mipmap = false;
    int32_t blend = 2;
    uint32_t color = 0xFFFFFFFFu;
    float z = 0.5f;
    float scale = 1.0f;
    float proportion = 1.0f;
    float tracking = 0.0f;
    float spacing = 1.0f;
    float rotation = 0.0f;
};

class RParticle final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
    std::string spriteName;
};

class RDistort final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string textureName;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int32_t columns = 2;
    int32_t rows = 2;
    int32_t blend = 2;
    uint32_t color = 0xFFFFFFFFu;
    float z = 0.5f;
};

class RStringTable final : public ResDesc
{
public:
    void* Get(CResourceManager* manager) override;
    void Free() override;
    std::string fileName;
};

// Cuts a text to what a descriptor field holds.
std::string ResFieldText(const char* text);
