#pragma once
// What the quiz's windows share: the topic of the entered expressions and
// numbers as they show in the quiz's boxes and cells.
#include "platform/afx.h"

// The topic of the entered expressions; 0-7 are the lexicon's categories
// less one, 8-15 the grammar introduction's sections.
inline constexpr int kQuizExpressionsTopic = 16;

inline CString QuizNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}
