/*
 * Builds screens and their controls from XML layout files and changes existing controls from
 * override files. LoadInterfaceFile and LoadChildInterface parse a file into a new CInterface,
 * whose controls come from LoadStates or LoadControls; both lead to CreateControl, which feeds the
 * elements to ReadControlProperty and its table of readers. An element for a child layout leads
 * from there back into LoadChildInterface, so loading is recursive, with layoutsLoading as the
 * stack of open files. currentScreen tells a nested load which screen keeps its child screens.
 * Overrides use the same readers on controls found by name.
 */
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/ShellHelpers.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/ControlFactory.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <tinyxml.h>

namespace
{
// Turns a missing element, or one without text, into an empty string, so callers can dereference
// the result unchecked. The text belongs to the parsed document and must not be kept longer than
// that.
const char* TextOf(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

void LogLayout(const char* format, const char* a, const char* b = "", const char* c = "")
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b, c);
}

// The leading number of a text, 0 without one. A text that holds something but no usable
// number (no digits, not finite, out of range) is logged with the element it came from.
float LeadingFloat(const char* text, const char* where)
{
    if (!text)
        return 0.0f;
    const TEngParsedFloat r = engParseFloat(text);
    if (!r.ok && *text != '\0')
        LogLayout("GUI layout: bad number \"%s\" in <%s>", text, where);
    return r.value;
}

int LeadingInt(const char* text, const char* where)
{
    if (!text)
        return 0;
    const TEngParsedInt r = engParseInteger(text, 10, INT32_MIN, INT32_MAX);
    if ((!r.digits && *text) || r.overflowed)
        LogLayout("GUI layout: bad number \"%s\" in <%s>", text, where);
    return static_cast<int>(r.value);
}

int IntOf(const TiXmlElement* element)
{
    return LeadingInt(TextOf(element), element ? element->Value() : "");
}

float FloatOf(const TiXmlElement* element)
{
    return LeadingFloat(TextOf(element), element ? element->Value() : "");
}

// Any number but 0 is true. A word is no number: "true" reads 0, so it gives false and a log line.
bool FlagOf(const TiXmlElement* element)
{
    return IntOf(element) != 0;
}

// The "x" and "y" attributes; a missing one reads 0.
TFloatPair PairOf(const TiXmlElement* element)
{
    TFloatPair pair;
    pair.x = LeadingFloat(element->Attribute("x"), element->Value());
    pair.y = LeadingFloat(element->Attribute("y"), element->Value());
    return pair;
}

bool Is(const TiXmlElement* element, const char* tag)
{
    return std::strcmp(element->Value(), tag) == 0;
}

// Writes each emitter handle into the list's own entry, so it has to run after the entries are
// stored; FreeParticles needs that handle to destroy the emitter.
void StartParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
    {
        item.emitter = g_ParticleManager.CreateEmitter(item.name.c_str());
        g_ParticleManager.StartEmitter(item.emitter);
        g_ParticleManager.SetLoopMode(item.emitter, item.loop);
    }
}

void FreeParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
        g_ParticleManager.DestroyEmitter(&item.emitter);
    list.clear();
}

// The form in which two names of one layout file compare equal: the data's separators,
// "." and ".." steps and letter case (the data comes from a case-blind file system) do
// not count.
std::string LayoutKey(const char* path)
{
    // Backslashes are replaced first, because on some systems the path library takes them as part
    // of a name. Example: "Data\GUI\..\Gui\Main.xml" becomes "data/gui/main.xml". The key serves
    // comparison only; files are opened by the path as given.
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    text = std::filesystem::path(text).lexically_normal().generic_string();
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The log lines of a layout, and of an override, that cannot be read.
constexpr const char* kUnreadableLayout = "GUI layout not read (missing or not XML): %s";
constexpr const char* kUnreadableOverride = "GUI layout override not read (missing or not XML): %s";

void LogRefusedLayout(const char* why, const char* path)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("GUI layout %s: %s", why, path);
}

// The "gui" element of a parsed layout: the document's first element of that name.
const TiXmlElement* GuiRoot(const TiXmlDocument& doc)
{
    for (const TiXmlElement* element = doc.FirstChildElement(); element; element = element->NextSiblingElement())
        if (Is(element, "gui"))
            return element;
    return nullptr;
}
} // namespace

