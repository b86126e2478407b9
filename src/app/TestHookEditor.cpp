/*
 * Looks an editor item up by its id and formats the rectangle, rounded to whole pixels, as one
 * line of key=value words.
 */
#include "app/TestHookEditor.h"

#include "editor/EditorItemRects.h"

#include <cmath>
#include <cstdio>

std::string AnswerEditorItem(const std::string& id)
{
    TEditorItemRect rect;
    if (!FindEditorItem(id, &rect))
        return "found=0";
    char text[160];
    std::snprintf(text, sizeof text, "found=1 x0=%ld y0=%ld x1=%ld y1=%ld visible=%d", std::lround(rect.x0),
                  std::lround(rect.y0), std::lround(rect.x1), std::lround(rect.y1), rect.visible ? 1 : 0);
    return text;
}
