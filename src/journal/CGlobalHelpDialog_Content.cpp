// The notebook's content files (pages, dossiers, mechanisms, objects), the cards' flags from
// the profile and the found sub-objects kept in the profile's object state text.
#include "journal/CGlobalHelpDialog.h"

#include "shell/ShellHelpers.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
// Indexed by the section number, like the log lines below. LoadDocument compares a root with the
// entry at its `which`, so this order and the cases of its switch must stay in step.
const char* const kRoots[4] = {"pages", "Dossiers", "objects", "Data"};
// The log lines of a content file that cannot be read, by kind, and of a text.
constexpr const char* kUnreadableFiles[4] = {
    "[notebook] %s: the pages file cannot be read",
    "[notebook] %s: the dossier file cannot be read",
    "[notebook] %s: the object file cannot be read",
    "[notebook] %s: the mechanism file cannot be read",
};
constexpr const char* kUnreadableText = "[notebook] %s: the file cannot be read";

// A missing group, element or text gives null without a log line; a name that the group cannot
// supply is logged. The sprite is tied to the group, so whoever keeps the pointer must drop it
// before deleting that group.
CSprite* SpriteOf(CResourceManager* resources, const TiXmlElement* parent, const char* tag)
{
    const TiXmlElement* child = parent->FirstChildElement(tag);
    if (!resources || !child || !child->GetText())
        return nullptr;
    CSprite* sprite = resources->ObtainSprite(child->GetText());
    if (!sprite)
        EngineLog("[notebook] the sprite \"%s\" is not declared; the picture is left out", child->GetText());
    return sprite;
}

// A group from the element's script; null without one.
CResourceManager* GroupOf(const TiXmlElement* root)
{
    const TiXmlElement* script = root->FirstChildElement("resources");
    return script && script->GetText() ? new CResourceManager(script->GetText()) : nullptr;
}

// The card's active flag is not read here: it comes from the profile in RecomputeActive. Title,
// text and the placeholder mark "block_page" are read for dossiers alone; a leading 0 in that
// element leaves the mark off, and another number such as 1 sets it.
TNotebookCard ReadCard(const TiXmlElement* element, CResourceManager* resources, bool dossier)
{
    TNotebookCard card;
    card.name = XmlGetChildText(element, "name");
    card.blockedPicture = SpriteOf(resources, element, "sprite_block");
    card.activePicture = SpriteOf(resources, element, "sprite_active");
    if (dossier)
    {
        card.title = XmlGetChildText(element, "title");
        card.text = XmlGetChildText(element, "text");
        if (const TiXmlElement* block = element->FirstChildElement("block_page"))
            card.blockPage = ReadLeadingInt(block->GetText()) != 0;
    }
    return card;
}
} // namespace

std::string CGlobalHelpDialog::PagesFileForKey(int key)
{
    if (key == 0)
        return "Data/Scripts/Notepad/pages.xml";
    if (key == 1)
        return "Data/Scripts/Notepad2/pages.xml";
    return std::string();
}

// The old cards survive a missing file or a wrong root, because ReadDossiers does the clearing and
// runs once both checks have passed. LoadMechanisms behaves the same way, while LoadObjects and
// LoadPages clear first.
bool CGlobalHelpDialog::LoadDossiers(const std::string& path)
{
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableFiles[1]))
        return false;
    return LoadDocument(1, document, path.c_str());
}

bool CGlobalHelpDialog::LoadMechanisms(const std::string& path)
{
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableFiles[3]))
        return false;
    return LoadDocument(3, document, path.c_str());
}

bool CGlobalHelpDialog::LoadObjects(const std::string& path)
{
    // Cleared before the file is opened, so a failed load leaves no objects. ReadObjects relies on
    // this: it appends to the list and deletes the group that the old pictures came from.
    objects.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableFiles[2]))
        return false;
    return LoadDocument(2, document, path.c_str());
}

