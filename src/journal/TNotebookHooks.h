// What the notebook and the strategy guide tell the layers above the journal; app/ installs
// them at start-up. Until then, and for a null entry, nothing is told.
#pragma once

struct TNotebookHooks
{
    // The notebook closed: the tutorial's notebook-closed signal and the game flow's
    // notepad button.
    void (*notebookClosed)() = nullptr;
    // The strategy guide closed: the tutorial's notebook-closed signal only.
    void (*guideClosed)() = nullptr;
    // The notebook shows its content: the section, the page position and the page number the
    // entry there names (-1 none).
    void (*notebookShown)(int section, int pagePosition, int page) = nullptr;
};

void SetNotebookHooks(const TNotebookHooks& hooks);
const TNotebookHooks& NotebookHooks();
