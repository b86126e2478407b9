// The sprite world object on descriptions and textures made in the test, with an engine on the
// null graphics device: the pixel hit test (also of two objects on one description sprite), the
// hover fade, removal through an effect or a flight into the registry's kill queue, the timing
// of the state cross-fade and of sprite swaps, the pairs rule and the visibility lists.
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "gui/CBaseListBox.h"
#include "engine/Engine_Impl.h"
#include "engine/TEngineTexture.h"
#include "media/CParticleEffect.h"
#include "media/CSpriteEffectCurveFly.h"
#include "platform/NullGfxDevice.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace sprite_world_object_test {

namespace
{

// Timer 0's step, the mouse and the left button come from the test.
class StepEngine : public Engine_Impl
{
public:
    float step = 0.0f;
    float mouseX = -1000.0f;
    float mouseY = -1000.0f;
    bool leftPressed = false;

    float Timer_GetStep(int index) override { return index == 0 ? step : 0.0f; }
    void Input_GetMouseXY(float* x, float* y) override
    {
        *x = mouseX;
        *y = mouseY;
    }
    bool Input_WasKeyPressed(int key) override { return key == 1 && leftPressed; }
};

// A running game whose flights the test lands by hand.
class FlightHost : public IWorldObjectHost
{
public:
    IRunningGame* CurrentGame() override { return reinterpret_cast<IRunningGame*>(&gameTag); }
    bool FlightsEmpty(IRunningGame*) override { return flights.empty(); }
    void AddFlight(IRunningGame*, CSpriteEffectCurveFly* flight) override { flights.emplace_back(flight); }
    CBaseListBox* FindListBox() override { return list; }

    CBaseListBox* list = nullptr;

    int gameTag = 0;
    std::vector<std::unique_ptr<CSpriteEffectCurveFly>> flights;
};

// 8 x 8 pixels; the left half opaque, the right half clear.
constexpr int kSize = 8;

class SpriteWorldObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(g_EngineImpl, nullptr) << "another engine is alive";
        g_EngineImpl = &engine;
        g_EngineRefCount = 1;
        engine.System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        engine.Gfx_SetDevice(&device);
        savedParams = g_GameParams;
        field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1000, 1000}, nullptr);
        ASSERT_NE(field, nullptr);
    }

    void TearDown() override
    {
        SetWorldObjectHost(nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f); // the kill queue
        // Objects still playing an exit effect go through the kill queue too.
        const std::vector<CWorldObject*> released = g_WorldObjectRegistry.m_ReleasedObjects;
        for (CWorldObject* object : released)
            g_WorldObjectRegistry.RemoveObject(object);
        g_WorldObjectRegistry.Update(0.0f);
        descs.clear();
        sprites.clear();
        for (TEngineTexture* texture : textures)
            engine.Texture_Release(texture, 0);
        g_GameParams = savedParams;
        engine.System_SetText(ENGINE_LOG_FILE, nullptr);
        g_EngineImpl = nullptr;
        g_EngineRefCount = 0;
    }

    // A sprite on a new texture whose pixels are opaque where `opaque(x, y)` says so.
    template <typename Pred>
    CSprite* MakeSprite(Pred opaque, float anchorX = 0.0f, float anchorY = 0.0f)
    {
        TEngineTexture* texture = engine.Texture_MakeBlank(kSize, kSize, 0, 1);
        EXPECT_NE(texture, nullptr);
        uint32_t* pixels = engine.Texture_LockPixels(texture, false, 0, 0, 0, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels[y * kSize + x] = opaque(x, y) ? 0xFF808080u : 0x00000000u;
        engine.Texture_UnlockPixels(texture);
        textures.push_back(texture);
        sprites.push_back(std::make_unique<CSprite>(texture, 0.0f, 0.0f, float(kSize), float(kSize)));
        sprites.back()->SetAnchor(anchorX, anchorY);
        return sprites.back().get();
    }
    CSprite* LeftHalf(float anchorX = 0.0f, float anchorY = 0.0f)
    {
        return MakeSprite([](int x, int) { return x < kSize / 2; }, anchorX, anchorY);
    }
    CSprite* Full() { return MakeSprite([](int, int) { return true; }); }

    // A description of that name and type with `states` states, each drawn with `sprite`.
    THidingObjectDesc* MakeDesc(const std::string& name, int states, CSprite* sprite, const std::string& mode = "")
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* d = descs.back().get();
        d->name = name;
        d->type = name;
        d->states.resize(static_cast<size_t>(states));
        for (TStateHidingObjDesc& s : d->states) {
            s.mode = mode;
            s.loadedSprite = sprite;
        }
        return d;
    }

    // A sprite object of the description at (x, y) in the test's field.
    CSpriteWorldObject* Place(THidingObjectDesc* d, float x, float y)
    {
        auto* object = new CSpriteWorldObject();
        object->kind = 0;
        object->SetPos(x, y); // before Init, which copies the position
        EXPECT_TRUE(object->Init(d));
        object->SetPos(x, y);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return object;
    }

    void Run(CWorldObject* object, float seconds, float dt = 0.05f)
    {
        engine.step = dt;
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            object->Update(dt);
    }

    bool InKillQueue(CWorldObject* object) const
    {
        const auto& queue = g_WorldObjectRegistry.m_KillQueue;
        return std::find(queue.begin(), queue.end(), object) != queue.end();
    }

    StepEngine engine;
    NullGfxDevice device{800, 600};
    ScratchFolder folder;
    TGameParams savedParams;
    TObjectField* field = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::vector<std::unique_ptr<CSprite>> sprites;
    std::vector<TEngineTexture*> textures;
};