// Builds the new screen completely before the old one is released, so the checks up front can fail
// with the slot unchanged. The slot must already hold a CInterface, since the old object is used
// without a null test. Controls that cannot be created are skipped, and the screen is installed
// all the same.
bool CGuiManager::LoadInterfaceFile(int32_t index, const char* path)
{
    if (index < 0 || index >= GUI_SCREEN_COUNT || !path || !*path)
        return false;
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), kUnreadableLayout))
        return false;
    const TiXmlElement* gui = GuiRoot(doc);
    if (!gui)
    {
        LogRefusedLayout("without a gui element", path);
        return false;
    }
    const TiXmlElement* resourcesElement = gui->FirstChildElement("Resources");
    const TiXmlElement* posElement = gui->FirstChildElement("pos");
    const TiXmlElement* statesElement = gui->FirstChildElement("states");
    const TiXmlElement* ctrlsElement = gui->FirstChildElement("ctrls");
    // Either states or ctrls is enough. With both, states wins and the ctrls beside it is not
    // read.
    if (!resourcesElement || !posElement || (!statesElement && !ctrlsElement))
    {
        LogRefusedLayout("without Resources, pos, or states or ctrls", path);
        return false;
    }

    CInterface* screen = new CInterface();
    screen->index = index;
    if (const char* screenName = gui->Attribute("name"))
        screen->name = screenName;
    if (const TiXmlElement* parallax = gui->FirstChildElement("mouse_move_parallax"))
    {
        screen->parallaxLimits.x = FloatOf(parallax->FirstChildElement("limit_x"));
        screen->parallaxLimits.y = FloatOf(parallax->FirstChildElement("limit_y"));
    }
    TFloatPair offset = PairOf(posElement);
    screen->offset = engVector(offset.x, offset.y);
    screen->resources = new CResourceManager(TextOf(resourcesElement));

    // Child screens loaded now register with the screen that holds the index until the
    // new one takes its place; their ids start here.
    const int32_t firstNewChild = nextChildScreenId;
    int32_t previousCurrent = currentScreen;
    // LoadChildInterface files child screens under currentScreen, so the index has to be current
    // while the controls are read. The former value comes back afterwards, because this load may
    // be for another screen.
    currentScreen = index;
    layoutsLoading.push_back(LayoutKey(path));
    if (statesElement)
        LoadStates(statesElement, screen, screen->resources);
    else
        LoadControls(ctrlsElement, screen, screen->controls, screen->resources, nullptr);
    layoutsLoading.pop_back();
    currentScreen = previousCurrent;

    CInterface* previous = screens[index];
    // LoadChildInterface counts ids upwards, so children from firstNewChild on were made by this
    // load. If the counter stood at 12 and two children were read, 12 and 13 move to the new
    // screen while an older 9 stays. The move must come before the release, which would otherwise
    // take the new children too.
    for (auto it = previous->childScreens.lower_bound(firstNewChild); it != previous->childScreens.end();)
    {
        screen->childScreens.insert(*it);
        it = previous->childScreens.erase(it);
    }
    // The previous object holds no controls when its scene released it; what it still
    // holds goes with it, with the child screens of those controls.
    previous->Release(true);
    delete previous;
    screens[index] = screen;

    // InitControls runs only after the new screen is in its slot, so a lookup by index made
    // meanwhile reaches the new controls. The old mute flag is saved rather than reset to false,
    // which keeps sounds off if they were off before.
    bool muted = g_SoundsMuted;
    g_SoundsMuted = true;
    screen->InitControls();
    g_SoundsMuted = muted;
    return true;
}

