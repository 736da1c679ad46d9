// The commands of the Mappings dialog: New Target Stem, Man's Name and
// Cardinal Number, a right click on a stem (the stem, its features, its
// glosses) or on the concept's gloss, See all Occurrences and Search Glosses.
#include "views/SourceAndTarget/MappingsDlg.h"

#include "document/ProgramConstants.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/ReferenceUtils.h"
#include "lexicon/NewEntryFields.h"
#include "openers/WindowOpeners.h"
#include "views/Lexicon/TriggerWordOffer.h"

namespace {

// Carries out the dialog's commands as chains of modal prompts, each storing its result in the
// document before the next one opens. New Target Stem and Man's Name share one path: the entry is
// added first, then given its features, forms, domains and gloss, and mapped last. Because it
// exists from the first step, a Cancel in the deep form, feature or domain prompts has to delete
// it again, while a Cancel in the gloss dialog leaves it in place. Entries and grid rows share one
// 0-based index, which a changed stem can alter, so later steps must use the index the document
// returned.
constexpr int kMaxConceptText = 250;

// The code that stands second in a phrase structure rule request. Categories 1, 5 and 6 share one
// code; category 7 and numbers outside 1 to 8 give an empty string, which leaves that part of the
// request blank.
CString PhraseCodeOf(int category)
{
    switch (category) {
    case 1:
    case 5:
    case 6: return u"101";
    case 2: return u"102";
    case 3: return u"103";
    case 4: return u"104";
    case 8: return u"105";
    default: return CString();
    }
}

// Takes off one leading pair of blanks and no more: three blanks leave one, and a single blank
// stays.
CString WithoutTwoBlanks(const CString& text) { return text.Left(2) == u"  " ? text.Mid(2) : text; }

}  // namespace

// The flags are a string with one character per category, so category 3 reads the third character.
// A string too short for the category, like a category outside 1 to 8, counts as not showing
// citation forms.
BOOL CMappingsDlg::ShowsCitationForms(const CQM1Doc& doc, int category)
{
    const CString& flags = doc.ShowCitationForms;
    return category >= 1 && category <= 8 && category - 1 < flags.GetLength() && flags[category - 1] == u'1';
}

BOOL CMappingsDlg::ShowsCitationForms() const { return ShowsCitationForms(*m_pDoc, m_category); }

BOOL CMappingsDlg::PromptForText(int mode, const CString& fontName, CString& text)
{
    return CNewWordDlg::Ask(this, m_pDoc, mode, fontName, text, m_category);
}

// With category 2, "run^fast [VP]" gives "&VP~!~102~!~fast ": the name between the brackets, the
// phrase code, then the words before the bracket with their trailing blank. The text is expected
// to end with the closing bracket, since the last character is cut off as such.
CString CMappingsDlg::NewConstituentRequest(const CString& stemText, int category)
{
    const int caret = stemText.Find(u'^');
    if (caret < 0)
        return CString();
    const CString c = stemText.Mid(caret + 1);
    const int bracket = c.Find(u'[');
    if (bracket < 0)
        return CString();
    CString name = c.Mid(bracket + 1);
    name = name.Left(name.GetLength() - 1);
    return u"&" + name + u"~!~" + PhraseCodeOf(category) + u"~!~" + c.Left(bracket);
}

// Puts the deep form in as a new second segment and pushes what followed the stem one place on:
// "stem|rest" becomes "stem|deep|rest", and a bare "stem" becomes "stem|deep|". An empty deep form
// still adds its bars, so the later segments keep their places. This touches the in-memory stem
// text alone; the caller has written the entry's row beforehand.
void CMappingsDlg::InsertDeepFormInMemory(int entry, const CString& deepForm)
{
    CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
    if (!lists || !lists->HasSlot(entry))
        return;
    const CString text = lists->Roots.GetAt(entry);
    const int bar = text.Find(u'|');
    const CString stem = bar < 0 ? text : text.Left(bar);
    const CString rest = bar < 0 ? CString() : text.Mid(bar + 1);
    lists->Roots.SetAt(entry, stem + u"|" + deepForm + u"|" + rest);
}

