#pragma once
// A piece of text written many times over: the large files of the reader
// benchmarks.
#include "platform/afx.h"

inline CString RepeatedText(const CString& piece, int times)
{
    CString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