// Reads a layout into a screen that hangs on a control. The child is stored in the childScreens of
// the current top-level screen, however deep it is nested; the control keeps its id and a pointer
// to it. Every refusal comes before the new screen is created, so a failure leaves the control's
// child fields as they were.
bool CGuiManager::LoadChildInterface(CBaseGui* control, const char* path, CInterface* parentScreen)
{
    if (!control || !path || !*path)
        return false;
    std::string key = LayoutKey(path);
    // Only files still being read are on the stack, so several controls may include one file side
    // by side, but the file cannot include itself at any depth.
    if (std::find(layoutsLoading.begin(), layoutsLoading.end(), key) != layoutsLoading.end())
    {
        LogRefusedLayout("includes itself", path);
        return false;
    }
    // The stack holds the files around this one: with 15 entries the child becomes the 16th and is
    // read, with 16 it is refused.
    if (layoutsLoading.size() >= static_cast<size_t>(GUI_MAX_LAYOUT_DEPTH))
    {
        LogRefusedLayout("nested too deep", path);
        return false;
    }
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), kUnreadableLayout))
        return false;
    const TiXmlElement* gui = GuiRoot(doc);
    if (!gui)
    {
        LogRefusedLayout("without a gui element", path);
        return false;
    }
    const TiXmlElement* resourcesElement = gui->FirstChildElement("Resources");
    const TiXmlElement* statesElement = gui->FirstChildElement("states");
    const TiXmlElement* ctrlsElement = gui->FirstChildElement("ctrls");
    if (!resourcesElement || (!statesElement && !ctrlsElement))
    {
        LogRefusedLayout("without Resources, or states or ctrls", path);
        return false;
    }
    CInterface* screen = new CInterface();
    screen->index = 7;
    if (const char* screenName = gui->Attribute("name"))
        screen->name = screenName;
    screen->parentScreen = parentScreen;
    if (const TiXmlElement* posElement = gui->FirstChildElement("pos"))
    {
        TFloatPair offset = PairOf(posElement);
        screen->offset = engVector(offset.x, offset.y);
    }
    screen->resources = new CResourceManager(TextOf(resourcesElement));
    // Set before the controls are read, since CreateControl takes each control's parent from it.
    screen->owner = control;
    layoutsLoading.push_back(std::move(key));
    if (statesElement)
        LoadStates(statesElement, screen, screen->resources);
    else
        LoadControls(ctrlsElement, screen, screen->controls, screen->resources, nullptr);
    layoutsLoading.pop_back();

    // Without a valid current screen the child goes to screen 0. The id is taken only now, after
    // nested layouts have taken theirs: if A includes B and B includes C with the counter at 7, C
    // gets 7 and B gets 8.
    int32_t holder = (currentScreen >= 0 && currentScreen < GUI_SCREEN_COUNT) ? currentScreen : 0;
    screens[holder]->childScreens[nextChildScreenId] = screen;
    control->childInterfaceId = nextChildScreenId;
    control->childInterface = screen;
    ++nextChildScreenId;
    return true;
}

// Fills one control list per state and then selects state 0. A state can start from the list of
// another, which must come earlier in the file. A state is skipped when it has no id, an id
// already used, an unknown source or no ctrls element.
bool CGuiManager::LoadStates(const TiXmlElement* statesElement, CInterface* screen, CResourceManager* resources)
{
    if (!statesElement || !screen)
        return false;
    for (const TiXmlElement* state = statesElement->FirstChildElement("state"); state;
         state = state->NextSiblingElement("state"))
    {
        if (!state->FirstAttribute())
            continue;
        int stateId = -1;
        int inheritFrom = -1;
        bool inherits = false;
        for (const TiXmlAttribute* attribute = state->FirstAttribute(); attribute; attribute = attribute->Next())
        {
            int value = 0;
            if (attribute->QueryIntValue(&value) != TIXML_SUCCESS)
                break;
            if (std::strcmp(attribute->Name(), "id") == 0)
                stateId = value;
            else if (std::strcmp(attribute->Name(), "inherit_from_id") == 0)
            {
                inheritFrom = value;
                inherits = true;
            }
        }
        if (stateId == -1 || screen->states.count(stateId))
            continue;
        const std::vector<CBaseGui*>* inherited = nullptr;
        if (inherits)
        {
            auto found = screen->states.find(inheritFrom);
            if (inheritFrom == -1 || found == screen->states.end())
                continue;
            inherited = &found->second;
        }
        const TiXmlElement* ctrls = state->FirstChildElement("ctrls");
        if (!ctrls)
            continue;
        // The list is built apart and stored at the end, so nothing is inserted in states while
        // inherited points into it.
        std::vector<CBaseGui*> list;
        LoadControls(ctrls, screen, list, resources, inherited);
        screen->states[stateId] = list;
    }
    screen->SetState(0);
    return true;
}

