// The rule's verse references: the list, opening a verse, and the copy into
// the Problem Texts passage list.
#include "editors/Frame/RuleEditorFrame.h"

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"

#include <array>

namespace {

// The "^"-ended items of a references field. An empty item (a doubled
// "^") names no verse and is left out, so that the list and its selection
// count the same items.
std::vector<CString> ReferenceItems(const CString& references)
{
    std::vector<CString> items;
    for (const CString& item : SplitAt(references, u"^"))
        if (!item.IsEmpty())
            items.push_back(item);
    return items;
}

// t, b, c, v of one reference. Each of the first three is read up to its
// ","; where no further "," follows it reads 0, and what remains is the verse.
std::array<int, 4> ReferenceNumbers(const CString& item)
{
    std::array<int, 4> numbers{};
    CString rest = item;
    const auto number = [](const CString& piece) { return piece.GetLength() > 9 ? 0 : _ttoi(piece); };
    for (int i = 0; i < 3; ++i) {
        const int comma = rest.Find(u',');
        if (comma < 0)
            continue;
        numbers[i] = number(rest.Left(comma));
        rest = rest.Mid(comma + 1);
    }
    numbers[3] = number(rest);
    return numbers;
}

}  // namespace

CString RuleEditorFrame::ShownReferences()
{
    // A rule shown from another project's grammar lists that project's
    // verses, not those of the rule at its place here.
    return Document ? Document->GetRuleReferences(EditorKind.ruleType, SyntacticCategory, GroupName, RuleNumber, TRUE,
                                                  DatabaseName)
                    : CString();
}

void RuleEditorFrame::RefillReferences() { FillReferencesCombo(); }

void RuleEditorFrame::FillReferencesCombo()
{
    if (RuleNumber < 0 || !Document)
        return;
    CComboBox* list = static_cast<CComboBox*>(GetDlgItem(IDC_RULE_REFERENCES_COMBO));
    list->ResetContent();
    const CString references = ShownReferences();
    for (const CString& item : ReferenceItems(references)) {
        const auto [t, b, c, v] = ReferenceNumbers(item);
        list->AddString(u" " + CReferenceUtils::FormatReference(b, c, v, t, Document));
    }
    ReferenceIndex = 0;
    UpdateData(FALSE);
}

void RuleEditorFrame::OnSelchangeReferences()
{
    UpdateData(TRUE);
    if (ReferenceIndex < 0 || !Document)
        return;
    const std::vector<CString> items = ReferenceItems(ShownReferences());
    const CString item = ReferenceIndex < static_cast<int>(items.size()) ? items[ReferenceIndex] : CString();
    const auto [t, b, c, v] = ReferenceNumbers(item);
    if (!ShowVerseDialog) {
        AfxMessageBox(u"The verse window is not available here.");
        return;
    }
    ShowVerseDialog(this, *Document, t, b, c, v, Document->CurrentAudience);
}

CString RuleEditorFrame::AddReferencesToProblemTexts(CString list, const CString& references)
{
    const CString before = list;
    // Entries each end with "|"; one that lost its end keeps it apart.
    if (!list.IsEmpty() && list.Right(1) != u"|")
        list += u"|";
    list = u"|" + list;
    BOOL anyReference = FALSE;
    for (const CString& item : ReferenceItems(references)) {
        anyReference = TRUE;
        const auto [t, b, c, v] = ReferenceNumbers(item);
        const CString verse = Decimal(b) + u"^" + Decimal(c) + u"^" + Decimal(v) + u"^";
        // A passage from the verse to the same verse.
        const CString passage = Decimal(t) + u"^" + verse + verse;
        if (list.Find(u"|" + passage) >= 0)
            continue;
        const bool sameType = list.Find(u"|" + Decimal(t) + u"^") >= 0;
        list += passage + (sameType ? u"2" : u"1") + u"^1^1|";
    }
    // A rule without references stores the list as it was.
    return anyReference ? list.Mid(1) : before;
}

void RuleEditorFrame::OnReferences()
{
    if (!Document)
        return;
    // A rule without references still asks: Yes empties the list all the same.
    const CString references = ShownReferences();
    const int answer = AfxMessageBox(
        u"Do you want to clear the Problem Texts references before adding these references?", MB_YESNOCANCEL);
    if (answer == IDCANCEL)
        return;
    if (answer == IDYES && !Document->SetPassageList(CString(), 2))
        return;
    Document->SetPassageList(AddReferencesToProblemTexts(Document->GetPassageList(2), references), 2);
}
