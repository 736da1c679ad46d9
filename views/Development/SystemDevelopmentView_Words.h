#pragma once
// Small text helpers of the development view's word events and commands.
#include "platform/afx.h"

class CQM1Doc;

namespace DevelopmentWords {
// Entry `token` of a verse array; empty outside it.
CString Token(const CQM1Doc* doc, const CStringArray& list, int token);
// A selected-constituent list: items "token,line|" in click order.
// The position of the token's item, -1 when it has none.
int FindListItem(const CString& list, int token);
// Item n without its "|".
CString ListItem(const CString& list, int n);
CString RemoveListItem(const CString& list, int n);
CString MakeListItem(int token, int line);
}  // namespace DevelopmentWords
