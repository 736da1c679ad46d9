#pragma once
// The item text rules that combo boxes and list boxes share: sorted lists
// order their items without regard to case, and the searches by text wrap
// around from the item after the start to the start itself.
#include <QCollator>
#include <QLocale>
#include <QString>

#include <functional>

// The order of two item texts: by the Unicode collation (so that a Greek
// word with a breathing sorts with its first letter, as the original's
// system collation did), without regard to case, the same on every machine.
inline int AfxCompareItemText(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::English, QLocale::UnitedStates)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

// Where a new item goes in a sorted list: after every item that does not
// sort after it, so equal texts keep the order they were added in.
inline int AfxSortedInsertPosition(int count, const std::function<QString(int)>& textAt, const QString& text)
{
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (AfxCompareItemText(textAt(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The first item from the one after `startAfter` (all items when it is -1
// or out of range), wrapping round, whose text starts with `text` (or equals
// it when `exact`), without regard to case; -1 when none does.
inline int AfxFindItemText(int count, const std::function<QString(int)>& textAt, int startAfter, const QString& text,
    bool exact)
{
    if (count <= 0)
        return -1;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        const QString item = textAt(i);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return -1;
}
