// A game state with every saved member away from its default (and the sub-location
// records placed where a load puts them), for round trips, the kill test and the bench.
#pragma once

#include "data/TSaveLocation.h"

#include <string>

// Only the caption and the level under key 0 depend on seed, so two records built with different
// seeds can be told apart after a load. With seed 2 the caption is "caption_2" and m_CurrentLevel
// holds 5 under key 0 and 4 under key 1. The number is kept apart from seed, so a caller can vary
// one without the other.
inline TSaveSubLocation MakeFullSubLocation(int32_t number, int32_t seed)
{
    TSaveSubLocation r;
    r.m_GameCaption = "caption_" + std::to_string(seed);
    r.m_GameNameDesc = "name_desc";
    r.m_Number = number;
    r.m_CurrentLevel = {{0, 3 + seed}, {1, 4}};
    r.m_CurrentGame = {{0, 5}, {1, -7}};
    r.m_SceneText1 = "<Scene a=\"1\"/>";
    r.m_SceneText2 = "<Scene b=\"2\"/>";
    // Three hundred characters do not fit a length held in one byte, so a writer or reader that
    // narrows the length shows up here.
    r.m_SceneText3 = std::string(300, 'x');
    r.m_TextA = "text_a";
    r.m_ProgressText = "(3/7)";
    r.m_GameStates = {{1, "<Serialize one/>"}, {-2, "two"}};
    r.m_GameTextsB = {{4, "four"}};
    r.m_TutorialSteps = {{1, 2}, {3, 4}};
    r.m_IntMapB = {{5, -6}};
    r.m_IntMapC = {{7, 8}, {9, 10}};
    r.m_Positions = {{1, engVector(12.0f, -3.0f)}, {2, engVector(-400.0f, 0.0f)}};
    r.m_NumberSet = {1, -5, 99};
    r.m_GameStages = {{1, 0}, {2, 3}};
    r.m_LocFlagA = true;
    r.m_LocFlagB = true;
    r.m_GameTime = 321;
    r.m_ValueA = -12;
    // The name "key" comes twice, with 2 and with 1, so a name alone does not identify an entry.
    // The last name is five bytes of UTF-8 for three characters; the escape before "p" ends there
    // because "p" is no hex digit.
    r.m_GivenObjects = {{{"key", 2}, 2}, {{"key", 1}, 1}, {{"\xC3\xA9p\xC3\xA9", 3}, 3}};
    r.m_FloatValue = 250.0f;
    r.m_IsSubGame = true;
    r.m_NumberSetB = {4, 8};
    r.m_NameSet = {"gem", "coin"};
    r.m_GameValue1 = 11;
    r.m_GameValue2 = -22;
    r.m_FlagC = true;
    r.m_FlagD = true;
    return r;
}