bool CGlobalHelpDialog::LoadPages(const std::string& path)
{
    // This test stands before the clearing, so a key without a pages file keeps the pages already
    // loaded.
    if (path.empty())
        return false;
    // The background lets go of its picture and the pages go before ReadPages deletes their group;
    // ReadPages itself clears neither.
    ClearBackground();
    pages.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableFiles[0]))
        return false;
    return LoadDocument(0, document, path.c_str());
}

bool CGlobalHelpDialog::LoadContentFromText(int which, const char* text, size_t length, const char* sourceName)
{
    // LoadDocument uses `which` as an array index without a check of its own, so the range is
    // enforced here.
    if (which < 0 || which > 3)
        return false;
    // Sections 0 and 2 need the same clearing as in LoadPages and LoadObjects. The two card
    // sections are cleared inside their readers.
    if (which == 0)
    {
        ClearBackground();
        pages.clear();
    }
    if (which == 2)
        objects.clear();
    TiXmlDocument document;
    // The copy ends the text with a zero after `length` characters, which the caller's buffer need
    // not have, and it lives until parsing is over. A null text is passed on as null rather than
    // as an empty text.
    const std::string copy = text ? std::string(text, length) : std::string();
    const char* source = sourceName ? sourceName : "";
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text ? copy.c_str() : nullptr, copy.size(), source), kUnreadableText))
        return false;
    return LoadDocument(which, document, source);
}

// The common gate of the file and text loaders. The root is checked before a reader runs, so a
// wrong root leaves the section's resource group and tab name as they were. `which` must be 0 to
// 3.
bool CGlobalHelpDialog::LoadDocument(int which, const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = CheckedRoot(document, kRoots[which]);
    if (!root)
    {
        EngineLog("[notebook] %s: the root is not \"%s\"; nothing is read", sourceName, kRoots[which]);
        return false;
    }
    switch (which)
    {
    case 0:
        return ReadPages(root);
    case 1:
        return ReadDossiers(root);
    case 2:
        return ReadObjects(root, sourceName);
    default:
        return ReadMechanisms(root);
    }
}

// Expects an empty page list and a cleared background, since it deletes the old group at once and
// then appends.
bool CGlobalHelpDialog::ReadPages(const TiXmlElement* root)
{
    delete pagesResources;
    pagesResources = GroupOf(root);
    tabNames[0] = XmlGetChildText(root, "name_button_mark");
    for (const TiXmlElement* e = root->FirstChildElement("page"); e; e = e->NextSiblingElement("page"))
    {
        TNotebookPage page;
        // The static text is read just for a page that has a "name" element. A page without one is
        // still added, with its title and text, so an index in `pages` equals the position of the
        // "page" element in the file.
        if (e->FirstChildElement("name"))
        {
            page.picture = SpriteOf(pagesResources, e, "name");
            if (const TiXmlElement* st = e->FirstChildElement("static_text"))
            {
                GetBinding<StaticText>(&page.staticText).LoadFromElement(st, &page.staticText);
                page.staticText.PrepareText(pagesResources);
            }
        }
        page.title = XmlGetChildText(e, "title");
        page.text = XmlGetChildText(e, "text");
        pages.push_back(std::move(page));
    }
    return true;
}

bool CGlobalHelpDialog::ReadDossiers(const TiXmlElement* root)
{
    // The order matters: the background drops its picture, then the cards go with their sprite
    // pointers, and the group is deleted last.
    ClearBackground();
    dossiers.clear();
    delete dossierResources;
    dossierResources = GroupOf(root);
    tabNames[1] = XmlGetChildText(root, "name_button_mark");
    for (const TiXmlElement* e = root->FirstChildElement("Dossier"); e; e = e->NextSiblingElement("Dossier"))
        dossiers.push_back(ReadCard(e, dossierResources, true));
    // Keeps the selection inside the new list: with 3 cards a selection of 5 becomes 2, while -1
    // (no card) stays -1. An empty list gives -1 in any case.
    currentDossier = std::min(currentDossier, static_cast<int>(dossiers.size()) - 1);
    return true;
}