// The row is written first and the stem text after it, so a refused write leaves both as they
// were. Field 8 of SetTargetEntryField is the deep form, unlike kind 8 of GetTargetEntryText,
// which means the semantic domains.
void CMappingsDlg::EditDeepStructureForm(CQM1Doc& doc, CWnd* owner, int category, int entry)
{
    CTargetLexicon::Category* lists = doc.TargetLexicon.Get(category);
    if (!lists || !lists->HasSlot(entry))
        return;
    const CString former = lists->DeepForms.GetAt(entry);
    CNewWordDlg dlg(owner);
    dlg.Mode = 68;
    dlg.Category = category;
    dlg.Document = &doc;
    dlg.FontName = doc.GetTargetFontName(FALSE, CString());
    dlg.Text = former;
    // A cancelled or emptied deep form keeps the one the entry had; a new
    // one takes the former's place in the stem text.
    if (dlg.DoModal() != IDOK || dlg.Text.IsEmpty() || dlg.Text == former)
        return;
    const CString deep = dlg.Text;
    // The stem text follows only a deep form the entry's row took.
    if (!doc.SetTargetEntryField(category, entry, 8, deep))
        return;
    const CString roots = lists->Roots.GetAt(entry);
    const int first = roots.Find(u'|');
    // With former "went", "go|went|x" has its second segment exchanged and becomes "go|new|x". If
    // the text does not hold the former form there, the new one is inserted instead, so "go|x"
    // becomes "go|new|x" and nothing is overwritten. The exchange relies on the bar that closes
    // the deep form, which the inserting code writes even when nothing follows.
    if (!former.IsEmpty() && CTargetLexicon::SegmentOf(roots, 1) == former) {
        const int second = roots.Find(u'|', first + 1);
        lists->Roots.SetAt(entry, roots.Left(first + 1) + deep + roots.Mid(second));
    } else {
        const CString stem = first < 0 ? roots : roots.Left(first);
        const CString rest = first < 0 ? CString() : roots.Mid(first + 1);
        lists->Roots.SetAt(entry, stem + u"|" + deep + u"|" + rest);
    }
}

// Two blanks and the reference of the development verse in the current source text type, used as
// the starting sample text for a new entry.
CString CMappingsDlg::DefaultSampleSentence()
{
    int book = 0, chapter = 0, verse = 0;
    m_pDoc->GetDevelopmentReference(&book, &chapter, &verse, m_pDoc->CurrentSourceTextType);
    return u"  " + CReferenceUtils::FormatReference(book, chapter, verse, m_pDoc->CurrentSourceTextType, m_pDoc);
}

// The domains are asked only when the features and forms went through. After FALSE the entry is
// gone and its index may name another one, so callers must stop at once.
BOOL CMappingsDlg::SettleNewEntry(int entry, const CString& stemText, BOOL askFeatures)
{
    if (AskNewEntryFeaturesAndForms(*m_pDoc, this, m_category, entry, stemText,
            m_pDoc->GetTargetFontName(FALSE, CString()), askFeatures, [this] { FillStemsGrid(m_category); }) &&
        AskNewEntryDomains(*m_pDoc, this, m_category, entry))
        return TRUE;
    DeleteStem(entry);
    RefreshConceptMappings();
    return FALSE;
}

// `text` goes in as the prompt's starting text and comes back as the stem typed, which the later
// steps need. `declined` is written only once the document has answered with an entry, so callers
// set it to FALSE beforehand.
int CMappingsDlg::AskForNewStem(int mode, CString& text, BOOL& declined)
{
    if (!PromptForText(mode, m_pDoc->GetTargetFontName(FALSE, CString()), text) || text.IsEmpty())
        return -1;
    const int result = m_pDoc->AddTargetEntry(m_category, text, TRUE);
    if (result == CQM1Doc::TargetEntryFullOrCancelled || result == CQM1Doc::TargetEntryFailed)
        return -1;
    // The result may encode an existing homograph rather than a new entry, so it has to be decoded
    // before it can serve as an index.
    const int existing = CQM1Doc::DeclinedHomographIndex(result);
    declined = existing >= 0;
    RefreshConceptMappings();
    if (declined)
        return existing;
    FillStemsGrid(m_category);
    return result;
}

// Mapping goes through the stem click handler, which toggles; hence the check for an entry that
// existed before. The entry is 0-based and the mapping list 1-based: entry 4 is looked up as
// position 5.
void CMappingsDlg::MapAddedEntry(int entry, BOOL declined)
{
    // The existing entry chosen instead of a homograph is mapped, never
    // unmapped.
    if (!declined || !HoldsPosition(m_mappings, entry + 1))
        OnGrid1001Event50(0, entry, 0, 0, nullptr);
    ShowEntryRow(entry);
    FillStemsGrid(m_category);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetFocus();
}

