/*
 * Turns a font description into sprites cut from page textures, then lays wide text out by moving
 * a pen from glyph to glyph. Loading takes the pages first and the characters second, since a
 * glyph finds its texture by position in the page list. Measuring and drawing share one glyph
 * lookup, so a character without a glyph takes no room in either. The font owns its glyphs and
 * sprites and holds the page textures until release, while registered texts are borrowed pointers
 * that are told to let go.
 */
#include "shell/CBitmapFont.h"

#include "shell/CFontText.h"
#include "shell/CVfs.h"
#include "shell/TextRoutines.h"
#include "shell/XmlInputLimits.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/engDrawHelpers.h"
#include "platform/ImageCodec.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cmath>
#include <tinyxml.h>

namespace
{
// The attribute as a number, or false when it is missing.
bool FloatAttribute(const TiXmlElement* e, const char* name, float* out)
{
    // Leaves `out` untouched when the attribute is missing, so callers can preset a default.
    const char* text = e->Attribute(name);
    if (!text)
        return false;
    *out = ReadLeadingFloat(text);
    return true;
}

float FloatOrZero(const TiXmlElement* e, const char* name)
{
    float value = 0.0f;
    FloatAttribute(e, name, &value);
    return value;
}

// A page named relative to the description's folder, as font tools write it; empty when
// the description sits in the root or the name is absolute or climbs with "..", which
// would reach outside that folder.
std::string PageBesideDescription(const std::string& description, const std::string& page)
{
    const size_t cut = description.find_last_of("/\\");
    if (cut == std::string::npos || page.empty() || page[0] == '/' || page[0] == '\\')
        return {};
    size_t start = 0;
    while (start <= page.size())
    {
        size_t end = page.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = page.size();
        // Compares whole path segments, so "a/../b" is refused while "a..b.png" passes.
        if (page.compare(start, end - start, "..") == 0)
            return {};
        start = end + 1;
    }
    // The separator at the cut is kept: "fonts/a.fnt" with page "a_0.png" gives "fonts/a_0.png".
    return description.substr(0, cut + 1) + page;
}
} // namespace

CBitmapFont::CBitmapFont(const std::string& path) : m_engine(AcquireEngine(ENGINE_VERSION))
{
    Load(path);
}

CBitmapFont::~CBitmapFont()
{
    // Releasing needs the engine to give the textures back, so it comes before the reference is
    // dropped.
    Release();
    if (m_engine)
        m_engine->System_DropReference();
}

bool CBitmapFont::Load(const std::string& path)
{
    // Set ahead of the checks so that the early returns leave a reason behind; a parse error
    // replaces it with a more exact one.
    m_problem = "cannot be read";
    if (path.empty() || !g_Vfs)
        return false;
    TiXmlDocument document;
    // A document cut short parses in part; a font of it is malformed all the same.
    if (!VfsParseXmlFile(path.c_str(), &document) || document.Error())
    {
        if (document.Error())
            m_problem = std::string("does not parse (") + document.ErrorDesc() + ")";
        return false;
    }
    const TiXmlElement* font = document.FirstChildElement("font");
    if (!font)
    {
        m_problem = "holds no font description";
        return false;
    }

    m_path = path;
    // From here on Load returns true, and only an unreadable page sets a problem again.
    m_problem.clear();
    if (const TiXmlElement* common = font->FirstChildElement("common"))
    {
        FloatAttribute(common, "lineHeight", &m_lineHeight);
        FloatAttribute(common, "base", &m_base);
    }
    if (const TiXmlElement* pages = font->FirstChildElement("pages"))
    {
        for (const TiXmlElement* p = pages->FirstChildElement("page"); p; p = p->NextSiblingElement("page"))
        {
            const char* file = p->Attribute("file");
            if (!p->Attribute("id") || !file)
                continue;
            // Beside the description first; else from the game's root.
            const std::string beside = PageBesideDescription(path, file);
            int w = 0, h = 0;
            const bool found = !beside.empty() && ImageProbeFile(ResolvePath(beside), &w, &h);
            const std::string name = found ? beside : std::string(file);
            TEngineTexture* texture = m_engine ? m_engine->Texture_Open(name.c_str(), 0, false) : nullptr;
            if (m_engine && !texture && m_problem.empty())
                m_problem = "has a page that cannot be read (" + name + ")";
            // A page that failed to open is still added, as null, so that later pages keep their
            // index: if the first fails, glyphs on the second still find theirs.
            m_pages.push_back(texture);
        }
    }
    if (const TiXmlElement* chars = font->FirstChildElement("chars"))
    {
        for (const TiXmlElement* c = chars->FirstChildElement("char"); c; c = c->NextSiblingElement("char"))
        {
            const char* id = c->Attribute("id");
            if (!id)
                continue;
            auto* glyph = new TBitmapGlyph();
            glyph->code = ReadLeadingInt(id);
            glyph->x = FloatOrZero(c, "x");
            glyph->y = FloatOrZero(c, "y");
            glyph->width = FloatOrZero(c, "width");
            glyph->height = FloatOrZero(c, "height");
            glyph->advance = FloatOrZero(c, "xadvance");
            glyph->leftOffset = -FloatOrZero(c, "xoffset");
            glyph->topOffset = -FloatOrZero(c, "yoffset");
            if (const char* page = c->Attribute("page"))
            {
                const int index = ReadLeadingInt(page);
                // A page that could not be opened gives no sprite, which would draw a bare quad.
                if (index >= 0 && static_cast<size_t>(index) < m_pages.size() && m_pages[static_cast<size_t>(index)])
                {
                    glyph->page = m_pages[static_cast<size_t>(index)];
                    glyph->sprite = new CSprite(glyph->page, glyph->x, glyph->y, glyph->width, glyph->height);
                    glyph->sprite->SetAnchor(glyph->leftOffset, glyph->topOffset);
                }
            }
            // A repeated code replaces the earlier glyph, whose sprite must be deleted here
            // because the glyph struct does not free it.
            TBitmapGlyph*& slot = m_glyphs[static_cast<uint16_t>(glyph->code)];
            if (slot)
            {
                delete slot->sprite;
                delete slot;
            }
            slot = glyph;
        }
    }
    return true;
}

