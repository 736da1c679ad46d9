#pragma once
// The rules of a single-line edit: its text limit and digits-only style.
// Like the original control it refuses typing past the limit (a paste is cut
// to fit) but never cuts text the program put there.
#include <QValidator>

class QLineEdit;

class AfxEditValidator : public QValidator {
public:
    AfxEditValidator(QLineEdit* edit, bool digitsOnly);
    State validate(QString& input, int& pos) const override;

    int limit = 0;  // 0: none
    bool digitsOnly = false;

    // The length of the text before the change being validated.
    qsizetype lastLength = 0;
};

// The edit's validator (made on first use).
AfxEditValidator* AfxEditRules(QLineEdit* edit);
