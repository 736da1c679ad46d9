// "Search for Speech Situations": walks a range of verses, forms the speech
// situation of every verb in direct speech, and offers each one that no
// enabled speech style rule covers in the New Speech Situation dialog.
#include <memory>

#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "generator/ExecuteRules.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "grammar/Builder/NewSpeechSituationDlg.h"
#include "shared/ProgressDlg.h"

namespace {

// Each letter that a collapsing rule names last becomes the rule's first.
CString Collapsed(CQM1Doc& doc, int category, const CString& letters)
{
    // Feature k, counted from 1, owns letter k - 1 of the section, and letters beyond the feature
    // count stay unchanged.
    CString result = letters;
    const int count = doc.GetFeatureCount(category, FALSE, CString());
    for (int k = 1; k <= count && k <= result.GetLength(); ++k) {
        const CString rules = doc.GetFeatureCollapsingRules(category, doc.GetFeatureName(category, k, FALSE, CString()),
                                                            CString());
        CString rest = rules;
        while (!rest.IsEmpty()) {
            const int comma = rest.Find(u',');
            const CString item = comma < 0 ? rest : rest.Left(comma);
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
            // With the rules "AB,BC", a letter C passes over "AB", matches "BC" and becomes B. The
            // break stops there, so B is not collapsed further to A. Items shorter than two
            // letters are ignored.
            if (item.GetLength() >= 2 && item[item.GetLength() - 1] == result[k - 1]) {
                result.SetAt(k - 1, item[0]);
                break;
            }
        }
    }
    return result;
}

// The situation written as a rule's input: a letter and "," for each
// included feature, "," for the others.
CString SituationPattern(CQM1Doc& doc, const CString& flags, const CString sections[3])
{
    // One category for each of the three sections between the "^" marks. The search below uses the
    // same list in the same order, and the two must agree.
    static const int categories[] = {2, 102, 105};
    CString pattern;
    CString restFlags = flags;
    for (int g = 0; g < 3; ++g) {
        const int hat = restFlags.Find(u'^');
        // The third group takes whatever is left. If a "^" is missing, the groups after it have no
        // flags and add only their "^" to the pattern.
        const CString groupFlags = g < 2 && hat >= 0 ? restFlags.Left(hat) : restFlags;
        restFlags = g < 2 && hat >= 0 ? restFlags.Mid(hat + 1) : CString();
        if (g > 0)
            pattern += u"^";
        const int count = doc.GetFeatureCount(categories[g], FALSE, CString());
        for (int k = 1; k <= count && k <= groupFlags.GetLength(); ++k) {
            // With three features, flags "101" and section "abc" give "a,,c,": the feature that is
            // not included keeps its comma, so later letters stay in their places.
            if (groupFlags[k - 1] == u'1' && k <= sections[g].GetLength())
                pattern += CString(sections[g][k - 1]);
            pattern += u",";
        }
    }
    return pattern;
}

// Compares book first, then chapter, then verse. Equal references give false, which is why a range
// of a single verse is accepted.
bool ReferenceBefore(int b1, int c1, int v1, int b2, int c2, int v2)
{
    if (b1 != b2)
        return b1 < b2;
    if (c1 != c2)
        return c1 < c2;
    return v1 < v2;
}

}  // namespace

