#include <algorithm>

#include "document/QM1Doc.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "shared/DatatblValue.h"

namespace {

struct DefaultFeature {
    const char16_t* name;
    const char16_t* shown;
    const char16_t* values;
    char16_t defaultLetter;
    std::initializer_list<const char16_t*> lists;
    int width;
};

const DefaultFeature DefaultPhoneticFeatures[CNewPhoneticFeaturesDlg::FeatureCount] = {
    {u"Type", u"Consonant, Vowel, Semi-vowel", u"Consonant/C|Vowel/V|Semi-Vowel/S|Not Applicable/N|", u'C',
        {u"aAeEiIoOuU/V", u"yYwW/S", u"0123456789/N"}, 100},
    {u"Voice", u"Yes, No", u"Yes/Y|No/N|Not Applicable/n|", u'Y', {u"cCfFhHkKpPqQsStTxX/N", u"0123456789/n"}, 100},
    {u"Stop", u"Yes, No", u"Yes/Y|No/N|Not Applicable/n|", u'N', {u"bBdDgGjJkKpPqQtT/Y", u"0123456789/n"}, 100},
    {u"Fricative", u"Yes, No", u"Yes/Y|No/N|Not Applicable/n|", u'N', {u"fFkKqQsSvVzZ/Y", u"0123456789/n"}, 100},
    {u"Nasal", u"Yes, No", u"Yes/Y|No/N|Not Applicable/n|", u'N', {u"mMnN/Y", u"0123456789/n"}, 100},
    {u"Point of Articulation",
        u"Bilabial, Labiodental, Dental, Alveolar, Alveopalatal, Palatal, Velar, Uvular, Pharyngeal, Laryngeal",
        u"Bilabial/B|Labiodental/L|Interdental/I|Dental/D|Alveolar/A|Alveopalatal/a|Palatal/P|Velar/V|Uvular/U|"
        u"Pharyngeal/p|Laryngeal/l|Not Applicable/n|",
        u'n', {u"bBmMpP/B", u"fFvV/L", u"dDnNsStTzZ/A", u"gGkK/V", u"qQ/U", u"hH/l"}, 130},
    {u"Vowel Height", u"High, Mid, Low", u"High/H|Mid/M|Low/L|Not Applicable/N|", u'N',
        {u"iIuU/H", u"eEoO/M", u"aA/L"}, 110},
    {u"Vowel Position", u"Front, Central, Back", u"Front/F|Central/C|Back/B|Not Applicable/N|", u'N',
        {u"eEiI/F", u"aA/C", u"oOuU/B"}, 110},
    {u"Vowel Rounded", u"Yes, No", u"Yes/Y|No/N|Not Applicable/n|", u'n', {u"oOuU/Y"}, 110},
};

}  // namespace

CNewPhoneticFeaturesDlg::CNewPhoneticFeaturesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CNewPhoneticFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NPF_GRID, Grid);
}

BOOL CNewPhoneticFeaturesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CharacterValues.SetSize(CharacterCount());
    FillGrid();
    return TRUE;
}

void CNewPhoneticFeaturesDlg::FillGrid()
{
    Grid.GetRows().SetCount(FeatureCount);
    for (int j = 0; j < FeatureCount; ++j) {
        CDatatblValue row;
        row.CreateArray(3);
        row.SetElement(u"0", 0);
        row.SetElement(DefaultPhoneticFeatures[j].name, 1);
        row.SetElement(DefaultPhoneticFeatures[j].shown, 2);
        Grid.GetRows().GetItem(j).SetValue(row);
    }
}

int CNewPhoneticFeaturesDlg::FirstCharacterEntry() const
{
    // The phonetic features dialog shows no row for the word space either.
    return Document ? Document->FirstCharacterValueEntry() : 0;
}