void CBitmapFont::Release()
{
    for (auto& [code, glyph] : m_glyphs)
    {
        delete glyph->sprite;
        delete glyph;
    }
    m_glyphs.clear();
    for (TEngineTexture* page : m_pages)
    {
        if (page && m_engine)
            m_engine->Texture_Release(page, 0);
    }
    m_pages.clear();
    // SetFont(null) unregisters: walk a copy.
    const std::set<CFontText*> texts = m_texts;
    for (CFontText* text : texts)
        text->SetFont(nullptr);
    m_texts.clear();
}

bool CBitmapFont::Reload()
{
    // Texts detached by the release are not attached again, so each needs its font set anew. The
    // font's scale and colour survive.
    const std::string path = m_path;
    Release();
    return Load(path);
}

const TBitmapGlyph* CBitmapFont::FindGlyph(wchar_t c) const
{
    // Glyph codes are 16-bit: characters beyond have none.
    if (static_cast<uint32_t>(c) > 0xFFFFu)
        return nullptr;
    // The range check above keeps this cast from folding 0x10041 onto 0x0041, which would return
    // the glyph of "A".
    auto it = m_glyphs.find(static_cast<uint16_t>(c));
    return it != m_glyphs.end() ? it->second : nullptr;
}

float CBitmapFont::GetTextWidth(const std::wstring& text, float scale) const
{
    float sum = 0.0f;
    for (wchar_t c : text)
    {
        if (const TBitmapGlyph* g = FindGlyph(c))
            sum += g->advance;
    }
    // Advances of 10 and 12 at scale 0.5 give 11. To match the length RenderText draws, pass the
    // font's own scale.
    return sum * scale;
}

float CBitmapFont::GetHeight(float scale, bool useBase) const
{
    return scale * (useBase ? m_base : m_lineHeight);
}

void CBitmapFont::RenderText(const std::wstring& text, const engVector& pos, float angle, const int* alpha,
                             const float* glyphAngle)
{
    if (text.empty())
        return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Clamped before the shift below: 300 would otherwise lose its high bit and come out as 44.
    // Alpha 128 on colour 0xFFFF0000 gives 0x80FF0000.
    const uint32_t a = static_cast<uint32_t>(std::clamp(alpha ? *alpha : 255, 0, 255));
    // The given alpha replaces the colour's own, so that a fade shows.
    const uint32_t color = (a << 24) | (m_color & 0x00FFFFFFu);
    engVector pen = pos;
    for (wchar_t ch : text)
    {
        const TBitmapGlyph* g = FindGlyph(ch);
        if (!g)
            continue;
        if (g->sprite)
            DrawSpriteInScene(g->sprite, pen.x, pen.y, glyphAngle ? *glyphAngle : angle, m_scale, m_scale, color);
        // The pen moves even without a sprite, so a glyph whose page is missing keeps its width.
        // At angle 0, an advance of 10 at scale 2 moves it 20 along x.
        pen.x += g->advance * c * m_scale;
        pen.y += g->advance * s * m_scale;
    }
}

// The pointer is not owned: a text must unregister before it is destroyed, or Release would call
// SetFont on a dead object.
void CBitmapFont::RegisterText(CFontText* text)
{
    if (text)
        m_texts.insert(text);
}

void CBitmapFont::UnregisterText(CFontText* text)
{
    if (text)
        m_texts.erase(text);
}
