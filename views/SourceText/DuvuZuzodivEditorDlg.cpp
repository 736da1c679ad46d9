/*
 * Edits the original and revised text, notes and comments of one verse, and opens related windows
 * for it. Texts move between controls and members through UpdateData; OK, Previous and Next all
 * close the dialog the same way, and the opener reads the members and flags. The original text and
 * the notes can also be written to the document while the dialog stays open. The largest part
 * looks up a highlighted target word, finds the concepts mapped to it and opens the word list for
 * one of them.
 */
#include "views/SourceText/DuvuZuzodivEditorDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

BEGIN_MESSAGE_MAP(CDuvuZuzodivEditorDlg, CDialog)
    ON_BN_CLICKED(IDOK, &CDuvuZuzodivEditorDlg::OnAnalyzeAndSaveThisVerse)
    ON_BN_CLICKED(IDC_PREVIOUS, &CDuvuZuzodivEditorDlg::OnSaveThisVerseGoToPrevious)
    ON_BN_CLICKED(IDC_NEXT, &CDuvuZuzodivEditorDlg::OnSaveThisVerseGoToNext)
    ON_BN_CLICKED(IDC_SAVE_ORIGINAL, &CDuvuZuzodivEditorDlg::OnSaveOriginalDuvuZuzodivText)
    ON_BN_CLICKED(IDC_ANALYSIS_NOTES, &CDuvuZuzodivEditorDlg::OnAnalysisNotes)
    ON_BN_CLICKED(IDC_ANALYSIS_CONVENTIONS, &CDuvuZuzodivEditorDlg::OnAnalysisConventions)
    ON_BN_CLICKED(IDC_ONTOLOGY, &CDuvuZuzodivEditorDlg::OnOntology)
    ON_BN_CLICKED(IDC_EXHAUSTIVE_OCCURRENCES, &CDuvuZuzodivEditorDlg::OnExhaustiveOccurrences)
END_MESSAGE_MAP()

namespace {

// Notes are stored with these two blanks in front and shown without them after a reload.
const CString TwoBlanks = u"  ";

}  // namespace

CDuvuZuzodivEditorDlg::CDuvuZuzodivEditorDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDuvuZuzodivEditorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ORIGINAL, OriginalEdit);
    DDX_Control(pDX, IDC_REVISED, RevisedEdit);
    DDX_Control(pDX, IDC_NOTES, NotesEdit);
    DDX_Control(pDX, IDC_COMMENTS, CommentsEdit);
    DDX_Text(pDX, IDC_ORIGINAL, OriginalText);
    // A text over its limit makes UpdateData(TRUE) return FALSE, and the dialog then stays open on
    // OK.
    DDV_MaxChars(pDX, OriginalText, 5000);
    DDX_Text(pDX, IDC_REVISED, RevisedText);
    DDV_MaxChars(pDX, RevisedText, 10000);
    DDX_Text(pDX, IDC_NOTES, AnalysisNotes);
    DDV_MaxChars(pDX, AnalysisNotes, 10000);
    DDX_Text(pDX, IDC_REFERENCE, ReferenceText);
    DDX_Text(pDX, IDC_COMMENTS, Comments);
    DDV_MaxChars(pDX, Comments, 10000);
}

BOOL CDuvuZuzodivEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CHARFORMAT2 format{};
    format.cbSize = sizeof(format);
    // Only the properties named in the mask are applied. Bold is in the mask while the effects are
    // zero, so the text is set to not bold. The height is in twips, 20 to a point, so 209 is about
    // 10.5 point.
    format.dwMask = CFM_FACE | CFM_BOLD | CFM_SIZE;
    format.yHeight = 209;
    const CString face = u"Arial";
    // The extra character copies the terminating null.
    std::copy_n(face.GetString(), face.GetLength() + 1, format.szFaceName);
    for (CRichEdit3Ctrl* edit : {&OriginalEdit, &RevisedEdit, &NotesEdit, &CommentsEdit})
        edit->SetDefaultCharFormat(format);
    UpdateData(FALSE);
    GoToPrevious = GoToNext = FALSE;
    // The notes dialog is a window of its own; without it its buttons stay
    // greyed.
    for (int id : {IDC_ANALYSIS_NOTES, IDC_ANALYSIS_CONVENTIONS})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::AnalysisNotes));
    if (CWnd* ontology = GetDlgItem(IDC_ONTOLOGY))
        ontology->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::SelectTargetWord));
    if (CWnd* occurrences = GetDlgItem(IDC_EXHAUSTIVE_OCCURRENCES))
        occurrences->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::WordList));
    GotoDlgCtrl(&RevisedEdit);
    // FALSE keeps the focus just given to the revised text; TRUE would move it to the first
    // control.
    return FALSE;
}

