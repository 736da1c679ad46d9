/*
 * Carries out grammar and note commands for a verse: prompting for a grammar issue, copying chosen
 * clauses into one, opening notes and the grammar tree, editing a verse comment, and building a
 * passage list. The functions share no state of their own; what lasts is stored through the
 * CQM1Doc passed in or returned in the caller's strings. Inputs for another window travel in an
 * OpenerInputs, and CWindowOpeners::RunModal hands back its answers in an OpenerResults. The
 * clause copy is the longest path: ensure an issue exists, let the user mark clauses, load the
 * verse, turn the marked clauses into text lines, save them under the issue.
 */
#include "views/GenerateText/VerseGrammarCommands.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/ReferenceDlg.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "views/GenerateText/TranslationView.h"

namespace {
constexpr int kGrammarIssuesKey = 24;
constexpr int kCurrentGrammarIssueKey = 25;
// The line that stands for a clause start in a grammar issue's structure.
constexpr const char16_t* kClauseStartLine = u"{~|c-IDp00NNNNNNNNNNNNN.............~|";
}  // namespace

// Returns at once when the document already lists an issue. Otherwise it asks until a name is
// added or the prompt is cancelled; an empty name or a FALSE from AddGrammarIssue brings up a
// fresh prompt.
BOOL CVerseGrammarCommands::EnsureGrammarIssue(CWnd* owner, CQM1Doc& doc)
{
    if (!doc.GetStringProperty(kGrammarIssuesKey).IsEmpty())
        return TRUE;
    for (;;) {
        CNewWordDlg prompt(owner);
        prompt.Mode = 71;
        prompt.Document = &doc;
        prompt.FontName = u"Arial";
        if (prompt.DoModal() != IDOK)
            return FALSE;
        if (prompt.Text.IsEmpty())
            continue;
        if (doc.AddGrammarIssue(prompt.Text)) {
            doc.SetStringProperty(kCurrentGrammarIssueKey, prompt.Text);
            return TRUE;
        }
    }
}

void CVerseGrammarCommands::OpenGrammarIssues(CWnd* owner, CQM1Doc& doc)
{
    // Refused before the first issue's name is asked and stored.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::GrammarIssues)) {
        CWindowOpeners::SayMissing(OpenerWindow::GrammarIssues);
        return;
    }
    if (!EnsureGrammarIssue(owner, doc))
        return;
    OpenerInputs in;
    in.doc = &doc;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::GrammarIssues, in, out, owner);
}

// Position n of marks belongs to the (n+1)th "{" of the verse, and '1' selects that clause. With
// tokens { a { b } } and marks "01", the first "{" and a are skipped, the second "{" becomes the
// start line, b and the first "}" are copied, the last "}" is skipped, and sentences becomes "2,".
CString CVerseGrammarCommands::ClauseStructure(CQM1Doc& doc, const CStringArray& tokens, const CStringArray& labels,
                                               int count, const CString& marks, CString& sentences)
{
    CString structure;
    int sentence = 0;
    // How deep inside the chosen clause the walk is: a clause nested in it
    // is copied with it, and only the chosen clause's own "}" ends the copy.
    int depth = 0;
    // Keeps i inside both arrays even when the caller's count is larger than either.
    count = std::min<int>(count, std::min(tokens.GetSize(), labels.GetSize()));
    for (int i = 0; i < count; ++i) {
        const CString& token = tokens[i];
        if (depth == 0) {
            if (token == u"{") {
                if (sentence < marks.GetLength() && marks[sentence] == u'1') {
                    structure += CString(kClauseStartLine) + u"\r\n";
                    depth = 1;
                    CString number;
                    number.Format(u"%d,", sentence + 1);
                    sentences += number;
                }
                // Unselected clauses are counted too, otherwise later clauses would be matched
                // with the wrong mark.
                ++sentence;
            }
            continue;
        }
        if (token == u"{") {
            // The nested clause uses up its place in marks, but its mark is not consulted: it is
            // already being copied, so it is neither started again nor listed in sentences.
            ++sentence;
            ++depth;
        }
        const CString& label = labels[i];
        // A word an Add Word rule inserted carries a long prefix ("Adj-10").
        const int category = doc.GetLabelCategory(label);
        const int dash = label.Find(u'-');
        // A label without "-" (the full stop's "period") is kept whole.
        CString letters = dash >= 0 ? label.Mid(dash + 1) : label;
        // A width of 0 leaves the letters uncut.
        if (const int width = CTranslationView::GetShortCategoryWidth(category))
            letters = letters.Left(width);
        structure += token + u"~|" + CTranslationView::GetShortCategoryPrefix(category) + letters + u"~|\r\n";
        // Lowered after the line is appended, so the chosen clause's own "}" is part of the copy.
        if (token == u"}")
            --depth;
    }
    return structure;
}

