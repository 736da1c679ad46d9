#include "docshared/NewWordDlg.h"

#include "document/QM1Doc.h"
#include "docshared/InsertConstituentDlg.h"

#include <algorithm>

namespace {

// How the entry field starts: empty, with the caller's text, or with the
// caller's text read-only (the deletion questions, answered "Yes" or "No").
enum class NewWordEntry { Blank, CallersText, Deletion };

struct NewWordMode {
    int mode;
    const char16_t* caption;
    const char16_t* prompt;
    NewWordEntry entry;
    bool targetSize;  // the target language's font size and field height
};

const NewWordMode NewWordModes[] = {
    {1, u"New Stem", u"Enter a new stem: ", NewWordEntry::Blank, true},
    {2, u"New Form", u"Enter the name of the new form: ", NewWordEntry::Blank, false},
    {3, u"New Feature", u"Enter the name of the new feature: ", NewWordEntry::Blank, false},
    {4, u"Delete a Stem", u"Do you want to delete this stem? ", NewWordEntry::Deletion, true},
    {5, u"Delete a Form", u"Do you want to delete this form? ", NewWordEntry::Deletion, false},
    {6, u"Delete a Feature", u"Do you want to delete this feature? ", NewWordEntry::Deletion, false},
    {7, u"New Group of Rules", u"Enter the name of the new group: ", NewWordEntry::Blank, false},
    {8, u"Edit the name of a Rule Group", u"Edit the name of this group: ", NewWordEntry::CallersText, false},
    {9, u"New Topic", u"Enter the name for this new topic: ", NewWordEntry::Blank, false},
    {10, u"Delete a Topic", u"Do you want to delete this topic? ", NewWordEntry::Deletion, false},
    {11, u"Edit Topic Name", u"Edit the name of this topic: ", NewWordEntry::CallersText, false},
    {12, u"Edit Feature Name", u"Edit the name of this feature: ", NewWordEntry::CallersText, false},
    {13, u"Edit Form Name", u"Edit the name of this form: ", NewWordEntry::CallersText, false},
    {14, u"Edit a Stem", u"Edit this stem: ", NewWordEntry::CallersText, true},
    {15, u"New Target Language Text Book Name", u"Enter the name for this new book: ", NewWordEntry::Blank, false},
    {16, u"New Episode", u"Enter the episode's name: ", NewWordEntry::Blank, false},
    {17, u"Search for English text", u"Enter the text to search for: ", NewWordEntry::Blank, false},
    {18, u"Grammar Search", u"Enter the text to search for: ", NewWordEntry::Blank, true},
    {19, u"Edit Mappings", u"Edit the mappings: ", NewWordEntry::CallersText, false},
    {20, u"Edit a Stem", u"Edit this stem: ", NewWordEntry::CallersText, false},
    {21, u"Text Search", u"Enter the text to search for: ", NewWordEntry::Blank, true},
    {22, u"Equivalent Characters", u"Edit these equivalent characters: ", NewWordEntry::CallersText, true},
    {23, u"Enter target text for Vocabulary Quizzer", u"Enter a word, phrase or clause: ", NewWordEntry::Blank, true},
    {24, u"Vocabulary Quizzer", u"The correct response is: ", NewWordEntry::CallersText, true},
    {25, u"Edit a Morpheme", u"Edit this morpheme: ", NewWordEntry::CallersText, true},
    {26, u"Edit a Stem", u"Edit this stem: ", NewWordEntry::CallersText, true},
    {27, u"New Feature Value", u"Enter a new feature value: ", NewWordEntry::Blank, false},
    {28, u"New Semantic Domain", u"Enter a new Semantic Domain: ", NewWordEntry::Blank, false},
    {29, u"New Grammar Topic", u"Enter a new Grammar Topic: ", NewWordEntry::Blank, false},
    {30, u"Password", u"Enter the Password: ", NewWordEntry::Blank, false},
    {31, u"Edit Semantic Domain Name", u"Edit the Semantic Domain Name: ", NewWordEntry::CallersText, false},
    {32, u"Search Target Glosses, Comments, and Sample Sentences", u"Enter the text you want to search for: ", NewWordEntry::Blank, false},
    {33, u"Semantic Complexity Level", u"Enter the Semantic Complexity Level: ", NewWordEntry::CallersText, false},
    {34, u"Argument Structure", u"Edit the concept's Argument Structure: ", NewWordEntry::CallersText, false},
    {35, u"Alphabetic Characters", u"Enter an alphabetic character: ", NewWordEntry::CallersText, true},
    {36, u"Source Word's Gloss", u"Enter a gloss:", NewWordEntry::Blank, false},
    {37, u"Vocabulary Quizzer", u"Enter the Target equivalent: ", NewWordEntry::Blank, true},
    {38, u"Phrase Builder Rule", u"Enter the Name for this Row: ", NewWordEntry::CallersText, false},
    {39, u"Phrase Builder Rule", u"Enter the Name for this Column: ", NewWordEntry::CallersText, false},
    {40, u"Capital Letters", u"Enter this character's capital letter: ", NewWordEntry::CallersText, true},
    {41, u"Group Name for a Phrase Structure Rule", u"Enter a new Group Name: ", NewWordEntry::Blank, false},
    {42, u"Group Name for a Phrase Structure Rule", u"Edit this Group Name: ", NewWordEntry::CallersText, false},
    {43, u"Text Find/Replace", u"Enter the replacement text: ", NewWordEntry::CallersText, true},
    {44, u"Paste Verse to Text File", u"Enter a comment for this verse: ", NewWordEntry::Blank, false},
    {45, u"New Concept", u"Enter a new concept: ", NewWordEntry::Blank, false},
    {46, u"Alphabet Sorting Sequence", u"Enter the sorting sequence (a/A|b/B|c/C|):", NewWordEntry::CallersText, true},
    {47, u"Ontology Version", u"Enter the new Ontology Version:", NewWordEntry::CallersText, false},
    {48, u"Morpheme's Gloss", u"Enter a gloss for this morpheme:", NewWordEntry::CallersText, false},
    {49, u"New Stem", u"Enter a new stem: ", NewWordEntry::Blank, false},
    {50, u"New Stem", u"Add this adposition to the lexicon? ", NewWordEntry::CallersText, true},
    {51, u"Specify the Referent", u"Specify the Referent: ", NewWordEntry::CallersText, false},
    {52, u"Opening Quotation Mark", u"Enter the Opening Quotation Mark: ", NewWordEntry::CallersText, false},
    {53, u"Closing Quotation Mark", u"Enter the Closing Quotation Mark: ", NewWordEntry::CallersText, false},
    {54, u"Opening Single Quotation Mark", u"Enter the Opening Single Quotation Mark: ", NewWordEntry::CallersText, false},
    {55, u"Closing Single Quotation Mark", u"Enter the Closing Single Quotation Mark: ", NewWordEntry::CallersText, false},
    {56, u"Group Name", u"Enter a Group Name: ", NewWordEntry::Blank, false},
    {57, u"New Concept", u"Enter a new concept: ", NewWordEntry::CallersText, false},
    {58, u"Backup File Name", u"Edit the File Name: ", NewWordEntry::CallersText, false},
    {59, u"Concept's Semantic Complexity Level", u"Enter this concept's Semantic Complexity Level: ", NewWordEntry::Blank, false},
    {60, u"Residue Topic Name", u"Enter the Residue Topic Name: ", NewWordEntry::Blank, false},
    {61, u"Residue Topic Name", u"Enter the Residue Topic Name: ", NewWordEntry::CallersText, false},
    {62, u"Search Glosses", u"Enter the text to search for: ", NewWordEntry::Blank, false},
    {63, u"Enter Find/Replace Text", u"Enter the text to search for: ", NewWordEntry::CallersText, false},
    {64, u"Enter Find/Replace Text", u"Enter the replacement text: ", NewWordEntry::CallersText, false},
    {65, u"Enter Find/Replace Comment", u"Enter the comment: ", NewWordEntry::CallersText, false},
    {66, u"Enter the Name of the Language that is being adapted", u"Name of Language: ", NewWordEntry::Blank, false},
    {67, u"Enter the Deep Structure Form", u"Enter the deep structure form: ", NewWordEntry::Blank, true},
    {68, u"Edit the Deep Structure Form", u"Edit the deep structure form: ", NewWordEntry::CallersText, true},
    {69, u"Edit the Citation Form", u"Edit the citation form: ", NewWordEntry::CallersText, true},
    {70, u"Edit the Complex Concept Insertion Rules' Version Number", u"Edit the Version Number: ", NewWordEntry::CallersText, false},
    {71, u"Enter the Name of a Grammar Issue", u"Name of Grammar Issue: ", NewWordEntry::Blank, false},
    {72, u"Edit the Name of this Grammar Issue", u"Name of Grammar Issue: ", NewWordEntry::CallersText, false},
};

const NewWordMode* FindNewWordMode(int mode)
{
    auto it = std::find_if(std::begin(NewWordModes), std::end(NewWordModes),
                           [mode](const NewWordMode& m) { return m.mode == mode; });
    return it == std::end(NewWordModes) ? nullptr : &*it;
}

bool IsStemEditMode(int mode) { return mode == 14 || mode == 20 || mode == 25 || mode == 26; }

// The find/replace and text-search modes return what was typed, blanks and all.
bool KeepsBlanks(int mode) { return mode == 21 || mode == 43 || mode == 63 || mode == 64; }

struct NewWordCheck {
    std::initializer_list<int> modes;
    const char16_t* forbidden;
    const char16_t* message;
};

// Checked in this order; the first refusal is the one shown.
const NewWordCheck NewWordChecks[] = {
    {{3, 12}, u"'", u"You can't use an apostrophe in a feature's name."},
    {{71, 72}, u"'", u"You can't use an apostrophe in a grammar issue's name."},
    {{7, 8}, u"'", u"You can't use an apostrophe in a group's name."},
    {{15}, u"\"", u"You can't use quotation marks in book names."},
    {{15}, u"'", u"You can't use apostrophes in book names."},
    {{15}, u"`", u"You can't use the character ` in book names."},
    {{15}, u"~", u"You can't use the character ~ in book names."},
    {{15}, u"-", u"You can't use dashes in book names."},
};

}  // namespace