TEST_F(SpriteWorldObjectTest, HitTestIsPixelExactOnTheSpriteOrItsMask)
{
    CSprite* sprite = LeftHalf(4.0f, 4.0f); // drawn centred on the object's position
    THidingObjectDesc* d = MakeDesc("vase", 1, sprite);
    CSpriteWorldObject* a = Place(d, 100.0f, 100.0f);
    CSpriteWorldObject* b = Place(d, 300.0f, 50.0f); // the same description sprite elsewhere

    struct Case
    {
        CSpriteWorldObject* object;
        float x, y;
        bool hit;
    } cases[] = {
        {a, 97.0f, 100.0f, true},   // left half: opaque
        {a, 96.0f, 96.0f, true},    // the top-left corner pixel
        {a, 101.0f, 100.0f, false}, // inside the rectangle, on a clear pixel
        {a, 95.0f, 100.0f, false},  // left of the picture
        {a, 97.0f, 104.0f, false},  // below it
        {b, 297.0f, 50.0f, true},
        {b, 97.0f, 100.0f, false},  // the other object's point misses this one
        {a, 297.0f, 50.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.object->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;

    // Rotation and scale do not change the test.
    a->SetAngle(1.2f);
    a->scale = 3.0f;
    EXPECT_TRUE(a->HitTest(97.0f, 100.0f));
    EXPECT_FALSE(a->HitTest(101.0f, 100.0f));

    // A mask with a texture stands for the sprite: here only the right half is opaque.
    CSprite* mask = MakeSprite([](int x, int) { return x >= kSize / 2; }, 4.0f, 4.0f);
    d->states[0].loadedMaskSprite = mask;
    EXPECT_FALSE(b->HitTest(297.0f, 50.0f));
    EXPECT_TRUE(b->HitTest(301.0f, 50.0f));
    d->states[0].loadedMaskSprite = nullptr;

    // The swap slide moves the tested picture with it.
    b->swapOffset = engVector(10.0f, 0.0f);
    EXPECT_TRUE(b->HitTest(307.0f, 50.0f));
    EXPECT_FALSE(b->HitTest(297.0f, 50.0f));

    // No sprite at all: nothing is hit.
    THidingObjectDesc* bare = MakeDesc("bare", 1, nullptr);
    EXPECT_FALSE(Place(bare, 0.0f, 0.0f)->HitTest(0.0f, 0.0f));
}

// Two sprites on one picture sheet: each object hits only the pixels of its own cell.
TEST_F(SpriteWorldObjectTest, HitTestStaysInsideTheSpritesCellOfASharedSheet)
{
    // An 8 x 8 sheet of two 4-pixel-wide cells: the left cell clear, the right one opaque.
    CSprite* sheet = MakeSprite([](int x, int) { return x >= kSize / 2; });
    auto clearCell = std::make_unique<CSprite>(sheet->GetTexture(), 0.0f, 0.0f, 4.0f, float(kSize));
    auto opaqueCell = std::make_unique<CSprite>(sheet->GetTexture(), 4.0f, 0.0f, 4.0f, float(kSize));
    CSpriteWorldObject* clear = Place(MakeDesc("clear", 1, clearCell.get()), 100.0f, 100.0f);
    CSpriteWorldObject* opaque = Place(MakeDesc("opaque", 1, opaqueCell.get()), 200.0f, 100.0f);

    EXPECT_FALSE(clear->HitTest(101.0f, 101.0f)) << "its own cell is clear";
    EXPECT_FALSE(clear->HitTest(105.0f, 101.0f)) << "beside its cell lies the neighbour's picture";
    EXPECT_TRUE(opaque->HitTest(201.0f, 101.0f));
    EXPECT_FALSE(opaque->HitTest(205.0f, 101.0f)) << "past its cell's right edge";
    g_WorldObjectRegistry.ReleaseAllFields();
}

TEST_F(SpriteWorldObjectTest, HoverSpriteFadesInUnderTheMouseAndOutAway)
{
    THidingObjectDesc* d = MakeDesc("lamp", 2, LeftHalf());
    d->states[0].over_sprite = "lamp_over";
    d->states[0].loadedOverSprite = Full();
    CSpriteWorldObject* object = Place(d, 200.0f, 200.0f);

    engine.step = 0.1f;
    engine.mouseX = 202.0f; // an opaque pixel
    engine.mouseY = 203.0f;
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 40.0f); // 400 per second by default
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 80.0f);
    for (int n = 0; n < 10; ++n)
        object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 255.0f);

    // The clear half of the picture is not the object.
    engine.mouseX = 206.0f;
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 215.0f);

    // The state's speed; a state change starts the hover over.
    d->states[0].over_sprite_change_speed = 1000.0f;
    engine.mouseX = 202.0f;
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 255.0f);
    object->IterateState(-1);
    EXPECT_EQ(object->currentState, 1);
    EXPECT_FLOAT_EQ(object->hoverAlpha, 0.0f);
    object->Render(); // the new state has no hover sprite
    EXPECT_FLOAT_EQ(object->hoverAlpha, 0.0f);

    // Only objects of the newest field react.
    object->currentState = 0;
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 100.0f);
    g_WorldObjectRegistry.AddField(TRECT{0, 0, 10, 10}, nullptr);
    object->Render();
    EXPECT_FLOAT_EQ(object->hoverAlpha, 0.0f);
}

