// Editing the target word behind a verse word: from a double-click on its
// cell or from the word menu's "Edit Target Word". The stem, the deep form,
// the features, the forms, the domains and the glosses are asked for one
// dialog after the other; afterwards the verse is shown afresh.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/Utilities.h"
#include "lexicon/NewEntryFields.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Words.h"

void CSystemDevelopmentView::OnDblClickStructureGrid(short, long, long, long, long*)
{
    if (!m_doc)
        return;
    const CPoint point = GetGridCursorPoint();
    const int token = FindWordCell(point);
    if (token < 0)
        return;
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    if (category < 1 || category > 8)
        return;
    const int entry = m_doc->TranslationEntryIndexes[token];
    if (point.y - m_wordCells[token].top < m_sourceLineHeight || entry < 0) {
        OpenConceptWindows(token, category);
        return;
    }
    if (EditTargetEntry(category, entry, TRUE))
        FinishWordEdit();
}

void CSystemDevelopmentView::OnEditTargetWord()
{
    if (!m_doc)
        return;
    const int token = HitTestWord();
    if (token < 0 || token >= kMaxTokens)
        return;
    const int category = LabelCategory(DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token));
    if (category < 1 || category > 8) {
        AfxMessageBox(u"This option is available only for words, not phrases or clauses.");
        return;
    }
    const int entry = m_doc->TranslationEntryIndexes[token];
    if (entry < 0) {
        AfxMessageBox(u"Please map this concept to a target word.");
        return;
    }
    if (EditTargetEntry(category, entry, FALSE))
        FinishWordEdit();
}

CString CSystemDevelopmentView::GetConceptKey(int token)
{
    if (!m_doc)
        return {};
    const CString label = DevelopmentWords::Token(m_doc, m_doc->TranslationFeatures, token);
    const int dash = label.Find(u'-');
    const CString sense = dash < 0 ? CString() : label.Mid(dash + 2, 1);
    return sense + DevelopmentWords::Token(m_doc, m_doc->TranslationSourceWords, token);
}

void CSystemDevelopmentView::OpenConceptWindows(int token, int category)
{
    const CString key = GetConceptKey(token);
    const OpenerWindow tool =
        category == 5 && key == u"A-Generic Genitive" ? OpenerWindow::ThingThingRelationships : OpenerWindow::Mappings;
    int noun = -1;
    if (tool == OpenerWindow::ThingThingRelationships) {
        noun = BuildGenitiveRelationship(token);
        if (noun == -1)
            return;
    }
    // An open window only gets the new values.
    const BOOL thingThing = tool == OpenerWindow::ThingThingRelationships;
    OpenTool(tool, thingThing ? 17 : 24, [&](OpenerInputs& in) {
        if (thingThing) {
            in.conceptIndex = noun;
            in.sourceTextType = m_sourceTextType;
            in.book = m_book;
            in.chapter = m_chapter;
            in.verse = m_verse;
        } else {
            in.category = category;
            in.text = key;
        }
    });
}

BOOL CSystemDevelopmentView::EditTargetEntry(int category, int entry, BOOL fromDoubleClick)
{
    CTargetLexicon::Category* lists = m_doc ? m_doc->TargetLexicon.Get(category) : nullptr;
    if (!lists || entry < 0 || entry >= lists->Count)
        return FALSE;
    CQM1Doc& doc = *m_doc;
    const CString stem = doc.GetTargetEntryField(category, entry, 0);
    const CString constituents = doc.GetTargetEntryField(category, entry, 4);
    const CString editText = constituents.IsEmpty() ? stem : stem + u"^" + constituents;
    const BOOL citationForms = doc.ShowCitationForms.Mid(category - 1, 1) == u"1";
    const CString fontName = doc.GetTargetFontName(FALSE, CString());

    CNewWordDlg stemPrompt(this);
    stemPrompt.Mode = citationForms ? 69 : 14;
    stemPrompt.Text = editText;
    stemPrompt.Category = category;
    stemPrompt.Document = m_doc;
    stemPrompt.FontName = fontName;
    if (stemPrompt.DoModal() != IDOK)
        return FALSE;
    UpdateData(TRUE);
    const CString returned = stemPrompt.Text;

    int index = entry;
    if (returned != editText) {
        const int result = doc.ReplaceTargetEntryStem(category, entry, returned, TRUE);
        if (result < 0)
            // A homograph kept in its place ends the edit there; any other
            // failure left the old entry as it was.
            return CQM1Doc::DeclinedHomographIndex(result) >= 0;
        index = result;
        CUtilities utilities;
        utilities.m_pDoc = m_doc;
        utilities.AddLexiconChangeNote(category, index, editText, returned, TRUE);
    }

    if (citationForms) {
        CNewWordDlg deepPrompt(this);
        deepPrompt.Mode = 68;
        deepPrompt.Text = doc.GetTargetEntryField(category, index, 9);
        deepPrompt.Category = category;
        deepPrompt.Document = m_doc;
        deepPrompt.FontName = fontName;
        if (deepPrompt.DoModal() != IDOK || deepPrompt.Text.IsEmpty())
            return FALSE;
        UpdateData(TRUE);
        // The deep form is the stem string's second segment: it replaces the
        // one there, the lexical forms after it keep their places, once the
        // entry's row has taken it.
        const BOOL stored = doc.SetTargetEntryField(category, index, 8, deepPrompt.Text);
        CString& roots = lists->Roots.ElementAt(index);
        const int first = roots.Find(u'|');
        if (stored && first >= 0) {
            const int second = roots.Find(u'|', first + 1);
            roots = roots.Left(first + 1) + deepPrompt.Text + u"|" + (second < 0 ? CString() : roots.Mid(second + 1));
        }
    }

    // The feature values, then the lexical forms: the dialog writes them to
    // the entry itself, and a Cancel of either goes on.
    AskNewEntryFeaturesAndForms(doc, this, category, index, returned, fontName, TRUE, {}, FALSE);
    if (!doc.GetSemanticDomainNames(category, CString()).IsEmpty()) {
        CSemanticDomainNamesDlg domains(this);
        domains.Mode = 2;
        domains.Category = category;
        domains.Document = m_doc;
        // Cancel keeps the domains the entry has.
        if (domains.DoModal() == IDOK) {
            CString chosen = domains.Selection;
            chosen.Replace(u"|", u", ");
            doc.SetTargetEntryField(category, index, 7, chosen);
        }
    }

    CNewWordGlossDlg glosses(this);
    PresetEntryGloss(glosses, doc, category, index);
    if (glosses.DoModal() == IDOK)
        StoreEntryGloss(doc, category, index, glosses);

    const int caret = returned.Find(u'^');
    if (fromDoubleClick && caret >= 0) {
        const CString modifier = returned.Mid(caret + 1);
        const int open = modifier.Find(u'[');
        const int close = modifier.ReverseFind(u']');
        if (open >= 0) {
            static const LPCTSTR phraseCodes[8] = {u"101", u"102", u"103", u"104", u"101", u"101", u"", u"105"};
            const CString inside = close > open ? modifier.Mid(open + 1, close - open - 1) : modifier.Mid(open + 1);
            OfferConstituentToPhraseRule(u"&" + inside + u"~!~" + phraseCodes[category - 1] + u"~!~" +
                                         modifier.Left(open));
        }
    }
    return TRUE;
}

void CSystemDevelopmentView::FinishWordEdit()
{
    ReloadVerse();
    if (m_doc)
        m_doc->GeneratedText.Empty();
    ShowTargetText();
}