// With `presetFromEntry` the dialog starts from the entry's own texts and `gloss` and `sample` are
// ignored; without it, -1 is passed as the entry and these two are the starting texts. A Cancel
// stores nothing.
void CMappingsDlg::EditEntryGloss(int entry, const CString& gloss, const CString& sample, BOOL presetFromEntry,
    BOOL /*withDomainsAndDeepForm*/)
{
    const int c = m_category;
    CNewWordGlossDlg dlg(this);
    PresetEntryGloss(dlg, *m_pDoc, c, presetFromEntry ? entry : -1);
    if (!presetFromEntry) {
        dlg.Gloss = gloss;
        dlg.SampleSentences = sample;
    }
    if (dlg.DoModal() == IDOK)
        StoreEntryGloss(*m_pDoc, c, entry, dlg);
}

void CMappingsDlg::ShowEntryRow(int entry)
{
    float l = 0, t = 0, r = 0, b = 0;
    const long rows = m_stemsGrid.GetRows().GetCount();
    // Scrolls only when the grid gives no rectangle for the entry's cell, so a row already in view
    // does not jump.
    if (rows > 0 && !m_stemsGrid.GetCells().GetItem(entry, 1).GetRect(0, &l, &t, &r, &b)) {
        // The entry lands one row below the top, keeping its predecessor in view: entry 7 of 20
        // makes row 6 the top row. The lower bound of 1 keeps the top row at 0 for entry 0 or a
        // grid of a single row.
        const long idx = std::max(1L, std::min(static_cast<long>(entry), rows - 1));
        m_stemsGrid.GetRows().SetProp19(2, idx - 1);
    }
}

// When the person settles for an existing homograph, every step between the prompt and the mapping
// is skipped, so that entry keeps its own gloss, features and forms.
void CMappingsDlg::OnNewTargetStem()
{
    if (m_category < 1 || m_category > 8)
        return;
    CString text;
    BOOL declined = FALSE;
    const int idx = AskForNewStem(1, text, declined);
    if (idx < 0)
        return;
    if (!declined) {
        if (ShowsCitationForms()) {
            CString deep;
            // In a citation-form category a new entry must have a deep form: a Cancel or an empty
            // answer takes back the stem just added.
            if (!PromptForText(67, m_pDoc->GetTargetFontName(FALSE, CString()), deep) || deep.IsEmpty()) {
                DeleteStem(idx);
                return;
            }
            // The stem text takes the deep form the entry's row holds: none
            // when the row refused it.
            InsertDeepFormInMemory(idx, m_pDoc->SetTargetEntryField(m_category, idx, 8, deep) ? deep : CString());
        }
        if (!SettleNewEntry(idx, text, TRUE))
            return;
        CString gloss = u"  " + m_concept;
        if (m_category == 2)
            gloss = u"  to " + m_concept;
        EditEntryGloss(idx, gloss, DefaultSampleSentence(), FALSE, FALSE);
        // `text` is still the stem as typed, with any "^" part, which is where the request comes
        // from. A stem without bracketed constituents gives an empty request and no offer.
        const CString request = NewConstituentRequest(text, m_category);
        if (!request.IsEmpty())
            OfferPhraseStructureRule(request);
        OfferStemToTriggerRules(*m_pDoc, this, m_category, text, m_pDoc->GetTargetEntryField(m_category, idx, 5));
    }
    MapAddedEntry(idx, declined);
}

// Returns a reference, so what the features dialog writes through it is kept for the next name.
// Any category but 1 gets the adjective string; OnMansName lets only 1 and 3 through.
CString& CMappingsDlg::RememberedFeatures(int category)
{
    return category == 1 ? ManNameNounFeatures : ManNameAdjectiveFeatures;
}

void CMappingsDlg::OnMansName()
{
    if (m_category != 1 && m_category != 3)
        return;
    const BOOL features = m_pDoc->GetFeatureCount(m_category, TRUE, CString()) > 0;
    CString& remembered = RememberedFeatures(m_category);
    // Asked before any entry exists, hence entry -1 and an empty stem, so a Cancel leaves the
    // lexicon untouched. Once values are remembered the dialog is not shown again; while they stay
    // empty it comes up each time.
    if (features && remembered.IsEmpty() && !RunStemFeatures(*m_pDoc, this, 1, m_category, -1, CString(), &remembered))
        return;
    CString text = m_concept;
    BOOL declined = FALSE;
    const int idx = AskForNewStem(14, text, declined);
    if (idx < 0)
        return;
    if (!declined) {
        // The remembered values are stored before the entry is settled, because that step is then
        // told not to ask for features.
        if (features)
            m_pDoc->SetTargetEntryField(m_category, idx, 3, remembered);
        if (!SettleNewEntry(idx, text, FALSE))
            return;
        EditEntryGloss(idx, u"  " + m_concept, DefaultSampleSentence(), FALSE, FALSE);
    }
    MapAddedEntry(idx, declined);
}

