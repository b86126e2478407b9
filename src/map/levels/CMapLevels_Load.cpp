// The map file of the level map (root "MapLevels"): its resources, the Levels of each location
// with their elements, the popup frames, the task texts and the sounds.
#include "map/levels/CMapLevels.h"

#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "gui/CTextBox.h"
#include "media/CParticleManager.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableMapLevels = "[map levels] %s: the map file cannot be read";
} // namespace

namespace
{
// Limit for each side of a text box, applied before the number from the file becomes an int.
constexpr float kMaxTextSize = 4096.0f;
// Bounds the recursion between CreateControl and ReadChildControls, so a deeply nested file cannot
// use up the stack.
constexpr int kMaxFrameDepth = 8;

// Formats with fewer than three placeholders leave the remaining arguments unused, which is why
// they default to empty strings. Without an engine the message is dropped.
void Log(const char* format, const char* a = "", const char* b = "", const char* c = "")
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b, c);
}

// Never null: a missing element and one without text both give "", so callers can build strings
// and parse without a check of their own.
const char* TextOf(const TiXmlElement* element)
{
    return element && element->GetText() ? element->GetText() : "";
}

// Parses values and logs the bad ones under the file's name. It keeps just the pointer to that
// name, so a reader must not outlive the string; the methods below make one per call from the
// member source.
struct TMapReader
{
    const char* source;

    // A whole decimal number (blanks around it allowed); false with a log line otherwise.
    bool WholeNumber(const char* text, const char* what, int* out) const
    {
        const std::string_view view(text);
        const TEngParsedInt parsed = engParseInteger(view, 10, INT32_MIN, INT32_MAX);
        // Blanks after the digits are skipped, and then the whole text must be used up: "12 " is
        // accepted, "12x" is refused. On failure the output stays untouched.
        size_t end = parsed.used;
        while (end < view.size() && std::strchr(" \t\r\n", view[end]))
            ++end;
        if (!parsed.digits || parsed.overflowed || end != view.size())
        {
            Log("[map levels] %s: %s \"%s\" is not a whole number", source, what, text);
            return false;
        }
        *out = static_cast<int>(parsed.value);
        return true;
    }

    // The number, or the fallback when it is absent or bad.
    int Whole(const char* text, const char* what, int fallback) const
    {
        int value = fallback;
        // An absent text gives the fallback silently; a bad one gives it after WholeNumber has
        // logged it.
        return text && WholeNumber(text, what, &value) ? value : fallback;
    }

    int WholeChild(const TiXmlElement* parent, const char* name, int fallback) const
    {
        const TiXmlElement* child = parent->FirstChildElement(name);
        // A child that is present but empty is not treated as absent: its empty text is logged as
        // a bad number before the fallback is used.
        return child ? Whole(TextOf(child), name, fallback) : fallback;
    }

    // A finite number; the fallback with a log line otherwise; the fallback alone when absent.
    float Number(const char* text, const char* what, float fallback) const
    {
        if (!text)
            return fallback;
        const TEngParsedFloat parsed = engParseFloat(text);
        // Infinity and NaN are refused here because they would spread into each position computed
        // from the value.
        if (!parsed.ok || !std::isfinite(parsed.value))
        {
            Log("[map levels] %s: %s \"%s\" is not a number", source, what, text);
            return fallback;
        }
        return parsed.value;
    }

    // The "x" and "y" attributes into the pair; the text of the element (empty when absent).
    std::string Placed(const TiXmlElement* parent, const char* name, float* px, float* py) const
    {
        // A coordinate that is absent or bad keeps the value already in the pair, so callers must
        // set their defaults beforehand.
        const TiXmlElement* child = parent->FirstChildElement(name);
        if (!child)
            return std::string();
        *px = Number(child->Attribute("x"), (std::string(name) + " x").c_str(), *px);
        *py = Number(child->Attribute("y"), (std::string(name) + " y").c_str(), *py);
        return TextOf(child);
    }
};

// The index in the table becomes CControl::type, so the order of the names must match that enum:
// "Frame" gives 5, which CreateControl compares with CControl::kFrame. A name inserted in the
// middle would shift the types after it.
int TypeOf(const std::string& name)
{
    static const char* const kNames[] = {"Sprite",           "Game",  "Arrow",           "HideHintCheckBox",
                                         "HideExtraCheckBox", "Frame", "FrameCloseButton"};
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
        if (name == kNames[i])
            return i;
    return -1;
}

// An empty kind gives -1, the value that stands for no emitter in the elements.
int CreateEmitter(const std::string& kind)
{
    return kind.empty() ? -1 : g_ParticleManager.CreateEmitter(kind.c_str());
}
} // namespace

bool CMapLevels::LoadMapFile(const std::string& path)
{
    if (path.empty())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableMapLevels))
        return false;
    return LoadMapDocument(document, path.c_str());
}

