#pragma once
// The alignment an edit's style asks for. Multi-line edits keep it in their
// document's default, so every line stays aligned whatever text is set later
// (a rich edit's own paragraph format still wins for its paragraph).
#include "platform/ui/Styles.h"

#include <QTextDocument>
#include <QTextOption>

// Right follows the reading order, as ES_RIGHT does on a right-to-left edit.
inline Qt::Alignment AfxEditAlignment(DWORD style)
{
    if (style & ES_CENTER)
        return Qt::AlignHCenter;
    if (style & ES_RIGHT)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

inline void AfxAlignEditDocument(QTextDocument* document, DWORD style)
{
    QTextOption option = document->defaultTextOption();
    option.setAlignment(AfxEditAlignment(style));
    document->setDefaultTextOption(option);
}
