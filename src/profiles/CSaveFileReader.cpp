/*
 * Decodes the byte image of a save into a game state. ReadFile has CheckFile compare the version
 * text and checksum, runs ReadLocation on a copy of the caller's record, and moves that copy back
 * only if the body parsed to its exact end. The members, nested records and containers are all
 * drawn from one cursor with one sticky failure flag. The stream carries no tags, so the order of
 * reads must match the order of writes in CSaveFileWriter. After a failure the primitive reads
 * return zero, false or empty, so long runs of them need no test in between.
 */
#include "profiles/CSaveFileReader.h"

#include "profiles/CSaveFileWriter.h"

#include <cstring>
#include <utility>

namespace
{
// A zero byte cuts only the block it lies in, so this size is part of how a long text with
// embedded zeros is decoded, not just a buffer size.
constexpr size_t kStringChunk = 4096;

// Each of the readers below stops at the first failure; the caller tests Failed().
void ReadIntSet(CSaveFileReader& r, std::set<int32_t>& out)
{
    // One stored int takes 4 bytes, so Count refuses a count the remaining data cannot hold.
    // Values join what `out` already has; a caller that wants the file's values alone must clear
    // the set or pass an empty one.
    const size_t n = r.Count(4);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
        out.insert(r.Int());
}

void ReadTextSet(CSaveFileReader& r, std::set<std::string>& out)
{
    // The shortest text is a bare 4-byte length, so 4 is the lower bound for one element.
    const size_t n = r.Count(4);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
        out.insert(r.Text());
}

void ReadIntMap(CSaveFileReader& r, std::map<int32_t, int32_t>& out)
{
    const size_t n = r.Count(8);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
    {
        // The key needs its own statement: in `out[r.Int()] = r.Int()` the right side is evaluated
        // first, which would swap key and value.
        const int32_t key = r.Int();
        out[key] = r.Int();
    }
}

void ReadTextIntMap(CSaveFileReader& r, std::map<std::string, int32_t>& out)
{
    // At least 8 bytes an entry: the length of an empty key and the value. Names already in the
    // map take the file's value and other names stay.
    const size_t n = r.Count(8);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
    {
        std::string key = r.Text();
        out[std::move(key)] = r.Int();
    }
}

void ReadIntTextMap(CSaveFileReader& r, std::map<int32_t, std::string>& out)
{
    const size_t n = r.Count(8);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
    {
        const int32_t key = r.Int();
        // If the data ends between key and text, the key is left with an empty text and the loop
        // stops. ReadFile discards its working copy in that case.
        out[key] = r.Text();
    }
}

void ReadIntVector(CSaveFileReader& r, std::vector<int32_t>& out)
{
    const size_t n = r.Count(4);
    // Reserving by a number from the file is bounded here, because Count has already limited n to
    // a quarter of the remaining bytes.
    out.reserve(out.size() + n);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
        out.push_back(r.Int());
}

void ReadTextVector(CSaveFileReader& r, std::vector<std::string>& out)
{
    const size_t n = r.Count(4);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
        out.push_back(r.Text());
}

// Per-player values without keys: keys 0, 1, 2 ... in the order read; other keys stay.
void ReadPlayerValues(CSaveFileReader& r, std::map<int32_t, int32_t>& out)
{
    // The position in the file is the key, so a stored list of 7, 9 becomes {0: 7, 1: 9}. A map
    // survives a save and load unchanged only if its keys run from 0 without gaps.
    const size_t n = r.Count(4);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
        out[static_cast<int32_t>(i)] = r.Int();
}

// Clears the map first: the file's entries only.
void ReadNamesByNumber(CSaveFileReader& r, std::map<int32_t, std::set<std::string>>& out)
{
    out.clear();
    const size_t n = r.Count(8);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
    {
        const int32_t key = r.Int();
        std::set<std::string>& names = out[key];
        // Only a key that occurs twice in the file finds names here; clearing makes the last
        // occurrence win instead of merging the two.
        names.clear();
        ReadTextSet(r, names);
    }
}

// Reads six ints and the item list into a fresh record. On failure it returns what it has, and the
// caller's loop ends through the failure flag.
TInventoryRecord ReadInventory(CSaveFileReader& r)
{
    TInventoryRecord record;
    record.m_Owner = r.Int();
    record.m_ValueA = r.Int();
    record.m_ValueB = r.Int();
    record.m_ValueC = r.Int();
    record.m_ValueD = r.Int();
    record.m_ValueE = r.Int();
    // An item takes at least 32 bytes: the 4-byte length of its name and seven 4-byte numbers.
    const size_t n = r.Count(32);
    for (size_t i = 0; i < n && !r.Failed(); ++i)
    {
        TInventoryItem item;
        item.name = r.Text();
        item.count = r.Int();
        // The pending count is not in the file. The writer has already added it to the count, so
        // it must start at 0 or it would be counted twice.
        item.extraCount = 0;
        item.floatValue = r.Float();
        item.value1 = r.Int();
        item.value2 = r.Int();
        item.value = r.Int();
        item.value3 = r.Int();
        item.extraValue = r.Int();
        record.m_Items.items.push_back(std::move(item));
    }
    return record;
}

// Where a read record goes: under its own number, and a parent game's record numbered
// 1000 + B (a sub-game's 10000 + B) also under B when the flow is at that switch.
void PlaceSubLocation(std::map<int32_t, TSaveSubLocation>& subs, TSaveSubLocation&& rec,
                      const CSaveFileReader::TPlacement& placement)
{
    // Examples: parent record 1005 has base 5, and so has sub-game record 10005. A base of -1
    // means the number lies outside the range for its kind, and the record is stored once, under
    // its own number.
    const int32_t number = rec.m_Number;
    int32_t base = -1;
    if (!rec.m_IsSubGame && number >= 1000 && number <= 9999)
        base = number - 1000;
    else if (rec.m_IsSubGame && number >= 10000)
        base = number - 10000;
    if (base < 0)
    {
        subs[number] = std::move(rec);
        return;
    }
    // This has to be a copy, because `rec` may still be needed for the base slot below.
    subs[number] = rec;
    // A parent record takes the base slot unless a sub-game holds it, and then only when returning
    // from the sub-game. A sub-game record takes it only when entering and only if no sub-game is
    // there. An absent base counts as not a sub-game, so 1005 also fills an empty slot 5. The
    // slot's occupant may come from the caller's record or from earlier in the file, so the order
    // of records matters.
    const auto it = subs.find(base);
    const bool baseIsSubGame = it != subs.end() && it->second.m_IsSubGame;
    const bool copy = rec.m_IsSubGame ? (!baseIsSubGame && placement.enteringSubGame)
                                      : (!baseIsSubGame || placement.returningFromSubGame);
    if (!copy)
        return;
    // The number inside the record must follow its key, because the writer stores the number and
    // not the key.
    rec.m_Number = base;
    subs[base] = std::move(rec);
}
} // namespace

