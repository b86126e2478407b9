/*
 * Shows a picture for each global object part the current profile has found. A load fills the
 * picture list from XML, and OpenDialog then chooses the entries to show and fetches their
 * sprites, which Render draws over the dialog. The sprites list runs parallel to images.Images,
 * and shown holds indices into both, so the three have to be reset together. After a new load
 * nothing is shown until the choice is made again.
 */
#include "journal/dialogs/CGlobalObjectDialog.h"

#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"

#include <set>

namespace
{
constexpr const char* kRoot = "Global_Object";
// The log lines of a file that cannot be read, and of a text that cannot be read or has another root.
constexpr const char* kUnreadableFile = "[global objects] %s: the file cannot be read; no pictures are shown";
constexpr const char* kUnreadableText =
    "[global objects] %s: the file cannot be read or its root is not \"Global_Object\"";
} // namespace

// Drops the menu button's subscription, which was made with this object as listener.
CGlobalObjectDialog::~CGlobalObjectDialog() { g_EventDispatcher.RemoveListener(this); }

void CGlobalObjectDialog::Init()
{
    CXDialog::Init();
    // The handler does not use its listener; passing this lets the destructor remove the
    // subscription.
    if (CBaseGui* menu = FindChild("button_Menu"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(menu), this,
                                    [](uintptr_t, void*) { g_SceneManager.SetScene(SCENE_MAIN_MENU, false); }, true);
    LoadImages(kImagesPath);
}

bool CGlobalObjectDialog::LoadImages(const char* path)
{
    // A null path leaves the pictures loaded before in place; any other failure below leaves the
    // dialog with none.
    if (!path)
        return false;
    // Cleared before reading, so that a failed load cannot leave old indices pointing into a new
    // or empty list.
    images = TGlobalObjectStr();
    sprites.clear();
    shown.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path), kUnreadableFile))
        return false;
    const TiXmlElement* root = CheckedRoot(document, kRoot);
    if (!root || !LoadValueFromElement(root, &images))
    {
        // Drops whatever a failed load may have put into the list already.
        images = TGlobalObjectStr();
        EngineLog("[global objects] %s: the root is not \"%s\"; no pictures are shown", path, kRoot);
        return false;
    }
    // One empty slot per picture; the sprites are fetched only once their part is found.
    sprites.assign(images.Images.size(), nullptr);
    return true;
}

bool CGlobalObjectDialog::LoadImagesFromText(const char* text, size_t length, const char* sourceName)
{
    images = TGlobalObjectStr();
    sprites.clear();
    shown.clear();
    const char* source = sourceName ? sourceName : "";
    TiXmlDocument document;
    // The text need not end in a zero, since exactly length characters are copied into a string
    // that does. A null text is passed on as null, not as an empty text.
    const std::string copy = text ? std::string(text, length) : std::string();
    const TXmlSource sourceText = TXmlSource::Text(text ? copy.c_str() : nullptr, copy.size(), source).Root(kRoot);
    if (!ReadXmlOrLog(&document, sourceText, kUnreadableText))
        return false;
    if (!LoadValueFromElement(document.RootElement(), &images))
    {
        images = TGlobalObjectStr();
        EngineLog(kUnreadableText, source);
        return false;
    }
    sprites.assign(images.Images.size(), nullptr);
    return true;
}

void CGlobalObjectDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    ChooseShownImages();
}

void CGlobalObjectDialog::ChooseShownImages()
{
    shown.clear();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Without a profile nothing is shown, as the list has just been cleared.
    if (!profile)
        return;
    // The profile keeps the found parts per global object; a part counts by its name.
    std::set<std::string> found;
    // Merges the parts of all objects into one set, so it does not matter under which object a
    // part was found.
    for (const auto& [object, parts] : profile->m_SaveLocation.m_FoundGlobalObjects)
        found.insert(parts.begin(), parts.end());
    // Goes through the pictures in file order, which becomes the drawing order: with parts a, b
    // and c in the file and c and a found, shown is 0, 2.
    for (size_t i = 0; i < images.Images.size(); ++i)
    {
        const TImage& image = images.Images[i];
        if (!found.count(image.part_name))
            continue;
        // A sprite is fetched once and kept for later openings. A slot still null, because the
        // sprite or the main resources were missing, is tried again next time.
        if (!sprites[i] && g_MainResources && !image.sprite.empty())
        {
            sprites[i] = g_MainResources->ObtainSprite(image.sprite.c_str());
            if (!sprites[i])
                EngineLog("[global objects] the sprite \"%s\" is not declared; the part is not drawn",
                          image.sprite.c_str());
        }
        // Added even without a sprite; Render skips the empty slot.
        shown.push_back(i);
    }
}

void CGlobalObjectDialog::Render()
{
    CXDialog::Render();
    const float s = GetScale();
    const engVector at = GetPos();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (const size_t i : shown)
    {
        CSprite* sprite = sprites[i];
        if (!sprite)
            continue;
        const engVector& p = images.Images[i].pos;
        // Scales about the dialog's centre, not its corner. With a width of 800 and a scale of
        // 0.5, x = 400 gives 200 + 200 = 400 and stays in the middle, while x = 0 moves to 200. At
        // scale 1 only the dialog's position is added.
        DrawSpriteTinted(sprite, p.x * s + 0.5f * w * (1.0f - s) + at.x, p.y * s + 0.5f * h * (1.0f - s) + at.y, 0.0f,
                         s, s);
    }
}