CNewWordDlg::CNewWordDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CNewWordDlg, CDialog)
    ON_BN_CLICKED(IDC_IGNORE_CASE, &CNewWordDlg::OnIgnoreCaseCheck)
    ON_BN_CLICKED(IDC_WHOLE_WORDS_ONLY, &CNewWordDlg::OnFindWholeWordsOnlyCheck)
    ON_BN_CLICKED(IDC_ADD_MODIFIER, &CNewWordDlg::OnAddModifier)
END_MESSAGE_MAP()

CString CNewWordDlg::CaptionOf(int mode)
{
    const NewWordMode* m = FindNewWordMode(mode);
    return m ? CString(m->caption) : CString();
}

CString CNewWordDlg::PromptOf(int mode)
{
    const NewWordMode* m = FindNewWordMode(mode);
    return m ? CString(m->prompt) : CString();
}

BOOL CNewWordDlg::Ask(CWnd* owner, CQM1Doc* doc, int mode, const CString& fontName, CString& text, int category)
{
    CNewWordDlg prompt(owner);
    prompt.Mode = mode;
    prompt.Category = category;
    prompt.Document = doc;
    prompt.FontName = fontName;
    prompt.Text = text;
    if (prompt.DoModal() != IDOK)
        return FALSE;
    text = prompt.Text;
    return TRUE;
}

void CNewWordDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_WORD_PROMPT, Prompt);
    DDX_Check(pDX, IDC_IGNORE_CASE, IgnoreCase);
    DDX_Check(pDX, IDC_WHOLE_WORDS_ONLY, WholeWordsOnly);
}

BOOL CNewWordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const NewWordMode* mode = FindNewWordMode(Mode);
    CString caption = mode ? CString(mode->caption) : CString();
    Prompt = mode ? CString(mode->prompt) : CString();
    if (Mode == 1 && Document && Category >= 1 && Category <= Document->ShowCitationForms.GetLength()
        && Document->ShowCitationForms[Category - 1] == u'1') {
        caption = u"New Citation Form";
        Prompt = u"Enter a new citation form: ";
    }
    if (IsStemEditMode(Mode)) {
        const int caret = Text.Find(u'^');
        if (caret >= 0) {
            Modifier = Text.Mid(caret + 1);
            Text = Text.Left(caret);
            GetDlgItem(IDC_ADD_MODIFIER)->SetWindowText(u"Edit Modifier");
        }
    }
    if (Mode == 59) {
        CWnd* second = GetDlgItem(IDC_NEW_WORD_SECOND_FIELD);
        second->ShowWindow(SW_SHOW);
        second->SetWindowText(Modifier);
    }
    SetWindowText(caption);
    if (CWnd* unused = GetDlgItem(IDC_NEW_WORD_UNUSED_EDIT))
        unused->MoveWindow(1, 1, 1, 1);

    const bool targetSize = mode && mode->targetSize && Document;
    CRect area(225, 22, 575, 47);
    if (targetSize) {
        const int height = Document->GetTargetEditControlHeight(CString());
        area.top = 34 - height / 2;
        area.bottom = area.top + height;
    }
    const bool deletion = mode && mode->entry == NewWordEntry::Deletion;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    style |= deletion ? (WS_DISABLED | ES_READONLY) : WS_TABSTOP;
    if (Mode == 30)
        style |= ES_PASSWORD;  // the password is not shown as it is typed
    m_entry.Create(style, area, this, IDC_NEW_WORD_ENTRY);
    if (mode && mode->entry != NewWordEntry::Blank)
        m_entry.SetText(Text, 1200);
    if (deletion) {
        GetDlgItem(IDOK)->SetWindowText(u"Yes");
        GetDlgItem(IDCANCEL)->SetWindowText(u"No");
    }

    CHARFORMAT2 format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD | CFM_CHARSET;
    format.dwEffects = 0;
    format.yHeight = targetSize ? Document->GetTargetFontSize(FALSE, CString()) * 20 : 200;
    format.bCharSet = DEFAULT_CHARSET;
    format.bPitchAndFamily = VARIABLE_PITCH;
    const std::u16string& face = FontName.str();
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), format.szFaceName);
    m_entry.SetDefaultCharFormat(format);

    const bool modifierButtons = Mode == 1 || Mode == 14 || Mode == 49;
    GetDlgItem(IDC_ADD_MODIFIER)->ShowWindow(modifierButtons ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_ADD_STRUCTURE)->ShowWindow(modifierButtons ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
    if (deletion)
        return TRUE;
    m_entry.SetFocus();
    return FALSE;
}

