/*
 * Runs the scene editor as a game scene of its own, built on CFindObject. Each Update gathers
 * mouse and keys into one TEditorInput, and ApplyInput turns it into selecting, dragging, layering
 * and deleting objects; the base game is updated only in game mode. The world object registry
 * decides which objects still exist, so the raw pointers kept here are checked against it before
 * they are used. Sprites made by the editor may be referenced from descriptions that outlive it,
 * and the destructor unlinks them before freeing anything.
 */
#include "editor/CEditor.h"

#include "editor/CEditorSpriteObject.h"
#include "editor/CObjectEditSession.h"
#include "editor/CSpriteDialog.h"
#include "editor/EditorWindows.h"
#include "editor/PropertyRows.h"
#include "editor/SceneExport.h"

#include "games/GameFactory.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/TDescRegistry.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "shell/ResDesc.h"
#include "shell/TextConversion.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDesignToWindow.h"
#include "engine/engDrawHelpers.h"
#include "engine/engParse.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace
{
// Set by the constructor. The destructor clears it only when it still names that editor, so a
// newer editor created before the old one is destroyed stays current.
CEditor* s_CurrentEditor = nullptr;
constexpr char kPlaceholderPath[] = "Data\\Sprites\\test_wo.png";
constexpr char kNewObjectPrefix[] = "New_Object_";

// The suffix of "New_Object_<digits>"; -1 for any other name.
long NewObjectSuffix(const std::string& name)
{
    // sizeof counts the terminator, hence the minus one. At most nine digits are accepted, so the
    // number fits even a 32-bit long: "New_Object_07" gives 7, and the bare prefix gives -1.
    const size_t prefix = sizeof kNewObjectPrefix - 1;
    if (name.size() <= prefix || name.compare(0, prefix, kNewObjectPrefix) != 0 || name.size() - prefix > 9)
        return -1;
    for (size_t i = prefix; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return -1;
    return engParseInt<long>(name.c_str() + prefix);
}

CBaseGame* MakeEditorGame() { return new CEditor(); }

constexpr char kTagsPath[] = "Data/Scripts/Game/EditorTags.xml";
std::set<std::string> s_Tags;
bool s_TagsRead = false;

// Reads the tags file once per run; what is wrong with it goes to the log and the message.
std::string ReadTagsOnce()
{
    if (s_TagsRead)
        return std::string();
    // Set before the load, so a missing or malformed file is not tried again by a later editor;
    // the tags already read stay in the static set.
    s_TagsRead = true;
    uint32_t size = 0;
    char* text = VfsLoadFile(kTagsPath, &size);
    if (!text)
        return std::string(); // no file: every key shows
    std::vector<std::string> unknown;
    const bool read = ReadEditorTags(std::string(text, size), s_Tags, unknown);
    // The parser got a copy of the text, so the file buffer is given back here, ahead of the early
    // return for a failed parse.
    g_Vfs->FreeFile(&text);
    if (!read)
    {
        EngineLog("Editor: %s does not parse; every property shows", kTagsPath);
        return std::string(kTagsPath) + " does not parse; every property shows";
    }
    // The heading is added only in front of the first unknown tag; for tags a and b the message
    // ends in ": a b".
    std::string message;
    for (const std::string& tag : unknown)
    {
        EngineLog("Editor: %s names the unknown property \"%s\"", kTagsPath, tag.c_str());
        message += (message.empty() ? "Unknown tags in " + std::string(kTagsPath) + ":" : std::string()) + " " + tag;
    }
    return message;
}

// Every sprite pointer of a description and its states.
template <class Fn>
void ForEachSpritePointer(THidingObjectDesc& desc, Fn fn)
{
    // The addresses of the fields are listed, so `fn` receives each pointer by reference and can
    // clear it in place. A sprite field added to the description or its states must be listed here
    // too, or UnlinkEditorSprites will miss it.
    for (CSprite** p : {&desc.descSprite, &desc.maskSprite, &desc.silhouetteSprite, &desc.leftGuiNormSprite,
                        &desc.leftGuiBackSprite})
        fn(*p);
    for (TStateHidingObjDesc& state : desc.states)
        for (CSprite** p : {&state.loadedSprite, &state.loadedOverSprite, &state.loadedSecondSprite,
                            &state.loadedMaskSprite, &state.loadedSecondMaskSprite, &state.loadedEffectSprite,
                            &state.dragSprite, &state.secondStateSprite, &state.secondStateMaskSprite})
            fn(*p);
}

// The keys the editor acts on when they go down.
const int kEditorKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'E', 'N', VK_PRIOR, VK_NEXT, VK_DELETE};
} // namespace

