// Runs every content generator into a fresh folder, compares the results with the
// committed tree, and loads each result through the game's own readers: images, engine
// and bitmap fonts, sounds and engine particle descriptions.
#include "ContentCheck.h"
#include "support/TestPaths.h"
#include "support/ScratchFolder.h"

#include "shell/CBitmapFont.h"
#include "shell/CResourceManager.h"
#include "shell/ResDesc.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/CSpriteParticleSystem.h"
#include "platform/AudioDecoder.h"
#include "platform/ImageCodec.h"
#include "platform/PathResolver.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <tinyxml.h>

namespace regenerate_test {

namespace fs = std::filesystem;

namespace {

// Run in this order, each with the output folder as its one argument. The names are those of
// executables in the tools folder; one that cannot be started counts as a failed generator.
const char* const kTools[] = {"make_pictures", "make_fonts", "make_sounds", "make_particles", "make_movie_content",
                              "make_harbour", "make_cove", "make_gallery"};

// Binary mode keeps every byte as stored, which the comparison with the committed tree relies on.
// A file that cannot be opened gives an empty string, not an error, so callers check for existence
// or let the decoder fail.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels lie row by row, one 32-bit word each with alpha in the top byte. Alpha() does no range
// check, so callers keep x and y inside the picture: at width 256, the pixel (3, 2) is word 2 *
// 256 + 3 = 515.
struct Picture {
    std::vector<uint32_t> argb;
    int width = 0, height = 0;
    int Alpha(int x, int y) const { return static_cast<int>(argb[static_cast<size_t>(y) * width + x] >> 24); }
};

// A decoding failure is recorded with EXPECT_TRUE, because the ASSERT macros need a function that
// returns void. The caller therefore still gets a Picture and has to check its size before reading
// pixels.
Picture Decode(const fs::path& path)
{
    const std::string data = Bytes(path);
    DecodedImage img;
    std::string error;
    Picture p;
    EXPECT_TRUE(ImageDecode(data.data(), data.size(), &img, &error)) << path << ": " << error;
    p.width = img.width;
    p.height = img.height;
    // Four bytes make one pixel, so the word count is a quarter of the byte count. The copy keeps
    // the bytes in memory order, so on a little-endian machine alpha has to be the fourth byte for
    // Alpha() to find it.
    p.argb.resize(img.pixels.size() / 4);
    std::memcpy(p.argb.data(), img.pixels.data(), p.argb.size() * 4);
    return p;
}

// Shares one run of the generators among all the tests of the suite, as running them for each test
// would repeat the same work. The suite's set-up makes the folder and notes failures; the set-up
// of each test then decides whether its body may run.
class RegeneratedContent : public ContentEngineTest
{
protected:
    static void SetUpTestSuite()
    {
        // Having no tools folder is a valid configuration: s_out stays null, and SetUp() reads
        // that as the sign to skip.
        const fs::path tools = fs::path(TestBinaryDir()) / "tools";
        if (!fs::is_directory(tools))
            return; // configured without the generators
        s_out = std::make_unique<ScratchFolder>();
        for (const char* tool : kTools) {
            // The single quotes make the shell take a path with spaces as one argument.
            const std::string command = "'" + (tools / tool).string() + "' '" + s_out->Path().string() + "'";
            // An exit status other than 0 adds the tool's name, and the loop goes on, so one run
            // reports all the failures together, for example "make_fonts make_cove ".
            s_failed += std::system(command.c_str()) == 0 ? "" : std::string(tool) + " ";
        }
    }
    // Lets go of the folder when the suite ends instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { s_out.reset(); }

    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp() at once, and googletest then leaves out the test body,
        // so no test gets as far as Out() with a null s_out.
        if (!s_out)
            GTEST_SKIP() << "the content generators are not built in this configuration (GAME_TOOLS=OFF)";
        // A fatal failure here also keeps the body from running, so a broken generator is named
        // once by each test instead of showing up as many missing or stale files.
        ASSERT_EQ(s_failed, "") << "these generators failed";
        ContentEngineTest::SetUp();
    }

