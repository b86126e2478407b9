// The HUD tests' common ground: whole frames on the engine's null window (input injected),
// object descriptions and their icons registered in the world-object registry, a current
// profile whose player 0 inventory the rows read, and the engine log in a scratch folder.
#pragma once

#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "platform/NullGfxDevice.h"
#include "gui/CGuiManager.h"
#include "hud/inventory/CMultiElement.h"
#include "media/CParticleManager.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TDescRegistry.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

class HudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        driver->Engine().Gfx_SetDevice(&device);
        // Icons on an opaque picture: every pixel of a slot hits.
        const std::string script = folder.Write(
            "icons.res", "Texture \"tex_icons\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                         "Sprite \"spt_a\" { texture = \"tex_icons\" rect = 0, 0, 64, 64 }\n"
                         "Sprite \"spt_b\" { texture = \"tex_icons\" rect = 0, 0, 64, 64 }\n"
                         "Sprite \"spt_c\" { texture = \"tex_icons\" rect = 0, 0, 64, 64 }\n");
        g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(script.c_str());
        g_ProfileManager.m_Profiles.clear();
        profile = &g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.m_CurrentName = L"Ann";
        g_CurrentPlayer = 0;
    }
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(this);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_WorldObjectRegistry.m_Descriptions.ClearDescriptions();
        g_WorldObjectRegistry.m_LocationSprites.reset();
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
        g_ModalDialogs.clear();
        g_MainGame = nullptr;
        g_ParticleManager.DestroyAll();
        driver->Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        driver.reset();
    }

    // A description under its name and type; `edit` fills in the rest (icon "spt_a").
    THidingObjectDesc& AddDesc(const std::string& name, const std::function<void(THidingObjectDesc&)>& edit = {})
    {
        auto* entry = new TDescEntry();
        entry->m_Desc = new THidingObjectDesc();
        entry->m_Desc->name = name;
        entry->m_Desc->type = name;
        entry->m_Desc->sprite_icon = "spt_a";
        if (edit)
            edit(*entry->m_Desc);
        g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace(name, entry);
        g_WorldObjectRegistry.m_Descriptions.m_ByType.emplace(name, entry);
        return *entry->m_Desc;
    }
    TInventoryList& Inventory() { return profile->m_SaveLocation.GetInventory(0).m_Items; }
    // The count of that entry; -1 when there is none.
    int CountOf(const std::string& name)
    {
        TInventoryItem* item = Inventory().FindItem(name);
        return item ? item->count : -1;
    }
    std::string EngineLogText()
    {
        std::ifstream in(folder.File("engine.log"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A row of slots of 64 at (100, 100) with both scroll buttons, clicks inside 320 x 64.
    template <class Row>
    void MakeRow(Row& row, int maxVisible = 5)
    {
        row.name = "row";
        row.SetParam("width_segment", "64");
        row.SetParam("height_segment", "64");
        row.SetParam("horizontal", "1");
        row.SetParam("drugable", "1");
        row.SetParam("max_visible", std::to_string(maxVisible).c_str());
        row.Init();
        row.MoveTo(100.0f, 100.0f);
        row.leftButton = &left;
        row.rightButton = &right;
        row.clipSize = engVector(64.0f * static_cast<float>(maxVisible), 64.0f);
    }
    // One frame of the engine, then the row's input pass and update.
    void Step(CMultiElement& row, float dt = 0.05f)
    {
        driver->Frame(dt);
        row.UpdateInput(dt);
        row.Update(dt);
    }

    ScratchFolder folder;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    CProfile* profile = nullptr;
    CBaseGui left;
    CBaseGui right;
};