bool CGlobalHelpDialog::ReadMechanisms(const TiXmlElement* root)
{
    // The old cards' pictures go with the old group, so the old cards go too.
    ClearBackground();
    mechanisms.clear();
    delete mechanismResources;
    mechanismResources = GroupOf(root);
    tabNames[3] = XmlGetChildText(root, "name_button_mark");
    for (const TiXmlElement* e = root->FirstChildElement("Mechanism"); e; e = e->NextSiblingElement("Mechanism"))
        mechanisms.push_back(ReadCard(e, mechanismResources, false));
    // The same limit as for the dossiers: at most the last index, and -1 for an empty list.
    currentMechanism = std::min(currentMechanism, static_cast<int>(mechanisms.size()) - 1);
    return true;
}

// Callers empty `objects` first. A file without "resources" is refused before the old group is
// touched.
bool CGlobalHelpDialog::ReadObjects(const TiXmlElement* root, const char* sourceName)
{
    if (!root->FirstChildElement("resources"))
    {
        EngineLog("[notebook] %s: the object file has no \"resources\"; no objects are read", sourceName);
        return false;
    }
    // The objects keep a group of their own: the pages file replaces the pages' group later.
    delete objectResources;
    objectResources = GroupOf(root);
    // A "resources" element without text passes the test above but yields no group, so the object
    // list stays empty.
    if (!objectResources)
        return false;
    for (const TiXmlElement* o = root->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
    {
        // The reference stays valid through the inner loop because the outer list grows just once
        // per object. An object without sub-objects still takes a place in the list.
        std::vector<TNotebookSubObject>& parts = objects.emplace_back();
        for (const TiXmlElement* s = o->FirstChildElement("subobject"); s; s = s->NextSiblingElement("subobject"))
        {
            TNotebookSubObject part;
            part.name = XmlGetChildText(s, "name");
            part.visiblePicture = SpriteOf(objectResources, s, "sprite_visible");
            part.invisiblePicture = SpriteOf(objectResources, s, "sprite_invisible");
            part.x = engParseFloat(XmlGetChildText(s, "x")).value;
            part.y = engParseFloat(XmlGetChildText(s, "y")).value;
            parts.push_back(std::move(part));
        }
    }
    // With 3 objects an index of 7 becomes 2. With no objects the result is 0, not -1, so code
    // that uses the index has to check the list for emptiness itself.
    objectIndex = std::clamp(objectIndex, 0, std::max(0, static_cast<int>(objects.size()) - 1));
    return true;
}

// ---- flags from the profile ----------------------------------------------------------------

void CGlobalHelpDialog::RecomputeActive(std::vector<TNotebookCard>& cards)
{
    // Without a current profile the flags keep their last values instead of being reset.
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    // The card's name doubles as the name of a resource in the profile's location record; a count
    // of 1 or 5 makes the card equally active.
    for (TNotebookCard& card : cards)
        card.active = profile->m_SaveLocation.GetResourceCount(card.name) != 0;
}

// Goes by list order and returns -1 when no card is active, the same value that stands for no
// selection.
int CGlobalHelpDialog::FirstActive(const std::vector<TNotebookCard>& cards) const
{
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i].active)
            return static_cast<int>(i);
    return -1;
}

