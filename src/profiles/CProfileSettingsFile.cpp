/*
 * Turns a profile's name, rank name and settings into the bytes of a checksummed file image, and
 * turns such an image back. The small Put helpers append values to a growing string, and
 * ByteReader takes them off again in the same order, so the field order in Encode and in Decode
 * must change together. Encode fills in the checksum last, once every byte it covers exists.
 * Decode checks size, version, checksum and name before the settings, and works on local copies
 * until everything has passed. ReadFile only fetches the image; the caller passes it on to Decode.
 */
#include "profiles/CProfileSettingsFile.h"

#include "platform/WholeFileRead.h"
#include "profiles/LittleEndian.h"
#include "profiles/ProfileChecksum.h"
#include "profiles/ProfileNames.h"
#include "shell/TextConversion.h"

#include <cmath>
#include <cstring>

namespace
{
// A negative value goes out as its two's complement bits, so -1 is stored as four FF bytes and
// ByteReader::I32 turns them back into -1.
void PutI32(std::string& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
void PutFlag(std::string& out, bool v) { out += static_cast<char>(v ? 1 : 0); }
// The bits are copied rather than converted, so ByteReader::Float gets back exactly the value that
// was written.
void PutFloat(std::string& out, float v)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    PutU32(out, bits);
}
// Writes a four-byte length and then the bytes, with no terminator. "11.5" therefore takes 4 + 4 =
// 8 bytes, which is what puts the checksum at offset 8.
void PutText(std::string& out, const std::string& text)
{
    PutI32(out, static_cast<int32_t>(text.size()));
    out += text;
}

// Reads from a byte image; every read checks the bytes that remain.
class ByteReader
{
public:
    // Keeps a reference and no copy: the image must outlive the reader.
    explicit ByteReader(const std::string& image) : m_image(image) {}
    bool U32(uint32_t* v)
    {
        // m_at never passes the image's size, so this unsigned subtraction cannot wrap.
        if (m_image.size() - m_at < 4)
            return false;
        uint32_t r = 0;
        // Lowest byte first. Without the cast to unsigned char, a byte such as 0xFF could be
        // sign-extended and set all the bits above it.
        for (int i = 0; i < 4; ++i)
            r |= static_cast<uint32_t>(static_cast<unsigned char>(m_image[m_at + i])) << (8 * i);
        m_at += 4;
        *v = r;
        return true;
    }
    bool I32(int32_t* v)
    {
        uint32_t u = 0;
        if (!U32(&u))
            return false;
        *v = static_cast<int32_t>(u);
        return true;
    }
    bool Byte(uint8_t* v)
    {
        if (m_at >= m_image.size())
            return false;
        *v = static_cast<uint8_t>(m_image[m_at++]);
        return true;
    }
    // Any byte other than 0 reads as true, so a stored 7 becomes 1 when the settings are encoded
    // again.
    bool Flag(bool* v)
    {
        uint8_t b = 0;
        if (!Byte(&b))
            return false;
        *v = b != 0;
        return true;
    }
    bool Float(float* v)
    {
        uint32_t bits = 0;
        if (!U32(&bits))
            return false;
        std::memcpy(v, &bits, sizeof bits);
        return true;
    }
    // A length-prefixed text; a negative length or one beyond the end fails.
    bool Text(std::string* out)
    {
        int32_t length = 0;
        // The sign is tested before the cast to size_t, where a negative length would turn into a
        // huge one. On failure the length's four bytes may already be consumed; the reader does
        // not step back.
        if (!I32(&length) || length < 0 || static_cast<size_t>(length) > m_image.size() - m_at)
            return false;
        out->assign(m_image, m_at, static_cast<size_t>(length));
        m_at += static_cast<size_t>(length);
        return true;
    }
    bool AtEnd() const { return m_at == m_image.size(); }

private:
    const std::string& m_image;
    size_t m_at = 0;
};

int32_t Percent(int32_t v)
{
    return v < 0 ? 0 : (v > 100 ? 100 : v);
}

// A recharge time that is no finite, non-negative number of seconds.
bool BadSeconds(float v)
{
    // The finite test is needed as well as the comparison: NaN < 0 is false, so NaN would
    // otherwise pass.
    return !std::isfinite(v) || v < 0.0f;
}
} // namespace

// Lays out version, checksum, name, rank name and settings. A 5-byte name and a 6-byte rank name
// give 8 + 4 + 9 + 10 + 55 = 86 bytes.
std::string CProfileSettingsFile::Encode(const std::string& nameUtf8, const std::string& rankName,
                                         const TProfileSettings& s)
{
    std::string out;
    PutText(out, kVersion);
    // Holds the place of four bytes, so that everything after it already stands at its final
    // offset when the checksum is taken.
    PutU32(out, 0); // checksum, filled in below
    PutText(out, nameUtf8);
    PutText(out, rankName);
    PutI32(out, s.music_volume);
    PutI32(out, s.sound_volume);
    PutI32(out, s.sound_effects_volume);
    PutI32(out, s.sound_environment_volume);
    PutI32(out, s.sound_voice_volume);
    PutI32(out, s.reserved_value);
    PutFlag(out, s.full_screen);
    PutFlag(out, s.custom_cursor);
    PutFlag(out, s.relax_mode);
    PutFlag(out, s.play_back);
    // Written raw and not through PutFlag, so values other than 0 and 1 survive a load and a save;
    // Decode reads them with Byte for the same reason.
    for (uint8_t flag : s.reserved_flags)
        out += static_cast<char>(flag);
    // Only the low byte is stored. Decode accepts 0 to 2 and turns any other value into 0.
    out += static_cast<char>(s.play_mode & 0xFF);
    PutFlag(out, s.inventory_shown);
    PutFlag(out, s.wide_screen);
    PutI32(out, s.difficulty);
    PutFlag(out, s.sparkles_on_active_areas);
    PutFlag(out, s.sparkles_on_hidden_objects);
    PutFlag(out, s.special_effects);
    PutFlag(out, s.skip_puzzle);
    PutFloat(out, s.skip_recharge_time);
    PutFlag(out, s.hints_on);
    PutFloat(out, s.hint_recharge_time);
    PutFlag(out, s.tutorial_on);
    PutFlag(out, s.task_indication);
    PutFlag(out, s.map_hint);

    const uint32_t checksum = ProfileChecksumOfTail(out);
    // Overwrites the placeholder, lowest byte first as U32 reads it. The fixed 8 holds only while
    // kVersion is four characters long.
    for (int i = 0; i < 4; ++i)
        out[8 + i] = static_cast<char>((checksum >> (8 * i)) & 0xFFu);
    return out;
}

