/*
 * Shows how many rules each chapter added, worked out from running totals that the document
 * returns as one string. OnInitDialog splits that string into three parallel arrays, folds the
 * introduction chapters into one row if they are all there, and fills the grid with the difference
 * between each row and the one before. The row order therefore matters, and the three arrays must
 * keep equal lengths. OnClearTable empties the stored table and the grid after a confirmation.
 */
#include "views/GenerateText/RuleCountDlg.h"

#include "document/QM1Doc.h"

#include <iterator>

namespace {

// The chapters of the grammar introduction that open a count, in order; they
// show as one row.
const char16_t* const GrammarIntroductionOpenings[] = {u"Nouns 1", u"Verbs 1", u"Adjectives 1", u"Adverbs 1",
    u"Adpositions 1", u"Pronouns 1", u"Noun Phrases 1", u"Clauses 1", u"Discourse 1", u"Theta Grids 1"};
constexpr int OpeningCount = static_cast<int>(std::size(GrammarIntroductionOpenings));

// The leading decimal digits of a stored total; 0 when there are none.
long LeadingNumber(const CString& text)
{
    // Stops at the first character that is not a digit, so "123,4" gives 123 and an empty string
    // gives 0.
    long value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10 + (text[i] - u'0');
    return value;
}

} // namespace

BEGIN_MESSAGE_MAP(CRuleCountDlg, CDialog)
    ON_BN_CLICKED(IDC_CLEAR_RULE_COUNT, &CRuleCountDlg::OnClearTable)
END_MESSAGE_MAP()

CRuleCountDlg::CRuleCountDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CRuleCountDlg::~CRuleCountDlg() = default;

void CRuleCountDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_COUNT_GRID, Grid);
}

BOOL CRuleCountDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Cleared first so that running the same dialog object again does not append to the earlier
    // entries.
    Chapters.RemoveAll();
    TransferCounts.RemoveAll();
    DescriptiveCounts.RemoveAll();
    Grid.GetColumns().GetItem(2).SetHeading(u"Synthesizing Rules");

    CString rest = Document ? Document->GetRuleCountsByChapter() : CString();
    // Records are separated by '^' and fields by ',': "Nouns 1,5,2^Verbs 1,9,2" gives two rows
    // with totals 5 and 2, then 9 and 2. A '^' at the very end adds no row, and a missing field
    // stays empty and later counts as 0.
    while (!rest.IsEmpty()) {
        CString record = rest;
        const int end = rest.Find(u'^');
        if (end >= 0) {
            record = rest.Left(end);
            rest = rest.Mid(end + 1);
        } else {
            rest.Empty();
        }
        CString chapter = record;
        CString transfer;
        CString descriptive;
        const int first = record.Find(u',');
        if (first >= 0) {
            chapter = record.Left(first);
            transfer = record.Mid(first + 1);
            const int second = transfer.Find(u',');
            if (second >= 0) {
                descriptive = transfer.Mid(second + 1);
                transfer = transfer.Left(second);
            }
        }
        Chapters.Add(chapter);
        TransferCounts.Add(transfer);
        DescriptiveCounts.Add(descriptive);
    }

    // The ten opening chapters of the grammar introduction become one row
    // with the totals reached after the tenth.
    BOOL introduction = Chapters.GetSize() >= OpeningCount;
    for (int i = 0; introduction && i < OpeningCount; ++i)
        introduction = Chapters[i] == GrammarIntroductionOpenings[i];
    if (introduction) {
        // Removing the first nine entries from all three arrays keeps them aligned and leaves the
        // tenth chapter's totals at index 0, where only the name is replaced.
        for (CStringArray* entries : {&Chapters, &TransferCounts, &DescriptiveCounts})
            entries->RemoveAt(0, OpeningCount - 1);
        Chapters[0] = u"Grammar Introduction";
    }

    const long rows = static_cast<long>(Chapters.GetSize());
    Grid.SetAutoRedraw(FALSE);
    Grid.GetRows().SetCount(rows);
    // Starting from zero makes the first row show its whole total. Totals of 5, 9 and 9 show as 5,
    // 4 and 0.
    long previousTransfer = 0;
    long previousDescriptive = 0;
    for (long i = 0; i < rows; ++i) {
        const long transfer = LeadingNumber(TransferCounts[i]);
        const long descriptive = LeadingNumber(DescriptiveCounts[i]);
        CDatatblValue values;
        values.CreateArray(3);
        values.SetElement(Chapters[i], 0);
        CString transferIncrease;
        CString descriptiveIncrease;
        transferIncrease.Format(u"%ld", transfer - previousTransfer);
        descriptiveIncrease.Format(u"%ld", descriptive - previousDescriptive);
        values.SetElement(transferIncrease, 1);
        values.SetElement(descriptiveIncrease, 2);
        Grid.GetRows().GetItem(i).SetValue(values);
        previousTransfer = transfer;
        previousDescriptive = descriptive;
    }
    Grid.GetRows().SetCount(rows);
    Grid.SetAutoRedraw(TRUE);
    return TRUE;
}

void CRuleCountDlg::OnClearTable()
{
    // Any answer but Yes leaves the table and the grid untouched.
    if (AfxMessageBox(u"Are you sure that you want to erase the rule count for each chapter?", MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    if (Document)
        Document->ResetRuleCountTable();
    Grid.GetRows().SetCount(0);
}