// Updates the flags, then drops the placeholder cards for good once two cards are active; they
// come back when ReadDossiers runs again. The selection is moved along so that it stays on the
// same card.
void CGlobalHelpDialog::RefreshDossiers()
{
    if (!CurrentProfile())
        return;
    RecomputeActive(dossiers);
    // An active placeholder counts here too, as the test looks at the flag alone.
    const auto active = std::count_if(dossiers.begin(), dossiers.end(), [](const auto& c) { return c.active; });
    const bool placeholders = std::any_of(dossiers.begin(), dossiers.end(), [](const auto& c) { return c.blockPage; });
    if (active < 2 || !placeholders)
        return;
    // Only placeholders before the current card move it.
    int removedBefore = 0;
    bool currentRemoved = false;
    std::vector<TNotebookCard> kept;
    for (size_t i = 0; i < dossiers.size(); ++i)
    {
        if (!dossiers[i].blockPage)
        {
            kept.push_back(std::move(dossiers[i]));
            continue;
        }
        // For cards A, P, B, P, C with P as placeholders and the selection at 4 (C), two removals
        // are counted and the selection becomes 2, which is C in the shortened list.
        if (static_cast<int>(i) < currentDossier)
            ++removedBefore;
        else if (static_cast<int>(i) == currentDossier)
            currentRemoved = true;
    }
    ClearBackground();
    dossiers = std::move(kept);
    // A selection of -1 means no card and must not be shifted.
    if (currentDossier >= 0)
        currentDossier -= removedBefore;
    // When the selected card itself was removed, the shifted index already points at the next kept
    // card: in P, A, B with selection 0 it stays 0, now A. In A, B, P with selection 2 there is no
    // next card, so it falls back to 1, which is B.
    if (currentRemoved || currentDossier >= static_cast<int>(dossiers.size()))
        currentDossier = dossiers.empty() ? -1 : std::min(std::max(currentDossier, 0), static_cast<int>(dossiers.size()) - 1);
}

// ReadCard sets no placeholder mark on mechanisms, so the list keeps its length here and the
// selection needs no correction.
void CGlobalHelpDialog::RefreshMechanisms() { RecomputeActive(mechanisms); }

// ---- found sub-objects -----------------------------------------------------------------------

void CGlobalHelpDialog::ApplyObjectStates(const std::string& states)
{
    // The text holds one character per sub-object, running through all objects in file order. With
    // objects of two and one parts, "101" marks the first part of the first object and the single
    // part of the second.
    size_t next = 0;
    for (auto& parts : objects)
        for (TNotebookSubObject& part : parts)
        {
            // A text shorter than the list leaves the remaining flags as they are; surplus
            // characters are ignored.
            if (next >= states.size())
                return;
            // Any character other than '1' counts as not found.
            part.found = states[next++] == '1';
        }
}

// Writes the flags in the order in which ApplyObjectStates reads them. The states go by position,
// not by name, so reordering the sub-objects in the object file gives a stored text another
// meaning.
void CGlobalHelpDialog::SaveObjectStates()
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    std::string text;
    for (const auto& parts : objects)
        for (const TNotebookSubObject& part : parts)
            text += part.found ? '1' : '0';
    // The location record's free text holds the notebook's found sub-objects.
    profile->m_SaveLocation.m_TextA = text;
}

void CGlobalHelpDialog::SetObjectFound(const std::string& subObjectName)
{
    // Keeps an empty name from matching a sub-object that has no name.
    if (subObjectName.empty())
        return;
    for (auto& parts : objects)
        for (TNotebookSubObject& part : parts)
            if (part.name == subObjectName)
            {
                // Just the first sub-object of that name is marked, and the whole text is saved at
                // once. Without a current profile the flag is set but nothing is stored.
                part.found = true;
                SaveObjectStates();
                return;
            }
}

// Looks at the list as it now stands, active cards or not; a placeholder dropped by
// RefreshDossiers is no longer found.
bool CGlobalHelpDialog::HasDossier(const std::string& cardName) const
{
    return std::any_of(dossiers.begin(), dossiers.end(), [&](const auto& c) { return c.name == cardName; });
}

bool CGlobalHelpDialog::HasMechanism(const std::string& cardName) const
{
    return std::any_of(mechanisms.begin(), mechanisms.end(), [&](const auto& c) { return c.name == cardName; });
}

// The first card of that name wins, whether it is active or not. An unknown name leaves the
// selection unchanged.
void CGlobalHelpDialog::SelectDossier(const std::string& cardName)
{
    for (size_t i = 0; i < dossiers.size(); ++i)
        if (dossiers[i].name == cardName)
        {
            currentDossier = static_cast<int>(i);
            return;
        }
}

// Follows the rules of SelectDossier, for the mechanism list.
void CGlobalHelpDialog::SelectMechanism(const std::string& cardName)
{
    for (size_t i = 0; i < mechanisms.size(); ++i)
        if (mechanisms[i].name == cardName)
        {
            currentMechanism = static_cast<int>(i);
            return;
        }
}