bool CMapLevels::LoadMapText(const char* text, size_t length, const char* sourceName)
{
    TiXmlDocument document;
    // The copy is bounded by length, so the caller's text needs no terminator, and a null text
    // becomes an empty one.
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(copy.c_str(), copy.size(), sourceName), kUnreadableMapLevels))
        return false;
    return LoadMapDocument(document, sourceName ? sourceName : "");
}

bool CMapLevels::LoadMapDocument(const TiXmlDocument& document, const char* sourceName)
{
    // Checked before anything is cleared, so a document with another root leaves the present map
    // as it was.
    const TiXmlElement* root = CheckedRoot(document, "MapLevels");
    if (!root)
    {
        Log("[map levels] %s: the map file has no root \"MapLevels\"", sourceName);
        return false;
    }
    // Kept as a member because the methods that read frames, tasks and controls use it in their
    // log lines.
    source = sourceName;
    ClearLevels();
    // Counts through the whole file and does not restart per location: if the first location has
    // three Levels, they are 0 to 2 and the second starts at 3.
    int nextLevel = 0;
    // Elements take effect in document order. Sprites are looked up at the moment they are read,
    // so "resources" has to come before the locations and frames that use it.
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement())
    {
        const std::string& tag = element->ValueStr();
        if (tag == "resources")
        {
            // Sprites taken from an earlier manager stay valid until the tables are cleared.
            if (resources)
                retiredResources.push_back(resources);
            resources = new CResourceManager(TextOf(element));
        }
        else if (tag == "particle_hint")
            hintParticle = TextOf(element);
        else if (tag == "Location")
        {
            const char* name = element->Attribute("name");
            if (!name)
            {
                Log("[map levels] %s: a \"Location\" without a name is left out", source.c_str());
                continue;
            }
            LevelTable table;
            for (const TiXmlElement* level = element->FirstChildElement("Level"); level;
                 level = level->NextSiblingElement("Level"))
            {
                // The page is entered before its controls are read, so a Level without usable
                // controls still exists as an empty page and uses up a number.
                ElementList& list = table[nextLevel++];
                for (const TiXmlElement* ctrl = level->FirstChildElement("ctrl"); ctrl;
                     ctrl = ctrl->NextSiblingElement("ctrl"))
                    if (CControl* control = CreateControl(ctrl))
                        list.push_back(control);
            }
            // For a repeated location name the last one wins. The table holds bare pointers, so
            // the elements of the earlier one have to be deleted before the assignment drops them.
            auto found = levels.find(name);
            if (found != levels.end())
                FreeTable(found->second);
            levels[name] = std::move(table);
        }
        else if (tag == "Frame")
            ReadFrames(element);
        else if (tag == "Tasks")
            ReadTasks(element);
        else if (tag == "Sound")
        {
            if (const TiXmlElement* press = element->FirstChildElement("press_arrow"))
                pressSound = TextOf(press);
            if (const TiXmlElement* show = element->FirstChildElement("show_frame"))
                showFrameSound = TextOf(show);
        }
        else
            Log("[map levels] %s: unknown element \"%s\" is ignored", source.c_str(), tag.c_str());
    }
    // Also true when single parts were left out; those show up in the log alone.
    return true;
}

void CMapLevels::ReadFrames(const TiXmlElement* frame)
{
    const TMapReader reader{source.c_str()};
    frameX = reader.Number(frame->Attribute("x"), "Frame x", frameX);
    frameY = reader.Number(frame->Attribute("y"), "Frame y", frameY);
    // Each style gets exactly three entries, with null for a missing or undeclared sprite, so that
    // the positions keep meaning top, centre and bottom. Without a resource manager no style is
    // stored.
    const auto readStyle = [&](const TiXmlElement* parent, int style) {
        if (!resources)
            return;
        std::vector<CSprite*> sprites;
        for (const char* part : {"frame_top", "frame_center", "frame_bottom"})
        {
            const TiXmlElement* child = parent->FirstChildElement(part);
            CSprite* sprite = child ? resources->ObtainSprite(TextOf(child)) : nullptr;
            if (child && !sprite)
                Log("[map levels] %s: the frame sprite \"%s\" is not declared", source.c_str(), TextOf(child));
            sprites.push_back(sprite);
        }
        frameSprites[style] = std::move(sprites);
    };
    // The sprites directly under "Frame" serve as style 0. The "frames" elements count from 0 as
    // well, so the first of them replaces that entry and a second one becomes style 1.
    readStyle(frame, 0);
    int style = 0;
    for (const TiXmlElement* frames = frame->FirstChildElement("frames"); frames;
         frames = frames->NextSiblingElement("frames"))
        readStyle(frames, style++);
}