CString CNewWordDlg::RefusalOf(const CString& text) const
{
    if ((Mode == 1 || Mode == 14) && text.IsEmpty())
        return u"You must enter something for the stem.  If you don't want the stem to have any visible content, "
               u"please enter a space for the stem.";
    // Mode 20 renames a concept: an empty name would leave a concept nobody can find.
    if (Mode == 20 && CQM1Doc::TrimBlanks(text).Trim().IsEmpty())
        return u"You must enter a name for the concept.";
    for (const NewWordCheck& check : NewWordChecks) {
        if (std::find(check.modes.begin(), check.modes.end(), Mode) != check.modes.end()
            && text.Find(check.forbidden) >= 0)
            return check.message;
    }
    return CString();
}

// New target words must be spelt with the alphabet; the document asks about
// any character it lacks and says why a word is refused.
BOOL CNewWordDlg::CharactersAccepted()
{
    if (!Document)
        return TRUE;
    switch (Mode) {
    case 1: case 14: case 25: case 26: case 49: case 50: {
        if (!Document->CheckWordCharacters(Text))
            return FALSE;
        const int bracket = Modifier.Find(u'[');
        const CString words = bracket >= 0 ? Modifier.Left(bracket) : CString();
        return words.IsEmpty() || Document->CheckWordCharacters(words);
    }
    case 45: {
        // A new concept is a source word: checked against the source alphabet.
        Document->LoadAlphabet(FALSE);
        const int accepted = Document->CheckWordCharacters(Text);
        Document->LoadAlphabet(TRUE);
        return accepted != 0;
    }
    default:
        return TRUE;
    }
}