// Adds the controls of a ctrls element to out; with an inherited list, out starts as a copy of its
// pointers. Controls that the new state does not name again are therefore the same objects in both
// states, not copies.
bool CGuiManager::LoadControls(const TiXmlElement* ctrls, CInterface* screen, std::vector<CBaseGui*>& out,
                               CResourceManager* resources, const std::vector<CBaseGui*>* inherited)
{
    if (!ctrls)
        return false;
    if (inherited)
        out = *inherited;
    for (const TiXmlElement* ctrl = ctrls->FirstChildElement("ctrl"); ctrl; ctrl = ctrl->NextSiblingElement("ctrl"))
    {
        CBaseGui* clonedFrom = nullptr;
        CBaseGui* control = CreateControl(ctrl, screen, resources, inherited, &clonedFrom);
        if (!control)
            continue;
        // A clone takes the place of its original, so the list keeps its order, which hit testing
        // follows. From [A, B, C], an entry named B gives [A, B', C], and a new D goes to the end.
        // A second entry named B no longer finds the original in out and is appended.
        auto slot = clonedFrom ? std::find(out.begin(), out.end(), clonedFrom) : out.end();
        if (slot != out.end())
            *slot = control;
        else
            out.push_back(control);
    }
    return true;
}

// Makes one control: a clone of the inherited control with the same name, or else a new object by
// class_name or type. It is then registered, and its elements are applied. Returns null, with
// *clonedFrom null, when no object could be made.
CBaseGui* CGuiManager::CreateControl(const TiXmlElement* ctrl, CInterface* screen, CResourceManager* resources,
                                     const std::vector<CBaseGui*>* inherited, CBaseGui** clonedFrom)
{
    if (clonedFrom)
        *clonedFrom = nullptr;
    if (!ctrl)
        return nullptr;
    CBaseGui* control = nullptr;
    if (inherited)
    {
        const char* controlName = TextOf(ctrl->FirstChildElement("name"));
        if (*controlName)
            for (CBaseGui* candidate : *inherited)
                if (candidate && candidate->name == controlName)
                {
                    control = candidate->CloneControl();
                    if (control && clonedFrom)
                        *clonedFrom = candidate;
                    break;
                }
    }
    if (!control)
    {
        const char* controlName = TextOf(ctrl->FirstChildElement("name"));
        // class_name decides before type, and an unknown class_name does not fall back to type. A
        // type element is still read further down as a property, so it sets the control's type
        // number either way.
        if (const TiXmlElement* className = ctrl->FirstChildElement("class_name"))
        {
            control = CreateControlByClassName(TextOf(className));
            if (!control)
                LogLayout("GUI layout: unknown control class \"%s\"; control \"%s\" skipped", TextOf(className),
                          controlName);
        }
        else if (const TiXmlElement* typeName = ctrl->FirstChildElement("type"))
        {
            control = CreateControlByType(TextOf(typeName));
            if (!control)
                LogLayout("GUI layout: unknown control type \"%s\"; control \"%s\" skipped", TextOf(typeName),
                          controlName);
        }
        else
            LogLayout("GUI layout: control \"%s\" has neither class_name nor type; skipped", controlName);
    }
    if (!control)
        return nullptr;
    RegisterControl(control);
    // ReadSprites fetches its sprites through this manager, so it has to be set before the first
    // element is read.
    control->SetResourceManager(resources);
    control->parent = screen ? screen->owner : nullptr;
    bool hasSkins = false;
    // The elements take effect in file order: a reader sees what those before it have set, such as
    // the width and height that ReadSprites uses.
    for (const TiXmlElement* element = ctrl->FirstChildElement(); element; element = element->NextSiblingElement())
    {
        if (Is(element, "skins"))
        {
            // The control gets the element now, but ReadSkins waits until the loop has ended,
            // because it copies the sprite names and a sprites element may still follow.
            hasSkins = true;
            control->ReadElement(element);
            continue;
        }
        if (ReadControlProperty(element, control, screen))
            continue;
        // Whatever the table does not know goes to the control: as a parameter when it has text,
        // otherwise as a whole element.
        if (element->GetText())
            control->SetParam(element->Value(), element->GetText());
        else
            control->ReadElement(element);
    }
    // A clone with a skin 0 gets that skin's sprite names back. This has to precede ReadSkins,
    // which builds the new skin 0 from spriteNames.
    if (clonedFrom && *clonedFrom)
    {
        auto skin0 = control->skins.find(0);
        if (skin0 != control->skins.end())
            control->spriteNames = skin0->second.sprites;
    }
    if (hasSkins)
        ReadSkins(ctrl->FirstChildElement("skins"), control);
    return control;
}