void CVerseGrammarCommands::CopySentences(CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter,
                                          int verse)
{
    if (!CWindowOpeners::IsRegistered(OpenerWindow::AlternateAnalyses)) {
        CWindowOpeners::SayMissing(OpenerWindow::AlternateAnalyses);
        return;
    }
    if (!EnsureGrammarIssue(owner, doc) || book == 0)
        return;
    OpenerInputs in;
    in.doc = &doc;
    in.mode = 1;
    in.sourceTextType = sourceTextType;
    in.book = book;
    in.chapter = chapter;
    in.verse = verse;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::AlternateAnalyses, in, out, owner) != IDOK)
        return;
    const CString marks = out.resultText, issueName = out.ruleName;
    CTesselUtils tessel;
    // Loaded after the dialog closes; the count returned here limits the walk over the document's
    // word and feature arrays.
    const int count = tessel.LoadVerse(book, chapter, verse, sourceTextType, &doc, FALSE, FALSE, FALSE);
    CString sentences;
    const CString structure =
        ClauseStructure(doc, doc.TranslationSourceWords, doc.TranslationFeatures, count, marks, sentences);
    // Empty when no "{" of the verse had a '1' in marks, and then nothing is saved.
    if (structure.IsEmpty())
        return;
    CString name = u"  " + CReferenceUtils::FormatReferenceWithPart(book, chapter, verse, 0, sourceTextType, FALSE, &doc);
    // Drops the trailing comma: marks "101" give "1,3,", which ends the name as ":1,3". A
    // structure that isn't empty guarantees at least one number here.
    name += u":" + sentences.Left(sentences.GetLength() - 1);
    doc.SaveGrammarIssue(issueName, -1, name, CString(), name, CString(), CString(), structure);
}

void CVerseGrammarCommands::OpenNotes(CWnd* owner, CQM1Doc& doc, int kind, int flag, int sourceTextType, int book,
                                      int chapter, int verse)
{
    // Refused before the reference is asked.
    if (!CWindowOpeners::IsRegistered(OpenerWindow::AnalysisNotes)) {
        CWindowOpeners::SayMissing(OpenerWindow::AnalysisNotes);
        return;
    }
    CReferenceDlg reference(owner);
    reference.Book = book;
    reference.Chapter = chapter;
    reference.Verse = verse;
    reference.SourceTextType = sourceTextType;
    reference.MayChangeSourceText = FALSE;
    reference.Document = &doc;
    if (reference.DoModal() != IDOK)
        return;
    OpenerInputs in;
    in.doc = &doc;
    in.kind = kind;
    in.mode = flag;
    in.book = reference.Book;
    in.chapter = reference.Chapter;
    in.verse = reference.Verse;
    // The caller's source text type is passed on, while book, chapter and verse come from the
    // reference dialog.
    in.sourceTextType = sourceTextType;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::AnalysisNotes, in, out, owner);
}

void CVerseGrammarCommands::EditGrammar(CQM1Doc& doc)
{
    // The grammar tree dialog, in its mode for the text views.
    OpenerInputs in;
    in.doc = &doc;
    in.category = 0;
    in.mode = 6;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::LexicalRules, in, out, nullptr);
}

// The dialog takes and returns notes and fonts as one string joined by "~!~". Cancelling saves
// nothing, but the document's CurrentSourceTextType stays changed.
BOOL CVerseGrammarCommands::EditVerseComment(CWnd* owner, CQM1Doc& doc, int sourceTextType, int book, int chapter,
                                             int verse)
{
    doc.CurrentSourceTextType = sourceTextType;
    CString notes, fonts;
    doc.GetVerseNotes(book, chapter, verse, TRUE, notes, fonts);
    CNewWordGlossDlg dialog(owner);
    dialog.Mode = 4;
    dialog.Document = &doc;
    dialog.SampleSentences = notes + u"~!~" + fonts;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const CString comment = dialog.SampleSentences;
    const int mark = comment.Find(u"~!~");
    if (mark >= 0) {
        notes = comment.Left(mark);
        // Skips the three characters of the marker: "abc~!~Arial" has it at 3, so the fonts start
        // at 6. Without a marker the fonts loaded earlier are saved again.
        fonts = comment.Mid(mark + 3);
    } else {
        notes = comment;
    }
    doc.SaveVerseNote(book, chapter, verse, TRUE, notes, fonts);
    return TRUE;
}

// Appends one "|"-ended record with the reference written twice. For type 0, reference 1 2 3 and
// audience 4, an empty list gets "0^1^2^3^1^2^3^1^1^4|"; a list that already has text gets "2^1^"
// in place of "1^1^", so records must be added in order to the same string.
void CVerseGrammarCommands::AppendProblemText(CString& list, int sourceTextType, int book, int chapter, int verse,
                                              int audience)
{
    CString passage;
    passage.Format(u"%d^%d^%d^%d^%d^%d^%d^%s%d|", sourceTextType, book, chapter, verse, book, chapter, verse,
        list.IsEmpty() ? u"1^1^" : u"2^1^", audience);
    list += passage;
}
