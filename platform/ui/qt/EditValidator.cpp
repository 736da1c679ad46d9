/*
 * Keeps one validator on a line edit, which refuses non-digits and cuts typed or pasted text that
 * would run past the limit. Qt calls validate with the changed text before the edit takes it, so
 * lastLength, refreshed on textChanged, still holds the length before the change.
 */
#include "platform/ui/qt/EditValidator.h"

#include <QLineEdit>

AfxEditValidator::AfxEditValidator(QLineEdit* edit, bool digits)
    : QValidator(edit), digitsOnly(digits), lastLength(edit->text().size())
{
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { lastLength = text.size(); });
}

QValidator::State AfxEditValidator::validate(QString& input, int& pos) const
{
    if (digitsOnly) {
        for (QChar c : input) {
            if (!c.isDigit())
                return Invalid;
        }
    }
    const qsizetype before = lastLength;
    // With limit 5 and "abcd", pasting "XYZ" after "ab" gives "abXYZcd" with pos 5; the excess is
    // 2, so "YZ" goes and "abXcd" stays with pos 3.
    if (limit > 0 && input.size() > limit && input.size() > before) {
        // What was just typed or pasted is cut so that the text fits (or
        // keeps the length the program gave it).
        const qsizetype excess = input.size() - std::max<qsizetype>(limit, before);
        const qsizetype from = std::max<qsizetype>(0, pos - excess);
        input.remove(from, excess);
        pos = static_cast<int>(from);
    }
    return Acceptable;
}

AfxEditValidator* AfxEditRules(QLineEdit* edit)
{
    if (auto* v = dynamic_cast<AfxEditValidator*>(const_cast<QValidator*>(edit->validator())))
        return v;
    auto* v = new AfxEditValidator(edit, false);
    edit->setValidator(v);
    return v;
}