void CDuvuZuzodivEditorDlg::OnAnalyzeAndSaveThisVerse()
{
    if (!UpdateData(TRUE))
        return;
    CDialog::OnOK();
}

void CDuvuZuzodivEditorDlg::OnSaveThisVerseGoToPrevious()
{
    // The dialog ends with IDOK here too, so this flag alone tells the opener where to go next.
    GoToPrevious = TRUE;
    OnAnalyzeAndSaveThisVerse();
}

void CDuvuZuzodivEditorDlg::OnSaveThisVerseGoToNext()
{
    GoToNext = TRUE;
    OnAnalyzeAndSaveThisVerse();
}

void CDuvuZuzodivEditorDlg::OnSaveOriginalDuvuZuzodivText()
{
    if (!Doc || AfxMessageBox(u"Are you sure that you want to save the original Duvu Zuzodiv text?", MB_YESNO) != IDYES)
        return;
    UpdateData(TRUE);
    Doc->StoreKJVText(Book, Chapter, Verse, OriginalText);
}

// The notes window works on the document, so the text being edited is saved first and read back
// afterwards. "abc" is stored as "  abc" and shown as "abc" again; without the check the blanks
// would pile up with each visit.
void CDuvuZuzodivEditorDlg::OnAnalysisNotes()
{
    if (!Doc)
        return;
    UpdateData(TRUE);
    if (AnalysisNotes.Left(2) != TwoBlanks)
        AnalysisNotes = TwoBlanks + AnalysisNotes;
    Doc->SaveVerseNote(Book, Chapter, Verse, FALSE, AnalysisNotes, CString());
    OpenerInputs in;
    in.doc = Doc;
    in.kind = 1;
    in.mode = 1;
    in.book = Book;
    in.chapter = Chapter;
    in.verse = Verse;
    in.sourceTextType = TextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, this);
    CString fonts;
    Doc->GetVerseNotes(Book, Chapter, Verse, FALSE, AnalysisNotes, fonts);
    if (AnalysisNotes.Left(2) == TwoBlanks)
        AnalysisNotes = AnalysisNotes.Mid(2);
    UpdateData(FALSE);
}

void CDuvuZuzodivEditorDlg::OnAnalysisConventions()
{
    if (!Doc)
        return;
    OpenerInputs in;
    in.doc = Doc;
    in.kind = 3;
    in.mode = 1;
    // The conventions do not depend on the verse being edited, so a fixed place is passed.
    in.book = in.chapter = in.verse = 1;
    in.sourceTextType = TextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, this);
}

void CDuvuZuzodivEditorDlg::OnOntology()
{
    if (!Doc)
        return;
    OpenerInputs in;
    in.doc = Doc;
    in.mode = 0;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this);
}

// Removes the marks and each bracketed part, so that "ab+c[x]d" becomes "abcd". A bracket that is
// never closed takes the rest with it: "ab[x" becomes "ab".
CString CDuvuZuzodivEditorDlg::StripStemMarks(CString text)
{
    text.Replace(u"+", u"");
    text.Replace(u"&", u"");
    // Bounded by the text: each pass removes at least the "[".
    for (int open = text.Find(u'['); open >= 0; open = text.Find(u'[')) {
        const int close = text.Find(u']', open);
        text = close < 0 ? text.Left(open) : text.Left(open) + text.Mid(close + 1);
    }
    return text;
}