void CGrammarBuilderTenseAspectMoodDlg::OnSearchForSpeechSituations()
{
    if (!m_pDoc)
        return;
    // The rules shown are another project's: they are read, never added to.
    if (!m_language.IsEmpty()) {
        AfxMessageBox(u"You cannot search for speech situations in another language's grammar.", MB_OK);
        return;
    }
    CStartEndBookDlg range(this);
    CNewSpeechSituationDlg situationDialog(nullptr);
    CExecuteRules engine;
    engine.Document = m_pDoc;
    // The advice matters because an enabled default rule counts as covering a situation, and
    // covered situations are never offered. Rules with status 0 are passed over.
    if (AfxMessageBox(u"Do you want to search for Speech situations now?  Generally before searching for Speech "
                      u"situations, you should first turn off your default Speech Style rules.  If you've already "
                      u"done that and want to proceed with the search, click Yes below.  If you haven't turned off "
                      u"your default rules and want to do that now, click No.",
                      MB_YESNO) != IDYES)
        return;
    range.Document = m_pDoc;
    range.SaveRange = TRUE;
    range.ChooseSourceText = FALSE;
    range.Ontology = FALSE;
    if (range.DoModal() != IDOK)
        return;
    const int type = m_pDoc->CurrentSourceTextType;
    // A range that ends before it starts would run through the whole text.
    if (ReferenceBefore(range.EndBook, range.EndChapter, range.EndVerse, range.StartBook, range.StartChapter,
                        range.StartVerse)) {
        AfxMessageBox(u"The range ends before it starts.  Please choose an end verse that comes after the start "
                      u"verse.",
                      MB_OK);
        return;
    }
    UpdateData(TRUE);
    m_pDoc->ShowWaitCursor();
    auto progress = std::make_unique<CProgressDlg>();
    progress->Create();
    progress->SetTitle(u"Searching verses ...");

    // The number of verses, for the progress.
    int total = 0;
    {
        int b = range.StartBook, c = range.StartChapter;
        // Verses left in the first chapter, plus every later chapter in full, less the verses
        // after the end verse. Starting at verse 5 of 10 gives 6, a next chapter of 8 makes 14,
        // and ending at its verse 3 takes off 5, leaving 9.
        total = CReferenceUtils::GetVerseCount(b, c, type, m_pDoc) - range.StartVerse + 1;
        while (b != range.EndBook || c != range.EndChapter) {
            if (++c > CReferenceUtils::GetChapterCount(b, type)) {
                c = 1;
                if (++b > CReferenceUtils::GetBookCount(type, m_pDoc))
                    b = 1;
            }
            total += CReferenceUtils::GetVerseCount(b, c, type, m_pDoc);
        }
        total -= CReferenceUtils::GetVerseCount(b, c, type, m_pDoc) - range.EndVerse;
    }
    // The total is the divisor for the progress percentage, so it must not be zero.
    if (total < 1)
        total = 1;

    CString defaults;  // the patterns given to a default rule, each with ";"
    m_searchCancelled = FALSE;
    // From here to where the flag is cleared, leave the loop with break, not return; otherwise the
    // flag stays set and the clean-up below is skipped.
    m_searching = TRUE;
    // A reference, not a copy, so each pass reads the array as it stands after LoadVerse.
    const CStringArray& labels = m_pDoc->TranslationFeatures;
    int book = range.StartBook, chapter = range.StartChapter, verse = range.StartVerse;
    bool stop = false;
    for (int done = 0; !stop; ++done) {
        progress->SetPos(done * 100 / total);
        CTesselUtils tessel;
        const int count = tessel.LoadVerse(book, chapter, verse, type, m_pDoc, TRUE, FALSE, TRUE);
        for (int token = 0; token < count && token < labels.GetSize() && !stop; ++token) {
            const CString label = labels[token];
            // A verse just loaded carries exactly the project's abbreviations.
            const int dash = label.Find(u'-');
            if (dash < 0 || m_pDoc->GetCategoryCode(label.Left(dash)) != 2)
                continue;
            // A verb outside a phrase or a clause has no situation.
            const int phrase = engine.FindEmbeddingStart(token);
            const int clause = engine.FindPhraseOrClauseStart(token);
            if (phrase < 0 || clause < 0 || phrase >= labels.GetSize() || clause >= labels.GetSize())
                continue;
            // The situation as the generator's speech style step forms it.
            CString sections[3];
            CString rest = engine.BuildSituationText(token, clause);
            for (int g = 0; g < 3; ++g) {
                const int hat = rest.Find(u'^');
                sections[g] = g < 2 && hat >= 0 ? rest.Left(hat) : rest;
                rest = g < 2 && hat >= 0 ? rest.Mid(hat + 1) : CString();
            }
            // The test reads the fourth and fifth letters of the last section, so a shorter one is
            // skipped. "abc00" is skipped as well, while "abc01" goes on. It comes before
            // collapsing, which may change these letters.
            if (sections[2].GetLength() < 5 || (sections[2][3] == u'0' && sections[2][4] == u'0'))
                continue;
            static const int categories[] = {2, 102, 105};
            for (int g = 0; g < 3; ++g)
                sections[g] = Collapsed(*m_pDoc, categories[g], sections[g]);
            const CString situation = sections[0] + u"^" + sections[1] + u"^" + sections[2];
            bool covered = false;
            // Counted again for each verb, because a rule saved for an earlier verb may already
            // cover this one.
            const int rules = StoredRowCount(CString());
            for (int r = 0; r < rules && !covered; ++r) {
                CString input, output, comment, commentFonts;
                int status = 0;
                m_pDoc->GetSpeechStyleRule(r, &input, &output, &comment, &commentFonts, &status, CString());
                if (!status)
                    continue;
                // A rule for another source text covers nothing here.
                if (!CExecuteRules::SpeechStyleRuleFits(input, type))
                    continue;
                covered = engine.FeaturesMatch(2, situation, input) == 1;
            }
            // Patterns left to a default rule earlier in this search count as covered too, so the
            // user is not asked about them twice.
            rest = defaults;
            while (!covered && !rest.IsEmpty()) {
                const int semicolon = rest.Find(u';');
                const CString piece = semicolon < 0 ? rest : rest.Left(semicolon);
                rest = semicolon < 0 ? CString() : rest.Mid(semicolon + 1);
                covered = !piece.IsEmpty() && engine.FeaturesMatch(2, situation, piece) == 1;
            }
            if (covered)
                continue;
            // The full situation was used for matching; the pattern offered to the user holds
            // letters only for the included features.
            const CString pattern =
                SituationPattern(*m_pDoc, m_pDoc->GetIncludedFeatures(2, CString()), sections);
            const CString reference = CReferenceUtils::FormatReference(book, chapter, verse, type, m_pDoc);
            CString text;
            m_pDoc->GetVerseText(text, book, chapter, verse, type, u"English", FALSE, TRUE);
            situationDialog.Reference = reference;
            // Drops the leading reference and the one character after it: for a reference of 8
            // characters the text starts at index 9.
            situationDialog.VerseText = text.Mid(reference.GetLength() + 1);
            situationDialog.Document = m_pDoc;
            situationDialog.AddSourceTextColumn = m_includeSourceText;
            situationDialog.Situation = pattern;
            // Anything but OK ends the whole search, not just this verb. Rules saved so far stay.
            if (situationDialog.DoModal() != IDOK) {
                stop = true;
                break;
            }
            if (situationDialog.Situation.IsEmpty()) {
                defaults += pattern + u";";
                continue;
            }
            const CString result = situationDialog.Situation;
            // The dialog returns input and output in one string, split by a three-character mark.
            // In "a,~!~x" the mark is at 2, so the input is "a," and the output, from index 5, is
            // "x".
            const int split = result.Find(u"~!~");
            const CString input = split < 0 ? result : result.Left(split);
            const CString output = split < 0 ? CString() : result.Mid(split + 3);
            // The row count serves as the index of a new last rule, since rows count from 0.
            // Status 1 enables it at once, and the comment starts with the two blanks the comment
            // box keeps.
            m_pDoc->SaveSpeechStyleRule(StoredRowCount(CString()), input, output, u"  " + reference, CString(), 1);
            m_changed = TRUE;
        }
        // Tested before moving on, so the end verse itself is searched.
        if (stop || (book == range.EndBook && chapter == range.EndChapter && verse == range.EndVerse))
            break;
        // The Close button stops the search between verses.
        AfxPumpMouseMessagesFor(&m_closeButton, [this] { return m_searchCancelled != FALSE; });
        if (m_searchCancelled)
            break;
        CReferenceUtils::NextVerse(book, chapter, verse, type, m_pDoc);
    }
    m_searching = FALSE;
    progress->DestroyWindow();
    progress.reset();
    // Reached after a full, stopped or cancelled search alike, so rules added before a stop also
    // appear in the grid.
    const int rows = StoredRowCount(CString());
    EnsureCommentRows(rows);
    // The grid keeps one row even when no rule is stored.
    if (CDataGrid* grid = m_grid.GetGrid())
        grid->SetRowCount(std::max(rows, 1));
    FillRuleGrid();
    m_pDoc->ShowArrowCursor();
    AfxMessageBox(u"Please remember to turn your default Speech rules back on now.", MB_OK);
}
