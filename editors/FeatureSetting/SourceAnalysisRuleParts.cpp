/*
 * Gives the source-analysis rule editors their common steps, as free functions that keep no state
 * of their own. Some prepare a dialog by finding the group's name, setting fonts and filling lists
 * from the document; others check the input on OK and close the dialog. The checks show their own
 * message when they refuse, so a caller simply returns. TagsOfOutput is the parser under
 * FindReplaceTags, which walks through every group and rule.
 */
#include "editors/FeatureSetting/SourceAnalysisRuleParts.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui.h"
#include "shared/FontRuns.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/TextParts.h"

#include <algorithm>

namespace SourceAnalysisRuleParts {

// "go^V run^N" gives "V" and "N": the first tag ends at the blank, and the second runs to the end
// of the text. A second "^" before the blank stays part of the tag, so "a^b^c" gives "b^c".
std::vector<CString> TagsOfOutput(const CString& output)
{
    std::vector<CString> tags;
    for (int at = output.Find(u'^'); at >= 0;) {
        const int blank = output.Find(u' ', at + 1);
        tags.push_back(blank < 0 ? output.Mid(at + 1) : output.Mid(at + 1, blank - at - 1));
        if (blank < 0)
            break;
        at = output.Find(u'^', blank + 1);
    }
    return tags;
}

std::vector<CString> FindReplaceTags(CQM1Doc& doc, bool ignoreCase)
{
    constexpr int findReplace = 17, category = 1, ontology = 2;
    std::vector<CString> tags;
    auto known = [&](const CString& tag) {
        return std::any_of(tags.begin(), tags.end(), [&](const CString& t) {
            return ignoreCase ? t.CompareNoCase(tag) == 0 : t == tag;
        });
    };
    const int groups = doc.GetRuleGroupCount(findReplace, category, FALSE, CString());
    // Groups and rules are numbered from 1, so both loops include their count.
    for (int g = 1; g <= groups; ++g) {
        const CString group = doc.GetRuleGroupName(findReplace, category, g, FALSE, CString());
        const int rules = doc.CountRulesInGroup(findReplace, category, group, FALSE, CString());
        for (int n = 1; n <= rules; ++n) {
            CString name, type, input, output, comment, commentFonts, nameFonts, topics, punctuation;
            int status = 0;
            // A negative result means the rule could not be loaded; it is skipped and the other
            // rules still supply their tags.
            if (doc.LoadFindReplaceRule(group, n, &name, &type, &input, &output, &comment, &commentFonts, &status,
                    &nameFonts, &topics, &punctuation, ontology, CString()) < 0)
                continue;
            for (const CString& tag : TagsOfOutput(output))
                if (!tag.IsEmpty() && !known(tag))
                    tags.push_back(tag);
        }
    }
    return tags;
}

void FillReferences(CQM1Doc& doc, CComboBox& list, int ruleType, const CString& groupName, int ruleNumber)
{
    list.ResetContent();
    const CString references = doc.GetRuleReferences(ruleType, 1, groupName, ruleNumber, FALSE);
    for (const CString& item : SplitAt(references, u"^")) {
        if (item.IsEmpty())
            continue;
        CString rest = item;
        int numbers[4] = {};
        for (int& n : numbers) {
            const CString piece = TakePart(rest, u",");
            // Longer pieces count as 0 because nine digits, at most 999999999, fit an int.
            n = piece.GetLength() > 9 ? 0 : _ttoi(piece);
        }
        // The first number of the item is passed last: "a,b,c,d" is formatted from b, c, d and a.
        list.AddString(u" " + CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], &doc));
    }
    list.SetCurSel(0);
}

void StartBoxesInArial(std::initializer_list<CRichEdit3Ctrl*> boxes)
{
    for (CRichEdit3Ctrl* box : boxes) {
        CHARFORMAT2 arial;
        // The height is in twips, 20 to a point, so 200 is 10 point.
        FontRuns::FaceFormat(arial, u"Arial", 200);
        box->SetDefaultCharFormat(arial);
    }
}

CString GroupNameOf(CQM1Doc* doc, int ruleType, int groupNumber)
{
    return doc ? doc->GetRuleGroupName(ruleType, 1, groupNumber, FALSE, CString()) : CString();
}

void RefuseUnreadRule(CDialog& dialog)
{
    dialog.GetDlgItem(IDOK)->EnableWindow(FALSE);
    AfxMessageBox(u"This rule could not be read, so it cannot be edited.");
}

bool NameAccepted(const CString& name)
{
    if (CString(name).Trim().IsEmpty()) {
        AfxMessageBox(u"You must enter a name for this rule.");
        return false;
    }
    return CQM1Doc::CheckTypedText(name, u"rule's name", u"", MaxNameLength, TRUE);
}

bool GroupHasRoom(CQM1Doc& doc, int ruleType, const CString& groupName)
{
    // With 98 rules there is room for one more; with 99 the new rule is refused.
    if (doc.CountRulesInGroup(ruleType, 1, groupName, FALSE, CString()) < MaxRulesInGroup)
        return true;
    AfxMessageBox(u"This group already has the maximum number of rules.  Please move some of the rules from this "
                  u"group to another group, or start a new group.");
    return false;
}

void CloseEditor(CDialog& dialog, CWnd* owner, UINT closedMessage, int how)
{
    // Posting lets the handler that called this finish before the owner reacts and destroys the
    // window.
    if (owner)
        owner->PostMessage(closedMessage, how, 0);
    else
        dialog.EndDialog(how == 1 ? IDOK : IDCANCEL);
}

CString BoxText(CRichEdit3Ctrl& box)
{
    CString text;
    // 1200 is the code page number of UTF-16.
    box.GetText(text, 1200);
    return text;
}

}  // namespace SourceAnalysisRuleParts
