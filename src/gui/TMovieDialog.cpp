/*
 * Builds a movie layer's answers from their description and stacks the available ones in a column
 * centred vertically in the layer's area. Update works out the positions that Render then draws
 * at, so layout must come before drawing; unavailable answers take no space, input or drawing.
 */
#include "gui/TMovieDialog.h"

#include "data/TLayerMovieDialog.h"
#include "engine/engDrawHelpers.h"
#include "gui/CButton.h"
#include "gui/CTextBox.h"

TMovieDialog::~TMovieDialog()
{
    Clear();
}

void TMovieDialog::Build(CLayeredMovie* movie, const TLayerMovieDialog& description)
{
    Clear();
    owner = movie;
    position = description.pos;
    size = description.size;
    answers.reserve(description.answers.size());
    for (const TLayerMovieDialogAnswer& described : description.answers)
    {
        auto answer = std::make_unique<TMovieAnswer>(movie);
        answer->Build(described);
        answers.push_back(std::move(answer));
    }
    // Gives the new answers their positions at once, so a Render before the first timed Update
    // already draws the column in place.
    Update(0.0f);
}

float TMovieDialog::GetAnswersHeight() const
{
    float height = 0.0f;
    const TMovieAnswer* previous = nullptr;
    for (const auto& answer : answers)
    {
        if (!answer->available)
            continue;
        // A gap counts only once another available answer follows: heights 20 and 30 with gaps of
        // 5 give 55, not 60.
        if (previous)
            height += previous->textOffset.y;
        height += answer->GetTextSize().y;
        previous = answer.get();
    }
    return height;
}

int TMovieDialog::CountAvailableAnswers() const
{
    int count = 0;
    for (const auto& answer : answers)
        count += answer->available ? 1 : 0;
    return count;
}

bool TMovieDialog::HasAnswer(const TMovieAnswer* answer) const
{
    // Compares addresses without reading through the pointer, so an answer that has already been
    // deleted can still be asked about.
    for (const auto& held : answers)
        if (held.get() == answer)
            return true;
    return false;
}

void TMovieDialog::Update(float dt)
{
    if (CountAvailableAnswers() == 0)
        return;
    // The top of the column: an area from y 100 with height 200 and answers 55 high starts at 100
    // + 100 - 27.5 = 172.5. A column higher than the area sticks out equally at both ends.
    float y = position.y + size.y * 0.5f - GetAnswersHeight() * 0.5f;
    const float x = position.x;
    for (const auto& held : answers)
    {
        TMovieAnswer& A = *held;
        if (!A.available)
            continue;
        A.position = engVector(x, y);
        if (A.textBox)
            A.textBox->MoveTo(x, y);
        if (A.button)
        {
            const engVector at = A.position + A.buttonOffset;
            A.button->MoveTo(at.x, at.y);
            A.button->UpdateInput(dt);
        }
        y += A.textOffset.y + A.GetTextSize().y;
    }
}

void TMovieDialog::Render()
{
    for (const auto& held : answers)
    {
        TMovieAnswer& A = *held;
        if (!A.available)
            continue;
        if (A.textBox)
            A.textBox->Render();
        // The qualified call runs exactly CAnimObject's drawing, even if the button's class
        // overrides Render.
        if (A.button)
            A.button->CAnimObject::Render();
        if (A.icon && A.description)
        {
            const engVector at = A.position + A.description->icon_spt_offset;
            DrawSpriteTinted(A.icon, at.x, at.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
        }
    }
}

void TMovieDialog::Clear()
{
    answers.clear();
}
