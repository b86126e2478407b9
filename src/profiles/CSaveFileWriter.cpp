/*
 * Encodes a game state as one memory buffer. BuildFile writes a header with a zero in place of the
 * checksum, lets WriteLocation append the body, then computes the checksum and patches it in.
 * WriteLocation goes through the members in a fixed order and hands nested data to
 * WriteSubLocation and the free helpers, which end in Int, Byte, Float, Text and Count appending
 * to the shared output vector. Nothing in the stream names a member, so adding, removing or moving
 * one here needs the same change in CSaveFileReader.
 */
#include "profiles/CSaveFileWriter.h"

#include "profiles/ProfileChecksum.h"

#include <climits>
#include <cstring>

namespace
{
// Truncation toward zero, as the stored whole numbers; values beyond int32 saturate.
int32_t Truncate(float value)
{
    // Only NaN differs from itself. It is caught first because it would fail both range tests
    // below and reach a cast that is undefined for it.
    if (!(value == value))
        return 0;
    // 2147483648.0f is 2^31, the first float beyond int32; INT32_MAX itself has no exact float.
    // Inside the limits the cast drops the fraction: 3.9 gives 3 and -3.9 gives -3.
    if (value >= 2147483648.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A std::set iterates in sorted order, so equal sets give equal bytes.
void WriteIntSet(CSaveFileWriter& w, const std::set<int32_t>& set)
{
    w.Count(set.size());
    for (const int32_t v : set)
        w.Int(v);
}

void WriteTextSet(CSaveFileWriter& w, const std::set<std::string>& set)
{
    w.Count(set.size());
    for (const std::string& v : set)
        w.Text(v);
}

// Key, then value, 8 bytes an entry; ReadIntMap relies on that order and size.
void WriteIntMap(CSaveFileWriter& w, const std::map<int32_t, int32_t>& map)
{
    w.Count(map.size());
    for (const auto& [key, value] : map)
    {
        w.Int(key);
        w.Int(value);
    }
}

void WriteTextIntMap(CSaveFileWriter& w, const std::map<std::string, int32_t>& map)
{
    w.Count(map.size());
    for (const auto& [key, value] : map)
    {
        w.Text(key);
        w.Int(value);
    }
}

void WriteIntTextMap(CSaveFileWriter& w, const std::map<int32_t, std::string>& map)
{
    w.Count(map.size());
    for (const auto& [key, value] : map)
    {
        w.Int(key);
        w.Text(value);
    }
}

void WriteIntVector(CSaveFileWriter& w, const std::vector<int32_t>& list)
{
    w.Count(list.size());
    for (const int32_t v : list)
        w.Int(v);
}

void WriteTextVector(CSaveFileWriter& w, const std::vector<std::string>& list)
{
    w.Count(list.size());
    for (const std::string& v : list)
        w.Text(v);
}

// Per-player map: the values in key order, without keys.
void WritePlayerValues(CSaveFileWriter& w, const std::map<int32_t, int32_t>& map)
{
    // The keys are lost here. {0: 7, 1: 9} comes back the same, but {1: 9} comes back as {0: 9}.
    w.Count(map.size());
    for (const auto& entry : map)
        w.Int(entry.second);
}

void WriteNamesByNumber(CSaveFileWriter& w, const std::map<int32_t, std::set<std::string>>& map)
{
    w.Count(map.size());
    for (const auto& [key, names] : map)
    {
        w.Int(key);
        WriteTextSet(w, names);
    }
}

// Writes the owner as the first int; the reader uses it as the map key. The item fields must keep
// this order, as most of them are plain ints and a swap would still parse.
void WriteInventory(CSaveFileWriter& w, const TInventoryRecord& record)
{
    w.Int(record.m_Owner);
    w.Int(record.m_ValueA);
    w.Int(record.m_ValueB);
    w.Int(record.m_ValueC);
    w.Int(record.m_ValueD);
    w.Int(record.m_ValueE);
    w.Count(record.m_Items.items.size());
    for (const TInventoryItem& item : record.m_Items.items)
    {
        w.Text(item.name);
        // The pending count is committed into the count when the state is saved.
        const int64_t count = static_cast<int64_t>(item.count) + (item.extraCount > 0 ? item.extraCount : 0);
        // The sum is made in 64 bits and capped, so 2147483640 plus 10 pending is stored as
        // 2147483647 and does not wrap. A count of 5 with 3 pending is stored as 8; a negative
        // pending count adds nothing.
        w.Int(count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count));
        w.Float(item.floatValue);
        w.Int(item.value1);
        w.Int(item.value2);
        w.Int(item.value);
        w.Int(item.value3);
        w.Int(item.extraValue);
    }
}
} // namespace

// Emits the lowest byte first by shifting, whatever the byte order of the machine: 258 becomes 2,
// 1, 0, 0. The unsigned copy keeps the shifts well defined for negative values.
void CSaveFileWriter::Int(int32_t value)
{
    const uint32_t u = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                              static_cast<uint8_t>(u >> 24)};
    m_Out.insert(m_Out.end(), bytes, bytes + 4);
}