inline TSaveLocation MakeFullSaveLocation(int subLocations = 3)
{
    TSaveLocation s;
    s.m_LocationName = "Castle";
    s.m_LocationMapName = "The castle";
    s.m_Money = 1234;
    s.m_PlayerGame0 = 2;
    s.m_PlayerValue0 = 3;
    s.m_PlayerGame1 = 4;
    s.m_PlayerValue1 = 5;
    s.m_CurrentPlayer = 1;
    s.m_FlagC = true;
    s.m_PlayTime = 3600.25f;
    s.m_LastPlayer = 1;
    s.m_FlagF = true;
    // Most flags around this one are set to true. Where false is written, as here and for m_FlagM,
    // false is the value that differs from the default.
    s.m_TutorialOn = false;
    s.m_TutorialFlag = true;
    s.m_CurrentSubLocation = 7;
    s.m_FlagG = true;
    s.m_GameFinished = true;
    s.m_FreePlayOpen = true;
    s.m_FlagK = true;
    s.m_FlagJ = true;
    s.m_FlagH = true;
    s.m_FlagI = true;
    s.m_ValueA = -9;
    s.m_FlagE = true;
    s.m_PaletteOn = true;
    s.m_PaletteFlag = true;
    s.m_TextA = "0101";
    s.m_TextB = "state";
    s.m_TextC = "1|2|3|";
    s.m_FlagL = true;
    s.m_FlagM = false;
    // Task 4 has an empty list. It has to come back as a present key with nothing in it, which is
    // not the same as no key 4; m_AcceptedObjects and m_LocationGameSets hold the same case.
    s.m_GameTasks = {{1, {2, 3}}, {4, {}}};
    s.m_PaletteItems = {3, 1, 2};
    s.m_PaletteItemsB = {9};
    s.m_CountsByNameA = {{"a", 1}, {"b", -2}};
    s.m_NotebookEntries = {{0, {1, 2}}, {1, {7}}};
    s.m_ActivatedObjects = {{3, {"door", "lamp"}}};
    s.m_IteratedObjects = {{4, {{"box", {1, 2}}, {"cup", {-3, 4}}}}};
    s.m_AcceptedObjects = {{5, {"ring"}}, {6, {}}};
    s.m_ShownTutorialSplashes = {2, 1};
    s.m_ShownTutorialHints = {"hint one", "hint two"};
    s.m_ExtrasRecords = {"<Extra a=\"1\"/>"};
    s.m_NameSetA = {"x"};
    s.m_ShopPurchases = {{"hat", 2}};
    s.m_ShownHelpGames = {"Block110"};
    s.m_PlayerLocationKeys = {"Castle1"};
    // GetInventory gives a reference, so these assignments land in s itself. A plain copy here
    // would leave the inventory of s as it was.
    TInventoryRecord& inv = s.GetInventory(1);
    inv.m_ValueA = 8;
    inv.m_ValueB = 9;
    inv.m_ValueC = 10;
    inv.m_ValueD = 55;
    inv.m_ValueE = 11;
    TInventoryItem item;
    item.name = "key";
    item.count = 2;
    item.value1 = 3;
    item.value2 = 4;
    item.value = 5;
    item.value3 = 6;
    item.floatValue = 0.5f;
    item.extraValue = 7;
    inv.m_Items.items.push_back(item);
    // The same local item is changed and pushed again, and push_back stores a copy. "gem"
    // therefore has its own name and count 1 but shares the remaining values with "key", from
    // value1 = 3 to extraValue = 7.
    item.name = "gem";
    item.count = 1;
    inv.m_Items.items.push_back(item);
    // The other inventory gets one different number, 71 against 55, so a load that swaps the two
    // or fills both from one is noticed.
    s.GetInventory(0).m_ValueD = 71;
    s.m_NameSetD = {"d1", "d2"};
    s.m_FlagsByName = {{"on", true}, {"off", false}};
    s.m_Score = 4200;
    s.m_Achievements = {{"finder", 3}};
    s.m_NameSetE = {"e"};
    s.m_FoundGlobalObjects = {{"coins", {"c1", "c2"}}};
    s.m_NameSetF = {"f"};
    s.m_LastGameOfType = {{12, 3}};
    s.m_Resources = {{"gold", {5, 9, 1}}};
    s.m_AchievementGameFlags = {{1, 1}, {2, 0}};
    s.m_AchievementGameValues = {{1, 2.5f}};
    s.m_AchievementGameCounts = {{3, {1, 2, 3}}};
    TAchievementGameRecord rec;
    rec.m_Game = 4;
    rec.m_Flag = true;
    rec.m_ValueA = 5;
    rec.m_FloatValue = -1.5f;
    rec.m_ValueB = 6;
    rec.m_List = {7, 8};
    s.m_AchievementGameRecords = {rec};
    s.m_Medals = {{1, 2}, {2, 0}};
    s.m_FlagsByNumber = {{3, true}, {4, false}};
    s.m_LocationGameSets = {{"Castle", {{1, {2, 3}}, {4, {}}}}};
    TControlState control;
    control.m_Property.visible = false;
    control.m_Property.enable = true;
    control.m_Value = 3;
    control.m_Names = {"n1"};
    s.m_ControlStates = {{"button_map", control}};
    s.m_TextTables = {{"table", {{1, {{"k", "v"}, {"k2", ""}}}}}};
    s.m_FlagN = true;
    s.m_ValueB = 77;
    // Index and m_Number are both i, so a record agrees with the place it is stored under. The
    // default of 3 gives records 0, 1 and 2, whose level under key 0 is 3, 4 and 5; zero or less
    // adds none.
    for (int i = 0; i < subLocations; ++i)
        s.m_SubLocations[i] = MakeFullSubLocation(i, i);
    return s;
}