    // Dereferences s_out, so it may be called only after SetUp() has let the test through.
    static fs::path Out() { return s_out->Path(); }

    // Static because googletest builds a new fixture object for each test, while the generated
    // folder has to outlive them all.
    static std::unique_ptr<ScratchFolder> s_out;
    static std::string s_failed;
};

std::unique_ptr<ScratchFolder> RegeneratedContent::s_out;
std::string RegeneratedContent::s_failed;

} // namespace

// Compares in both directions: what is generated must be committed with the same bytes, and what
// is committed in the generated folders must still have a generator.
TEST_F(RegeneratedContent, MatchesTheCommittedTree)
{
    // The listed paths are relative, so the same f names the fresh file under Out() and the
    // committed one under the working folder.
    const std::vector<std::string> generated = ListFiles(Out(), {"Data", "resources"});
    // Without this lower limit an empty listing would let the loop below pass with nothing
    // compared.
    ASSERT_GT(generated.size(), 20u);
    for (const std::string& f : generated) {
        // Comes before the comparison because Bytes() gives an empty string for a missing file,
        // which would be reported as a difference in content.
        ASSERT_TRUE(fs::exists(f)) << f << " is generated but not committed: run scripts/make-content";
        // Comparing inside EXPECT_TRUE keeps googletest from printing two whole binary files on a
        // mismatch.
        EXPECT_TRUE(Bytes(Out() / f) == Bytes(f)) << f << " differs from what the generators make: run scripts/make-content";
    }
    // Committed files of the generated kinds that no generator makes any more.
    const std::set<std::string> made(generated.begin(), generated.end());
    // These three folders belong wholly to the generators: a file put there by hand fails the
    // test.
    for (const std::string& f : ListFiles(".", {"Data/Textures", "Data/Fonts", "Data/Sounds"}))
        EXPECT_TRUE(made.count(f)) << f << " is committed but no generator makes it";
    // Elsewhere under Data hand-written files are allowed, so there the check is limited to the
    // .psi extension.
    for (const std::string& f : ListFiles(".", {"Data"}))
        if (fs::path(f).extension() == ".psi") {
            EXPECT_TRUE(made.count(f)) << f << " is committed but no generator makes it";
        }
}

TEST_F(RegeneratedContent, PicturesDecodeAtTheirSizes)
{
    // Here opaque means that no pixel has alpha 0; partly transparent pixels do not count against
    // it.
    struct Expected { const char* file; int width, height; bool opaque; };
    // The gallery's hall grows by a page of exhibits at a time: its back is as wide as the
    // hall's sprite says.
    CResourceManager gallery("Data/Maps/Gallery/main.res");
    // Stays 0 if the script has no such sprite, and the ASSERT_GE after the loop then stops the
    // test before 0 is used as an expected width.
    int hallWidth = 0;
    for (const auto& [name, desc] : *gallery.GetKindMap(RES_KIND_SPRITE))
        if (auto* s = dynamic_cast<RSprite*>(desc); s && name == "spt_gallery_hall_back")
            hallWidth = static_cast<int>(s->width);
    ASSERT_GE(hallWidth, 1024);
    const Expected pictures[] = {
        {"Data/Textures/menu_back.jpg", 1024, 768, true}, {"Data/Textures/back_tile.png", 64, 64, true},
        {"Data/Textures/cursors.png", 256, 256, false},   {"Data/Textures/objects.png", 512, 256, false},
        {"Data/Textures/particle.png", 32, 32, false},    {"Data/Textures/button_normal.png", 256, 64, false},
        {"Data/Textures/button_hover.png", 256, 64, false}, {"Data/Textures/button_press.png", 256, 64, false},
        {"Data/Textures/button_disabled.png", 256, 64, false},
        {"Data/Textures/sparkle.png", 512, 64, false},
        {"Data/Maps/Harbour/harbour_back.jpg", 1640, 768, true},
        {"Data/Maps/Harbour/harbour_objects.png", 1024, 384, false},
        {"Data/Maps/Cove/cove_beach_back.jpg", 1024, 768, true},
        {"Data/Maps/Cove/cove_barrel_back.jpg", 512, 384, true},
        {"Data/Maps/Cove/cove_objects.png", 1024, 384, false},
        {"Data/Maps/Gallery/gallery_hall_back.jpg", hallWidth, 768, true},
        {"Data/Maps/Gallery/gallery_window_back.jpg", 512, 384, true},
        {"Data/Maps/Gallery/gallery_shelf_back.jpg", 1024, 768, true},
        {"Data/Maps/Gallery/gallery_cup.png", 128, 128, false},
        {"Data/Maps/Gallery/gallery_spot.png", 128, 128, false},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.file);
        // The picture comes from the fresh folder while the hall's width came from the script in
        // the working folder, so the two have to agree.
        Picture p = Decode(Out() / e.file);
        ASSERT_EQ(p.width, e.width);
        ASSERT_EQ(p.height, e.height);
        int transparent = 0;
        for (uint32_t px : p.argb)
            transparent += (px >> 24) == 0;
        if (e.opaque) {
            EXPECT_EQ(transparent, 0);
        } else {
            EXPECT_GT(transparent, 0) << "a picture drawn over others needs transparent parts";
        }
    }
}