TEST_F(SpriteWorldObjectTest, HiddenObjectTakesHideAlphaItsHoverSpriteItsOwnAlpha)
{
    THidingObjectDesc* d = MakeDesc("key", 1, Full(), "Click");
    d->hide_alpha = 100;
    CSprite* over = Full();
    d->states[0].over_sprite = "key_over";
    d->states[0].loadedOverSprite = over;
    CSpriteWorldObject* object = Place(d, 30.0f, 40.0f);
    object->hidden = true;
    object->alpha = 200.0f;
    object->hoverAlpha = 55.0f; // kept: timer 0 does not move
    object->glowAlpha = 77.0f;
    engine.step = 0.0f;

    // The alphas of every vertex drawn from a texture, in drawing order.
    auto alphas = [&](TEngineTexture* texture) {
        std::vector<int> out;
        for (const GfxDrawRecord& draw : device.Draws())
            if (draw.texture == texture->deviceTexture)
                for (size_t n = 0; n < draw.vertices.size(); n += 4)
                    out.push_back(static_cast<int>(draw.vertices[n].colour >> 24));
        return out;
    };
    device.ClearDraws();
    ASSERT_TRUE(engine.Gfx_BeginScene(nullptr));
    object->Render();
    engine.Gfx_CloseScene();

    // The sprite at "hide_alpha", then the additive glow pass of a "Click" state.
    EXPECT_EQ(alphas(d->states[0].loadedSprite->GetTexture()), (std::vector<int>{100, 77}));
    // The hover sprite at the object's own alpha times the hover fade: 200 * 55 / 255.
    EXPECT_EQ(alphas(over->GetTexture()), (std::vector<int>{43}));
}

