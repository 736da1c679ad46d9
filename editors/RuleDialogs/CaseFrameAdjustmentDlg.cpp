/*
 * Turns a structure typed in bracket notation into a string of coded items, each ended by "^". OK
 * runs the conversion, which reads the text box, compares the bracket totals and then codes the
 * text token by token. Tokens that are not abbreviations are looked up as words, and the person
 * may be asked to choose among several concepts. The dialog closes with IDOK only when the whole
 * text was coded.
 */
#include "editors/RuleDialogs/CaseFrameAdjustmentDlg.h"

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"

#include <algorithm>
#include <vector>

namespace {

// The abbreviations, compared exactly: "N" is a word, not a noun.
struct Abbreviation {
    const char16_t* text;
    const char16_t* item;
};
// A bare "(" opens a phrase without a type. Since the whole token must match, an opener not listed
// here, such as "(pp", goes to LookUpWord as if it were a word.
constexpr Abbreviation kAbbreviations[] = {
    {u"n", u"1-"}, {u"v", u"2-"}, {u"adj", u"3-"}, {u"adv", u"4-"}, {u"adp", u"5-"}, {u"con", u"6-"},
    {u"par", u"8-"}, {u"(np", u"(n"}, {u"(vp", u"(v"}, {u"(adjp", u"(j"}, {u"(advp", u"(d"}, {u"(", u"("},
};

// The source lexicon's categories in the order words are looked up.
constexpr int kFirstCategory = 1, kLastCategory = 8, kAdposition = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CCaseFrameAdjustmentDlg, CDialog)
END_MESSAGE_MAP()

CCaseFrameAdjustmentDlg::CCaseFrameAdjustmentDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CCaseFrameAdjustmentDlg::~CCaseFrameAdjustmentDlg() = default;

void CCaseFrameAdjustmentDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OE_STRUCTURE, TextBox);
    DDX_Text(pDX, IDC_OE_STRUCTURE, StructureText);
    DDV_MaxChars(pDX, StructureText, MaxStructureLength);
}

BOOL CCaseFrameAdjustmentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(u"Transfer Rule Input Structure Editor");
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    TextBox.SetDefaultCharFormat(arial);
    TextBox.LimitText(MaxStructureLength);
    TextBox.SetFocus();
    // FALSE keeps the focus set just above; TRUE would let the dialog manager give it to the first
    // control.
    return FALSE;
}

void CCaseFrameAdjustmentDlg::OnOK()
{
    if (ConvertStructure())
        CDialog::OnOK();
}

// "(np (adjp adj) n)" is split at the blanks into "(np", "(adjp", "adj)" and "n)", and becomes
// "(n^(j^3-^)^1-^)^". CodedStructure is complete only after TRUE, as a refused word stops the loop
// with the items before it already added.
BOOL CCaseFrameAdjustmentDlg::ConvertStructure()
{
    UpdateData(TRUE);
    // Only the totals are tested, as the notation has always been read.
    int phrases = 0, clauses = 0;
    for (int i = 0; i < StructureText.GetLength(); ++i) {
        switch (StructureText[i]) {
        case u'(': ++phrases; break;
        case u')': --phrases; break;
        case u'[': ++clauses; break;
        case u']': --clauses; break;
        default: break;
        }
    }
    if (clauses != 0) {
        AfxMessageBox(u"There are a mismatched number of subordinate clause brackets.  Please correct this situation.");
        return FALSE;
    }
    if (phrases != 0) {
        AfxMessageBox(u"There are a mismatched number of phrase boundary parentheses.  Please correct this situation.");
        return FALSE;
    }

    CodedStructure.Empty();
    const int length = StructureText.GetLength();
    // A text ending in a blank, or an empty one, gives a last empty token at start == length,
    // which is skipped. Otherwise end + 1 passes length and ends the loop. An empty text thus
    // succeeds with an empty CodedStructure.
    for (int start = 0; start <= length;) {
        int end = StructureText.Find(u' ', start);
        if (end < 0)
            end = length;
        CString token = StructureText.Mid(start, end - start);
        start = end + 1;
        if (token.IsEmpty())
            continue;
        // The clause bracket is recognised only between blanks; in "[(np" it stays part of the
        // token, which then goes to the word lookup.
        if (token == u"[") {
            CodedStructure += u"[^";
            continue;
        }
        // The closing brackets at the token's end, in their order in the text.
        int keep = token.GetLength();
        while (keep > 0 && (token[keep - 1] == u')' || token[keep - 1] == u']'))
            --keep;
        CString closing;
        for (int i = keep; i < token.GetLength(); ++i)
            closing += CString(token[i]) + u"^";
        token = token.Left(keep);
        // The token held only closing brackets: ")]" adds ")^]^" and no item.
        if (token.IsEmpty()) {
            CodedStructure += closing;
            continue;
        }
        CString item;
        for (const Abbreviation& a : kAbbreviations)
            if (token == a.text) {
                item = a.item;
                break;
            }
        if (item.IsEmpty() && !LookUpWord(token, item))
            return FALSE;
        CodedStructure += item + u"^" + closing;
    }
    return TRUE;
}

// Candidates are written "category-index", so "2-14" is entry 14, counted from 0, of category 2.
// One candidate is taken without asking. With no Document nothing is searched and the word is
// reported as not found.
BOOL CCaseFrameAdjustmentDlg::LookUpWord(const CString& word, CString& item)
{
    // The first run of matching entries of each category, in category order.
    std::vector<CString> candidates;
    if (Document) {
        for (int category = kFirstCategory; category <= kLastCategory; ++category) {
            const CStringArray& stems = Document->SourceConceptNames[category];
            // The smaller of the two counts keeps the index inside the name array.
            const int count = std::min(Document->GetSourceConceptCount(category), static_cast<int>(stems.GetSize()));
            // An adposition may be stored with a leading hyphen, which the person need not type:
            // "of" finds "-of".
            auto matches = [&](int i) {
                CString stem = stems[i];
                if (category == kAdposition && stem.Left(1) == u"-")
                    stem = stem.Mid(1);
                return stem == word;
            };
            int i = 0;
            while (i < count && !matches(i))
                ++i;
            for (; i < count && matches(i); ++i) {
                CString candidate;
                candidate.Format(u"%d-%d", category, i);
                candidates.push_back(candidate);
            }
        }
    }
    if (candidates.empty()) {
        AfxMessageBox(u"Attention: the following word could not be found in the source ontology: '" + word + u"'.");
        return FALSE;
    }
    if (candidates.size() == 1) {
        item = candidates[0];
        return TRUE;
    }
    // Several concepts: the person chooses (the first is preselected).
    OpenerInputs in;
    in.doc = Document;
    in.mode = 2;
    for (const CString& c : candidates)
        in.text += c + u"^";
    OpenerResults out;
    out.index = 0;
    if (CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, this) != IDOK)
        return FALSE;
    // The index comes from another window, so it is checked before it picks a candidate.
    if (out.index < 0 || out.index >= static_cast<int>(candidates.size()))
        return FALSE;
    item = candidates[static_cast<std::size_t>(out.index)];
    return TRUE;
}