CEditor::CEditor()
{
    s_CurrentEditor = this;
    InstallEditorWindows(true);
}

CEditor::~CEditor()
{
    // The order matters. The session was given the placeholder sprite, so it ends first. Unlinking
    // recognises the editor's sprites by asking the registry and comparing with the placeholder,
    // so both must still exist then. Sprites go before the textures they draw from.
    m_Session.reset();
    UnlinkEditorSprites();
    // Drops the pointers only; no object is deleted here.
    m_Created.clear();
    m_SpriteRegistry.Clear();
    m_TextureRegistry.Clear();
    m_Placeholder.reset();
    if (m_PlaceholderTexture)
    {
        EngineRef engine;
        if (engine)
            engine->Texture_Release(m_PlaceholderTexture, 0);
    }
    // Only an Init that found a profile changed the cursor option, so only then is there a value
    // to put back. The same value drives the engine flag: the system cursor is hidden when the
    // custom one is on.
    if (m_CursorTaken)
    {
        if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        {
            profile->m_Settings.custom_cursor = m_CustomCursorBefore;
            EngineRef engine;
            if (engine)
                engine->System_SetFlag(ENGINE_HIDE_MOUSE, m_CustomCursorBefore);
            profile->ApplySettings();
        }
    }
    if (s_CurrentEditor == this)
    {
        s_CurrentEditor = nullptr;
        InstallEditorWindows(false);
    }
}

CEditor* CEditor::Current() { return s_CurrentEditor; }

const std::set<std::string>& CEditor::Tags() { return s_Tags; }

// The same set that Tags() returns, so a change made through this reference shows there at once.
std::set<std::string>& CEditor::EditableTags() { return s_Tags; }

CSprite* CEditor::FindEditorSprite(const std::string& name) const { return m_SpriteRegistry.FindSprite(name); }

// An editor sprite hides a location sprite of the same name. It is returned without taking a
// reference, while a location sprite comes with one.
CSprite* CEditor::ResolveSprite(const std::string& name) const
{
    if (CSprite* own = m_SpriteRegistry.FindSprite(name))
        return own;
    // One reference of the object sprite cache, which an object holding the description gives
    // back by the name when it lets its sprites go.
    CResourceManager* group = g_WorldObjectRegistry.m_LocationSprites.get();
    if (name.empty() || !group || !group->LookupDesc(RES_KIND_SPRITE, name.c_str()))
        return nullptr;
    CSprite* location = nullptr;
    return LoadSharedSprite(name, &location, false, nullptr) ? location : nullptr;
}

void CEditor::UnlinkEditorSprites()
{
    // Compares addresses, so only pointers to the placeholder or to sprites of the editor's
    // registry become null; the location's own sprites stay linked.
    const auto unlink = [this](CSprite*& sprite) {
        if (sprite && (sprite == m_Placeholder.get() || m_SpriteRegistry.Owns(sprite)))
            sprite = nullptr;
    };
    // The location's descriptions stay for the next scene that shows their objects.
    for (const auto& [name, entry] : g_WorldObjectRegistry.m_Descriptions.m_ByName)
        if (entry && entry->m_Desc)
            ForEachSpritePointer(*entry->m_Desc, unlink);
    // The objects are walked as well because a created object holds its own description, which
    // need not be among the registry's named ones. A description reached by both loops does no
    // harm: its pointers are already null.
    if (TObjectField* field = Field())
        for (CWorldObject* object : field->m_Objects)
            if (THidingObjectDesc* desc = object->GetDesc())
                ForEachSpritePointer(*desc, unlink);
}

std::vector<TEditorTextureRecord> CEditor::Textures() const
{
    std::vector<TEditorTextureRecord> textures;
    for (const EditorTextureRecord& record : m_TextureRegistry.Records())
        textures.push_back({record.name, record.path});
    return textures;
}