namespace
{
// One property of a control's layout element, read into the control. The screen is the
// layout's, null for an override (which loads no child layout).
struct TControlProperty
{
    const char* tag;
    void (*read)(CGuiManager& manager, const TiXmlElement* element, CBaseGui* control, CInterface* screen);
};

void ReadPosition(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    TFloatPair pair = PairOf(element);
    control->MoveTo(pair.x, pair.y);
    control->basePos = engVector(pair.x, pair.y);
}

void ReadFont(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    const char* text = TextOf(element);
    if (!*text)
        return;
    if (!FindFont(text))
        LogLayout("GUI layout: font \"%s\" of control \"%s\" not found", text, control->name.c_str());
    control->SetFont(text);
    control->SetParam("default_font", text);
}

// Replaces the tracks and sprite names of the control. A name is kept even when its sprite is not
// found, so the two can differ in number: with the second of three sprites missing, three names
// but only two added tracks remain.
void ReadSprites(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    control->ClearTracks();
    control->spriteNames.clear();
    CResourceManager* resources = control->GetResourceManager();
    for (const TiXmlElement* spt = element->FirstChildElement("spt"); spt; spt = spt->NextSiblingElement("spt"))
    {
        std::string spriteName = TextOf(spt);
        control->spriteNames.push_back(spriteName);
        CSprite* sprite = resources ? resources->ObtainSprite(spriteName.c_str()) : nullptr;
        if (!sprite)
        {
            LogLayout("GUI layout: sprite \"%s\" of control \"%s\" not found", spriteName.c_str(),
                      control->name.c_str());
            continue;
        }
        // The region and inset are set on a copy, so the resource manager's own sprite stays
        // unchanged. The region takes the control's size as it is at this moment.
        CSprite copy(*sprite);
        copy.SetEdgeInset(true, 0.5f);
        copy.SetRegion(0.0f, 0.0f, control->width, control->height);
        control->AddTrack(copy);
    }
    control->SelectTrack(0);
}

void ReadMaskSprite(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    const char* text = TextOf(element);
    if (!*text)
        return;
    control->maskSpriteName = text;
    control->SetMaskSprite(text);
}

void ReadSounds(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    // Loops are stopped before their descriptions are dropped, since the cleared list could not
    // stop them any more.
    for (TSoundDesc& sound : control->sounds)
        sound.StopLoop(0);
    control->sounds.clear();
    for (const TiXmlElement* item = element->FirstChildElement("sound"); item; item = item->NextSiblingElement("sound"))
    {
        TSoundDesc sound;
        sound.name = XmlGetChildText(item, "name");
        sound.loop = XmlReadInt(item, "loop", 0) != 0;
        sound.period_min = XmlReadFloat(item, "period_min", 0.0f);
        sound.period_max = XmlReadFloat(item, "period_max", 0.0f);
        sound.catch_sound = XmlReadInt(item, "catch_sound", 0) != 0;
        control->sounds.push_back(sound);
    }
}

// Drops both particle lists and reads them anew: instance goes to one, instance_manual to the
// other, and other elements are not kept. Only the first list is started here; the manual one gets
// no emitter from this function.
void ReadParticles(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    FreeParticles(control->particles);
    FreeParticles(control->particlesManual);
    for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        TMagicParticleDescStruct desc;
        desc.ReadControlItem(item);
        if (Is(item, "instance"))
            control->particles.push_back(desc);
        else if (Is(item, "instance_manual"))
            control->particlesManual.push_back(desc);
    }
    StartParticles(control->particles);
}

void ReadParticlesUnder(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    FreeParticles(control->particlesUnder);
    for (const TiXmlElement* item = element->FirstChildElement("instance"); item;
         item = item->NextSiblingElement("instance"))
    {
        TMagicParticleDescStruct desc;
        desc.ReadControlItem(item);
        control->particlesUnder.push_back(desc);
    }
    StartParticles(control->particlesUnder);
}