TEST_F(SpriteWorldObjectTest, RemovalEffectEndsInTheKillQueue)
{
    g_GameParams.hidden_object_fly = false;
    struct Case
    {
        int acceptEffect;
        bool alphaKill;
        bool particleEffect;
        int minFrames;
    } cases[] = {
        {0, false, false, 5}, // scale and fade, then the flight off the screen
        {0, true, false, 5},  // scale and fade, then it vanishes in place
        {1, false, true, 1},  // the particle variant: ends with its emitter (none declared here)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type_accept_effect " << c.acceptEffect << " alpha_kill " << c.alphaKill);
        g_GameParams.alpha_kill = c.alphaKill;
        THidingObjectDesc* d = MakeDesc("coin", 1, Full());
        d->type_accept_effect = c.acceptEffect;
        CSpriteWorldObject* object = Place(d, 50.0f, 50.0f);

        g_WorldObjectRegistry.ReleaseObject(object, false);
        EXPECT_EQ(object->removePhase, 1);
        ASSERT_NE(object->removeEffect, nullptr);
        EXPECT_EQ(dynamic_cast<CParticleEffect*>(object->removeEffect) != nullptr, c.particleEffect);
        EXPECT_FALSE(InKillQueue(object));

        engine.step = 0.05f;
        int frames = 0;
        while (!InKillQueue(object) && frames < 400) {
            object->Update(0.05f);
            object->Render(); // the flight of the scale-and-fade effect moves as it draws
            ++frames;
        }
        EXPECT_TRUE(InKillQueue(object)) << "the effect never finished";
        EXPECT_GE(frames, c.minFrames) << "the effect should play before the object goes";
        g_WorldObjectRegistry.Update(0.0f); // destroys it
        EXPECT_FALSE(InKillQueue(object));
    }
}

TEST_F(SpriteWorldObjectTest, FoundObjectFliesAndGoesWhenTheLastFlightHasLanded)
{
    g_GameParams.hidden_object_fly = true;
    FlightHost host;
    SetWorldObjectHost(&host);
    THidingObjectDesc* d = MakeDesc("ring", 1, Full());
    CSpriteWorldObject* object = Place(d, 120.0f, 80.0f);

    // The find list: the ring's line is the second one.
    CBaseListBox list;
    list.pos = engVector(500.0f, 100.0f);
    list.heightStep = 30.0f;
    list.AddItemNamed(L"Coin", 1, nullptr, nullptr, MakeDesc("coin", 1, nullptr), 1);
    list.AddItemNamed(L"Ring", 2, nullptr, nullptr, d, 1);
    host.list = &list;
    const engVector line = list.GetLinePosition("ring");
    EXPECT_NE(line, list.GetLinePosition("coin"));

    g_WorldObjectRegistry.ReleaseObject(object, false);
    EXPECT_EQ(object->removePhase, 3);
    EXPECT_EQ(object->removeEffect, nullptr);
    ASSERT_EQ(host.flights.size(), 1u);
    EXPECT_EQ(host.flights[0]->name, "ring");
    EXPECT_EQ(host.flights[0]->position, engVector(120.0f, 80.0f));
    EXPECT_EQ(host.flights[0]->target, line);

    Run(object, 0.5f);
    EXPECT_FALSE(InKillQueue(object)) << "the flight is still under way";
    host.flights.clear();
    object->Update(0.05f);
    EXPECT_TRUE(InKillQueue(object));
}