std::vector<TEditorSpriteRecord> CEditor::Sprites() const
{
    std::vector<TEditorSpriteRecord> sprites;
    for (const auto& [name, record] : m_SpriteRegistry.Records())
    {
        // The region and anchor are read from the live sprite, not from the record, so the list
        // gives their present values.
        const CSprite& sprite = *record->sprite;
        sprites.push_back({name, record->textureName, sprite.regionX, sprite.regionY, sprite.regionW, sprite.regionH,
                           sprite.anchorX, sprite.anchorY});
    }
    return sprites;
}

void CEditor::InstallGameType() { SetGameCreator(555, &MakeEditorGame); }

bool CEditor::Init()
{
    CFindObject::Init();
    // The system cursor while editing; the player's option comes back with the destructor.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        // Saved before the option is overwritten below, for the destructor to restore.
        m_CustomCursorBefore = profile->m_Settings.custom_cursor;
        m_CursorTaken = true;
        EngineRef engine;
        if (engine)
            engine->System_SetFlag(ENGINE_HIDE_MOUSE, false);
        profile->m_Settings.custom_cursor = false;
        profile->ApplySettings();
    }
    // Object lookup, creation and selection all work on this game's field, so one covering the
    // whole design screen is added when there is none.
    if (!g_WorldObjectRegistry.GetGameField(this))
    {
        TRECT rect;
        rect.left = 0;
        rect.top = 0;
        rect.right = static_cast<int>(DESIGN_SCREEN_WIDTH);
        rect.bottom = static_cast<int>(DESIGN_SCREEN_HEIGHT);
        g_WorldObjectRegistry.AddField(rect, this);
    }
    // Made once and then shared by every object CreateObjectAt makes. When the texture does not
    // load the sprite is still created, with a size of 1 by 1, so new objects always have a sprite
    // to point at.
    if (!m_Placeholder)
    {
        EngineRef engine;
        float w = 1.0f;
        float h = 1.0f;
        if (engine)
        {
            m_PlaceholderTexture = engine->Texture_Open(kPlaceholderPath, 0, false);
            if (m_PlaceholderTexture)
            {
                w = static_cast<float>(engine->Texture_Width(&m_PlaceholderTexture, true));
                h = static_cast<float>(engine->Texture_Height(&m_PlaceholderTexture, true));
            }
            else
            {
                EngineLog("Editor: the placeholder sprite %s does not load", kPlaceholderPath);
            }
        }
        m_Placeholder = std::make_unique<CSprite>(m_PlaceholderTexture, 0.0f, 0.0f, w, h);
    }
    // An earlier message is replaced only when there is a problem to report.
    if (std::string problem = ReadTagsOnce(); !problem.empty())
        m_Message = problem;
    return true;
}

TObjectField* CEditor::Field() { return g_WorldObjectRegistry.GetGameField(this); }

// In editor mode the base update is not called, so the game stands still while objects are edited.
// Without an engine only the mouse position is filled in and no key or button counts as pressed.
int CEditor::Update(float dt)
{
    TEditorInput input;
    input.mouse = GetDesignMousePos();
    EngineRef engine;
    if (engine)
    {
        input.leftDown = engine->Input_WasKeyPressed(VK_LBUTTON);
        input.leftHeld = engine->Input_IsKeyHeld(VK_LBUTTON);
        input.rightUp = engine->Input_WasKeyReleased(VK_RBUTTON);
        input.shiftHeld = engine->Input_IsKeyHeld(VK_SHIFT);
        for (const int key : kEditorKeys)
            if (engine->Input_WasKeyPressed(key))
                input.pressed.insert(key);
        if (engine->Input_WasKeyReleased('S'))
            input.released.insert('S');
    }
    if (m_Mode == EditorMode::Game)
    {
        ApplyInput(input);
        const int result = CFindObject::Update(dt);
        // Clears the finished mark after each game update, so that completing the scene while
        // trying it out does not leave the editor marked as finished.
        SetFinished(false);
        // The scene may have taken the edited object in this update.
        ForgetDeadObjects();
        return result;
    }
    ApplyInput(input);
    return 0;
}