// Stores the bit pattern, so the value survives exactly, unlike those that pass through Truncate.
void CSaveFileWriter::Float(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Int(static_cast<int32_t>(bits));
}

// The length counts bytes, not characters, and no terminator follows. An embedded zero byte is
// written as it is, but the reader cuts the text there.
void CSaveFileWriter::Text(const std::string& text)
{
    Count(text.size());
    m_Out.insert(m_Out.end(), text.begin(), text.end());
}

// Writes one nested record without a length of its own, so a reader can find the next record only
// by parsing this one completely.
void CSaveFileWriter::WriteSubLocation(const TSaveSubLocation& r)
{
    Text(r.m_GameCaption);
    Text(r.m_GameNameDesc);
    Byte(r.m_IsSubGame);
    Int(r.m_GameValue1);
    Int(r.m_GameValue2);
    Int(r.m_ValueA);
    Int(r.m_GameTime);
    // The fraction is dropped here for good; the reader turns the whole number back into a float.
    Int(Truncate(r.m_FloatValue));
    Byte(r.m_LocFlagA);
    Byte(r.m_LocFlagB);
    Int(r.m_Number);
    WritePlayerValues(*this, r.m_CurrentLevel);
    WritePlayerValues(*this, r.m_CurrentGame);
    Text(r.m_SceneText1);
    Text(r.m_SceneText2);
    Text(r.m_SceneText3);
    WriteIntTextMap(*this, r.m_GameStates);
    WriteIntSet(*this, r.m_NumberSet);
    WriteIntTextMap(*this, r.m_GameTextsB);
    WriteIntMap(*this, r.m_TutorialSteps);
    WriteIntMap(*this, r.m_IntMapB);
    WriteIntMap(*this, r.m_IntMapC);
    Count(r.m_Positions.size());
    for (const auto& [key, pos] : r.m_Positions)
    {
        Int(key);
        Int(Truncate(pos.x));
        Int(Truncate(pos.y));
    }
    WriteIntMap(*this, r.m_GameStages);
    Text(r.m_TextA);
    Text(r.m_ProgressText);
    Byte(r.m_FlagC);
    Byte(r.m_FlagD);
    WriteTextSet(*this, r.m_NameSet);
    Count(r.m_GivenObjects.size());
    for (const auto& [key, value] : r.m_GivenObjects)
    {
        Text(key.first);
        Int(key.second);
        Int(value);
    }
    WriteIntSet(*this, r.m_NumberSetB);
}