// Assembles four little-endian bytes, so the result does not depend on the byte order of the
// machine. With fewer than 4 bytes left it sets the sticky flag, leaves the cursor where it is and
// returns 0; a caller can tell that from a stored 0 only through Failed().
int32_t CSaveFileReader::Int()
{
    if (m_Failed || Remaining() < 4)
    {
        m_Failed = true;
        return 0;
    }
    const uint8_t* p = m_Bytes.data() + m_Pos;
    m_Pos += 4;
    // Each byte is widened to uint32_t before the shift, since shifting a promoted int by 24 could
    // reach the sign bit.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Any nonzero byte reads as true, though the writer stores only 0 or 1.
bool CSaveFileReader::Byte()
{
    if (m_Failed || Remaining() < 1)
    {
        m_Failed = true;
        return false;
    }
    return m_Bytes[m_Pos++] != 0;
}

// Copies the stored bit pattern and converts nothing, so fractions come back exactly. After a
// failure the bits are 0 and the result is 0.0f.
float CSaveFileReader::Float()
{
    const uint32_t bits = static_cast<uint32_t>(Int());
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Takes a 4-byte length and that many bytes. The cursor moves by the full stored length even when
// a zero byte shortens the result: length 5 with the bytes a, b, 0, c, d gives "ab" and still
// consumes all 5.
std::string CSaveFileReader::Text()
{
    const int32_t length = Int();
    // The sign is tested before the cast, because a negative length would turn into a huge size_t.
    if (m_Failed || length < 0 || static_cast<size_t>(length) > Remaining())
    {
        m_Failed = true;
        return std::string();
    }
    // In chunks of 4096 bytes, each kept up to its first zero byte.
    std::string text;
    // The length is known to fit in the remaining bytes, so this cannot ask for more memory than
    // the file's own size calls for.
    text.reserve(static_cast<size_t>(length));
    size_t left = static_cast<size_t>(length);
    while (left > 0)
    {
        const size_t chunk = left < kStringChunk ? left : kStringChunk;
        const char* p = reinterpret_cast<const char*>(m_Bytes.data() + m_Pos);
        const void* zero = std::memchr(p, 0, chunk);
        // For a length of 5000 the blocks are 4096 and 904 bytes. A zero at offset 10 keeps 10
        // bytes of the first block, and the second block is still appended after them.
        text.append(p, zero ? static_cast<size_t>(static_cast<const char*>(zero) - p) : chunk);
        m_Pos += chunk;
        left -= chunk;
    }
    return text;
}

// Checks a count before any loop or allocation relies on it. Since `minBytes` is only a lower
// bound, passing here does not promise that all elements are present; the loops still test the
// flag.
size_t CSaveFileReader::Count(size_t minBytes)
{
    const int32_t count = Int();
    // Dividing the remainder avoids an overflow that multiplying the count could cause. With 100
    // bytes left and 8 per element, 12 passes and 13 fails. A `minBytes` of 0 is treated as 1.
    if (m_Failed || count < 0 || static_cast<size_t>(count) > Remaining() / (minBytes ? minBytes : 1))
    {
        m_Failed = true;
        return 0;
    }
    return static_cast<size_t>(count);
}

// Fills one nested record in the order of WriteSubLocation. The containers are added to, not
// cleared, so the caller passes a fresh record, as ReadLocation does.
bool CSaveFileReader::ReadSubLocation(TSaveSubLocation& r)
{
    r.m_GameCaption = Text();
    r.m_GameNameDesc = Text();
    r.m_IsSubGame = Byte();
    r.m_GameValue1 = Int();
    r.m_GameValue2 = Int();
    r.m_ValueA = Int();
    r.m_GameTime = Int();
    // The file holds this value as a whole number: 2.75 is saved as 2 and comes back as 2.0.
    r.m_FloatValue = static_cast<float>(Int());
    r.m_LocFlagA = Byte();
    r.m_LocFlagB = Byte();
    r.m_Number = Int();
    ReadPlayerValues(*this, r.m_CurrentLevel);
    ReadPlayerValues(*this, r.m_CurrentGame);
    r.m_SceneText1 = Text();
    r.m_SceneText2 = Text();
    r.m_SceneText3 = Text();
    ReadIntTextMap(*this, r.m_GameStates);
    ReadIntSet(*this, r.m_NumberSet);
    ReadIntTextMap(*this, r.m_GameTextsB);
    ReadIntMap(*this, r.m_TutorialSteps);
    ReadIntMap(*this, r.m_IntMapB);
    ReadIntMap(*this, r.m_IntMapC);
    // Key, x and y take 4 bytes each; the coordinates are stored as whole numbers too.
    const size_t positions = Count(12);
    for (size_t i = 0; i < positions && !m_Failed; ++i)
    {
        const int32_t key = Int();
        const int32_t x = Int();
        const int32_t y = Int();
        r.m_Positions[key] = engVector(static_cast<float>(x), static_cast<float>(y));
    }
    ReadIntMap(*this, r.m_GameStages);
    r.m_TextA = Text();
    r.m_ProgressText = Text();
    r.m_FlagC = Byte();
    r.m_FlagD = Byte();
    ReadTextSet(*this, r.m_NameSet);
    const size_t given = Count(12);
    for (size_t i = 0; i < given && !m_Failed; ++i)
    {
        std::string name = Text();
        const int32_t game = Int();
        r.m_GivenObjects[{std::move(name), game}] = Int();
    }
    ReadIntSet(*this, r.m_NumberSetB);
    return !m_Failed;
}

// Loads the body over an existing record, with a rule for each container: those cleared first end
// up with the file's entries only, the others keep entries the file does not mention. Adding or
// dropping a clear() therefore changes what survives a load.
bool CSaveFileReader::ReadLocation(TSaveLocation& r, const TPlacement& placement)
{
    r.m_LocationName = Text();
    r.m_LocationMapName = Text();
    r.m_Money = Int();
    r.m_PlayerGame0 = Int();
    r.m_PlayerValue0 = Int();
    r.m_PlayerGame1 = Int();
    r.m_PlayerValue1 = Int();
    r.m_CurrentPlayer = Int();
    r.m_FlagC = Byte();
    r.m_PlayTime = Float();
    r.m_LastPlayer = Int();
    r.m_FlagF = Byte();
    r.m_TutorialOn = Byte();
    r.m_TutorialFlag = Byte();
    r.m_CurrentSubLocation = Int();
    r.m_FlagG = Byte();
    r.m_GameFinished = Byte();
    r.m_FreePlayOpen = Byte();
    r.m_FlagK = Byte();
    r.m_FlagJ = Byte();
    r.m_FlagH = Byte();
    r.m_FlagI = Byte();
    r.m_ValueA = Int();
    r.m_FlagE = Byte();
    r.m_PaletteOn = Byte();
    r.m_PaletteFlag = Byte();
    r.m_TextA = Text();
    r.m_TextB = Text();
    r.m_TextC = Text();
    r.m_FlagL = Byte();
    r.m_FlagM = Byte();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            const int32_t key = Int();
            std::set<int32_t> set;
            ReadIntSet(*this, set);
            // Replaces the whole set of a key named in the file; tasks under other keys stay.
            r.m_GameTasks[key] = std::move(set);
        }
    }
    r.m_PaletteItems.clear();
    ReadIntVector(*this, r.m_PaletteItems);
    r.m_PaletteItemsB.clear();
    ReadIntVector(*this, r.m_PaletteItemsB);
    ReadTextIntMap(*this, r.m_CountsByNameA);
    // Exactly two lists, players 0 and 1; lists of other players stay as they are.
    for (int32_t player = 0; player < 2; ++player)
    {
        std::vector<int32_t>& list = r.m_NotebookEntries[player];
        list.clear();
        ReadIntVector(*this, list);
    }
    ReadNamesByNumber(*this, r.m_ActivatedObjects);
    r.m_IteratedObjects.clear();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            auto& inner = r.m_IteratedObjects[Int()];
            inner.clear();
            const size_t m = Count(12);
            for (size_t j = 0; j < m && !m_Failed; ++j)
            {
                std::string name = Text();
                const int32_t first = Int();
                // The first value is read beforehand, so the pair's order in the file is plain to
                // see.
                inner[std::move(name)] = {first, Int()};
            }
        }
    }
    ReadNamesByNumber(*this, r.m_AcceptedObjects);
    r.m_ShownTutorialSplashes.clear();
    ReadIntVector(*this, r.m_ShownTutorialSplashes);
    r.m_ShownTutorialHints.clear();
    ReadTextVector(*this, r.m_ShownTutorialHints);
    r.m_ExtrasRecords.clear();
    ReadTextVector(*this, r.m_ExtrasRecords);
    ReadTextSet(*this, r.m_NameSetA);
    ReadTextIntMap(*this, r.m_ShopPurchases);
    ReadTextSet(*this, r.m_ShownHelpGames);
    ReadTextSet(*this, r.m_PlayerLocationKeys);
    {
        // 28 bytes is an inventory without items: six ints and the item count.
        const size_t n = Count(28);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TInventoryRecord record = ReadInventory(*this);
            const int32_t owner = record.m_Owner;
            // The map key is not stored separately; it is the owner inside the record. The owner
            // is copied out before the record is moved.
            r.m_Inventories[owner] = std::move(record);
        }
    }
    ReadTextSet(*this, r.m_NameSetD);
    {
        const size_t n = Count(5);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            std::string key = Text();
            r.m_FlagsByName[std::move(key)] = Byte();
        }
    }
    r.m_Score = Int();
    {
        // Names already held keep their count.
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            std::string key = Text();
            // The value is read before the call because the evaluation order of function arguments
            // is not fixed.
            const int32_t value = Int();
            // emplace leaves an existing name alone: if the record holds 3 and the file says 5, it
            // stays 3. ReadTextIntMap would overwrite it, so it cannot replace this loop.
            r.m_Achievements.emplace(std::move(key), value);
        }
    }
    ReadTextSet(*this, r.m_NameSetE);
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            std::string key = Text();
            std::set<std::string> names;
            ReadTextSet(*this, names);
            r.m_FoundGlobalObjects[std::move(key)] = std::move(names);
        }
    }
    ReadTextSet(*this, r.m_NameSetF);
    r.m_LastGameOfType.clear();
    ReadIntMap(*this, r.m_LastGameOfType);
    r.m_Resources.clear();
    {
        const size_t n = Count(16);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            std::string key = Text();
            TResourceCount res;
            res.m_Count = Int();
            res.m_Total = Int();
            res.m_Third = Int();
            r.m_Resources[std::move(key)] = res;
        }
    }
    r.m_AchievementGameFlags.clear();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TAchievementGameFlag e;
            e.m_Game = Int();
            e.m_Flag = Int();
            r.m_AchievementGameFlags.push_back(e);
        }
    }
    r.m_AchievementGameValues.clear();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TAchievementGameValue e;
            e.m_Game = Int();
            e.m_Value = Float();
            r.m_AchievementGameValues.push_back(e);
        }
    }
    r.m_AchievementGameCounts.clear();
    {
        const size_t n = Count(16);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TAchievementGameCount e;
            e.m_Game = Int();
            // No count precedes these values. The size of the array is part of the file layout.
            for (int32_t& v : e.m_Values)
                v = Int();
            r.m_AchievementGameCounts.push_back(e);
        }
    }
    r.m_AchievementGameRecords.clear();
    {
        // 21 bytes is a record with an empty list: four 4-byte numbers, one flag byte and the
        // list's count.
        const size_t n = Count(21);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TAchievementGameRecord e;
            e.m_Game = Int();
            e.m_Flag = Byte();
            e.m_ValueA = Int();
            e.m_FloatValue = Float();
            e.m_ValueB = Int();
            ReadIntVector(*this, e.m_List);
            r.m_AchievementGameRecords.push_back(std::move(e));
        }
    }
    r.m_Medals.clear();
    ReadIntMap(*this, r.m_Medals);
    r.m_FlagsByNumber.clear();
    {
        const size_t n = Count(5);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            const int32_t key = Int();
            r.m_FlagsByNumber[key] = Byte();
        }
    }
    r.m_LocationGameSets.clear();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            auto& inner = r.m_LocationGameSets[Text()];
            inner.clear();
            const size_t m = Count(8);
            for (size_t j = 0; j < m && !m_Failed; ++j)
            {
                std::set<int32_t>& set = inner[Int()];
                set.clear();
                ReadIntSet(*this, set);
            }
        }
    }
    r.m_ControlStates.clear();
    {
        // 14 bytes: empty key, two flag bytes, the value and an empty name list.
        const size_t n = Count(14);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            std::string key = Text();
            TControlState state;
            state.m_Property.visible = Byte();
            state.m_Property.enable = Byte();
            state.m_Value = Int();
            ReadTextVector(*this, state.m_Names);
            r.m_ControlStates[std::move(key)] = std::move(state);
        }
    }
    r.m_TextTables.clear();
    {
        const size_t n = Count(8);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            auto& tables = r.m_TextTables[Text()];
            tables.clear();
            const size_t m = Count(8);
            for (size_t j = 0; j < m && !m_Failed; ++j)
            {
                auto& texts = tables[Int()];
                texts.clear();
                const size_t k = Count(8);
                for (size_t t = 0; t < k && !m_Failed; ++t)
                {
                    std::string name = Text();
                    texts[std::move(name)] = Text();
                }
            }
        }
    }
    r.m_FlagN = Byte();
    r.m_ValueB = Int();
    {
        // 4 is a very loose bound for a sub-location; a count too large for the data is caught
        // when ReadSubLocation fails.
        const size_t n = Count(4);
        for (size_t i = 0; i < n && !m_Failed; ++i)
        {
            TSaveSubLocation rec;
            if (!ReadSubLocation(rec))
                break;
            // Skipped records have been read in full, so the cursor stands at the next one. The
            // current player was read earlier in this body. A player without a level gets a 0
            // entry from operator[], so that record is kept.
            if (rec.m_Number == -1 || rec.m_CurrentLevel[r.m_CurrentPlayer] == -1)
                continue;
            PlaceSubLocation(r.m_SubLocations, std::move(rec), placement);
        }
    }
    return !m_Failed;
}