// A Cancel at the stem prompt ends the whole edit, whereas OK on an unchanged stem goes on to the
// deep form, features and gloss. That makes this the way to edit all of an entry's parts in turn.
void CMappingsDlg::ChangeStem(int row)
{
    const int c = m_category;
    const CString edit = StemForEditing(m_pDoc, c, row);
    const CString font = m_pDoc->GetTargetFontName(FALSE, CString());
    CString text = edit;
    if (!PromptForText(14, font, text)) {
        FillStemsGrid(c);
        return;
    }
    if (text.IsEmpty())
        return;
    int idx = row;
    if (text != edit) {
        // The entry moves with everything it holds and its mappings, or
        // stays as it was.
        const int result = m_pDoc->ReplaceTargetEntryStem(c, row, text, TRUE);
        // Choosing an existing homograph drops the change: that entry is brought into view and the
        // edited one gets no further prompts.
        const int declined = CQM1Doc::DeclinedHomographIndex(result);
        if (declined >= 0) {
            FillStemsGrid(c);
            ShowEntryRow(declined);
            RefreshConceptMappings();
            FillStemsGrid(c);
            return;
        }
        if (result < 0) {
            FillStemsGrid(c);
            return;
        }
        // The entry may now stand at another index, so everything below uses `idx`; `row` could
        // name a different stem.
        idx = result;
    }
    if (ShowsCitationForms())
        EditDeepStructureForm(*m_pDoc, this, c, idx);
    AskNewEntryFeaturesAndForms(*m_pDoc, this, c, idx, text, font, TRUE, {}, FALSE);
    EditEntryGloss(idx, CString(), CString(), TRUE, TRUE);
    FillStemsGrid(c);
    ShowEntryRow(idx);
    RefreshConceptMappings();
    MarkMappedStems();
}

// Column 0 edits the stem, 1 the features, 2 and 3 the gloss. A click below the last stem or right
// of column 3 only refills the grid. Column 0 returns early because ChangeStem does its own
// refilling.
void CMappingsDlg::OnGrid1001Event53(short, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (column < 0)
        return;
    if (row < 0 || row >= m_stemCount || column > 3) {
        FillStemsGrid(m_category);
        return;
    }
    const int r = static_cast<int>(row);
    switch (column) {
    case 0: ChangeStem(r); return;
    case 1: {
        if (m_pDoc->GetFeatureCount(m_category, TRUE, CString()) < 1) {
            AfxMessageBox(u"There are no features defined for this syntactic category.  If you want to define a new "
                          u"feature, please go to the Lexicon screen and select the Features view.");
            return;
        }
        EditStemFeatures(*m_pDoc, this, m_category, r);
        break;
    }
    default: EditEntryGloss(r, CString(), CString(), TRUE, FALSE); break;
    }
    FillStemsGrid(m_category);
}

// `gloss` is also the working copy of the loop, so it can hold unsaved text after FALSE; callers
// may use it only after TRUE.
BOOL CMappingsDlg::EditConceptTexts(CQM1Doc& doc, CWnd* owner, int c, int i, CString& gloss)
{
    gloss = doc.GetSourceConceptField(c, i, 1);
    CString comment = doc.GetSourceConceptField(c, i, 2);
    CString brief = doc.GetSourceConceptField(c, i, 17);
    for (;;) {
        CNewWordGlossDlg dlg(owner);
        dlg.Mode = 1;
        dlg.Document = &doc;
        dlg.Gloss = gloss;
        dlg.Comment = comment;
        dlg.SampleSentences = brief;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        comment = dlg.Comment;
        // Exactly 250 characters pass and 251 open the dialog again. Leading blanks count, as they
        // are taken off only after the loop.
        if (comment.GetLength() > kMaxConceptText) {
            AfxMessageBox(u"The maximum length of a Comment is 250 characters.  Please reduce the length of the "
                          u"Comment.");
            continue;
        }
        gloss = dlg.Gloss;
        if (gloss.GetLength() > kMaxConceptText) {
            AfxMessageBox(u"The maximum length of a Gloss is 250 characters.  Please reduce the length of the Gloss.");
            continue;
        }
        // The brief gloss comes back in the sample sentences field, possibly followed by "~!~" and
        // more; only the part before the mark is kept, so "short~!~2" gives "short".
        const int runs = dlg.SampleSentences.Find(u"~!~");
        // A refused brief gloss comes back as typed, as a refused comment or
        // gloss does, so that it can be shortened rather than typed again.
        brief = runs < 0 ? dlg.SampleSentences : dlg.SampleSentences.Left(runs);
        if (brief.GetLength() > kMaxConceptText) {
            AfxMessageBox(u"The maximum length of a Brief Gloss is 250 characters.  Please reduce the length of the "
                          u"Brief Gloss.");
            continue;
        }
        break;
    }
    comment = WithoutTwoBlanks(comment);
    gloss = WithoutTwoBlanks(gloss);
    brief = WithoutTwoBlanks(brief);
    if (!doc.SetSourceConceptTexts(c, i, comment, gloss, brief))
        return FALSE;
    // A concept the project added has a gloss and no other of these texts.
    if (doc.IsUserSourceConcept(c, i) == 1 && (!comment.IsEmpty() || !brief.IsEmpty()))
        AfxMessageBox(u"Only the gloss is kept for a source concept that you have added.  Its comment and brief "
                      u"gloss were not stored.");
    return TRUE;
}

