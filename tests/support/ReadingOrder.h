// Where the text drawing puts two letters of a line: a Hebrew word reads
// right to left when its first letter lands to the right of its last.
#pragma once

#include "platform/afx/String.h"

#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <string>

namespace zarn_test {

// True when `first` is drawn to the right of `last` in `line` laid out as a
// single line; false also when either letter is missing.
inline bool DrawnRightOf(const CString& line, char16_t first, char16_t last)
{
    const int a = line.Find(first), b = line.Find(last);
    if (a < 0 || b < 0)
        return false;
    QTextLayout layout(QString::fromStdU16String(std::u16string(line.GetString(), line.GetLength())));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto drawnAt = [&](int i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        return runs.isEmpty() ? -1.0 : runs.front().boundingRect().center().x();
    };
    return drawnAt(a) > drawnAt(b);
}

}  // namespace zarn_test