// Returns an entry "category,index^" for each concept whose mapping list names the lexicon entry.
// Mappings count from 1, hence the + 1. The commas around both sides force whole numbers: entry 0
// looks for ",1,", which is found in ",3,1," but not in ",12,3,".
CString CDuvuZuzodivEditorDlg::FindConceptsMappedToEntry(int category, int entryIndex)
{
    CString needle, found;
    needle.Format(u",%i,", entryIndex + 1);
    const CStringArray& mappings = Doc->SourceConceptMappings[category];
    const int count = std::min(Doc->GetSourceConceptCount(category), static_cast<int>(mappings.GetSize()));
    for (int c = 0; c < count; ++c)
        if ((u"," + mappings.GetAt(c) + u",").Find(needle) >= 0) {
            CString entry;
            entry.Format(u"%i,%i^", category, c);
            found += entry;
        }
    return found;
}

void CDuvuZuzodivEditorDlg::OnExhaustiveOccurrences()
{
    if (!Doc)
        return;
    UpdateData(TRUE);
    long start = 0, end = 0;
    RevisedEdit.GetSel(start, end);
    if (start == end) {
        AfxMessageBox(u"Please highlight a word in the Revised Duvu Zuzodiv Text by double clicking on it.");
        return;
    }
    // The word as the control holds it at its selection: its positions and
    // the text's differ after a paragraph break.
    CString word = RevisedEdit.GetSelText();
    // A double click usually selects the blank after the word as well. It has to go first, or the
    // full stop or comma before it would not be the last character.
    word.TrimRight(u' ');
    if (word.Right(1) == u".")
        word = word.Left(word.GetLength() - 1);
    if (word.Right(1) == u",")
        word = word.Left(word.GetLength() - 1);
    if (word.Find(u' ') >= 0) {
        AfxMessageBox(u"Please select only one word.");
        return;
    }
    word.MakeLower();
    // The bars on both sides match a whole form among those an entry lists: "go" does not match
    // "gone".
    const CString key = u"|" + word + u"|";
    CString list;
    for (int category = 1; category <= 8; ++category) {
        const CTargetLexicon::Category* words = Doc->TargetLexicon.Get(category);
        if (!words)
            continue;
        for (int i = 0; i < words->Count && i < words->Roots.GetSize(); ++i) {
            CString text = words->Roots.GetAt(i);
            // Only categories 1 to 7 have stem marks removed; entries of category 8 are compared
            // as they stand.
            if (category <= 7)
                text = StripStemMarks(text);
            text.MakeLower();
            // Closed with a "|" too, so that the entry's last form is found
            // like the others.
            if ((u"|" + text + u"|").Find(key) >= 0)
                list += FindConceptsMappedToEntry(category, i);
        }
    }
    if (list.IsEmpty()) {
        AfxMessageBox(u"This word either could not be found in the target lexicon, or this target word isn't linked "
                      u"to any source concepts.");
        return;
    }
    // The first "^" is the last character only when there is a single entry. "1,4^" goes straight
    // on, while "1,4^2,7^" asks the user which one is meant.
    if (list.Find(u'^') < list.GetLength() - 1) {
        OpenerInputs in;
        in.doc = Doc;
        in.mode = 2;
        in.text = list;
        OpenerResults out;
        // Cancel chooses none: the word list is not opened.
        if (CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, this) != IDOK)
            return;
        // Drops as many entries as the chosen index: index 1 turns "1,4^2,7^" into "2,7^".
        for (int k = 0; k < out.index && list.Find(u'^') >= 0; ++k)
            list = list.Mid(list.Find(u'^') + 1);
    }
    // One character is enough, as the loop above writes only categories 1 to 8. In "2,7^" the
    // category is 2, and _wtoi stops at the "^" and gives 7.
    const int category = list[0] - u'0';
    const int comma = list.Find(u',');
    const int conceptIndex = _wtoi(list.Mid(comma + 1));
    if (category < 1 || category > 8 || conceptIndex < 0 || conceptIndex >= Doc->GetSourceConceptCount(category))
        return;
    OpenerInputs in;
    in.doc = Doc;
    in.category = category;
    in.mode = 2;
    in.text.Format(u"%i^", conceptIndex);
    in.text += Doc->GetSourceConceptField(category, conceptIndex, 12);
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, this);
}