// The achievements list: each row's picture is a whole framed panel (a strip cut from a
// larger panel leaves its frame open at the bottom), and its scroll arrows have looks of their
// own, up and down apart, none of them the check boxes the rows carry.
TEST_F(RegeneratedContent, AchievementListRowsAreWholeAndItsArrowsAreNoCheckBoxes)
{
    // The scripts and the layout are read from the working folder; the row's picture, further
    // down, is read from the generated one.
    CResourceManager table("Data/Scripts/Game/Achievements/Achievements.res");
    auto* row = dynamic_cast<RSprite*>(table.LookupDesc(RES_KIND_SPRITE, "spt_ach_row"));
    ASSERT_NE(row, nullptr);
    auto* rowTexture = dynamic_cast<RTexture*>(table.LookupDesc(RES_KIND_TEXTURE, row->textureName.c_str()));
    ASSERT_NE(rowTexture, nullptr);
    const Picture picture = Decode(Out() / rowTexture->fileName);
    // A region that starts at 0, 0 and has the texture's full width and height is the whole
    // picture, so the frame cannot be cut on any side.
    EXPECT_EQ(row->x, 0.0f);
    EXPECT_EQ(row->y, 0.0f);
    EXPECT_EQ(static_cast<int>(row->width), picture.width) << rowTexture->fileName;
    EXPECT_EQ(static_cast<int>(row->height), picture.height) << rowTexture->fileName;

    CResourceManager menu("Data/Gui/Authorize/Authorize.res");
    TiXmlDocument layout;
    ASSERT_TRUE(layout.LoadFile(ResolvePath("Data/Gui/Authorize/AchievementsDialog.xml").c_str()));
    // One set of texture files for each arrow, in the order the layout lists them.
    std::set<std::string> textures[2];
    int arrow = 0;
    for (const TiXmlElement* c = layout.RootElement()->FirstChildElement("ctrls")->FirstChildElement("ctrl"); c;
         c = c->NextSiblingElement("ctrl")) {
        const TiXmlElement* name = c->FirstChildElement("name");
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test: "btn_arrow_up" gives 0, while "my_btn_arrow_up" gives npos and is passed
        // over.
        if (!name || !name->GetText() || std::string(name->GetText()).rfind("btn_arrow_", 0) != 0)
            continue;
        // Has to come before textures[arrow] is used, as a third arrow would write past the end of
        // the array.
        ASSERT_LT(arrow, 2);
        for (const TiXmlElement* spt = c->FirstChildElement("sprites")->FirstChildElement("spt"); spt;
             spt = spt->NextSiblingElement("spt")) {
            auto* sprite = dynamic_cast<RSprite*>(menu.LookupDesc(RES_KIND_SPRITE, spt->GetText()));
            ASSERT_NE(sprite, nullptr) << spt->GetText();
            auto* texture = dynamic_cast<RTexture*>(menu.LookupDesc(RES_KIND_TEXTURE, sprite->textureName.c_str()));
            ASSERT_NE(texture, nullptr) << sprite->textureName;
            EXPECT_EQ(texture->fileName.find("check_"), std::string::npos)
                << name->GetText() << " looks like a check box: " << texture->fileName;
            textures[arrow].insert(texture->fileName);
        }
        ++arrow;
    }
    ASSERT_EQ(arrow, 2);
    // Looking up one set's files in the other is enough, since a shared file is in both.
    for (const std::string& file : textures[0])
        EXPECT_EQ(textures[1].count(file), 0u) << "both arrows show " << file;
}

