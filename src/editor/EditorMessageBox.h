// The editor's message boxes as Dear ImGui popups: a message with OK, and a question with Yes
// and No. Each is modal over the window or popup that is being drawn when it is called, so a
// dialog shows its own messages above itself; call it from the innermost open one.
#pragma once

#include <string>

enum class EditorAnswer
{
    None,
    Yes,
    No,
};

// Shows the text while it is not empty (closing when it empties); true in the frame OK (or
// Enter, or Escape) was pressed, when the caller empties it.
bool EditorMessageBox(const std::string& text);

// Asks the question while `asking` is set; the answer in the frame Yes (or Enter) or No (or
// Escape) was pressed, when the caller clears `asking`.
EditorAnswer EditorQuestionBox(const std::string& question, bool asking);

// The dialog being drawn takes its default button (Enter) or its Cancel (Escape): the key went
// down while the dialog (or a child of it) has the focus and no edit box is being typed in.
bool DialogEnterPressed();
bool DialogEscapePressed();