int32_t CProfileSettingsFile::Decode(const std::string& image, std::wstring* name, std::string* rankName,
                                     TProfileSettings* settings)
{
    if (image.size() > kMaxFileBytes)
        return kUnreadable;
    ByteReader in(image);
    std::string version;
    if (!in.Text(&version))
        return kUnreadable;
    // Tested before the checksum, so a file with another version text is reported as kWrongVersion
    // even when its checksum would not match either.
    if (version != kVersion)
        return kWrongVersion;
    uint32_t stored = 0;
    if (!in.U32(&stored))
        return kUnreadable;
    // The version text and the stored checksum have been read by now, so the image is at least 12
    // bytes long and the tail's start lies within it.
    if (stored != ProfileChecksumOfTail(image))
        return kBadChecksum;

    std::string nameBytes, rank;
    if (!in.Text(&nameBytes) || !in.Text(&rank))
        return kUnreadable;
    std::wstring wide;
    Utf8ToWide(nameBytes, &wide);
    std::string back;
    WideToUtf8(wide, &back);
    // A name that does not survive the conversion whole, or that is no safe name, would
    // lead the profile's paths elsewhere.
    if (back != nameBytes || ProfileNameForPath(wide).empty())
        return kUnreadable;

    // Starts from the caller's settings, so a field that the file does not hold keeps its value
    // when the copy is handed back.
    TProfileSettings s = *settings;
    uint8_t playMode = 0;
    // The && chain reads strictly from left to right and stops at the first read that fails. The
    // order must mirror Encode field by field: two swapped flags would still decode without an
    // error, but into the wrong fields.
    const bool complete = in.I32(&s.music_volume) && in.I32(&s.sound_volume) && in.I32(&s.sound_effects_volume) &&
                          in.I32(&s.sound_environment_volume) && in.I32(&s.sound_voice_volume) &&
                          in.I32(&s.reserved_value) && in.Flag(&s.full_screen) && in.Flag(&s.custom_cursor) &&
                          in.Flag(&s.relax_mode) && in.Flag(&s.play_back) && in.Byte(&s.reserved_flags[0]) &&
                          in.Byte(&s.reserved_flags[1]) && in.Byte(&s.reserved_flags[2]) &&
                          in.Byte(&s.reserved_flags[3]) && in.Byte(&playMode) && in.Flag(&s.inventory_shown) &&
                          in.Flag(&s.wide_screen) && in.I32(&s.difficulty) && in.Flag(&s.sparkles_on_active_areas) &&
                          in.Flag(&s.sparkles_on_hidden_objects) && in.Flag(&s.special_effects) &&
                          in.Flag(&s.skip_puzzle) && in.Float(&s.skip_recharge_time) && in.Flag(&s.hints_on) &&
                          in.Float(&s.hint_recharge_time) && in.Flag(&s.tutorial_on) &&
                          in.Flag(&s.task_indication) && in.Flag(&s.map_hint);
    // A bad recharge time refuses the whole file, whereas the values further down are brought into
    // range and the file is still accepted.
    if (!complete || !in.AtEnd() || BadSeconds(s.skip_recharge_time) || BadSeconds(s.hint_recharge_time))
        return kUnreadable;
    // Values the readers index or scale with stay in their ranges.
    s.play_mode = playMode <= 2 ? playMode : 0;
    // A stored volume of 130 becomes 100 and one of -5 becomes 0.
    s.music_volume = Percent(s.music_volume);
    s.sound_volume = Percent(s.sound_volume);
    s.sound_effects_volume = Percent(s.sound_effects_volume);
    s.sound_environment_volume = Percent(s.sound_environment_volume);
    s.sound_voice_volume = Percent(s.sound_voice_volume);
    if (s.difficulty < 0 || s.difficulty > 3)
        s.difficulty = 0;

    *name = wide;
    *rankName = rank;
    *settings = s;
    return kRead;
}

int32_t CProfileSettingsFile::ReadFile(const std::string& path, std::string* image, std::string* why)
{
    switch (ReadWholeFile(path, kMaxFileBytes, false, image, why))
    {
    case EWholeFileRead::kRead:
        return kRead;
    case EWholeFileRead::kFailed:
        return kReadFailed;
    // Everything that is neither a full read nor a failure on the way ends here, so callers can
    // tell a file that may read later from one that is no use.
    default:
        return kUnreadable;
    }
}