// Cursors and objects are cells of one texture: each cell must hold a shape, keep clear
// edges (a neighbour must not bleed in when drawn), and, for cursors, have its hot spot on
// or right beside the shape.
TEST_F(RegeneratedContent, SpriteCellsHoldOneShapeWithClearEdges)
{
    struct Sheet { const char* script; const char* texture; const char* file; };
    for (const Sheet& sheet : {Sheet{"Data/main.res", "tex_cursors", "Data/Textures/cursors.png"},
                               Sheet{"Data/main.res", "tex_objects", "Data/Textures/objects.png"},
                               Sheet{"Data/Maps/Harbour/Objects.res", "tex_harbour_objects", "Data/Maps/Harbour/harbour_objects.png"},
                               Sheet{"Data/Maps/Cove/Objects.res", "tex_cove_objects", "Data/Maps/Cove/cove_objects.png"},
                               Sheet{"Data/Maps/Gallery/Objects.res", "tex_gallery_objects", "Data/Maps/Gallery/gallery_objects.png"}}) {
        // The cell rectangles come from the script and the pixels from the generated sheet, so a
        // shape moved in one but not in the other is caught here.
        CResourceManager main(sheet.script);
        const Picture p = Decode(Out() / sheet.file);
        int sprites = 0;
        for (const auto& [name, desc] : *main.GetKindMap(RES_KIND_SPRITE)) {
            auto* s = dynamic_cast<RSprite*>(desc);
            // A script may also describe sprites of other textures; their rectangles mean nothing
            // on this sheet.
            if (!s || s->textureName != sheet.texture)
                continue;
            SCOPED_TRACE(name);
            ++sprites;
            const int x0 = static_cast<int>(s->x), y0 = static_cast<int>(s->y), w = static_cast<int>(s->width), h = static_cast<int>(s->height);
            // Fatal because Alpha() does not check its range: the loops below would read outside
            // the pixels if the cell left the texture.
            ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + w <= p.width && y0 + h <= p.height) << "the region leaves the texture";
            int edge = 0, inside = 0;
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    // The border is the outermost ring, one pixel wide. A 64 x 64 cell has 252
                    // border pixels, which must all have alpha 0, and 3844 inside.
                    const bool border = x == x0 || y == y0 || x == x0 + w - 1 || y == y0 + h - 1;
                    (border ? edge : inside) += p.Alpha(x, y) > 0;
                }
            EXPECT_EQ(edge, 0) << "the shape touches the cell's edge";
            // At least a twentieth of the cell has to be covered: for 64 x 64 the limit is 4096 /
            // 20 = 204, so 205 visible pixels pass.
            EXPECT_GT(inside, w * h / 20) << "the cell is nearly empty";
            // Wrapped in std::string so that the text is compared and not the two pointers.
            if (std::string(sheet.texture) == "tex_cursors") {
                bool near = false;
                // Searches the 7 x 7 square around the hot spot. The slack is needed since the
                // cell's edge must be clear: a hot spot at 0, 0 cannot lie on the shape itself,
                // but a pixel at 1, 1 will do.
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) {
                        const int hx = x0 + static_cast<int>(s->hotX) + dx, hy = y0 + static_cast<int>(s->hotY) + dy;
                        // The range test stands before Alpha() so that points outside the cell are
                        // never read, and alpha above 64 leaves out faint pixels.
                        near = near || (hx >= x0 && hy >= y0 && hx < x0 + w && hy < y0 + h && p.Alpha(hx, hy) > 64);
                    }
                EXPECT_TRUE(near) << "the hot spot " << s->hotX << "," << s->hotY << " points at nothing";
            }
        }
        // Catches a wrong texture name, which would skip every sprite and pass with no cell
        // checked.
        EXPECT_GE(sprites, 8) << sheet.file;
    }
}