// Writes the body from the location name to the sub-locations. Containers are written even when
// empty, as a count of 0, because the reader expects a count at each of these places.
void CSaveFileWriter::WriteLocation(const TSaveLocation& r)
{
    Text(r.m_LocationName);
    Text(r.m_LocationMapName);
    Int(r.m_Money);
    Int(r.m_PlayerGame0);
    Int(r.m_PlayerValue0);
    Int(r.m_PlayerGame1);
    Int(r.m_PlayerValue1);
    Int(r.m_CurrentPlayer);
    Byte(r.m_FlagC);
    Float(r.m_PlayTime);
    Int(r.m_LastPlayer);
    Byte(r.m_FlagF);
    Byte(r.m_TutorialOn);
    Byte(r.m_TutorialFlag);
    Int(r.m_CurrentSubLocation);
    Byte(r.m_FlagG);
    Byte(r.m_GameFinished);
    Byte(r.m_FreePlayOpen);
    Byte(r.m_FlagK);
    Byte(r.m_FlagJ);
    Byte(r.m_FlagH);
    Byte(r.m_FlagI);
    Int(r.m_ValueA);
    Byte(r.m_FlagE);
    Byte(r.m_PaletteOn);
    Byte(r.m_PaletteFlag);
    Text(r.m_TextA);
    Text(r.m_TextB);
    Text(r.m_TextC);
    Byte(r.m_FlagL);
    Byte(r.m_FlagM);
    Count(r.m_GameTasks.size());
    for (const auto& [key, set] : r.m_GameTasks)
    {
        Int(key);
        WriteIntSet(*this, set);
    }
    WriteIntVector(*this, r.m_PaletteItems);
    WriteIntVector(*this, r.m_PaletteItemsB);
    WriteTextIntMap(*this, r.m_CountsByNameA);
    // Exactly the lists of players 0 and 1, without count or keys: the reader takes two.
    for (int32_t player = 0; player < 2; ++player)
    {
        // The record is const, so the list is looked up with find. A player without one gets an
        // empty list, which keeps the two-list layout intact.
        const auto it = r.m_NotebookEntries.find(player);
        WriteIntVector(*this, it == r.m_NotebookEntries.end() ? std::vector<int32_t>() : it->second);
    }
    WriteNamesByNumber(*this, r.m_ActivatedObjects);
    Count(r.m_IteratedObjects.size());
    for (const auto& [key, inner] : r.m_IteratedObjects)
    {
        Int(key);
        Count(inner.size());
        for (const auto& [name, pair] : inner)
        {
            Text(name);
            Int(pair.first);
            Int(pair.second);
        }
    }
    WriteNamesByNumber(*this, r.m_AcceptedObjects);
    WriteIntVector(*this, r.m_ShownTutorialSplashes);
    WriteTextVector(*this, r.m_ShownTutorialHints);
    WriteTextVector(*this, r.m_ExtrasRecords);
    WriteTextSet(*this, r.m_NameSetA);
    WriteTextIntMap(*this, r.m_ShopPurchases);
    WriteTextSet(*this, r.m_ShownHelpGames);
    WriteTextSet(*this, r.m_PlayerLocationKeys);
    Count(r.m_Inventories.size());
    // The map key is not written. An inventory returns under its m_Owner, so key and owner must
    // agree.
    for (const auto& entry : r.m_Inventories)
        WriteInventory(*this, entry.second);
    WriteTextSet(*this, r.m_NameSetD);
    Count(r.m_FlagsByName.size());
    for (const auto& [key, value] : r.m_FlagsByName)
    {
        Text(key);
        Byte(value);
    }
    Int(r.m_Score);
    WriteTextIntMap(*this, r.m_Achievements);
    WriteTextSet(*this, r.m_NameSetE);
    Count(r.m_FoundGlobalObjects.size());
    for (const auto& [key, names] : r.m_FoundGlobalObjects)
    {
        Text(key);
        WriteTextSet(*this, names);
    }
    WriteTextSet(*this, r.m_NameSetF);
    WriteIntMap(*this, r.m_LastGameOfType);
    Count(r.m_Resources.size());
    for (const auto& [key, res] : r.m_Resources)
    {
        Text(key);
        Int(res.m_Count);
        Int(res.m_Total);
        Int(res.m_Third);
    }
    Count(r.m_AchievementGameFlags.size());
    for (const TAchievementGameFlag& e : r.m_AchievementGameFlags)
    {
        Int(e.m_Game);
        Int(e.m_Flag);
    }
    Count(r.m_AchievementGameValues.size());
    for (const TAchievementGameValue& e : r.m_AchievementGameValues)
    {
        Int(e.m_Game);
        Float(e.m_Value);
    }
    Count(r.m_AchievementGameCounts.size());
    for (const TAchievementGameCount& e : r.m_AchievementGameCounts)
    {
        Int(e.m_Game);
        // Written without a count: changing the size of m_Values changes the file layout.
        for (const int32_t v : e.m_Values)
            Int(v);
    }
    Count(r.m_AchievementGameRecords.size());
    for (const TAchievementGameRecord& e : r.m_AchievementGameRecords)
    {
        Int(e.m_Game);
        Byte(e.m_Flag);
        Int(e.m_ValueA);
        Float(e.m_FloatValue);
        Int(e.m_ValueB);
        WriteIntVector(*this, e.m_List);
    }
    WriteIntMap(*this, r.m_Medals);
    Count(r.m_FlagsByNumber.size());
    for (const auto& [key, value] : r.m_FlagsByNumber)
    {
        Int(key);
        Byte(value);
    }
    Count(r.m_LocationGameSets.size());
    for (const auto& [key, inner] : r.m_LocationGameSets)
    {
        Text(key);
        Count(inner.size());
        for (const auto& [game, set] : inner)
        {
            Int(game);
            WriteIntSet(*this, set);
        }
    }
    Count(r.m_ControlStates.size());
    for (const auto& [key, state] : r.m_ControlStates)
    {
        Text(key);
        Byte(state.m_Property.visible);
        Byte(state.m_Property.enable);
        Int(state.m_Value);
        WriteTextVector(*this, state.m_Names);
    }
    Count(r.m_TextTables.size());
    for (const auto& [key, tables] : r.m_TextTables)
    {
        Text(key);
        Count(tables.size());
        for (const auto& [number, texts] : tables)
        {
            Int(number);
            Count(texts.size());
            for (const auto& [name, text] : texts)
            {
                Text(name);
                Text(text);
            }
        }
    }
    Byte(r.m_FlagN);
    Int(r.m_ValueB);
    Count(r.m_SubLocations.size());
    // As with inventories, the key is left out and the reader files the record by its m_Number.
    // Records numbered -1, or with level -1 for the current player, are written too but dropped on
    // load.
    for (const auto& entry : r.m_SubLocations)
        WriteSubLocation(entry.second);
}