// Replaces the attached movies. A name is kept only if its movie could be created, so, unlike the
// sprite names, movieNames gets one entry for each movie attached here.
void ReadMovies(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    control->ClearMovieLists();
    control->movieNames.clear();
    for (const TiXmlElement* item = element->FirstChildElement("instance"); item;
         item = item->NextSiblingElement("instance"))
    {
        std::string movieName = XmlGetChildText(item, "movie");
        if (movieName.empty())
            continue;
        CLayeredMovie* movie = g_MovieManager.CreateMovie(movieName.c_str());
        if (!movie)
        {
            LogLayout("Can't load movie: %s", movieName.c_str());
            continue;
        }
        // Only the first character counts: "0" switches the movie off, "1" switches it on. Without
        // the element or its text, the movie keeps the setting it was created with.
        if (const TiXmlElement* enabled = item->FirstChildElement("enabled"))
            if (enabled->GetText())
                movie->SetEnabled(enabled->GetText()[0] != '0');
        const TiXmlElement* beforeDraw = item->FirstChildElement("before_draw");
        control->AddAttachedMovie(movie, beforeDraw && ParseBool(beforeDraw->GetText()));
        control->movieNames.push_back(movieName);
    }
}

void ReadMessages(CGuiManager&, const TiXmlElement* element, CBaseGui* control, CInterface*)
{
    control->messages.clear();
    for (const TiXmlElement* item = element->FirstChildElement(); item; item = item->NextSiblingElement())
    {
        Msg message;
        if (LoadValueFromElement(item, &message))
            control->messages.push_back(message);
    }
}

// The properties by element name (compared exactly); any other element is a parameter or
// the control's own.
const TControlProperty kControlProperties[] = {
    {"name", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->name = TextOf(e); }},
    {"id", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->id = IntOf(e); }},
    {"ext_path",
     [](CGuiManager& manager, const TiXmlElement* e, CBaseGui* c, CInterface* screen) {
         if (screen)
             manager.LoadChildInterface(c, TextOf(e), screen);
     }},
    {"type",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->type = FindControlTypeIndex(TextOf(e)); }},
    {"pos", ReadPosition},
    {"size",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) {
         // A missing attribute counts as 0: a size with only an x of 200 gives 200 by 0, not the
         // old height.
         c->SetSize(LeadingInt(e->Attribute("x"), e->Value()), LeadingInt(e->Attribute("y"), e->Value()));
     }},
    {"width", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetWidth(IntOf(e)); }},
    {"height", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetHeight(IntOf(e)); }},
    {"delta_second",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetDeltaSecond(PairOf(e)); }},
    {"coeff_int_second",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->coeffIntSecond = FloatOf(e); }},
    {"lock_delta", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetLockDelta(PairOf(e)); }},
    {"render_clip_pos",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetRenderClipPos(PairOf(e)); }},
    {"render_clip_size",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetRenderClipSize(PairOf(e)); }},
    {"mouse_move_parallax_factor",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->parallaxFactor = FloatOf(e); }},
    {"enable", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetEnabled(FlagOf(e)); }},
    {"visible", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetVisible(FlagOf(e)); }},
    {"manual_render",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->manualRender = FlagOf(e); }},
    {"manual_update",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->manualUpdate = FlagOf(e); }},
    {"tutorial_ignore",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->tutorialIgnore = FlagOf(e); }},
    {"unique_name", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->uniqueName = TextOf(e); }},
    {"timer_update_id",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->timerUpdateId = IntOf(e); }},
    {"rotation", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->SetRotation(FloatOf(e)); }},
    {"font", ReadFont},
    {"style", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->ParseStyleFlags(TextOf(e)); }},
    {"text",
     [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) {
         c->SetText(g_LocalizationTable.GetText(TextOf(e)));
     }},
    {"sprites", ReadSprites},
    {"sprite_maska", ReadMaskSprite},
    {"mask_sprite", ReadMaskSprite},
    {"tooltip", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->tooltip = TextOf(e); }},
    {"sounds", ReadSounds},
    {"particles", ReadParticles},
    {"particles_under", ReadParticlesUnder},
    {"game_type", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->gameType = IntOf(e); }},
    {"cursor", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->cursor = TextOf(e); }},
    {"movies", ReadMovies},
    {"actions", [](CGuiManager&, const TiXmlElement* e, CBaseGui* c, CInterface*) { c->ReadActions(e); }},
    {"messages", ReadMessages},
};
} // namespace