TEST_F(RegeneratedContent, EngineFontLoadsWithLatinAndCyrillicGlyphs)
{
    // The font is named by a relative path, so the working folder has to change first for the
    // generated file to be loaded instead of the committed one.
    ScopedWorkingFolder cwd(Out());
    CEngineFont font("Data/Fonts/fnt_main.fnt", false);
    ASSERT_NE(font.GetTexture(), nullptr) << Log();
    EXPECT_GE(font.GetGlyphCount(), 270u);
    TEngineTexture* tex = font.GetTexture();
    const int texW = engine->Texture_Width(&tex, true), texH = engine->Texture_Height(&tex, true);
    // A (quoted), é (a code below 256), а and — (UTF-8 bytes as one hexadecimal number), " (hexadecimal 22).
    for (int code : {0x41, 0xE9, 0x430, 0x401, 0x2014, 0x22, 0x20}) {
        // The codes also take in 0x401, which lies outside the unbroken run of the basic Russian
        // letters, and 0x20, the space, which needs a glyph although it shows nothing.
        CSprite* glyph = font.GetGlyphW(code);
        ASSERT_NE(glyph, nullptr) << std::hex << code;
        EXPECT_FLOAT_EQ(glyph->GetRegionHeight(), font.GetHeight()) << "engine glyphs are whole lines";
        EXPECT_LE(glyph->GetRegionWidth(), static_cast<float>(texW));
    }
    EXPECT_LE(font.GetHeight(), static_cast<float>(texH));
    EXPECT_GT(font.MeasureWidth(L"Hidden Object Demo"), font.MeasureWidth(L"Hidden"));
    // Six Cyrillic letters have to come to more than 40, about 6.7 each, so letters without a
    // width would fail.
    EXPECT_GT(font.MeasureWidth(L"\u041F\u0440\u0438\u0432\u0435\u0442"), 40.0f);
    EXPECT_EQ(Log().find("incorrect format"), std::string::npos) << Log();
}

TEST_F(RegeneratedContent, BitmapFontsLoadWithTheirPages)
{
    ScopedWorkingFolder cwd(Out());
    ScopedVfs vfs;
    for (const char* path : {"Data/Fonts/main.xml", "Data/Fonts/small.xml", "Data/Fonts/button.xml", "Data/Fonts/title.xml"}) {
        SCOPED_TRACE(path);
        CBitmapFont font(path);
        ASSERT_EQ(font.PageCount(), 1u) << Log();
        EXPECT_GE(font.GlyphCount(), 270u);
        EXPECT_GT(font.Base(), 0.0f);
        EXPECT_GE(font.LineHeight(), font.Base());
        // Covers a capital, a letter with a descender, an accented letter, Cyrillic in both cases
        // and the numero sign.
        for (wchar_t c : {L'A', L'g', L'\u00E9', L'\u0430', L'\u0416', L'\u2116'}) {
            const TBitmapGlyph* g = font.FindGlyph(c);
            ASSERT_NE(g, nullptr) << static_cast<int>(c);
            ASSERT_NE(g->page, nullptr);
            EXPECT_NE(g->sprite, nullptr);
            // The size calls take the address of a texture pointer, so they are given a local
            // copy, not the glyph's own member.
            TEngineTexture* page = g->page;
            EXPECT_LE(g->x + g->width, static_cast<float>(engine->Texture_Width(&page, true)));
            EXPECT_LE(g->y + g->height, static_cast<float>(engine->Texture_Height(&page, true)));
            EXPECT_GT(g->advance, 0.0f);
        }
        // A descender reaches below the base line, a capital stays above it (its outline,
        // at most 2 pixels, may cross it).
        const TBitmapGlyph* g = font.FindGlyph(L'g');
        const TBitmapGlyph* a = font.FindGlyph(L'A');
        // The negated topOffset is the glyph's top measured down from the line's top, and adding
        // the height gives its bottom. With a base of 22, a g with offset -5 and height 20 ends at
        // 25 and passes; an A may end at 25 at the most.
        EXPECT_GT(-g->topOffset + g->height, font.Base());
        EXPECT_LE(-a->topOffset + a->height, font.Base() + 3.0f);
        EXPECT_GT(font.GetTextWidth(L"Hidden Object Demo", 1.0f), font.GetTextWidth(L"Hidden", 1.0f));
    }
}

