/*
 * Builds one selectable answer of a movie dialog from its description and a shared layout entry: a
 * text box and a button, both owned here, and an icon sprite. A click travels from the dispatcher
 * through OnClicked to Choose, which reports this answer to the owning movie. Release ends the
 * subscription and deletes both controls; Build can create them again.
 */
#include "gui/TMovieAnswer.h"

#include "data/TGameParams.h"
#include "data/TLayerMovieDialogAnswer.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "gui/CButton.h"
#include "gui/CLayeredMovie.h"
#include "gui/CTextBox.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"

namespace
{
// The layout entry of every answer: the third "param_movie" of the game parameters.
constexpr size_t kAnswerEntry = 2;

CSprite* Obtain(const std::string& name)
{
    return !name.empty() && g_MainResources ? g_MainResources->ObtainSprite(name.c_str()) : nullptr;
}
} // namespace

TMovieAnswer::TMovieAnswer(CLayeredMovie* movie) : owner(movie)
{
}

TMovieAnswer::~TMovieAnswer()
{
    Release();
}

void TMovieAnswer::Build(const TLayerMovieDialogAnswer& described)
{
    // Only the address is kept, so the description must outlive its use through this answer.
    description = &described;
    const auto& entries = g_GameParams.param_movie;
    // Null when the layout has fewer than three entries. The text box and button are still made,
    // but the button then gets no sprites and no click subscription.
    const CMovieParam* e = entries.size() > kAnswerEntry ? &entries[kAnswerEntry] : nullptr;
    if (!textBox)
        textBox = std::make_unique<CTextBox>();
    if (e)
    {
        textBox->SetFont(e->font);
        textBox->ParseStyleFlags(e->align);
        // A width or height of 0 in the layout leaves the text box's own value; otherwise the
        // drawn size and the hit size are set alike.
        if (e->width != 0)
            textBox->hitWidth = textBox->width = e->width;
        if (e->height != 0)
            textBox->hitHeight = textBox->height = e->height;
    }
    textBox->Init();
    textBox->SetText(g_LocalizationTable.GetText(described.text.c_str()));
    if (!button)
        button = std::make_unique<CButton>();
    if (e)
    {
        CSprite* sprites[3] = {Obtain(e->btn_sprite), Obtain(e->btn_sprite_over), Obtain(e->btn_sprite_pressed)};
        textOffset = e->text_ctrl_offset;
        buttonOffset = e->btn_offset;
        button->MoveTo(buttonOffset.x, buttonOffset.y);
        button->Init();
        // Each sprite found adds one animation and overwrites the frame and size, so the last one
        // found decides them: widths 40, 40 and 44 leave the button 44 wide. A missing sprite adds
        // no animation, so those after it move up one place.
        for (CSprite* sprite : sprites)
        {
            if (!sprite)
                continue;
            button->frameX = button->hitX = static_cast<int>(sprite->regionX);
            button->frameY = button->hitY = static_cast<int>(sprite->regionY);
            button->width = button->hitWidth = static_cast<int>(sprite->regionW);
            button->height = button->hitHeight = static_cast<int>(sprite->regionH);
            button->AddAnimation(TAnimFrame(*sprite), nullptr);
        }
        button->SetAnimation(0);
        button->hitShape = 0;
        // The button's address is the event source, which ties the subscription to this button's
        // clicks, and this answer is the listener that OnClicked casts back.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button.get()), this,
                                    &TMovieAnswer::OnClicked, true);
    }
    icon = Obtain(described.icon_spt_name);
}

void TMovieAnswer::OnClicked(uintptr_t, void* listener)
{
    if (auto* answer = static_cast<TMovieAnswer*>(listener))
        answer->Choose();
}

void TMovieAnswer::Choose()
{
    if (!owner)
        return;
    // No member is read after this call; the rest works on the engine alone.
    owner->ChooseAnswer(this);
    if (Engine* engine = AcquireEngine(ENGINE_VERSION))
    {
        engine->Input_ClearKeyFlags();
        // Gives back the reference taken by AcquireEngine.
        engine->System_DropReference();
    }
}

engVector TMovieAnswer::GetTextSize() const
{
    // Without a text box, before Build or after Release, the result is a default vector.
    if (!textBox)
        return engVector();
    return engVector(static_cast<float>(textBox->width), static_cast<float>(textBox->height));
}

void TMovieAnswer::Release()
{
    textBox.reset();
    // At once: the answer may be deleted before the dispatcher's next removal pass.
    g_EventDispatcher.RemoveListener(this);
    // The button goes after the subscription that names its address as the source.
    button.reset();
}