void CMapLevels::ReadTasks(const TiXmlElement* tasksElement)
{
    // The first task list that yields an entry stays. ClearLevels does not empty it, so later
    // "Tasks" elements are skipped, those of another load included.
    if (!tasks.empty())
        return;
    const TMapReader reader{source.c_str()};
    for (const TiXmlElement* location = tasksElement->FirstChildElement("Location"); location;
         location = location->NextSiblingElement("Location"))
    {
        const char* name = location->Attribute("name");
        if (!name)
        {
            Log("[map levels] %s: a tasks \"Location\" without a name is left out", source.c_str());
            continue;
        }
        // Two locations of the same name share one table, so their tasks are merged.
        auto& table = tasks[name];
        for (const TiXmlElement* task = location->FirstChildElement("task"); task;
             task = task->NextSiblingElement("task"))
        {
            const std::string token = TextOf(task);
            if (token.empty())
                continue;
            // A missing attribute counts as 0, while one that is present but malformed drops the
            // task. Tasks with the same game and number overwrite each other, the later one
            // staying.
            int game = 0;
            int number = 0;
            const char* gameText = task->Attribute("game");
            const char* numberText = task->Attribute("number");
            if ((gameText && !reader.WholeNumber(gameText, "task game", &game)) ||
                (numberText && !reader.WholeNumber(numberText, "task number", &number)))
                continue;
            table[{game, number}] = token;
        }
    }
}

