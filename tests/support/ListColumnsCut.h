#pragma once
// What the columns of a report list cannot show: the heading or cell texts
// wider than their column (each with the width it needs and the width it
// has), and columns that reach past the rows' area with no bar to scroll to
// them.
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include "platform/ui.h"

inline std::vector<std::string> CutColumns(CListCtrl& list)
{
    std::vector<std::string> cut;
    auto* rows = qobject_cast<QTreeWidget*>(list.GetWidget());
    if (!rows)
        return {"no list"};
    // The few pixels a cell keeps clear on either side of its text.
    constexpr int padding = 6;
    const auto check = [&](const QString& text, const QFontMetrics& metrics, int column) {
        const int needed = metrics.horizontalAdvance(text) + padding;
        if (needed > rows->columnWidth(column))
            cut.push_back(text.toStdString() + " needs " + std::to_string(needed) + " of " +
                          std::to_string(rows->columnWidth(column)));
    };
    int right = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        check(rows->headerItem()->text(c), rows->header()->fontMetrics(), c);
        for (int r = 0; r < rows->topLevelItemCount(); ++r)
            check(rows->topLevelItem(r)->text(c), rows->fontMetrics(), c);
        right += rows->columnWidth(c);
    }
    if (right > rows->viewport()->width() && !rows->horizontalScrollBar()->isVisibleTo(rows))
        cut.push_back("columns reach " + std::to_string(right) + " past " + std::to_string(rows->viewport()->width()) +
                      " without a scroll bar");
    return cut;
}