// Has to run before the stored pointers are followed, so ApplyInput calls it first, and Update
// calls it again after a game update.
void CEditor::ForgetDeadObjects()
{
    // The registry deletes removed objects on its own schedule; keep no pointer past that.
    std::erase_if(m_Created, [](CWorldObject* object) { return !g_WorldObjectRegistry.IsRegistered(object); });
    if (m_Selected && !g_WorldObjectRegistry.IsRegistered(m_Selected))
        m_Selected = nullptr;
    EndSessionWithoutObject();
}

void CEditor::EndSessionWithoutObject()
{
    // The dialog stays open across a switch to game mode, which clears the selection: its
    // session is tied to its own object, and a Cancel then has nothing left to put back.
    if (m_Session && !g_WorldObjectRegistry.IsRegistered(&m_Session->Object()))
        m_Session.reset();
}

// Checks the session before handing it out, so callers get null once its object has left the
// registry.
CObjectEditSession* CEditor::Session()
{
    EndSessionWithoutObject();
    return m_Session.get();
}

// Only one session exists at a time: a second request while one is open does nothing and the first
// keeps its object.
void CEditor::OpenObjectDialog()
{
    if (!m_Selected || m_Session)
        return;
    m_Session = std::make_unique<CObjectEditSession>(*m_Selected, m_Placeholder.get());
}

void CEditor::CloseObjectDialog(bool keepEdits)
{
    // Session() rather than m_Session: when the object is gone the session ends here and Restore
    // is not called on it.
    if (!Session())
        return;
    if (!keepEdits)
        m_Session->Restore();
    // Keeping the edits needs no step of its own, since they are already in the object; only the
    // means to undo them is dropped.
    m_Session.reset();
}

// Changes the object only. Callers that want the layer kept must change the description too, or
// ApplyInput copies the old value back onto a created object at the next editor frame.
void CEditor::SetObjectLayer(CWorldObject* object, int layer)
{
    object->layer = layer;
    object->baseLayer = layer;
}

void CEditor::ApplyInput(const TEditorInput& input)
{
    ForgetDeadObjects();
    // Handled before the mode check, so the menu can also be opened in game mode, which is how the
    // user gets back to editing.
    if (input.rightUp)
    {
        m_MenuRequested = true;
        m_MenuAt = input.mouse;
    }
    if (m_Mode != EditorMode::Editor)
        return;
    // Repeated every editor frame, so a layer changed in the description, for example through the
    // object dialog, reaches the created object without a separate call.
    for (CWorldObject* object : m_Created)
        if (object->GetDesc())
            SetObjectLayer(object, object->GetDesc()->layer);
    // While a dialog is open, clicks and keys neither select, move nor delete, so the selection
    // cannot change under the session.
    if (!m_Session)
    {
        if (input.leftDown)
        {
            // A click on empty space finds no object and so clears the selection.
            m_Selected = GetObjectAt(input.mouse.x, input.mouse.y, this);
            // Keeps the grabbed point under the mouse. An object at (100,50) clicked at (110,60)
            // gives the offset (10,10); with the mouse at (130,70) it is placed at (120,60). In
            // the frame of the click the result is its old position, so it does not jump.
            if (m_Selected)
                m_DragOffset = input.mouse - m_Selected->GetPos();
        }
        // A local copy, because 'N' below may change m_Selected while the position still has to go
        // to the object it was read from.
        if (CWorldObject* object = m_Selected)
        {
            const float step = input.shiftHeld ? 5.0f : 1.0f;
            engVector pos = object->GetPos();
            if (input.leftHeld)
                pos = input.mouse - m_DragOffset;
            const auto pressed = [&](int key) { return input.pressed.count(key) != 0; };
            THidingObjectDesc* desc = object->GetDesc();
            // One chain, so a single key acts per frame and the earlier branch wins: left and up
            // pressed together move only left. The step is added to the dragged position when the
            // button is held as well.
            if (pressed(VK_LEFT))
                pos.x -= step;
            else if (pressed(VK_RIGHT))
                pos.x += step;
            else if (pressed(VK_UP))
                pos.y -= step;
            else if (pressed(VK_DOWN))
                pos.y += step;
            else if (pressed('E'))
                OpenObjectDialog();
            else if (pressed('N'))
            {
                if (TObjectField* field = Field())
                {
                    // Takes the next object in field order and goes from the last back to the
                    // first. If the object is not in the field the selection stays.
                    const auto it = std::find(field->m_Objects.begin(), field->m_Objects.end(), object);
                    if (it != field->m_Objects.end())
                        m_Selected = (it + 1 == field->m_Objects.end()) ? field->m_Objects.front() : *(it + 1);
                }
            }
            else if (pressed(VK_PRIOR) && desc)
                SetObjectLayer(object, ++desc->layer);
            else if (pressed(VK_NEXT) && desc)
                SetObjectLayer(object, --desc->layer);
            object->SetPos(pos.x, pos.y);
        }
        if (!m_Selected && input.released.count('S'))
        {
            if (TObjectField* field = Field(); field && !field->m_Objects.empty())
                m_Selected = field->m_Objects.front();
        }
        // The pointer leaves m_Created and m_Selected in the same frame, because the registry may
        // delete the object at a later time of its own. No session can refer to it, as this block
        // runs only without one.
        if (m_Selected && input.pressed.count(VK_DELETE))
        {
            const auto it = std::find(m_Created.begin(), m_Created.end(), m_Selected);
            if (it != m_Created.end())
                m_Created.erase(it);
            g_WorldObjectRegistry.RemoveObject(m_Selected);
            m_Selected = nullptr;
        }
    }
    UpdateStatusLine();
}

