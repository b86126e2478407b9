// Changing the difficulty during play: the profile's derived options, the hint charge that a
// change keeps, the hint button's recharge animation (the old instance is destroyed), and the
// difficulty choice of "offer_dialog" with check boxes and with plain buttons.
#include "flow/CGameControlCenter.h"
#include "profiles/CProfileManager.h"
#include "scenes/SceneGlobals.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CXDialog.h"
#include "hud/dialogs/CCustomDifficultyDialog.h"
#include "media/CAnimationManager.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace difficulty_test {

namespace
{
// Checks what happens when the difficulty changes while a profile is current. SetUp gives the
// engine two small animation declarations and makes "Ann" the current profile; the tests then call
// the controller's PlaySettings directly and read the results from that profile and from the
// globals g_HintAnimation and g_HintCharge. Custom values travel in two steps, from the profile
// into PlaySettings by CopyDifficultyFromProfile and back into the profile by SetDifficulty(3).
// TearDown restores the globals, since they outlive each test.
class DifficultyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Copied before the two charge times are changed, so that TearDown can put back the values
        // other tests see.
        savedParams = g_GameParams;
        g_GameParams.hint_charge_time = 30.0f;
        g_GameParams.first_hint_charge_time = 10.0f;

        const std::string part = "    texture = \"tex\"\n    rect = 0, 0, 8, 8\n    frames = 4\n    fps = 10\n"
                                 "    mode = FORWARD, NOPINGPONG, LOOP\n";
        // Both declarations below use this one "glow" animation, so only the declaration's name
        // tells which of them an instance plays.
        const std::string script = folder.Write("hint.res", "Texture \"tex\" { filename = \"Data/Textures/sparkle.png\" }\n"
                                                            "Animation \"glow\" {\n" + part + "}\n");
        std::string list = "<Animations>";
        for (const char* name : {"hint_anim", "hint_anim_norm"})
        {
            const std::string description = folder.Write(std::string(name) + ".xml",
                "<Animation><Resource path=\"" + script + "\"><part><name>glow</name></part></Resource></Animation>");
            list += "<Animation><name>" + std::string(name) + "</name><path>" + description + "</path></Animation>";
        }
        ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(folder.Write("Animations.xml", list + "</Animations>").c_str()));

        g_ProfileManager.m_Profiles.clear();
        // The pointer leads into m_Profiles and is valid only until that container is cleared.
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        profile->m_Settings.hint_recharge_time = 30.0f;
        g_HintAnimation = -1;
        g_HintAnimationDone = true;
        g_HintCharge = 0.0f;
    }
    void TearDown() override
    {
        // Destroyed while its declaration is still loaded; UnloadAll comes after it.
        g_AnimationManager.Destroy(&g_HintAnimation, false);
        g_AnimationManager.UnloadAll();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_HintCharge = 0.0f;
        g_HintAnimationDone = true;
        g_GameParams = savedParams;
        // The log is detached from the scratch folder before the engine reference is dropped.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // The declaration the hint animation instance plays; empty without one.
    static std::string HintAnimationName()
    {
        TAnimInstance* instance = g_AnimationManager.GetInstance(g_HintAnimation);
        return instance && instance->declaration ? instance->declaration->name : std::string();
    }
    static int UseCount(const char* name)
    {
        const TAnimationDecl* declaration = g_AnimationManager.FindDeclaration(name);
        // An unknown name gives -1, so a check for 0 also proves that the declaration was found.
        return declaration ? declaration->useCount : -1;
    }

    Engine* engine = nullptr;
    ScratchFolder folder;
    TGameParams savedParams;
    CProfile* profile = nullptr;
    // No test here calls Create, so no location or game runs. As a fixture member it outlives the
    // local controls and dialogs of a test body.
    CGameControlCenter controller;
};