TEST_F(SpriteWorldObjectTest, StateChangeCrossFadesAfterTheTranslateTime)
{
    CSprite* first = LeftHalf();
    CSprite* second = Full();
    THidingObjectDesc* d = MakeDesc("door", 3, first);
    d->states[0].translate_time = 0.52f;
    d->states[1].loadedSprite = second;
    d->states[1].speed_iterate = 100;
    d->states[1].fast_iterate = true;
    d->states[2].loadedSprite = first;
    CSpriteWorldObject* object = Place(d, 10.0f, 10.0f);

    object->IterateState(-1);
    EXPECT_EQ(object->swapFrom, first);
    EXPECT_EQ(object->swapTo, second);
    EXPECT_TRUE(object->IsBusy());
    Run(object, 0.5f);
    EXPECT_FLOAT_EQ(object->swapAlpha, 255.0f) << "held for translate_time";
    Run(object, 0.5f);
    EXPECT_NEAR(object->swapAlpha, 205.0f, 0.01f) << "then at the new state's speed";
    Run(object, 2.1f);
    EXPECT_FLOAT_EQ(object->swapAlpha, 0.0f);
    EXPECT_FALSE(object->IsBusy());
    EXPECT_EQ(object->swapFrom, nullptr);

    // Leaving a "fast_iterate" state shows the new sprite at once.
    object->IterateState(-1);
    EXPECT_EQ(object->currentState, 2);
    EXPECT_FALSE(object->IsBusy());
    EXPECT_FLOAT_EQ(object->swapAlpha, 0.0f);
}

TEST_F(SpriteWorldObjectTest, SwapTurnsOverOnceUntilItsFadeHasEnded)
{
    CSprite* front = LeftHalf();
    CSprite* back = Full();
    THidingObjectDesc* d = MakeDesc("card", 1, front, "SwapSpriteStates");
    TStateHidingObjDesc& s = d->states[0];
    s.loadedSecondSprite = back;
    s.speed_iterate = 5000; // the alpha arrives in one frame
    s.swap_sprite_pos_offset = engVector(20.0f, 0.0f);
    s.swap_sprite_pos_offset_speed = 0.3f; // about 100 pixels a second
    CSpriteWorldObject* object = Place(d, 0.0f, 0.0f);
    ASSERT_EQ(object->GetCurrentMode(), 10);

    object->SwapSpriteState();
    EXPECT_FALSE(object->firstSpriteShown);
    EXPECT_EQ(object->swapFrom, front);
    EXPECT_EQ(object->swapTo, back);
    EXPECT_TRUE(object->swapRunning);
    EXPECT_EQ(object->swapOffset, engVector(0.0f, 0.0f));

    object->SwapSpriteState(); // during the fade: ignored
    EXPECT_FALSE(object->firstSpriteShown);
    EXPECT_EQ(object->swapTo, back);

    Run(object, 0.1f);
    EXPECT_GT(object->swapOffset.x, 5.0f);
    EXPECT_LT(object->swapOffset.x, 15.0f);
    EXPECT_TRUE(object->IsBusy()) << "busy while the slide runs, though the alpha has arrived";
    Run(object, 0.3f);
    EXPECT_FALSE(object->IsBusy());
    EXPECT_FALSE(object->swapRunning);
    EXPECT_EQ(object->swapOffset, engVector(20.0f, 0.0f));
    EXPECT_EQ(object->GetCurrentSprite(), back);

    // Back to the first sprite, sliding from the offset back to (0, 0).
    object->SwapSpriteState();
    EXPECT_TRUE(object->firstSpriteShown);
    EXPECT_EQ(object->swapFrom, back);
    EXPECT_EQ(object->swapOffset, engVector(20.0f, 0.0f));
    Run(object, 0.4f);
    EXPECT_EQ(object->swapOffset, engVector(0.0f, 0.0f));
    EXPECT_FALSE(object->IsBusy());

    // A stopped swap stops drawing at once.
    object->SwapSpriteState();
    object->StopSwap();
    EXPECT_FALSE(object->IsBusy());

    // A state without its second sprite is never turned.
    s.loadedSecondSprite = nullptr;
    const bool side = object->firstSpriteShown;
    object->SwapSpriteState();
    EXPECT_EQ(object->firstSpriteShown, side);
}

