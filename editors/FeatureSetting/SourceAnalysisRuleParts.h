#pragma once
// What the two source-analysis rule editors share: their set-up and the
// checks and close of OK and Cancel, the tags that the source side's
// find/replace rules write, and the rule's references list.
#include "platform/afx.h"

#include <initializer_list>
#include <vector>

class CQM1Doc;
class CComboBox;
class CDialog;
class CRichEdit3Ctrl;
class CWnd;

namespace SourceAnalysisRuleParts {

// A group holds this many rules; a rule's name field this many characters.
inline constexpr int MaxRulesInGroup = 99;
inline constexpr int MaxNameLength = 255;

// The boxes start in Arial 10.
void StartBoxesInArial(std::initializer_list<CRichEdit3Ctrl*> boxes);
// The name of the rule's group (the source side's, category 1); empty
// without a document.
CString GroupNameOf(CQM1Doc* doc, int ruleType, int groupNumber);
// A stored rule that could not be read: OK is greyed and the person told.
void RefuseUnreadRule(CDialog& dialog);
// Whether the rule has a name that fits its field; FALSE after saying why not.
bool NameAccepted(const CString& name);
// Whether a new rule fits into its group; FALSE after saying it is full.
bool GroupHasRoom(CQM1Doc& doc, int ruleType, const CString& groupName);
// A modeless editor posts `closedMessage` with `how` (1 saved, 2 cancelled)
// to its owner; a modal one ends with IDOK or IDCANCEL.
void CloseEditor(CDialog& dialog, CWnd* owner, UINT closedMessage, int how);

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