// Runs the reader of the first matching tag in the table. True means that the tag is known, not
// that its value was usable: a font that is not found still gives true, which keeps the callers
// from passing the element on as a parameter.
bool CGuiManager::ReadControlProperty(const TiXmlElement* element, CBaseGui* control, CInterface* screen)
{
    if (!element || !control)
        return false;
    for (const TControlProperty& property : kControlProperties)
        if (Is(element, property.tag))
        {
            property.read(*this, element, control, screen);
            return true;
        }
    return false;
}

// Rebuilds the skins of a control, with its present sprite names as skin 0. Sprites [a] and a skin
// 1 with [b] give 0: [a] and 1: [b]. An element without any skin leaves the old skins alone.
bool CGuiManager::ReadSkins(const TiXmlElement* skinsElement, CBaseGui* control)
{
    if (!skinsElement || !control || !skinsElement->FirstChildElement("skin"))
        return false;
    control->skins.clear();
    control->skins[0] = TGuiSkin{0, control->spriteNames};
    for (const TiXmlElement* skin = skinsElement->FirstChildElement("skin"); skin;
         skin = skin->NextSiblingElement("skin"))
    {
        const char* idText = skin->Attribute("id");
        const TEngParsedInt parsed = engParseInteger(idText ? idText : "", 10, INT32_MIN, INT32_MAX);
        // A skin whose id is missing or no number ends the reading; the skins before it remain.
        if (!parsed.digits)
            break;
        const int skinId = static_cast<int>(parsed.value);
        TGuiSkin record;
        record.id = skinId;
        if (const TiXmlElement* sprites = skin->FirstChildElement("sprites"))
            for (const TiXmlElement* spt = sprites->FirstChildElement("spt"); spt; spt = spt->NextSiblingElement("spt"))
                record.sprites.push_back(TextOf(spt));
        // A repeated id overwrites, so a skin with id 0 in the file replaces the one made from
        // spriteNames.
        control->skins[skinId] = record;
    }
    return true;
}

// Applies each ctrl directly under the gui element to the current screen. True means that the file
// was read; an override whose control is not found is logged and passed over without changing the
// result.
bool CGuiManager::ApplyControlOverrides(const std::string& path)
{
    TiXmlDocument doc;
    if (path.empty())
        return false;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path.c_str()), kUnreadableOverride))
        return false;
    const TiXmlElement* gui = GuiRoot(doc);
    if (!gui)
    {
        LogRefusedLayout("override without a gui element", path.c_str());
        return false;
    }
    for (const TiXmlElement* ctrl = gui->FirstChildElement("ctrl"); ctrl; ctrl = ctrl->NextSiblingElement("ctrl"))
        ApplyControlOverride(ctrl, nullptr);
    return true;
}

// Finds its target by the name attribute, whereas a layout gives the name as an element. At the
// top level it searches the current screen; a nested ctrl is looked up in the child screen of the
// control around it, so the nesting in the file must follow that of the layouts.
bool CGuiManager::ApplyControlOverride(const TiXmlElement* ctrl, CBaseGui* parentControl)
{
    const char* targetName = ctrl ? ctrl->Attribute("name") : nullptr;
    if (!targetName)
        return false;
    CBaseGui* target = nullptr;
    if (parentControl)
    {
        CInterface* child = parentControl->GetChildInterface();
        if (!child)
            return false;
        target = child->FindControl(targetName);
    }
    else
    {
        target = FindControl(currentScreen, targetName);
    }
    if (!target)
    {
        LogLayout("GUI layout override: control \"%s\" not found", targetName);
        return false;
    }
    for (const TiXmlElement* element = ctrl->FirstChildElement(); element; element = element->NextSiblingElement())
    {
        if (Is(element, "ctrl"))
            ApplyControlOverride(element, target);
        else if (Is(element, "ext_path"))
            continue;
        else if (!ReadControlProperty(element, target, nullptr))
            target->SetParam(element->Value(), element->GetText());
    }
    return true;
}
