/*
 * Answers test questions about a game from a report sheet that is built at the first question and
 * kept for later ones.
 */
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TReportSheet.h"

std::string CTemplateMiniGame::ReportForTests(const std::string& question)
{
    if (!m_ReportSheet)
    {
        m_ReportSheet = std::make_unique<TReportSheet>(*this);
        DeclareReport(*m_ReportSheet);
        if (!m_ReportSheet->Answers("pieces"))
            m_ReportSheet->Pieces("template");
    }
    // The sheet is asked first, so a game that declares its own "elements" answer replaces the
    // template's.
    if (m_ReportSheet->Answers(question))
        return m_ReportSheet->Compose(question);
    if (question == "elements")
        return ReportTemplateElements(*this, "template", std::string());
    return CFindWords::ReportForTests(question);
}
