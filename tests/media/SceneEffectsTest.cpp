// The scene effects: the effects file, switching effects on and off by name across frames,
// and the flashlight's dark quads, which must stay around its sprite in a panned scene.
#include "media/CSceneEffectFlashlight.h"
#include "media/CSceneEffectManager.h"
#include "support/ScratchFolder.h"

#include "engine/Engine.h"
#include "engine/engSceneView.h"

#include <gtest/gtest.h>

#include <string>

namespace scene_effects_test {

namespace
{
std::string Effect(const std::string& name, const std::string& type, const std::string& layer,
                   const std::string& params = "")
{
    return "<scene_effect><name>" + name + "</name><type>" + type + "</type><render_layer>" + layer +
           "</render_layer>" + params + "</scene_effect>";
}

TEST(SceneEffects, FileMakesFlashlightsOnlyAndLoadsOnce)
{
    ScratchFolder folder;
    const std::string path = folder.Write(
        "effects.xml",
        "<SceneEffects>" + Effect("dark", "FLASHLIGHT", "RENDER_AFTER_SCENE_OBJECTS") +
            Effect("rain", "RAIN", "RENDER_AFTER_SCENE_OBJECTS") + Effect("", "FLASHLIGHT", "X") +
            Effect("half", "FLASHLIGHT", "ELSEWHERE",
                   "<params><spt_name>spt</spt_name><quad_alpha>128</quad_alpha></params>") +
            Effect("empty", "FLASHLIGHT", "RENDER_AFTER_SCENE_OBJECTS", "<params><quad_alpha></quad_alpha></params>") +
            "<other/></SceneEffects>");
    CSceneEffectManager manager;
    EXPECT_FALSE(manager.LoadFrom(folder.File("missing.xml").c_str()));
    EXPECT_FALSE(manager.IsLoaded()); // a failed load may be tried again
    ASSERT_TRUE(manager.LoadFrom(path.c_str()));
    EXPECT_FALSE(manager.LoadFrom(path.c_str()));
    EXPECT_EQ(manager.EffectCount(), 3u);
    EXPECT_EQ(manager.FindEffect("rain"), nullptr);
    ASSERT_NE(manager.FindEffect("dark"), nullptr);
    EXPECT_EQ(manager.FindEffect("dark")->RenderLayer(), 1);
    auto* half = static_cast<CSceneEffectFlashlight*>(manager.FindEffect("half"));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->RenderLayer(), 0);
    EXPECT_EQ(half->SpriteName(), "spt");
    EXPECT_EQ(half->QuadAlpha(), 128);
    EXPECT_EQ(static_cast<CSceneEffectFlashlight*>(manager.FindEffect("empty"))->QuadAlpha(), 255);
    EXPECT_EQ(manager.Resources(), nullptr);
    // Without a resource set the flashlight finds no sprite and draws nothing.
    half->Activate();
    EXPECT_EQ(half->Sprite(), nullptr);
    half->RenderAt(10.0f, 10.0f);
    manager.Clear();
    EXPECT_EQ(manager.EffectCount(), 0u);
}

TEST(SceneEffects, SwitchingByNameTakesEffectAtTheNextUpdate)
{
    ScratchFolder folder;
    const std::string path =
        folder.Write("effects.xml", "<SceneEffects>" + Effect("dark", "FLASHLIGHT", "RENDER_AFTER_SCENE_OBJECTS") +
                                        "</SceneEffects>");
    CSceneEffectManager manager;
    ASSERT_TRUE(manager.LoadFrom(path.c_str()));
    CSceneEffect* dark = manager.FindEffect("dark");
    manager.Activate("none");
    manager.Deactivate("none");
    manager.Activate("dark");
    manager.Activate("dark");
    EXPECT_TRUE(dark->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1u);
    manager.Deactivate("dark");
    EXPECT_FALSE(dark->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 1u); // leaves the list at the next update
    manager.Activate("dark");
    EXPECT_EQ(manager.ActiveCount(), 2u);
    manager.Update(0.016f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
    EXPECT_TRUE(dark->IsActive());
    manager.Deactivate("dark");
    manager.Update(0.016f);
    EXPECT_EQ(manager.ActiveCount(), 0u);
    manager.RenderLayer(1);
    manager.Activate("dark");
    manager.Clear();
    EXPECT_FALSE(dark == nullptr);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST(SceneEffects, FlashlightQuadsSurroundTheSpriteInAPannedScene)
{
    engSceneView view;
    view.scale = 1.5f;
    view.offsetX = 120.0f;
    view.offsetY = -40.0f;
    SetSceneView(&view);
    TEngineQuad quads[4];
    const float left = 200.0f, top = 100.0f, w = 64.0f, h = 48.0f;
    CSceneEffectFlashlight::BuildDarkQuads(left, top, w, h, 128, quads);
    SetSceneView(nullptr);
    // On screen (after the scene view maps them back) each quad touches the sprite's rectangle.
    auto screen = [&view](const TEngineVertex& v) {
        engVector out;
        view.SceneToScreen(out, engVector(v.x, v.y));
        return out;
    };
    struct Expect
    {
        float x, y; // screen position of the quad's first corner
    };
    const Expect corners[4] = {{left, top - 800.0f}, {left, top + h}, {left + w, top}, {left - 1280.0f, top - 800.0f}};
    for (int q = 0; q < 4; ++q)
    {
        const engVector c = screen(quads[q].v[0]);
        EXPECT_NEAR(c.x, corners[q].x, 0.01f) << "quad " << q;
        EXPECT_NEAR(c.y, corners[q].y, 0.01f) << "quad " << q;
        EXPECT_EQ(quads[q].v[0].col, 0x80000000u);
        EXPECT_EQ(quads[q].tex, nullptr);
    }
    // The right quad's bottom edge meets the sprite's bottom; the below quad starts there.
    EXPECT_NEAR(screen(quads[2].v[2]).y, top + h, 0.01f);
    EXPECT_NEAR(screen(quads[2].v[2]).x, left + w + 1280.0f, 0.01f);
}
} // namespace

} // namespace scene_effects_test
