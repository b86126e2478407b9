/*
 * Reads a location's main.xml into a TLocation and, in mode 3, also prepares one of its games or
 * its objects for editing. LoadLocation parses and adjusts a local copy, has PrepareGame fill the
 * shared draw queue, camera and scene, and hands the copy to the caller only on success. The edit
 * resource manager is kept here between calls, and the draw queue holds plain pointers to its
 * sprites, so the background has to be cleared before the manager is freed.
 */
#include "scenes/LocationLoader.h"

#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "data/TLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/EngineRef.h"
#include "platform/UserFolders.h"
#include "engine/engParse.h"

#include <memory>

namespace
{
// Owns the manager behind the edited game's sprites; replaced by each PrepareGame, so pointers
// from GetEditResources last only until then or until ReleaseEditResources.
std::unique_ptr<CResourceManager> s_EditResources;
// The background list last made from the edit resources.
std::vector<CSprite*> s_EditBackgrounds;

std::string LocationFile(const std::string& name, const char* file)
{
    return "data/Maps/" + name + "/" + file;
}

// A sub-location that depends on others starts disabled.
void ApplyEnableDependencies(TLocation& location)
{
    for (TSubLocation& sub : location.Location)
    {
        if (!sub.enable_dependes.empty())
            sub.enable_default = false;
    }
}

void LoadPlayerPromts(TLocation& location)
{
    for (TPlayerBlockDesc& block : location.Players_Desc_Blocks)
    {
        if (block.player_index != g_CurrentPlayer)
            continue;
        TiXmlDocument doc;
        if (ReadXmlOrLog(&doc, TXmlSource::File(block.Promts.c_str()).Root("Promts"), nullptr))
        {
            // Parsed into a temporary, so a failed load leaves the block's promts as they were.
            std::vector<TPromt> promts;
            if (LoadValueFromElement(doc.RootElement(), &promts))
                block.promts = promts;
        }
        // Only the first block of the current player is filled, even when its file can't be read.
        return;
    }
}

// The background of a scene whose sprites are about to be freed: nothing may point at them.
void ClearBackground()
{
    const std::vector<CSprite*> none;
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    g_SceneDrawQueue.background.overlaySprite = nullptr;
}

bool PrepareGame(TLocation& location, TSubLocation& sub, int gameNumber)
{
    // The old manager goes first, while s_EditBackgrounds still tells whether the draw queue shows
    // its sprites.
    ReleaseEditResources();
    ClearBackground();
    s_EditResources = std::make_unique<CResourceManager>(location.Resources.c_str());
    TGame* game = sub.FindGame(gameNumber);
    if (!game)
        return false;
    std::vector<CSprite*> backgrounds;
    CollectGameBackgrounds(*game, s_EditResources.get(), &backgrounds);
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &backgrounds);
    // This copy lets ReleaseEditResources recognise its own list in the draw queue later.
    s_EditBackgrounds = backgrounds;
    g_SceneCamera.SetSceneSize(game->back_width, game->back_height);
    LoadSceneFile(game->path.c_str(), nullptr, nullptr);
    return true;
}
} // namespace

bool LoadLocation(int mode, const std::string& name, const std::string& subLocation, int gameNumber, TLocation* out)
{
    if (name.empty() || !IsSafeFileName(name))
        return false;
    // A rejected name leaves the caller's object untouched; any later failure leaves it with an
    // empty Location list.
    if (out)
        out->Location.clear();

    TLocation location;
    TiXmlDocument doc;
    const std::string mainPath = LocationFile(name, "main.xml");
    // A missing or unreadable main.xml is no failure in itself: the location stays at its defaults
    // and still gets its name.
    if (LoadXmlDocument(mainPath.c_str(), &doc) && doc.RootElement())
    {
        if (!LoadValueFromElement(doc.RootElement(), &location))
        {
            EngineLog("LoadLocation: %s is not a location description", mainPath.c_str());
            // Drops whatever a failed parse had already filled in.
            location = TLocation();
        }
        ApplyEnableDependencies(location);
        LoadPlayerPromts(location);
    }
    location.TechName = name;

    const int subNumber = engParseInt<int>(subLocation.c_str());
    TSubLocation* selected = nullptr;
    for (TSubLocation& sub : location.Location)
    {
        if (sub.n == subNumber)
        {
            selected = &sub;
            break;
        }
    }

    if (mode == 3)
    {
        for (TSubLocation& sub : location.Location)
        {
            // Covers the games of all sub-locations, not just the selected one.
            for (TGame& game : sub.Games)
                game.playPath = game.path;
        }
        if (selected)
        {
            if (!PrepareGame(location, *selected, gameNumber))
                return false;
        }
        else
        {
            const std::string objects = LocationFile(name, "Objects.xml");
            const std::string resources = LocationFile(name, "Objects.res");
            g_WorldObjectRegistry.LoadLocationObjects(objects.c_str(), resources.c_str());
            const std::string texts = LocationFile(name, "Localization.xml");
            g_LocalizationTable.LoadForEditing(texts.c_str());
            // With no matching sub-location, the shared objects and texts are loaded in any case,
            // but only the exact text "-1" counts as success; an unknown number such as "7"
            // returns false.
            if (out && subLocation == "-1")
            {
                *out = location;
                return true;
            }
            return false;
        }
    }

    location.Resources = LocationFile(name, "main.res");
    if (out)
        *out = location;
    return true;
}

void CollectGameBackgrounds(TGame& game, CResourceManager* resources, std::vector<CSprite*>* out)
{
    if (!resources || !out)
        return;
    out->clear();
    for (const std::string& background : game.Backgrounds)
    {
        // Sprites that can't be obtained are skipped, so the list can be shorter than Backgrounds
        // and its indices need not match.
        if (CSprite* sprite = resources->ObtainSprite(background.c_str()))
            out->push_back(sprite);
    }
    if (!game.sprite_win.empty())
        game.winSprite = resources->ObtainSprite(game.sprite_win.c_str());
}

void ReleaseEditResources()
{
    // Without a manager there is nothing to do, so repeated calls are harmless.
    if (!s_EditResources)
        return;
    // The background must not keep showing sprites of the manager being freed.
    if (!s_EditBackgrounds.empty() && g_SceneDrawQueue.background.extraSprites == s_EditBackgrounds)
        ClearBackground();
    s_EditBackgrounds.clear();
    s_EditResources.reset();
}

CResourceManager* GetEditResources()
{
    return s_EditResources.get();
}
