/*
 * Keeps the dialog's boxes as text and turns them into numbers only when a sprite is checked or
 * written. Request merely notes a mode; DrawRequested later builds the dialog and draws it each
 * frame until Draw returns false. Create registers a new sprite in one step, while editing takes
 * two: CheckSave tests the fields and raises the question, and ApplySave writes to the chosen
 * sprite once the answer is Yes. A refusal sets a message, which holds back the dialog's own Enter
 * and Escape until it is dismissed.
 */
#include "editor/CSpriteDialog.h"

#include "editor/CEditor.h"
#include "editor/EditorItemRects.h"
#include "editor/EditorMessageBox.h"
#include "editor/EditorSpriteRegistry.h"
#include "editor/EditorTextureRegistry.h"

#include "data/XmlText.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>
#include <cstdio>
#include <optional>

namespace
{
// At most one sprite dialog exists at a time; the request waits apart from it, so Request can be
// called outside the drawing of a frame.
std::optional<CSpriteDialog::Mode> s_RequestedSpriteDialog;
std::unique_ptr<CSpriteDialog> s_SpriteDialog;

// The value in the box's own format, unless that would not read back as the same number: then
// in the shortest form that does, so that showing a sprite and saving it changes nothing.
std::string ShownNumber(float value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    // For 12.25 and "%.f" the text is "12", which reads back as 12, so the exact form is shown
    // instead; 12 itself stays "12".
    if (engLeadingFloat(text) == value)
        return text;
    TExactFloatText exact;
    return ValueToText(value);
}

std::string WholeNumber(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// The size of a texture in texels; false without a texture or an engine.
bool TexelSize(TEngineTexture* texture, int& w, int& h)
{
    EngineRef engine;
    // On false w and h keep the caller's values.
    if (!texture || !engine)
        return false;
    w = engine->Texture_Width(&texture, true);
    h = engine->Texture_Height(&texture, true);
    return true;
}

void FieldLabel(const char* text)
{
    // Leaves the cursor in the second column, so whatever the caller draws next becomes the row's
    // value. Valid only between BeginTable and EndTable.
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text);
    ImGui::TableSetColumnIndex(1);
}

void NumberBox(const char* label, const char* id, std::string& text, ImGuiInputTextFlags flags)
{
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(label);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(72);
    ImGui::InputText(id, &text, flags);
    NoteEditorLabel("sprite", label);
}

// A drop-down list of the names `list` gives (asked only while it is open); the chosen one in
// `chosen`, true in the frame it was chosen.
template <class List>
bool NameList(const char* id, const char* preview, const List& list, std::string& chosen, ImGuiComboFlags flags = 0)
{
    bool picked = false;
    if (ImGui::BeginCombo(id, preview, flags))
    {
        const std::vector<std::string> names = list();
        for (size_t i = 0; i < names.size(); ++i)
        {
            // The index as ID keeps entries apart even if two names are equal.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(names[i].c_str(), names[i] == preview))
            {
                chosen = names[i];
                picked = true;
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    return picked;
}
} // namespace

CSpriteDialog::CSpriteDialog(Mode mode, EditorTextureRegistry& textures, EditorSpriteRegistry& sprites)
    : m_Mode(mode), m_Textures(textures), m_Sprites(sprites)
{
    if (mode == Mode::Create)
        name = "spt_";
}

std::vector<std::string> CSpriteDialog::TextureNames() const { return m_Textures.SortedNames(); }

std::vector<std::string> CSpriteDialog::SpriteNames() const { return m_Sprites.Names(); }

void CSpriteDialog::ChooseTexture(const std::string& textureName)
{
    const EditorTextureRecord* record = m_Textures.Find(textureName);
    // An unknown name changes no field.
    if (!record)
        return;
    texture = textureName;
    pathText = record->path;
    int w = 0;
    int h = 0;
    // The name and path are already shown by now, but the number boxes keep their old values. Fits
    // makes the same size test, so such a texture is refused later on.
    if (!TexelSize(record->texture, w, h))
        return;
    sizeText = "Width=" + WholeNumber(w) + ", Height=" + WholeNumber(h);
    width = WholeNumber(w);
    height = WholeNumber(h);
    tu = "0";
    tv = "0";
    hotX = "0.0";
    hotY = "0.0";
}

void CSpriteDialog::ChooseSprite(const std::string& spriteName)
{
    // Assigned before the test: an unknown name also drops the earlier choice, and CheckSave then
    // asks for a sprite. The pointer is kept across frames, so the record must stay in place while
    // the dialog is open.
    m_Chosen = m_Sprites.FindRecord(spriteName);
    if (!m_Chosen || !m_Chosen->sprite)
        return;
    name = spriteName;
    const CSprite& sprite = *m_Chosen->sprite;
    // Here the size line shows the sprite's own rectangle, whereas ChooseTexture puts the whole
    // texture's size there.
    sizeText = "Width=" + ShownNumber(sprite.regionW, "%.f") + ", Height=" + ShownNumber(sprite.regionH, "%.f");
    width = ShownNumber(sprite.regionW, "%.f");
    height = ShownNumber(sprite.regionH, "%.f");
    tu = ShownNumber(sprite.regionX, "%.f");
    tv = ShownNumber(sprite.regionY, "%.f");
    hotX = ShownNumber(sprite.anchorX, "%.1f");
    hotY = ShownNumber(sprite.anchorY, "%.1f");
    if (const EditorTextureRecord* record = m_Textures.FindByTexture(sprite.GetTexture()))
    {
        texture = record->name;
        pathText = record->path;
    }
}

CSpriteDialog::TValues CSpriteDialog::Values() const
{
    // Filled by position, so the order must match the fields of TValues.
    return {engLeadingFloat(tu),    engLeadingFloat(tv),   engLeadingFloat(width),
            engLeadingFloat(height), engLeadingFloat(hotX), engLeadingFloat(hotY)};
}

bool CSpriteDialog::Fits(const TValues& v, const std::string& textureName) const
{
    const EditorTextureRecord* record = m_Textures.Find(textureName);
    int w = 0;
    int h = 0;
    if (!record || !TexelSize(record->texture, w, h))
        return false;
    // Touching the edge is allowed: in a texture 256 wide, x 192 with width 64 fits and x 193 does
    // not. The sums are made in double, as a float sum could round an overhang away. A NaN fails
    // these comparisons and is refused. The hot spot is not tested, so it may lie outside the
    // rectangle.
    return v.width > 0.0f && v.height > 0.0f && v.x >= 0.0f && v.y >= 0.0f &&
           static_cast<double>(v.x) + v.width <= w && static_cast<double>(v.y) + v.height <= h;
}

// Always returns false, so a check can report and leave in one statement. `message` is for the box
// on screen, `why` for the log.
bool CSpriteDialog::Refuse(const char* message, const char* why)
{
    m_Message = message;
    EngineLog("Editor: the sprite \"%s\" is %s: %s", name.c_str(), m_Mode == Mode::Create ? "not made" : "not changed",
              why);
    return false;
}

bool CSpriteDialog::Create()
{
    if (name.empty())
        return Refuse("Введите имя спрайта!", "no name");
    if (texture.empty())
        return Refuse("Выберете текстуру!", "no texture chosen");
    if (m_Sprites.FindRecord(name))
        return Refuse("Спрайт с таким именем существует!", "the name is taken");
    const TValues v = Values();
    if (!Fits(v, texture))
        return Refuse("Не удалось создать спрайт!", "the rectangle does not lie inside the texture");
    // Find can't give null here: Fits has just found the same name and a texture in its record.
    auto sprite = std::make_unique<CSprite>(m_Textures.Find(texture)->texture, v.x, v.y, v.width, v.height);
    sprite->SetAnchor(v.hotX, v.hotY);
    if (!m_Sprites.Add(name, texture, std::move(sprite)))
        return Refuse("Не удалось создать спрайт!", "the registry refused it");
    return true;
}

bool CSpriteDialog::CheckSave()
{
    // Changes no sprite; it only decides whether the question is asked. The first failing check is
    // the one reported.
    if (!m_Chosen || !m_Chosen->sprite)
        return Refuse("Выберете спрайт!", "no sprite chosen");
    if (name.empty())
        return Refuse("Имя не может быть пустым!", "the new name is empty");
    if (texture.empty())
        return Refuse("Выберете текстуру!", "no texture chosen");
    if (!Fits(Values(), texture))
        return Refuse("Не удалось изменить спрайт!", "the rectangle does not lie inside the texture");
    return true;
}

bool CSpriteDialog::ApplySave()
{
    const EditorTextureRecord* record = m_Textures.Find(texture);
    // Runs in a later frame than CheckSave, so the pointers are tested again. The rectangle is
    // not, which makes a passed CheckSave a precondition.
    if (!m_Chosen || !m_Chosen->sprite || !record || !record->texture)
        return false;
    const TValues v = Values();
    // The existing CSprite is changed in place, so whoever already holds it sees the new texture
    // and rectangle.
    CSprite& sprite = *m_Chosen->sprite;
    sprite.ChangeTexture(record->texture);
    sprite.SetRegion(v.x, v.y, v.width, v.height);
    sprite.SetAnchor(v.hotX, v.hotY);
    m_Chosen->textureName = texture;
    m_Sprites.Rename(*m_Chosen, name);
    // Read back from the record, so the box shows the name the registry ended up with.
    name = m_Chosen->name;
    return true;
}

void CSpriteDialog::Request(Mode mode) { s_RequestedSpriteDialog = mode; }

void CSpriteDialog::Forget()
{
    s_RequestedSpriteDialog.reset();
    s_SpriteDialog.reset();
}

bool CSpriteDialog::DrawRequested(CEditor& editor)
{
    if (s_RequestedSpriteDialog)
    {
        if (!s_SpriteDialog)
            s_SpriteDialog = std::make_unique<CSpriteDialog>(*s_RequestedSpriteDialog, editor.TextureRegistry(), editor.SpriteRegistry());
        // Cleared even when a dialog was already open: that dialog stays as it is, and the request
        // doesn't open another one after it closes.
        s_RequestedSpriteDialog.reset();
    }
    if (s_SpriteDialog && !s_SpriteDialog->Draw())
        s_SpriteDialog.reset();
    return s_SpriteDialog != nullptr;
}

void CSpriteDialog::DrawFields()
{
    if (!ImGui::BeginTable("##fields", 2, ImGuiTableFlags_SizingFixedFit))
        return;
    const ImGuiInputTextFlags numbers = ImGuiInputTextFlags_CharsDecimal;
    FieldLabel("Name Sprite");
    ImGui::SetNextItemWidth(260);
    ImGui::InputText("##name", &name);
    NoteEditorLabel("sprite", "Name Sprite");
    if (m_Mode == Mode::Edit)
    {
        ImGui::SameLine(0.0f, 0.0f);
        std::string picked;
        // The name box and this arrow share a row: typing gives the chosen sprite a new name,
        // while picking from the list loads another sprite over the fields.
        if (NameList("##sprites", name.c_str(), [this] { return SpriteNames(); }, picked, ImGuiComboFlags_NoPreview))
            ChooseSprite(picked);
    }
    FieldLabel("Select Texture");
    ImGui::SetNextItemWidth(260);
    std::string picked;
    if (NameList("##texture", texture.c_str(), [this] { return TextureNames(); }, picked))
        ChooseTexture(picked);
    ImGui::SameLine();
    const bool load = ImGui::Button("Load Texture");
    NoteEditorLabel("sprite", "Load Texture");
    // Only created here; Draw shows it after the table is finished.
    if (load)
        m_TextureDialog = std::make_unique<CTextureDialog>(m_Textures);
    FieldLabel("Path Texture");
    ImGui::TextUnformatted(pathText.c_str());
    FieldLabel("Texture Size");
    ImGui::TextUnformatted(sizeText.c_str());
    FieldLabel("Texture coordinates");
    NumberBox("TU", "##tu", tu, numbers);
    ImGui::SameLine();
    NumberBox("TV", "##tv", tv, numbers);
    FieldLabel("Rect");
    NumberBox("Width", "##width", width, numbers);
    ImGui::SameLine();
    NumberBox("Height", "##height", height, numbers);
    FieldLabel("Hot Spot");
    // Unlike the boxes above, these two take any character; Values reads just the leading number.
    NumberBox("X", "##hot_x", hotX, 0);
    ImGui::SameLine();
    NumberBox("Y", "##hot_y", hotY, 0);
    ImGui::EndTable();
}

bool CSpriteDialog::Draw()
{
    const char* id = m_Mode == Mode::Create ? "Create New Sprite##create_sprite" : "Create New Sprite##edit_sprites";
    // OpenPopup is called once, in the first frame; called every frame, it would open the popup
    // again after it had been closed.
    if (!m_Opened)
    {
        ImGui::OpenPopup(id);
        m_Opened = true;
    }
    bool open = true;
    // At a fixed place, so that the boxes stand where the hand expects them each time.
    ImGui::SetNextWindowPos(ImVec2(40, 40), ImGuiCond_Appearing);
    if (!ImGui::BeginPopupModal(id, &open, ImGuiWindowFlags_AlwaysAutoResize))
        return false;
    DrawFields();
    bool ended = false;
    // The dialog's default button takes Enter; Escape cancels (a box over it takes its own keys).
    const bool front = !m_TextureDialog && !m_Asking && m_Message.empty();
    const bool enter = front && DialogEnterPressed();
    const char* confirm = m_Mode == Mode::Create ? "Create Sprite" : "Save";
    const bool confirmed = ImGui::Button(confirm);
    NoteEditorLabel("sprite", confirm);
    // A refused Create leaves `ended` false and the dialog open with its message. In Edit mode
    // `ended` is never set, so the dialog stays after a save and more sprites can be changed.
    if (m_Mode == Mode::Create)
        ended = (confirmed || enter) && Create();
    else if ((confirmed || enter) && CheckSave())
        m_Asking = true;
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel");
    NoteEditorLabel("sprite", "Cancel");
    if (cancel || (front && DialogEscapePressed()))
        open = false;

    // Only the innermost open box is drawn over the dialog.
    if (m_TextureDialog)
    {
        const CTextureDialog::Result result = m_TextureDialog->Draw();
        // The name has to be fetched before the reset below destroys the texture dialog.
        if (result == CTextureDialog::Result::Created)
            ChooseTexture(m_TextureDialog->CreatedName());
        if (result != CTextureDialog::Result::Open)
            m_TextureDialog.reset();
    }
    else
    {
        const EditorAnswer answer = EditorQuestionBox("Изменить данные спрайта?", m_Asking);
        if (answer != EditorAnswer::None)
        {
            m_Asking = false;
            if (answer == EditorAnswer::Yes)
                ApplySave();
        }
        // Waits while the question is up, so the two boxes don't show together.
        if (!m_Asking && EditorMessageBox(m_Message))
            m_Message.clear();
    }
    if (ended || !open)
    {
        // Must come before EndPopup, as it closes the popup being drawn.
        ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
        return false;
    }
    ImGui::EndPopup();
    return true;
}