int CNewPhoneticFeaturesDlg::CharacterCount() const
{
    if (!Document)
        return 0;
    const int count = std::min({Document->CharacterValueCount,
        static_cast<int>(Document->CharacterValueCharacters.GetSize()),
        static_cast<int>(Document->CharacterValueValues.GetSize())});
    return std::max(0, count - FirstCharacterEntry());
}

void CNewPhoneticFeaturesDlg::SetLetterForCharacters(const CString& list)
{
    const int slash = list.Find(u'/');
    if (slash < 0 || !Document)
        return;
    const CString letter = list.Mid(slash + 1, 1);
    if (letter.IsEmpty())
        return;
    const int first = FirstCharacterEntry();
    const int characters = std::min(CharacterCount(), static_cast<int>(CharacterValues.GetSize()));
    for (int c = 0; c < slash; ++c) {
        for (int i = 0; i < characters; ++i) {
            if (Document->CharacterValueCharacters[i + first] != CString(list[c]))
                continue;
            if (!CharacterValues[i].IsEmpty())
                CharacterValues[i].SetAt(CharacterValues[i].GetLength() - 1, letter[0]);
            break;
        }
    }
}

void CNewPhoneticFeaturesDlg::OnOK()
{
    if (!Document) {
        EndDialog(IDOK);
        return;
    }
    Document->ShowWaitCursor();
    // The features picked, their widths and the characters' values are one
    // change: stopped half way, some features would stand with the
    // characters' values of others.
    std::unique_ptr<CDaoTransaction> change;
    if (Document->OpenDatabase(Document->CurrentLanguage))
        change = Document->BeginChange(u"Couldn't add a new record--Exception: ");
    if (!change) {
        Document->ShowArrowCursor();
        return;
    }
    // Each character starts from the values it holds: empty in a project
    // that has just received its alphabet, one letter per feature otherwise,
    // so that every value text keeps one letter per stored feature.
    const int first = FirstCharacterEntry();
    const int characters = CharacterCount();
    CharacterValues.SetSize(characters);
    for (int i = 0; i < characters; ++i)
        CharacterValues[i] = Document->CharacterValueValues[i + first];
    BOOL stored = TRUE;
    for (int j = 0; j < FeatureCount && stored; ++j) {
        CString picked;
        CDatatblValue(Grid.GetCells().GetItem(j, 0).GetValue()).ToString(picked);
        if (picked != u"1")
            continue;
        const DefaultFeature& feature = DefaultPhoneticFeatures[j];
        // The name is checked before any letter is added, so that a refused
        // feature leaves no letter of its own in the characters' values.
        if (Document->IsNewPhoneticFeatureName(feature.name) != 1)
            continue;
        for (int i = 0; i < characters; ++i)
            CharacterValues[i] += CString(feature.defaultLetter);
        for (const char16_t* list : feature.lists)
            SetLetterForCharacters(list);
        // A feature, width or character the project refuses ends the whole
        // change: a letter without its feature would give every later
        // feature its neighbour's letter.
        stored = Document->SavePhoneticFeature(feature.name, feature.values, CString(), CString()) &&
                 Document->SetColumnWidth(0, 0, feature.name, feature.width);
        for (int i = 0; i < characters && stored; ++i)
            stored = Document->SetCharacterValues(Document->CharacterValueCharacters[i + first], CharacterValues[i]);
    }
    if (stored) {
        try {
            change->Commit();
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(u"Couldn't add a new record--Exception: ", e);
            stored = FALSE;
        }
    }
    if (!stored) {
        // Nothing was added; the dialog stays for another try or Cancel.
        change.reset();
        Document->LoadCharacterValueTable();
        Document->ShowArrowCursor();
        return;
    }
    // Memory takes the characters' values once they are stored.
    for (int i = 0; i < characters; ++i)
        Document->CharacterValueValues[i + first] = CharacterValues[i];
    Document->ShowArrowCursor();
    EndDialog(IDOK);
}

void CNewPhoneticFeaturesDlg::OnCancel() { EndDialog(IDCANCEL); }