std::vector<uint8_t> CSaveFileWriter::BuildFile(const TSaveLocation& record)
{
    std::vector<uint8_t> out;
    // Starts with 64 KiB to spare repeated growth; a larger state still fits, as the vector grows.
    out.reserve(64 * 1024);
    BuildFile(record, out);
    return out;
}

// Header and body go into the same vector, partly through `w` and partly directly, which works
// because `w` holds only a reference and appends at the end.
void CSaveFileWriter::BuildFile(const TSaveLocation& record, std::vector<uint8_t>& out)
{
    out.clear();
    CSaveFileWriter w(out);
    // This 4 is the length of the version text that follows, so the two together have the form
    // Text() would write.
    w.Int(4);
    out.insert(out.end(), kVersion, kVersion + 4);
    // Holds the place of the checksum at offset 8, so that the body starts at its final offset.
    w.Int(0);
    w.WriteLocation(record);
    // The sum can be taken before the patch because it covers only the bytes from kBodyOffset on,
    // not the header that holds it.
    const uint32_t sum = Checksum(out.data(), out.size());
    // Stores the sum low byte first, as CheckFile puts it together: 0x11223344 is stored as 44 33
    // 22 11.
    for (int i = 0; i < 4; ++i)
        out[8 + i] = static_cast<uint8_t>(sum >> (8 * i));
}

uint32_t CSaveFileWriter::Checksum(const uint8_t* data, size_t size)
{
    // This test keeps the subtraction below from wrapping around for a short image.
    if (!data || size < kBodyOffset)
        return 0;
    return ProfileChecksum(data + kBodyOffset, size - kBodyOffset);
}