// Reading the request also clears it, so one release of the right button opens one menu. The
// stored position is left in place.
bool CEditor::TakeMenuRequest()
{
    const bool requested = m_MenuRequested;
    m_MenuRequested = false;
    return requested;
}

std::wstring CEditor::StatusText() const
{
    if (!m_Selected)
        return std::wstring();
    std::wstring name;
    if (const THidingObjectDesc* desc = m_Selected->desc)
        Utf8ToWide(desc->name, &name);
    // The values are printed without decimals, for example "Name : lamp Position: x=120 y=60
    // State=0 Layer=3". An object without a description gets an empty name.
    const engVector pos = m_Selected->position;
    wchar_t buffer[512];
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"Name : %ls Position: x=%0.f y=%0.f State=%d Layer=%d",
                  name.c_str(), static_cast<double>(pos.x), static_cast<double>(pos.y), m_Selected->currentState,
                  m_Selected->layer);
    return buffer;
}

void CEditor::UpdateStatusLine()
{
    CBaseGui* line = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "game_obj_state");
    if (!line)
        return;
    // Without a selection the control is hidden and its text becomes empty.
    line->SetVisible(m_Selected != nullptr);
    line->SetText(StatusText());
}

void CEditor::RenderEffects()
{
    // The base effects are drawn first, so the frame lies on top of them.
    CFindObject::RenderEffects();
    // Checked again because drawing happens apart from ApplyInput, and the object may have left
    // the registry in between.
    if (!m_Selected || !g_WorldObjectRegistry.IsRegistered(m_Selected))
        return;
    const CSprite* sprite = m_Selected->GetCurrentSprite();
    if (!sprite)
        return;
    // Around the sprite as drawn: its hot spot stands at the object's position.
    float hotX = 0.0f;
    float hotY = 0.0f;
    sprite->GetAnchor(hotX, hotY);
    const engVector pos = m_Selected->GetPos();
    // For a position of (100,50), a hot spot of (10,5) and a 40 by 20 region the sprite covers 90
    // to 130 and 45 to 65, and the frame runs from (89,44) to (132,67), just outside it.
    const float left = pos.x - hotX - 1.0f;
    const float top = pos.y - hotY - 1.0f;
    const float right = left + sprite->GetRegionWidth() + 3.0f;
    const float bottom = top + sprite->GetRegionHeight() + 3.0f;
    constexpr uint32_t red = 0xFFFF0000u;
    DrawThickLine(left, top, right, top, red, 0.0f, 0.0f);
    DrawThickLine(left, top, left, bottom, red, 0.0f, 0.0f);
    DrawThickLine(right, top, right, bottom, red, 0.0f, 0.0f);
    DrawThickLine(left, bottom, right, bottom, red, 0.0f, 0.0f);
}

