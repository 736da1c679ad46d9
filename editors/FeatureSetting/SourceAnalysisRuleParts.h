#pragma once
// What the two source-analysis rule editors share: the tags that the source
// side's find/replace rules write, and the rule's references list.
#include "platform/afx.h"

#include <vector>

class CQM1Doc;
class CComboBox;
class CRichEdit3Ctrl;

namespace SourceAnalysisRuleParts {

// The words after each "^" of a find/replace output, up to the next blank.
std::vector<CString> TagsOfOutput(const CString& output);
// The tags of every find/replace rule of the source side (rule type 17,
// category 1), each once, in the order first met; `ignoreCase`: a tag that
// differs from an earlier one only by case is the same tag.
std::vector<CString> FindReplaceTags(CQM1Doc& doc, bool ignoreCase);
// Fills `list` with the rule's references (" " and the formatted verse) and
// selects the first.
void FillReferences(CQM1Doc& doc, CComboBox& list, int ruleType, const CString& groupName, int ruleNumber);
// The text of one of the rule's boxes.
CString BoxText(CRichEdit3Ctrl& box);

}  // namespace SourceAnalysisRuleParts