// Reacts to the gloss column alone, and only when the concept was found. The new gloss is put into
// that one cell, as a one-element array, without refilling the grid.
void CMappingsDlg::OnGrid1000Event53(short, long row, long column, long /*shift*/, long* /*cancel*/)
{
    if (column != 3 || row < 0 || m_conceptIndex < 0)
        return;
    CString gloss;
    if (!EditConceptTexts(*m_pDoc, this, m_category, m_conceptIndex, gloss))
        return;
    CDatatblValue value;
    value.CreateArray(1);
    value.SetElement(gloss, 0);
    m_conceptGrid.GetCells().GetItem(row, 3).SetValue(value);
}

void CMappingsDlg::ShowConceptOccurrences(CQM1Doc& doc, CWnd* owner, int category, int index)
{
    OpenerInputs in;
    in.doc = &doc;
    in.category = category;
    in.mode = 2;
    // The word list takes the concept as one string, its index and its field 12 joined by "^", so
    // index 41 starts the text with "41^".
    in.text.Format(u"%d", index);
    in.text += u"^" + doc.GetSourceConceptField(category, index, 12);
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, owner);
}

void CMappingsDlg::OnSeeAllOccurrencesOfConcept() { ShowConceptOccurrences(*m_pDoc, this, m_category, m_conceptIndex); }

// `features` is written only on OK, so a Cancel leaves the caller's string as it was; null is
// allowed when the values are not wanted back.
BOOL CMappingsDlg::RunStemFeatures(CQM1Doc& doc, CWnd* owner, int mode, int category, int entry, const CString& stem,
    CString* features)
{
    CNewRootFeaturesDlg dlg(owner);
    dlg.Mode = mode;
    dlg.Stem = stem;
    dlg.FontName = doc.GetTargetFontName(FALSE, CString());
    dlg.Document = &doc;
    dlg.Category = category;
    dlg.Entry = entry;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    if (features)
        *features = dlg.Features;
    return TRUE;
}

void CMappingsDlg::EditStemFeatures(CQM1Doc& doc, CWnd* owner, int category, int entry)
{
    RunStemFeatures(doc, owner, 1, category, entry, StemForEditing(&doc, category, entry));
}

void CMappingsDlg::OnSearchGlosses()
{
    CNewWordDlg dlg(this);
    dlg.Mode = 62;
    dlg.Document = m_pDoc;
    dlg.FontName = u"Arial";
    if (dlg.DoModal() != IDOK)
        return;
    const CString text = dlg.Text;
    BOOL found = FALSE;
    // A category outside 1 to 8 searches nothing and goes straight to the closing message.
    const int count = m_category >= 1 && m_category <= 8 ? m_stemCount : 0;
    // Each match is scrolled to the top row before the question, and No ends the search there.
    // With matches in rows 3 and 9, Yes at both runs to the end and reports no more glosses;
    // `found` chooses between that wording and the one for no match at all.
    for (int i = 0; i < count; ++i) {
        if (GetTargetEntryText(m_category, i, 1).Find(text) < 0)
            continue;
        found = TRUE;
        m_stemsGrid.GetRows().SetProp19(2, i);
        if (AfxMessageBox(u"A match was found in the top row.  Continue searching?", MB_YESNO) != IDYES)
            return;
    }
    AfxMessageBox((found ? u"No more glosses with the specified text '" : u"No glosses with the specified text '") +
        text + u"' were found.");
}
