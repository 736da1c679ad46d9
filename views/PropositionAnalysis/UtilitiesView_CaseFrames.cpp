// The case frame of a verb: which of nine argument positions its clauses
// have filled ("_" never, upper case always, lower case sometimes). Saving a
// verse compares every verb's clause with its frame and, when the person
// agrees, records the change and the verse as an example.
#include <vector>

#include "docshared/ThetaGridCode.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kVerbs = 2;
// Fields of a verb's row in the ontology: the first holds the case frame in its stored form, the
// second the example verses, one to a line.
constexpr int kCategoriesField = 10;
constexpr int kExamplesField = 11;
constexpr char16_t kLetters[] = u"ABCDEFGHI";

// A label without a sense letter counts as sense A, the first row of the concept.
char16_t SenseLetterOf(const CString& letter) { return letter.IsEmpty() ? u'A' : letter[0]; }

}  // namespace

CString CUtilitiesView::CaseFrameWorkingForm(const CString& stored)
{
    return CThetaGridCode::WorkingForm(stored, kLetters);
}

CString CUtilitiesView::CaseFrameStoredForm(const CString& working) { return CThetaGridCode::StoredForm(working, 9); }

// Returns 1 when the scan reached the last token and 0 when it broke off. CaseFrameStopRequested
// tells the two kinds of 0 apart: TRUE when the person chose to stop, FALSE when the argument
// window was closed or the write failed.
int CUtilitiesView::UpdateVerbCaseFrames()
{
    CQM1Doc& d = *Document;
    CaseFrameStopRequested = FALSE;
    const int count = std::min(WordCount, kMaxTokens);
    for (int i = 0; i < count; ++i)
        d.TraceWordColors[i] = 0;
    for (int m = 0; m < count; ++m) {
        const CString label = d.TranslationFeatures.GetAt(m);
        if (d.GetLabelCategory(label) != kVerbs)
            continue;
        // "walk/Brun" names the concept walk and, after it, run of sense B.
        const CString word = d.TranslationSourceWords.GetAt(m);
        struct Concept {
            CString stem;
            char16_t sense;
        };
        std::vector<Concept> concepts;
        const int slash = word.Find(u'/');
        concepts.push_back({slash >= 0 ? word.Left(slash) : word, SenseLetterOf(d.GetLabelLetter(label, kVerbs, 1))});
        // In "walk/Brun" the slash is at 4, so the sense is the character at 5 and the stem starts
        // at 6. A slash at the very end adds no second concept.
        if (slash >= 0 && slash + 1 < word.GetLength())
            concepts.push_back({word.Mid(slash + 2), word[slash + 1]});
        for (const Concept& c : concepts) {
            // The letter becomes an offset from the concept's first row: A is 0, B is 1. A concept
            // that is not found has already been reported by the lookup and is passed over here.
            const int index = LookUpSourceWord(kVerbs, c.stem, c.sense - u'A');
            if (index < 0 || d.IsUserSourceConcept(kVerbs, index))
                continue;
            const int opening = FindClauseStart(m);
            const int closing = opening < 0 ? -1 : FindClauseEnd(opening, count);
            if (closing < 0)
                continue;
            CStringArray& frames = d.SourceConceptFeatures[kVerbs];
            if (index >= frames.GetSize())
                continue;
            const CString before = CaseFrameWorkingForm(frames.GetAt(index));
            std::vector<bool> usages;
            // Argument k goes to place k - 1, and a result other than 1 counts as not filled. The
            // search starts after the clause's opening bracket.
            for (int k = 1; k <= 9; ++k)
                usages.push_back(ClauseHasArgument(k, opening + 1, closing) == 1);
            const CString working = CThetaGridCode::AddOccurrence(before, usages);
            if (working == before)
                continue;
            SetTraceWordColor(m, 1, TRUE);
            ResetVerseGridRows();
            CString question;
            question.Format(u"Warning: this verse changes the case frame for %s-%s.  Do you want to update the case "
                            u"frame info now?",
                            c.stem.GetString(), CString(c.sense).GetString());
            const int answer = AfxMessageBox(question, MB_YESNOCANCEL);
            // While a stage runs, No stops the scan just as Cancel does; outside a stage it leaves
            // this frame alone and goes on to the next concept.
            if (answer == IDCANCEL || (answer == IDNO && StageRunning)) {
                CaseFrameStopRequested = TRUE;
                return 0;
            }
            if (answer != IDYES)
                continue;
            OpenerInputs in;
            in.doc = &d;
            in.mode = 2;
            in.token = opening;
            // One past the closing bracket: a clause from token 3 to 9 is passed as 3 and 10.
            in.endToken = closing + 1;
            in.text = c.stem + u"-" + CString(c.sense);
            OpenerResults out;
            if (CWindowOpeners::RunModal(OpenerWindow::ArgumentStructure, in, out, this) != IDOK)
                return 0;
            // The ontology first, the in-memory copy only once the row holds
            // the new frame: a failed write stops the save.
            const CString stored = CaseFrameStoredForm(working);
            d.SetSourceConceptField(kVerbs, index, kCategoriesField, stored);
            if (d.GetSourceConceptField(kVerbs, index, kCategoriesField) != stored)
                return 0;
            frames.SetAt(index, stored);
            CString examples = d.GetSourceConceptField(kVerbs, index, kExamplesField);
            // Ends an unfinished last line, so that the new record starts on its own.
            if (examples.GetLength() > 2 && examples.Right(2) != u"\r\n")
                examples.Append(u"\r\n");
            CString record;
            // Text type 1, book 8, chapter 1, verse 3 gives "1,8,1,3|", followed by the window's
            // result text, "~" and the gloss.
            record.Format(u"%i,%i,%i,%i|%s~%s\r\n", SourceTextType, CurrentBook, CurrentChapter, CurrentVerse,
                          out.resultText.GetString(), out.glossTexts.gloss.GetString());
            examples.Append(record);
            d.SetSourceConceptField(kVerbs, index, kExamplesField, examples);
        }
    }
    return 1;
}
