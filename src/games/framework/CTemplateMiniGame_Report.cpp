#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"

std::string CTemplateMiniGame::ReportForTests(const std::string& question)
{
    if (question == "elements")
        return ReportTemplateElements(*this, "template", std::string());
    if (question == "pieces")
        return ReportTemplatePieces(*this, "template", false, nullptr, std::string());
    return CFindWords::ReportForTests(question);
}