// Judges the header and checksum without decoding the body. The first int is the length of the
// version text, hence the bytes 4, 0, 0, 0.
int CSaveFileReader::CheckFile(std::span<const uint8_t> file)
{
    if (file.size() < 8 || file[0] != 4 || file[1] != 0 || file[2] != 0 || file[3] != 0 ||
        std::memcmp(file.data() + 4, CSaveFileWriter::kVersion, 4) != 0)
        return kBadVersion;
    // A file with the right version that ends before the body reports a bad checksum, not a bad
    // version. The test also has to precede the reads of bytes 8 to 11.
    if (file.size() < CSaveFileWriter::kBodyOffset)
        return kBadChecksum;
    const uint32_t stored = static_cast<uint32_t>(file[8]) | static_cast<uint32_t>(file[9]) << 8 |
                            static_cast<uint32_t>(file[10]) << 16 | static_cast<uint32_t>(file[11]) << 24;
    return stored == CSaveFileWriter::Checksum(file.data(), file.size()) ? kOk : kBadChecksum;
}

int CSaveFileReader::ReadFile(std::span<const uint8_t> file, TSaveLocation& record, const TPlacement& placement)
{
    if (const int checked = CheckFile(file); checked != kOk)
        return checked;
    // Parsing works on a copy because a failed read leaves half-filled members. It starts from the
    // caller's record, not an empty one, since several containers merge with what is already
    // there.
    TSaveLocation work = record;
    CSaveFileReader reader(file, CSaveFileWriter::kBodyOffset);
    // Bytes left over mean that the body and the read order disagree, so they count as corrupt
    // even if every read succeeded.
    if (!reader.ReadLocation(work, placement) || reader.Remaining() != 0)
        return kCorrupt;
    record = std::move(work);
    return kOk;
}