// Builds one element from its XML; the caller takes ownership. Children without a value in the
// file leave the member defaults of CControl in place. Frames come back here through
// ReadChildControls for their children.
CControl* CMapLevels::CreateControl(const TiXmlElement* ctrl)
{
    const TiXmlElement* typeElement = ctrl->FirstChildElement("type");
    const int type = typeElement ? TypeOf(TextOf(typeElement)) : -1;
    if (type < 0)
    {
        Log("[map levels] %s: a \"ctrl\" of type \"%s\" is left out", source.c_str(), TextOf(typeElement));
        return nullptr;
    }
    const TMapReader reader{source.c_str()};
    // The class has to agree with the type, since other code casts to CFrameControl on the
    // strength of kFrame alone.
    CControl* control = type == CControl::kFrame ? new CFrameControl() : new CControl();
    control->type = type;
    control->game = reader.WholeChild(ctrl, "game", control->game);
    control->layer = reader.WholeChild(ctrl, "layer", control->layer);
    if (const TiXmlElement* textElement = ctrl->FirstChildElement("text"))
    {
        control->textTokenOfText = TextOf(textElement);
        control->text = g_LocalizationTable.GetText(control->textTokenOfText.c_str());
    }

    // Gives null both without a manager and for an undeclared name, but logs just the latter; the
    // element is kept without that sprite.
    const auto obtain = [&](const std::string& name, const char* what) -> CSprite* {
        if (!resources || name.empty())
            return nullptr;
        CSprite* sprite = resources->ObtainSprite(name.c_str());
        if (!sprite)
            Log("[map levels] %s: the %s sprite \"%s\" is not declared", source.c_str(), what, name.c_str());
        return sprite;
    };
    if (ctrl->FirstChildElement("sprite"))
    {
        // This sets the position of the element itself; a "sprites" child read further down can
        // override it.
        control->spriteName = reader.Placed(ctrl, "sprite", &control->x, &control->y);
        control->sprite = obtain(control->spriteName, "background");
    }
    float ox = 0.0f;
    float oy = 0.0f;
    if (ctrl->FirstChildElement("particle"))
    {
        const std::string kind = reader.Placed(ctrl, "particle", &ox, &oy);
        control->particleOffsetX = ox;
        control->particleOffsetY = oy;
        control->particleEmitter = CreateEmitter(kind);
    }
    if (ctrl->FirstChildElement("particle_closed"))
    {
        // Reset because Placed keeps values whose attributes are absent; the closed particle would
        // otherwise inherit the offset of the particle read before it.
        ox = oy = 0.0f;
        const std::string kind = reader.Placed(ctrl, "particle_closed", &ox, &oy);
        control->closedOffsetX = ox;
        control->closedOffsetY = oy;
        control->closedEmitter = CreateEmitter(kind);
    }
    control->showMiniFrame = reader.WholeChild(ctrl, "show_mini_frame", 1) != 0;
    if (const TiXmlElement* mini = ctrl->FirstChildElement("mini_frame"))
    {
        control->miniX = reader.Number(mini->Attribute("x"), "mini_frame x", control->miniX);
        control->miniY = reader.Number(mini->Attribute("y"), "mini_frame y", control->miniY);
        control->shiftX = reader.Number(mini->Attribute("shift_x"), "mini_frame shift_x", control->shiftX);
        control->shiftY = reader.Number(mini->Attribute("shift_y"), "mini_frame shift_y", control->shiftY);
        control->miniFrameName = TextOf(mini);
        control->miniFrame = obtain(control->miniFrameName, "mini-frame");
    }
    // The popup text is read only together with a popup name.
    if (const TiXmlElement* popup = ctrl->FirstChildElement("popup_dlg_name"))
    {
        control->popupName = TextOf(popup);
        if (const TiXmlElement* popupText = ctrl->FirstChildElement("popup_dlg_text"))
            control->popupTextId = TextOf(popupText);
    }
    if (const TiXmlElement* textCtrl = ctrl->FirstChildElement("text_ctrl"))
    {
        reader.Placed(textCtrl, "text_offset", &control->textOffsetX, &control->textOffsetY);
        reader.Placed(textCtrl, "text_size", &control->textSizeX, &control->textSizeY);
        if (const TiXmlElement* font = textCtrl->FirstChildElement("text_font_name"))
            control->fontName = TextOf(font);
        if (const TiXmlElement* style = textCtrl->FirstChildElement("text_font_style"))
            control->fontStyle = TextOf(style);
        if (const TiXmlElement* token = textCtrl->FirstChildElement("text"))
            control->textToken = TextOf(token);
        if (!control->textToken.empty() && !control->textBox)
        {
            // The clamp comes before the cast because converting a float outside the range of int
            // is undefined. A size of -5 becomes 0 and 9000 becomes 4096.
            const auto pixels = [](float value) {
                return static_cast<int>(std::clamp(value, 0.0f, kMaxTextSize));
            };
            control->textBox = new CTextBox();
            control->textBox->SetFont(control->fontName);
            control->textBox->ParseStyleFlags(control->fontStyle);
            control->textBox->SetSize(pixels(control->textSizeX), pixels(control->textSizeY));
            control->textBox->Init();
            control->textBox->SetText(g_LocalizationTable.GetText(control->textToken.c_str()));
        }
    }
    if (ctrl->FirstChildElement("extra_available"))
    {
        const std::string name = reader.Placed(ctrl, "extra_available", &control->extraOffsetX, &control->extraOffsetY);
        control->extraSprite = obtain(name, "extra");
    }
    if (const TiXmlElement* sprites = ctrl->FirstChildElement("sprites"))
    {
        control->x = reader.Number(sprites->Attribute("x"), "sprites x", control->x);
        control->y = reader.Number(sprites->Attribute("y"), "sprites y", control->y);
        for (const TiXmlElement* name = sprites->FirstChildElement("sprite"); name;
             name = name->NextSiblingElement("sprite"))
            control->spriteNames.push_back(TextOf(name));
        if (!control->spriteNames.empty())
        {
            // The first name may be a sprite or a particle kind. If it cannot be obtained as a
            // sprite, or there is no manager to ask, it is used as the kind of the locked emitter.
            const std::string& first = control->spriteNames.front();
            if ((!resources || !resources->ObtainSprite(first.c_str())) && !first.empty())
                control->lockedEmitter = CreateEmitter(first);
        }
    }
    if (ctrl->FirstChildElement("particle_disabled"))
    {
        const std::string kind =
            reader.Placed(ctrl, "particle_disabled", &control->lockedOffsetX, &control->lockedOffsetY);
        // An emitter already made from the sprite names is kept, since replacing its number here
        // would lose it. The offsets of "particle_disabled" apply to it all the same.
        if (control->lockedEmitter == -1)
            control->lockedEmitter = CreateEmitter(kind);
    }
    if (type == CControl::kFrame)
        ReadChildControls(static_cast<CFrameControl*>(control), ctrl);
    // Comes at the end because the sprite names it depends on have to be read first. The manager
    // may be null here when the file has not declared one yet.
    control->SetStateSprites(resources, 0);
    return control;
}

void CMapLevels::ReadChildControls(CFrameControl* frame, const TiXmlElement* ctrl)
{
    const TiXmlElement* children = ctrl->FirstChildElement("child_ctrls");
    if (!children)
        return;
    // The outermost frame arrives with depth 0, so eight nested frames get their children and the
    // ninth stays in the map as an empty frame.
    if (readDepth >= kMaxFrameDepth)
    {
        Log("[map levels] %s: frames nest too deep; the inner ones are left out", source.c_str());
        return;
    }
    ++readDepth;
    for (const TiXmlElement* child = children->FirstChildElement("ctrl"); child;
         child = child->NextSiblingElement("ctrl"))
        if (CControl* control = CreateControl(child))
        {
            // The parent link is a plain back pointer; ownership runs the other way, through the
            // frame's children list.
            control->parent = frame;
            frame->children.push_back(control);
        }
    // Nothing between the two counter changes returns early, so sibling frames start at the same
    // depth.
    --readDepth;
}