// Group names and stems are kept in stored texts and fields of a fixed
// size: what the store would refuse, or read back as something else, is
// refused here, before the prompt closes. A blank text is left to the
// caller, which treats it as nothing entered.
BOOL CNewWordDlg::StoredNameAccepted() const
{
    const CString text = KeepsBlanks(Mode) ? Text : CQM1Doc::TrimBlanks(Text);
    // A replacement goes into one audience's line of a verse's target text,
    // as "Edit the Target Text" stores it: a line break would start the next
    // audience's line. An empty one deletes what was found.
    if (Mode == 43)
        return CQM1Doc::CheckTypedLine(text, u"target text", FALSE);
    if (CString(text).Trim().IsEmpty())
        return TRUE;
    switch (Mode) {
    case 7: case 8: case 41: case 42: case 56:
        return CQM1Doc::CheckTypedText(text, u"group name", CQM1Doc::GroupNameSeparators,
                                       Document ? Document->ProjectTextFieldSize(u"Rules_Groups", u"GroupName") : 0,
                                       TRUE);
    case 1: case 14: case 26: case 49: case 50: case 69: {
        const int caret = text.Find(u'^');
        const long size =
            Document ? Document->ProjectTextFieldSize(CQM1Doc::GetTargetTableName(Category), u"Roots") : 0;
        return CQM1Doc::CheckTypedText(caret < 0 ? text : text.Left(caret), u"stem", u"|\r\n", size, TRUE) &&
               CQM1Doc::CheckTypedLine(text, u"stem");
    }
    // What else is kept one line to a name or entry: forms, features and
    // their values, deep forms, mappings and glosses.
    case 2: case 13:
        return CQM1Doc::CheckTypedLine(text, u"form name");
    case 3: case 12:
        return CQM1Doc::CheckTypedLine(text, u"feature name");
    case 27:
        return CQM1Doc::CheckTypedLine(text, u"feature value");
    case 67: case 68:
        return CQM1Doc::CheckTypedLine(text, u"stem");
    case 19:
        return CQM1Doc::CheckTypedLine(text, u"mapping", FALSE);
    case 36: case 48:
        return CQM1Doc::CheckTypedLine(text, u"gloss", FALSE);
    default:
        return TRUE;
    }
}

void CNewWordDlg::OnOK()
{
    m_entry.GetText(Text, 1200);
    const CString refusal = RefusalOf(Text);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    if (!StoredNameAccepted() || !CharactersAccepted())
        return;
    if (!KeepsBlanks(Mode))
        Text = CQM1Doc::TrimBlanks(Text);
    // The second field of mode 59 is edited too: what was typed there is returned.
    if (Mode == 59)
        GetDlgItem(IDC_NEW_WORD_SECOND_FIELD)->GetWindowText(Modifier);
    if (!Modifier.IsEmpty() && Modifier != u"[]")
        Text += u"^" + CQM1Doc::TrimBlanks(Modifier);
    CDialog::OnOK();
}

void CNewWordDlg::OnIgnoreCaseCheck() { UpdateData(TRUE); }

void CNewWordDlg::OnFindWholeWordsOnlyCheck() { UpdateData(TRUE); }

// The modifier travels behind the stem's "^" when the prompt closes; it is
// never shown in the entry field itself.
void CNewWordDlg::OnAddModifier()
{
    CInsertConstituentDlg modifier;
    modifier.FontName = FontName;
    modifier.Category = Category;
    modifier.Document = Document;
    modifier.Modifier = Modifier;
    modifier.ShowGloss = Mode != 49;
    if (modifier.DoModal() != IDOK)
        return;
    if (modifier.Modifier.IsEmpty()) {
        Modifier.Empty();
        return;
    }
    Modifier = modifier.Modifier + u"[" + modifier.Tag + u"]";
    if (!modifier.Gloss.IsEmpty())
        Modifier += u"(" + modifier.Gloss + u")";
}
