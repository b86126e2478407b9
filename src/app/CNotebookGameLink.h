// The program's answers to the notebook: when it closes, the tutorial's notebook-closed signal
// and the game-flow controller's notepad button. With GAME_REPORT_NOTEBOOK set (end-to-end
// tests), each showing writes "notebook_report shown section=S position=P page=N" on standard
// error. Installed with the control classes of the layers above gui/.
#pragma once

class CNotebookGameLink
{
public:
    static void Install();
    static void Uninstall();
};