TEST_F(DifficultyTest, EachDifficultyDerivesTheProfileOptionsAndTheRechargeAnimation)
{
    // The custom values: tutorial off, task indication on, sparkles on areas only, hints on,
    // 45 s hint recharge, skip off, 70 s skip recharge.
    const TProfileSettings before = profile->m_Settings;
    const TCustomDifficulty custom{0, 1, 1, 0, 1, 45, 0, 70};
    // The profile serves only as a carrier: the custom values are written into it, copied into
    // PlaySettings, and then the old settings are put back. Case 3 can therefore get its 45 and 70
    // seconds only from PlaySettings.
    CCustomDifficultyDialog::StoreInto(custom, &profile->m_Settings);
    controller.PlaySettings().CopyDifficultyFromProfile();
    ASSERT_EQ(controller.PlaySettings().CustomDifficulty(), custom);
    profile->m_Settings = before;
    const struct
    {
        int difficulty;
        bool sparklesAreas, sparklesObjects, hints, skip, task, tutorial;
        float hintRecharge, skipRecharge;
        const char* animation; // "" none
    } cases[] = {
        {0, true, true, true, true, true, true, 30.0f, 60.0f, "hint_anim"},
        {1, false, false, true, true, false, true, 60.0f, 60.0f, "hint_anim_norm"},
        {2, false, false, false, false, false, true, 60.0f, 60.0f, ""},
        {3, true, false, true, false, true, false, 45.0f, 70.0f, ""},
    };
    // The order of the cases matters. Custom leaves the animation alone, so case 3 expects none
    // only because case 2 has just removed it; straight after case 0 the name would still be
    // "hint_anim".
    for (const auto& c : cases)
    {
        controller.PlaySettings().SetDifficulty(c.difficulty);
        const TProfileSettings& s = profile->m_Settings;
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
        EXPECT_EQ(s.difficulty, c.difficulty);
        EXPECT_EQ(s.sparkles_on_active_areas, c.sparklesAreas);
        EXPECT_EQ(s.sparkles_on_hidden_objects, c.sparklesObjects);
        EXPECT_EQ(s.hints_on, c.hints);
        EXPECT_EQ(s.skip_puzzle, c.skip);
        EXPECT_EQ(s.task_indication, c.task);
        // The map hint has no column of its own, as it has to follow the task indication in every
        // case.
        EXPECT_EQ(s.map_hint, c.task);
        EXPECT_EQ(s.tutorial_on, c.tutorial);
        EXPECT_EQ(s.hint_recharge_time, c.hintRecharge);
        EXPECT_EQ(s.skip_recharge_time, c.skipRecharge);
        EXPECT_EQ(HintAnimationName(), c.animation);
    }
    // Difficulty 2 took the animation away; custom leaves that as it is.
    EXPECT_EQ(g_HintAnimation, -1);
    EXPECT_TRUE(g_HintAnimationDone);
}

TEST_F(DifficultyTest, AChangeDestroysTheOldRechargeAnimationAndCarriesItsPlayOver)
{
    g_HintAnimation = g_AnimationManager.Create("hint_anim");
    ASSERT_NE(g_HintAnimation, -1);
    ASSERT_TRUE(g_AnimationManager.Play(g_HintAnimation, true, false, false));
    // The handle is kept by value because SetDifficulty replaces g_HintAnimation, and the old
    // instance must still be looked up afterwards.
    const int easy = g_HintAnimation;

    controller.PlaySettings().SetDifficulty(1);
    EXPECT_EQ(g_AnimationManager.GetInstance(easy), nullptr) << "the old instance stays behind";
    EXPECT_EQ(UseCount("hint_anim"), 0);
    EXPECT_EQ(HintAnimationName(), "hint_anim_norm");
    EXPECT_TRUE(g_AnimationManager.IsPlaying(g_HintAnimation)) << "the running flag carries over";

    const int normal = g_HintAnimation;
    controller.PlaySettings().SetDifficulty(2);
    EXPECT_EQ(g_AnimationManager.GetInstance(normal), nullptr);
    EXPECT_EQ(UseCount("hint_anim_norm"), 0);
    EXPECT_EQ(g_HintAnimation, -1);
}