TEST_F(SpriteWorldObjectTest, PairsOfOneTypeAdvanceTogetherAndOtherTypesTurnBack)
{
    auto pairs = [&](const std::string& type) {
        THidingObjectDesc* d = MakeDesc(type, 2, LeftHalf(), "SwapSpriteStates");
        d->states[0].loadedSecondSprite = Full();
        d->states[0].mode_param2 = "1";
        d->states[0].swap_fast_iterate = true;
        return d;
    };
    THidingObjectDesc* sun = pairs("sun");
    THidingObjectDesc* moon = pairs("moon");
    CSpriteWorldObject* sun1 = Place(sun, 0.0f, 0.0f);
    CSpriteWorldObject* sun2 = Place(sun, 50.0f, 0.0f);
    CSpriteWorldObject* moon1 = Place(moon, 100.0f, 0.0f);
    for (CSpriteWorldObject* o : {sun1, sun2, moon1})
        o->Update(0.05f); // all start idle

    sun1->SwapSpriteState();
    Run(sun1, 0.1f);
    EXPECT_EQ(sun1->currentState, 0) << "one turned object of its type waits";

    // Turning a moon turns the sun back.
    moon1->SwapSpriteState();
    moon1->ResetOtherSwaps();
    EXPECT_TRUE(sun1->firstSpriteShown);
    EXPECT_FALSE(moon1->firstSpriteShown);
    Run(sun1, 0.1f);
    Run(moon1, 0.1f);
    EXPECT_EQ(moon1->currentState, 0) << "a single object of its type never advances";

    // Both suns turned: both advance once the second fade has ended.
    moon1->SwapSpriteState();
    Run(moon1, 0.1f);
    sun1->SwapSpriteState();
    sun2->SwapSpriteState();
    Run(sun1, 0.1f);
    EXPECT_EQ(sun1->currentState, 0);
    Run(sun2, 0.1f);
    EXPECT_EQ(sun1->currentState, 1);
    EXPECT_EQ(sun2->currentState, 1);
    EXPECT_EQ(moon1->currentState, 0);
}

TEST_F(SpriteWorldObjectTest, VisibilityListsFadeOrSwitchAtOnce)
{
    THidingObjectDesc* lever = MakeDesc("lever", 1, Full(), "SetSpriteVisibility");
    lever->states[0].set_visibility_object.first = {"bridge"};
    lever->states[0].set_visibility_object.second = {"rubble", "nowhere"};
    lever->states[0].mode_param = "1";
    CSpriteWorldObject* source = Place(lever, 0.0f, 0.0f);
    CSpriteWorldObject* shown = Place(MakeDesc("bridge", 1, Full()), 10.0f, 0.0f);
    CSpriteWorldObject* hidden = Place(MakeDesc("rubble", 1, Full()), 20.0f, 0.0f);
    shown->SetVisible(false);
    shown->alpha = 0.0f;

    source->ApplyVisibilityLists();
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_EQ(shown->visibilityFade, 2);
    EXPECT_EQ(hidden->visibilityFade, 1);
    Run(hidden, 0.5f);
    Run(shown, 0.5f);
    EXPECT_NEAR(hidden->alpha, 105.0f, 0.5f); // 300 per second
    EXPECT_NEAR(shown->alpha, 150.0f, 0.5f);
    EXPECT_TRUE(hidden->IsVisible());
    Run(hidden, 0.4f);
    Run(shown, 0.4f);
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(hidden->visibilityFade, 0);
    EXPECT_FLOAT_EQ(hidden->alpha, 0.0f);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FLOAT_EQ(shown->alpha, 255.0f);

    // Any other "mode_param": at once.
    hidden->SetVisible(true);
    shown->SetVisible(false);
    lever->states[0].mode_param = "0";
    lever->states[0].set_visibility_object.first = {"rubble"};
    lever->states[0].set_visibility_object.second = {"bridge"};
    source->ApplyVisibilityLists();
    EXPECT_TRUE(hidden->IsVisible());
    EXPECT_FALSE(shown->IsVisible());
    EXPECT_EQ(shown->visibilityFade, 0);
}

} // namespace

} // namespace sprite_world_object_test