// Takes the first object of that name in field order; when there is none the selection is kept.
bool CEditor::SelectByName(const std::string& name)
{
    TObjectField* field = Field();
    if (!field)
        return false;
    for (CWorldObject* object : field->m_Objects)
    {
        if (object->GetName() == name)
        {
            m_Selected = object;
            return true;
        }
    }
    return false;
}

std::vector<std::string> CEditor::ObjectNames() const
{
    std::vector<std::string> names;
    // The lookup takes a non-const game pointer, hence the cast; nothing of the editor is changed.
    if (TObjectField* field = g_WorldObjectRegistry.GetGameField(const_cast<CEditor*>(this)))
        for (CWorldObject* object : field->m_Objects)
            names.push_back(object->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

// The comparison is exact, so names differing only in case count as different. Keeping the present
// name succeeds without a search, and on a refusal the description is untouched.
bool CEditor::RenameObject(THidingObjectDesc& desc, const std::string& name)
{
    if (name == desc.name)
        return true;
    if (TObjectField* field = Field())
        for (CWorldObject* object : field->m_Objects)
        {
            // Objects made from one description share its name and its file.
            const THidingObjectDesc* other = object->GetDesc();
            if (other && other != &desc && other->name == name)
            {
                m_Message = "Another object is already named \"" + name + "\"; the name stays \"" + desc.name + "\".";
                return false;
            }
        }
    desc.name = name;
    return true;
}

CWorldObject* CEditor::CreateObjectAt(engVector position)
{
    TObjectField* field = Field();
    if (!field)
        return nullptr;
    // Numbers run on from the largest in the field and gaps are not filled: with New_Object_0 and
    // New_Object_4 present the next is New_Object_5, and a field without such names starts at 0.
    long largest = -1;
    for (CWorldObject* object : field->m_Objects)
        largest = std::max(largest, NewObjectSuffix(object->GetName()));
    auto* object = new CEditorSpriteObject();
    THidingObjectDesc& desc = object->OwnDesc();
    desc.name = kNewObjectPrefix + std::to_string(largest + 1);
    // The state with its sprite is added before Init is given the description, so that Init does
    // not meet one without states.
    TStateHidingObjDesc state;
    state.loadedSprite = m_Placeholder.get();
    desc.states.push_back(state);
    object->desc = &desc;
    object->Init(&desc);
    object->SetPos(position.x, position.y);
    object->kind = 0;
    SetObjectLayer(object, desc.layer);
    // When the field does not take the object it still belongs to this method, so it is deleted
    // here and never enters m_Created.
    if (!g_WorldObjectRegistry.AddObjectToField(field, object))
    {
        delete object;
        return nullptr;
    }
    m_Created.push_back(object);
    return object;
}

// Only object creation uses `mouse`. The dialog command goes through the same method as the 'E'
// key and so obeys the same conditions.
void CEditor::RunCommand(int command, engVector mouse)
{
    switch (command)
    {
    case kCmdCreateObject:
        CreateObjectAt(mouse);
        break;
    case kCmdEditObject:
        OpenObjectDialog();
        break;
    case kCmdCreateSprite:
        CSpriteDialog::Request(CSpriteDialog::Mode::Create);
        break;
    case kCmdEditSprites:
        CSpriteDialog::Request(CSpriteDialog::Mode::Edit);
        break;
    case kCmdModeEditor:
        m_Mode = EditorMode::Editor;
        break;
    case kCmdModeGame:
        m_Mode = EditorMode::Game;
        // The selection goes because playing may remove the object, and every object is put into
        // state 0 so that the trial starts from the first state. An open dialog session is not
        // ended here.
        m_Selected = nullptr;
        if (TObjectField* field = Field())
            for (CWorldObject* object : field->m_Objects)
                object->SetCurrentState(0);
        break;
    case kCmdExport:
    {
        const TEditorExportResult result = ExportEditorScene(*this, EditorExportFolder());
        // Success names the export folder, while a failure shows the exporter's own message.
        m_Message = result.ok ? std::string("Exported to ") + EditorExportFolder() : result.message;
        break;
    }
    default:
        break;
    }
}