TEST_F(DifficultyTest, AChargedHintStaysChargedAndAChargingOneKeepsItsSeconds)
{
    // Full charge: 30 s recharge + 10 s first charge.
    g_HintCharge = 40.0f;
    controller.PlaySettings().SetDifficulty(1); // 60 s recharge from now on
    // The new full charge is 60 + 10 = 70 s, so the old 40 would count as partly charged. A full
    // charge is raised to 1000 instead, which stays above the new limit.
    EXPECT_EQ(g_HintCharge, 1000.0f);
    EXPECT_GE(g_HintCharge, CPlaySettings::FullHintCharge());

    // 12 is below the full charge both before the change (70) and after it (30 + 10 = 40), so it
    // counts as still charging and is kept.
    g_HintCharge = 12.0f;
    controller.PlaySettings().SetDifficulty(0);
    EXPECT_EQ(g_HintCharge, 12.0f);

    // This ends the life of the object behind the profile member, so nothing below reads it.
    // Without a profile the full charge comes from g_GameParams: 30 + 10 = 40.
    g_ProfileManager.m_Profiles.clear();
    controller.PlaySettings().SetDifficulty(2);
    EXPECT_EQ(g_HintCharge, 12.0f) << "nothing happens without a profile";
    EXPECT_EQ(CPlaySettings::FullHintCharge(), 40.0f) << "the game parameters stand in for the profile";
}

TEST_F(DifficultyTest, CheckBoxesOfTheOfferApplyOnlyWithOkAndPlainButtonsAtOnce)
{
    CXDialog offer;
    offer.name = "offer_dialog";
    controller.PlaySettings().BindOfferDialog(&offer);
    // Starting from 0 makes both later values, 2 after OK and 1 after the plain button, visible as
    // changes.
    profile->m_Settings.difficulty = 0;

    CCheckBox box;
    // The kind of control passed in decides the path: a check box is ticked and its difficulty
    // remembered until OnOfferOk, while a button writes to the profile directly.
    controller.PlaySettings().OnOfferHard(&box);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(controller.PlaySettings().OfferedDifficulty(), 2);
    EXPECT_EQ(profile->m_Settings.difficulty, 0) << "a check box only picks";
    controller.PlaySettings().OnOfferOk(nullptr);
    EXPECT_EQ(profile->m_Settings.difficulty, 2);
    EXPECT_FALSE(profile->m_Settings.hints_on);

    CButton plain;
    controller.PlaySettings().OnOfferNormal(&plain);
    EXPECT_EQ(profile->m_Settings.difficulty, 1) << "a plain button applies at once";
    // The plain button leaves the remembered pick alone, so it still holds the 2 from the check
    // box although the profile now has 1.
    EXPECT_EQ(controller.PlaySettings().OfferedDifficulty(), 2);
    // The dialog is local to this test and the controller is not, so it is unbound before it goes
    // out of scope.
    controller.PlaySettings().BindOfferDialog(nullptr);
}

TEST_F(DifficultyTest, TheOfferStartsFromTheProfilesDifficultyAndCustomValues)
{
    // A reference, so the checks after SetDifficulty see the new values, while "before" below is a
    // copy.
    TProfileSettings& s = profile->m_Settings;
    s.difficulty = 3;
    s.tutorial_on = false;
    s.task_indication = true;
    s.sparkles_on_active_areas = false;
    s.sparkles_on_hidden_objects = true;
    s.hints_on = true;
    // Not a whole number on purpose: 44.9 becomes 44 in the custom values, where rounding would
    // give 45.
    s.hint_recharge_time = 44.9f;
    s.skip_puzzle = false;
    s.skip_recharge_time = 80.0f;
    controller.PlaySettings().CopyDifficultyFromProfile();
    EXPECT_EQ(controller.PlaySettings().OfferedDifficulty(), 3);
    EXPECT_EQ(controller.PlaySettings().CustomDifficulty(), (TCustomDifficulty{0, 1, 0, 1, 1, 44, 0, 80}))
        << "whole seconds, truncated";
    // Applying them again gives the same settings.
    const TProfileSettings before = s;
    controller.PlaySettings().SetDifficulty(3);
    EXPECT_EQ(s.tutorial_on, before.tutorial_on);
    EXPECT_EQ(s.sparkles_on_hidden_objects, before.sparkles_on_hidden_objects);
    // Compared with 44 and not with "before", which still holds 44.9: the fraction is lost on the
    // way through the custom values.
    EXPECT_EQ(s.hint_recharge_time, 44.0f);
}
} // namespace

} // namespace difficulty_test
