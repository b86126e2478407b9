// IStoredGame: what storing a running game into the profile's game state asks of the game
// object (CProfile::StoreGameState). The running game implements it; a game description
// (TGame::runtimeGame) points at it while the game runs. Nothing implements it today.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

struct TSaveSubLocation;

class IStoredGame
{
public:
    virtual ~IStoredGame() = default;

    virtual bool IsHiddenObjectGame() const = 0;
    // Names whose achievements a finishing store records; also copied into the record.
    virtual const std::set<std::string>& GetNameSet() const = 0;
    virtual int32_t GetValue1() const = 0;
    virtual int32_t GetValue2() const = 0;
    virtual bool GetFlag() const = 0;
    // Progress text shown by the HUD, such as "(3/7)".
    virtual std::string GetProgressText() const = 0;
    // Object name -> the game number the object belongs to.
    virtual const std::map<std::string, int32_t>& GetObjectTable() const = 0;
    virtual const std::map<int32_t, int32_t>& GetNumberMapB() const = 0;
    virtual const std::map<int32_t, int32_t>& GetNumberMapC() const = 0;
    // The game writes its own state into the record (scene texts, state texts, stages).
    virtual void SaveState(TSaveSubLocation& record) = 0;
    virtual void SaveFieldState(TSaveSubLocation& record) = 0;
    virtual void SaveReturnState(TSaveSubLocation& record) = 0;
};