TEST_F(RegeneratedContent, SoundsDecodeAsShortMonoPcm)
{
    struct Expected { const char* file; int rate; float minSeconds, maxSeconds; };
    const Expected sounds[] = {
        {"Data/Sounds/click.wav", 22050, 0.02f, 0.2f},        {"Data/Sounds/hover.wav", 22050, 0.02f, 0.2f},
        {"Data/Sounds/game_start.wav", 22050, 0.5f, 3.0f},    {"Data/Sounds/ambient_loop.wav", 22050, 2.0f, 8.0f},
        {"Data/Sounds/menu_music.wav", 16000, 8.0f, 20.0f},
    };
    for (const Expected& e : sounds) {
        SCOPED_TRACE(e.file);
        const std::string data = Bytes(Out() / e.file);
        AudioPcm pcm;
        std::string error;
        ASSERT_TRUE(DecodeAudio(data.data(), data.size(), &pcm, &error)) << error;
        EXPECT_EQ(pcm.rate, e.rate);
        EXPECT_EQ(pcm.channels, 1);
        // Frames divided by rate gives seconds: 11025 frames at 22050 are 0.5.
        const float seconds = static_cast<float>(pcm.Frames()) / static_cast<float>(pcm.rate);
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        int peak = 0;
        // Each sample is widened to int before abs, so -32768 becomes 32768 and fails the clipping
        // check below.
        for (int16_t s : pcm.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        // The limit is 32767 / 5 = 6553, about a fifth of full scale.
        EXPECT_GT(peak, 32767 / 5) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        // Chosen by file name, so of this list the check applies to ambient_loop.wav alone; the
        // music is not held to it.
        if (std::string(e.file).find("loop") != std::string::npos) {
            // The end runs into the start without a click.
            const int jump = std::abs(static_cast<int>(pcm.samples.front()) - pcm.samples.back());
            // The allowed step grows with the loudness: at a peak of 10000 the last and first
            // samples must differ by less than 1000.
            EXPECT_LT(jump, peak / 10);
        }
    }
}

TEST_F(RegeneratedContent, ParticleDescriptionsLoadAndEmit)
{
    ScopedWorkingFolder cwd(Out());
    for (const char* file : {"Data/Scripts/Particles/sparkle.psi", "Data/Scripts/Particles/dust.psi", "Data/Scripts/Particles/trail.psi"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(fs::file_size(file), 128u);
        CSpriteParticleSystem system(file, nullptr);
        const TParticleSystemInfo& i = system.info;
        EXPECT_GT(i.emission, 0);
        // Exactly -1 or a positive time is accepted; 0 and other negative values fail.
        EXPECT_TRUE(i.lifetime == -1.0f || i.lifetime > 0.0f);
        EXPECT_GT(i.lifeMin, 0.0f);
        EXPECT_LE(i.lifeMin, i.lifeMax);
        EXPECT_LE(i.speedMin, i.speedMax);
        EXPECT_LE(i.gravityMin, i.gravityMax);
        EXPECT_GT(i.sizeStart, 0.0f);
        EXPECT_TRUE(i.colorStart.a > 0.0f && i.colorStart.a <= 1.0f) << "particles born invisible";
        system.FireAt(100.0f, 100.0f);
        // Ten steps of 0.05 make the half second that the message below speaks of.
        for (int step = 0; step < 10; ++step)
            system.Advance(0.05f);
        EXPECT_GT(system.particleCount, 0) << "nothing emitted in half a second";
    }
}


// The lock's code card shows, over each dial, exactly one symbol, and one that opens that dial:
// its "need_state", or one of its "need_states" (the dials' symbols by state: disc, square,
// triangle, diamond, each in a colour of its own).
TEST(LockCard, ShowsOneOpeningSymbolOverEachDial)
{
    // A colour's index is the symbol's state number, the same number the lock's description uses.
    // Pixels are matched exactly, so blended edge pixels count as no symbol.
    const uint32_t symbolColours[4] = {0xe04a3a, 0x3a7ae0, 0x40b050, 0xf0c030};
    // This test does not use the fixture: it reads the committed card and description, and so runs
    // even where the generators are not built.
    const Picture card = Decode("Data/Maps/Gallery/lock_gallery_card.png");
    TiXmlDocument doc;
    ASSERT_TRUE(doc.LoadFile("Data/Maps/Gallery/lock_gallery.xml"));
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* back = root->FirstChildElement("Puzzle")->FirstChildElement("back_position");
    const float cardX = std::stof(back->Attribute("x"));
    int dials = 0;
    for (const TiXmlElement* dial = root->FirstChildElement("Sprites_Desc_States")->FirstChildElement("Sprite"); dial;
         dial = dial->NextSiblingElement("Sprite"), ++dials) {
        SCOPED_TRACE("dial " + std::to_string(dials + 1));
        std::set<int> opening;
        const TiXmlElement* needs = dial->FirstChildElement("need_states");
        // A dial without the list gives an empty text, from which getline takes no piece, and the
        // set stays empty.
        std::stringstream list(needs && needs->GetText() ? needs->GetText() : "");
        // A text of "0|2" gives the states 0 and 2.
        for (std::string piece; std::getline(list, piece, '|');)
            opening.insert(std::stoi(piece));
        // The single state is read only when the list gave nothing, so a dial that has a list need
        // not have a "need_state".
        if (opening.empty())
            opening.insert(std::stoi(dial->FirstChildElement("need_state")->GetText()));
        // Across the card over the dial (a dial is 96 wide, its neighbours 112 apart), at the
        // card's middle line: each run of a symbol's colour is one symbol.
        const int middle = static_cast<int>(std::stof(dial->FirstChildElement("position")->Attribute("x")) - cardX);
        const int y = card.height / 2;
        std::vector<int> shown;
        int last = -1;
        // Half the dials' spacing to each side makes neighbouring scans meet without overlapping,
        // so no symbol is counted for two dials. The limits keep the outer dials' scans inside the
        // card.
        for (int x = std::max(0, middle - 56); x < std::min(card.width, middle + 56); ++x) {
            // The mask drops alpha, since the colours above are given without it.
            const uint32_t rgb = card.argb[static_cast<size_t>(y) * card.width + x] & 0xFFFFFFu;
            int symbol = -1;
            for (int k = 0; k < 4; ++k)
                if (rgb == symbolColours[k])
                    symbol = k;
            // Counts the start of a run, not each pixel: the symbols -1, 2, 2, 2, -1 add a single
            // 2.
            if (symbol >= 0 && symbol != last)
                shown.push_back(symbol);
            // Background is remembered as -1 too, so the same symbol drawn twice with a gap counts
            // as two and fails the check below.
            last = symbol;
        }
        // Fatal because front() may not be called on an empty vector.
        ASSERT_EQ(shown.size(), 1u) << "symbols over the dial";
        EXPECT_TRUE(opening.count(shown.front())) << "the card shows symbol " << shown.front() << ", which does not open it";
    }
    // Shows that the loop really ran over all four dials; a description with fewer would otherwise
    // pass.
    EXPECT_EQ(dials, 4);
}

} // namespace regenerate_test
