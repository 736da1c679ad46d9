// Spellout rules: forming the new word, its glosses, inserted words and the
// histories of the changed tokens.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "generator/FindUnits.h"
#include "generator/ShownForm.h"
#include "shared/CurrentEntryForm.h"
#include "shared/TextParts.h"


namespace {

// The history signature with "@layer@name@row@row label@column@column label",
// the cell a word's history names, in front of its final CR LF: written in
// the signature's own text, as every word a table forms has one.
void ExtendSignatureWithCell(CString& signature, int layer, const CString& layerName, int row,
                             const CString& rowLabel, int column, const CString& columnLabel)
{
    std::u16string& out = signature.str();
    std::size_t at = out.size();
    if (std::u16string_view(out).ends_with(u"\r\n"))
        at -= 2;
    // Sized once and written in place.
    const DecimalText numbers[3] = {DecimalText(layer), DecimalText(row), DecimalText(column)};
    const std::u16string_view labels[3] = {layerName.view(), rowLabel.view(), columnLabel.view()};
    std::size_t size = at + 2;
    for (int i = 0; i < 3; ++i)
        size += 2 + numbers[i].view().size() + labels[i].size();
    out.resize(size);
    char16_t* to = out.data() + at;
    const auto put = [&to](std::u16string_view text) {
        text.copy(to, text.size());
        to += text.size();
    };
    for (int i = 0; i < 3; ++i) {
        *to++ = u'@';
        put(numbers[i].view());
        *to++ = u'@';
        put(labels[i]);
    }
    to[0] = u'\r';
    to[1] = u'\n';
}

// The same with the cell's part made before: the table keeps it.
void ExtendSignatureWithKeptCell(CString& signature, std::u16string_view cell)
{
    std::u16string& out = signature.str();
    std::size_t at = out.size();
    if (std::u16string_view(out).ends_with(u"\r\n"))
        at -= 2;
    out.resize(at + cell.size() + 2);
    char16_t* const to = out.data() + at;
    cell.copy(to, cell.size());
    to[cell.size()] = u'\r';
    to[cell.size() + 1] = u'\n';
}

}  // namespace

namespace {

using namespace std::string_view_literals;

// Field n (from 0) of a "|"-separated form string; empty past its end.
CString SpelloutFormField(const CString& forms, int n)
{
    CString field;
    if (!AfxExtractSubString(field, forms, n, u'|'))
        return CString();
    return field;
}

// Walks a form as StripMorphemeMarks leaves it ("[...]" spans, "+" and "]"
// taken out; an unclosed "[" drops the rest), its first "$" shown as a blank
// when dollarAsBlank: each kept unit goes to keep(), which may stop the walk
// by returning false. Read in place: the forms are compared and appended,
// never kept.
template <typename Keep>
bool WalkShownForm(std::u16string_view form, bool dollarAsBlank, Keep&& keep)
{
    const std::size_t dollar = dollarAsBlank ? form.find(u'$') : std::u16string_view::npos;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const char16_t c = form[i];
        if (c == u'[') {
            const std::size_t close = form.find(u']', i + 1);
            if (close == std::u16string_view::npos)
                break;
            i = close;
            continue;
        }
        if (c == u'+' || c == u']')
            continue;
        if (!keep(i == dollar ? u' ' : c))
            return false;
    }
    return true;
}

// Whether the form, shown as above, is `word`.
bool ShownFormIs(std::u16string_view form, bool dollarAsBlank, std::u16string_view word)
{
    std::size_t at = 0;
    return WalkShownForm(form, dollarAsBlank, [&](char16_t c) { return at < word.size() && word[at++] == c; }) &&
           at == word.size();
}

// Where the first " (" of a word stands (npos where none does): most words
// have none.
std::size_t FindGlossOpening(std::u16string_view word) noexcept
{
    // A "(" with a blank before it.
    for (std::size_t open = FindFirstUnit<u'('>(word, 1); open != std::u16string_view::npos;
         open = FindFirstUnit<u'('>(word, open + 1))
        if (word[open - 1] == u' ')
            return open - 1;
    return std::u16string_view::npos;
}

// A rule's history signature as a history line ends with it: its own text,
// or (a Table rule's kept cell not yet written into it) its text without a
// final CR LF, the cell's part and a CR LF.
struct SignatureLine {
    std::u16string_view Head, Cell;
    bool EndsWithCell = false;
    explicit SignatureLine(const CString& signature) : Head(signature.view()) {}
    SignatureLine(const CString& signature, std::u16string_view cell) : Head(signature.view()), Cell(cell), EndsWithCell(true)
    {
        if (Head.ends_with(u"\r\n"))
            Head.remove_suffix(2);
    }
    std::size_t size() const noexcept { return Head.size() + (EndsWithCell ? Cell.size() + 2 : 0); }
    char16_t* CopyTo(char16_t* out) const noexcept
    {
        out = std::copy(Head.begin(), Head.end(), out);
        if (EndsWithCell) {
            out = std::copy(Cell.begin(), Cell.end(), out);
            *out++ = u'\r';
            *out++ = u'\n';
        }
        return out;
    }
};

// A history line of a changed word, "old@new" and the rule's signature (the
// first "$" of the new word shown as a blank, its morpheme marks taken out),
// appended in place: the histories are long, and the line is short.
// Flattened so that the growth's fill is known to be zeros (a call of the
// library's own fills them one unit at a time).
[[gnu::flatten]] void AppendSpelloutWordChange(CString& history, const CString& oldWord, const CString& newWord,
                                               const SignatureLine& signature)
{
    // Grown once to the longest the line can be (the shown form is never
    // longer than the form), written in place, and cut to what was written.
    std::u16string& text = history.str();
    const std::u16string_view before = oldWord.view();
    const std::u16string_view form = newWord.view();
    const std::size_t start = text.size();
    text.resize(start + before.size() + 1 + form.size() + signature.size());
    char16_t* const begin = text.data();
    char16_t* out = std::copy(before.begin(), before.end(), begin + start);
    *out++ = u'@';
    // Only the form's first "$" is shown as a blank, found in the same walk:
    // one inside a label is passed over with it, and no later one is.
    bool dollarPassed = false;
    std::size_t kept = 0;  // start of the stretch not written yet
    for (std::size_t i = FindFirstUnit<u'[', u']', u'+', u'$'>(form, 0); i < form.size();
         i = FindFirstUnit<u'[', u']', u'+', u'$'>(form, i + 1)) {
        const char16_t c = form[i];
        if (c == u'$' && dollarPassed)
            continue;
        out = std::copy(form.data() + kept, form.data() + i, out);
        if (c == u'[') {
            const std::size_t close = form.find(u']', i + 1);
            if (close == std::u16string_view::npos) {
                // An unclosed label ends the shown form, as it does above.
                kept = form.size();
                break;
            }
            if (!dollarPassed && form.substr(i + 1, close - i - 1).find(u'$') != std::u16string_view::npos)
                dollarPassed = true;
            i = close;
        } else if (c == u'$') {
            *out++ = u' ';
            dollarPassed = true;
        }
        kept = i + 1;
    }
    out = std::copy(form.data() + kept, form.data() + form.size(), out);
    out = signature.CopyTo(out);
    text.resize(static_cast<std::size_t>(out - begin));
}

void AppendSpelloutWordChange(CString& history, const CString& oldWord, const CString& newWord,
                              const CString& signature)
{
    AppendSpelloutWordChange(history, oldWord, newWord, SignatureLine(signature));
}

}  // namespace

CString CExecuteRules::ChooseSpelloutBaseForm(SpelloutRun& run)
{
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    const int category = CurrentCategory;
    const int entry = doc.TranslationEntryIndexes[p];
    // Read where it stands: only parts of it are returned.
    static const CString noForms;
    const CString* formsAt = &noForms;
    if (category == 106) {
        formsAt = &doc.TranslationTargetWords[p];
        run.BaseFormName = u"Stem";
    } else {
        const CTargetLexicon::Category* words = doc.TargetLexicon.Get(category);
        if (words && entry >= 0 && entry < words->Count && words->HasSlot(entry))
            formsAt = &words->Roots[entry];
    }
    const CString& forms = *formsAt;
    const std::u16string_view name = run.BaseFormName.view();
    const BOOL wordCategory = category >= 1 && category <= 8;

    if (name == u"Citation Form"sv) {
        const int bar = forms.Find(u'|');
        return bar < 0 ? CString() : forms.Left(bar);
    }
    if (name == u"Stem"sv) {
        const BOOL showsCitation = wordCategory && category - 1 < doc.ShowCitationForms.GetLength() &&
                                   doc.ShowCitationForms[category - 1] == u'1';
        if (!showsCitation)
            return SpelloutFormField(forms, 0);
        // Taken before the reference is written, which may read the lexicon.
        CString stem = forms.Find(u'|') < 0 ? forms : SpelloutFormField(forms, 1);
        if (RecordLexicalFormReferences && wordCategory) {
            // The verse moves to the form it now takes: out of the stem's
            // slot first, then into the form's.
            doc.RemoveFormReference(category, entry, Book, Chapter, Verse);
            doc.AddReferenceToForm(category, entry, u"Stem", Book, Chapter, Verse);
        }
        return stem;
    }
    if (IsCurrentEntryForm(name))
        return doc.TranslationTargetWords[p];
    if (name == u"New Translation"sv) {
        // The cell of the matched row under the column named after the
        // rule's category (the last cell walked when none is).
        CStringArray cells, labels;
        SplitSpelloutList(run.Cells, u"|", cells);
        SplitSpelloutList(run.ColumnLabels, u"|", labels);
        const CString categoryName = doc.GetCategoryName(category);
        CString base;
        const int rowStart = run.Row * run.ColumnCount;
        for (int i = 0; i < labels.GetSize(); ++i) {
            const int cell = rowStart + 1 + i;
            if (run.Row < 0 || i + 1 >= run.ColumnCount || cell >= cells.GetSize())
                break;
            base = cells[cell];
            if (labels[i] == categoryName)
                break;
        }
        return base;
    }
    if (name == u"Delete Word"sv)
        return CString();

    // A lexical form of the category.
    const CString& formName = run.BaseFormName;
    const int n = doc.GetLexicalFormIndex(category, formName);
    for (int q = 1; q <= n; ++q) {
        if (doc.GetLexicalFormName(category, q, CString()) != formName)
            continue;
        CString form = SpelloutFormField(forms, q + 1);
        if (form.Left(1) == u"&")
            form = form.Mid(1);
        if (wordCategory && RecordLexicalFormReferences)
            doc.RemoveFormReference(category, entry, Book, Chapter, Verse);
        if ((category == 2 && RecordVerbFormReferences) || (wordCategory && RecordLexicalFormReferences))
            doc.AddReferenceToForm(category, entry, formName, Book, Chapter, Verse);
        return form;
    }
    return CString();
}

int CExecuteRules::FormSpelloutWord(SpelloutRun& run)
{
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    const int category = CurrentCategory;
    const int kind = run.Kind;

    // The branch changes the verse only when the rule applies: what step 3
    // writes is undone when the rule ends not applied.
    // Kept in the engine's buffers, and taken only where step 3 writes the
    // token (nothing else writes it before the rule can end not applied).
    // The history is only appended to before the rule can end not applied,
    // so its length is all it takes to undo that (a history grows with
    // every rule).
    SpelloutTokenSnapshot& before = SpelloutBefore;
    bool tokenWritten = false;
    // The token's texts, fetched once: nothing inserts or removes a token
    // before step 3 writes them, and the fetches are made again after it.
    CString* target = &doc.TranslationTargetWords[p];
    const std::size_t historyBefore = std::as_const(doc.TranslationHistory)[p].view().size();
    BOOL insertedFromBase = FALSE;
    auto notApplied = [&]() {
        if (insertedFromBase)
            RemoveTokens(p + 1, 1);
        if (tokenWritten) {
            doc.TranslationTargetWords[p] = before.Target;
            doc.TranslationTargetGlosses[p] = before.Gloss;
            doc.TranslationEntryIndexes[p] = before.Entry;
        }
        doc.TranslationHistory[p].str().resize(historyBefore);
        return 0;
    };

    // 1-3. The base form, written to the token.
    run.OldWord.Empty();
    AppendShownForm(run.OldWord.str(), target->view(), false);
    // What an affix is attached to: the word as it stands is read in the
    // token (nothing writes the token before the affix is attached).
    const CString* attachedTo = &run.BaseForm;
    if (run.BaseFormFlag && category >= 1 && category <= 8 && IsCurrentEntryForm(run.BaseFormName.view())) {
        // The word as it stands, into the run's own buffer for the kinds
        // that compare with it.
        if (kind == 0 || kind == 3)
            attachedTo = target;
        else
            run.BaseForm = *target;
    } else if (run.BaseFormFlag && ((category >= 1 && category <= 8) || category == 106)) {
        before.Target = doc.TranslationTargetWords[p];
        before.Gloss = doc.TranslationTargetGlosses[p];
        before.Entry = doc.TranslationEntryIndexes[p];
        tokenWritten = true;
        CString base = ChooseSpelloutBaseForm(run);
        if (IsCurrentEntryForm(run.BaseFormName.view())) {
            run.BaseForm = std::move(base);
        } else {
            const int open = base.Find(u" (");
            if (open >= 0) {
                const int close = base.Find(u')', open + 2);
                doc.TranslationTargetGlosses[p] = close < 0 ? base.Mid(open + 2) : base.Mid(open + 2, close - open - 2);
                base = base.Left(open);
            }
            const int dollar = base.Find(u'$');
            if (dollar >= 0 && !HasRoomFor(1))
                return notApplied();
            doc.TranslationTargetWords[p] = base;
            if (kind == 4 && run.BaseFormName == u"New Translation") {
                doc.TranslationEntryIndexes[p] = -1;
                doc.TranslationTargetGlosses[p].Empty();
            }
            if (kind == 4 || !ShownFormIs(base.view(), true, run.OldWord.view()))
                AppendSpelloutWordChange(doc.TranslationHistory[p], run.OldWord, base, run.HistorySignature);
            if (dollar >= 0) {
                doc.TranslationTargetWords[p] = base.Left(dollar);
                insertedFromBase = InsertSpelloutBaseFormToken(run, base.Mid(dollar + 1));
            }
            run.BaseForm = doc.TranslationTargetWords[p];
        }
    } else if (kind == 1 || IsReduplicatedMorpheme(run.Morpheme)) {
        run.BaseForm = *target;
    } else {
        run.BaseForm.Empty();
    }

    // 4. Lexical Form Selection ends with its base form.
    if (kind == 2)
        return 1;

    // 5. A Table rule whose cells name lexical forms.
    if (kind == 3 && run.Modification == 6) {
        run.NewWord = GetCitationFormOrStem(run.RulesParsing, run.Layer, run.Row, run.Column);
        doc.TranslationTargetWords[p] = run.NewWord;
        doc.TranslationTargetGlosses[p] = GetWordGlossPart(category, doc.TranslationEntryIndexes[p]);
        if (run.CellSignature.ReadsKept())
            ExtendSignatureWithKeptCell(run.HistorySignature.Own(), run.CellSignature.view());
        else
            ExtendSignatureWithCell(run.HistorySignature.Own(), run.Layer + 1, run.LayerName, run.Row + 1,
                                    run.RowLabel, run.Column + 1, run.ColumnLabel);
        if (!ShownFormIs(run.NewWord.view(), false, run.OldWord.view()))
            AppendSpelloutWordChange(doc.TranslationHistory[p], run.OldWord, run.NewWord, run.HistorySignature);
        SpelloutRefresh();
        SpelloutStep(u"The lexical form specified by this rule has been selected from the lexicon for the word "
                     u"highlighted in red.",
                     0);
        return 1;
    }

    // 6. A Table rule's morpheme is its selected cell.
    const BOOL cellSelected = run.Row >= 0 && run.Column >= 0;
    // Read where the table holds it when the search left it there.
    const bool cellKept = cellSelected && run.Cell.ReadsKept();
    const CString searchedCell = cellSelected && !cellKept ? GetTableCell(run.Cells, run.Row, run.Column,
                                                                          run.RowCount, run.ColumnCount)
                                                           : CString();
    const CString& cell = cellKept ? run.Cell.Text() : searchedCell;
    if (kind == 3) {
        if (cellKept)
            run.Morpheme.ReadFrom(run.Cell);
        else
            run.Morpheme = cell;
    }

    // 7. Phrase Builder rules go on to their row.
    if (kind == 4) {
        ApplyPhraseBuilderOutput(run);
        return 1;
    }

    // 8-10. The new word by kind.
    if (kind == 5) {
        run.NewWord = cell;
        if (run.NewWord == run.BaseForm)
            return notApplied();
    } else if (kind == 1) {
        run.NewWord = FormMorphophonemicWord(run, run.BaseForm);
        if (run.NewWord == run.BaseForm)
            return notApplied();
    } else {
        AttachAffix(run.NewWord, *attachedTo, kind, run.Modification, run.Morpheme, run.Parsing,
                    run.InfixPlaceHolder);
    }

    // 11. Table and Suppletive Forms histories name the cell. A kept cell's
    // part goes straight into the word's history line, and into the run's
    // signature only where something else reads it.
    const bool cellPending = kind == 3 && run.CellSignature.ReadsKept();
    const auto writePendingCell = [&run, cellPending]() {
        if (cellPending)
            ExtendSignatureWithKeptCell(run.HistorySignature.Own(), run.CellSignature.view());
    };
    if (cellPending) {
        if (run.Modification == 4)
            writePendingCell();
    } else if (kind == 3 || kind == 5) {
        if (kind == 5)
            run.RowLabel = u"-";
        ExtendSignatureWithCell(run.HistorySignature.Own(), (kind == 3 ? run.Layer : run.TriggerLayer) + 1,
                                kind == 3 ? run.LayerName.Text() : run.EntryId, run.Row + 1, run.RowLabel,
                                run.Column + 1, run.ColumnLabel);
    }

    // 12. Add Word: the word, then the inserted words after it.
    if (run.Modification == 4 && (kind == 0 || kind == 3)) {
        const int dollar = run.NewWord.Find(u'$');
        if (dollar >= 0) {
            const CString added = run.NewWord.Mid(dollar + 1);
            const int label = added.ReverseFind(u'[');
            const CString words = label < 0 ? added : added.Left(label);
            if (!HasRoomFor(words.Find(u'[') >= 0 ? 2 : 1))
                return notApplied();
        }
        if (!ShownFormIs(run.NewWord.view(), true, run.OldWord.view()))
            AppendSpelloutWordChange(doc.TranslationHistory[p], run.OldWord, run.NewWord, run.HistorySignature);
        if (dollar >= 0) {
            doc.TranslationTargetWords[p] = run.NewWord.Left(dollar);
            InsertSpelloutAddedWords(run, run.NewWord.Mid(dollar + 1));
        } else {
            doc.TranslationTargetWords[p] = run.NewWord;
        }
        return 2;
    }

    // Glosses in parentheses come out of the word.
    CString gloss;
    for (;;) {
        const std::size_t opening = FindGlossOpening(run.NewWord.view());
        if (opening == std::u16string_view::npos)
            break;
        const int open = static_cast<int>(opening);
        int depth = 0;
        int close = -1;
        for (int i = open + 2; i < run.NewWord.GetLength(); ++i) {
            if (run.NewWord[i] == u'(') {
                ++depth;
            } else if (run.NewWord[i] == u')') {
                if (depth == 0) {
                    close = i;
                    break;
                }
                --depth;
            }
        }
        if (close < 0)
            break;
        if (!gloss.IsEmpty())
            gloss += u"-";
        gloss += run.NewWord.Mid(open + 2, close - open - 2);
        run.NewWord = run.NewWord.Left(open) + run.NewWord.Mid(close + 1);
        if (run.NewWord.Right(1) == u" ")
            run.NewWord = run.NewWord.Left(run.NewWord.GetLength() - 1);
    }
    // The new word goes to the token whole; the run keeps the old one's
    // buffer for its next word.
    CString& formed = doc.TranslationTargetWords[p];
    formed.str().swap(run.NewWord.str());
    AppendSpelloutWordChange(doc.TranslationHistory[p], run.OldWord, formed,
                             cellPending ? SignatureLine(run.HistorySignature, run.CellSignature.view())
                                         : SignatureLine(run.HistorySignature));
    // The output structures write it into the histories they change.
    if (!run.OutputStructure.IsEmpty())
        writePendingCell();
    if (kind == 0 || kind == 3) {
        // Put together in the token's own text where it only grows.
        const std::u16string_view shown = gloss.IsEmpty() ? u"(no gloss)"sv : gloss.view();
        std::u16string& target = doc.TranslationTargetGlosses[p].str();
        // What goes in front, "gloss-": room made in one insertion, then
        // the gloss written over it.
        const auto prepend = [&target, shown]() {
            target.insert(0, shown.size() + 1, u'-');
            std::copy(shown.begin(), shown.end(), target.begin());
        };
        switch (run.Modification) {
        case 0:
            prepend();
            break;
        case 1:
        case 2:
            target += u'-';
            target += shown;
            break;
        case 3:
            target.assign(shown);
            break;
        case 5:
            prepend();
            target += u'-';
            target += shown;
            break;
        default:
            break;
        }
    }
    return 2;
}

// A base form "word$inserted[label]": the inserted word follows the current
// one, and the rule is tried at it next.
BOOL CExecuteRules::InsertSpelloutBaseFormToken(SpelloutRun& run, const CString& text)
{
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    if (!InsertTokens(p + 1, 1))
        return FALSE;
    const int bracket = text.Find(u'[');
    doc.TranslationSourceWords[p + 1] = u"---";
    doc.TranslationTargetWords[p + 1] = bracket < 0 ? text : text.Left(bracket);
    const CString label = bracket < 0 ? CString() : text.Mid(bracket + 1);
    doc.TranslationFeatures[p + 1] = label.Left(label.GetLength() - 1);
    doc.TranslationHistory[p + 1] = u"inserted by" + run.HistorySignature.Text();
    doc.TranslationEntryIndexes[p + 1] = -1;
    doc.TranslationBriefGlosses[p + 1].Empty();
    doc.TranslationTargetGlosses[p + 1].Empty();
    return TRUE;
}

// The words an Add Word rule adds: "word (gloss)[label]", or for two words
// "word1 word2[label2] (gloss)[label1]". The driver goes on after them.
BOOL CExecuteRules::InsertSpelloutAddedWords(SpelloutRun& run, const CString& text)
{
    CQM1Doc& doc = *Document;
    const int p = CurrentPosition;
    const int last = text.ReverseFind(u'[');
    const CString label1 = last < 0 ? CString() : text.Mid(last + 1, text.GetLength() - last - 2);
    const CString front = last < 0 ? text : text.Left(last);
    const int open = front.Find(u'(');
    CString gloss, words = front;
    if (open >= 0) {
        gloss = front.Mid(open + 1);
        if (gloss.Right(1) == u")")
            gloss = gloss.Left(gloss.GetLength() - 1);
        words = front.Left(open);
        if (words.Right(1) == u" ")
            words = words.Left(words.GetLength() - 1);
    }
    const int second = words.ReverseFind(u'[');
    const int count = second >= 0 ? 2 : 1;
    const int breakpointBefore = Breakpoint.Position;
    if (!InsertTokens(p + 1, count))
        return FALSE;
    CString word1 = words, word2, label2;
    if (second >= 0) {
        label2 = words.Mid(second + 1, words.GetLength() - second - 2);
        const CString both = words.Left(second);
        const int blank = both.ReverseFind(u' ');
        word1 = blank < 0 ? both : both.Left(blank);
        word2 = blank < 0 ? CString() : both.Mid(blank + 1);
    }
    for (int i = 1; i <= count; ++i) {
        doc.TranslationSourceWords[p + i] = u"---";
        doc.TranslationHistory[p + i] = u"inserted by" + run.HistorySignature.Text();
        doc.TranslationEntryIndexes[p + i] = -1;
        doc.TranslationBriefGlosses[p + i].Empty();
    }
    doc.TranslationTargetWords[p + 1] = word1;
    doc.TranslationTargetGlosses[p + 1] = gloss;
    doc.TranslationFeatures[p + 1] = label1;
    if (count == 2) {
        doc.TranslationTargetWords[p + 2] = word2;
        doc.TranslationTargetGlosses[p + 2].Empty();
        doc.TranslationFeatures[p + 2] = label2;
    }
    const int labelCategory = GetLabelCategory(label1);
    if (labelCategory >= 1 && labelCategory <= 8)
        doc.TranslationEntryIndexes[p + 1] = FindTargetEntryByID(labelCategory, run.Morpheme);
    // The driver goes on after the inserted words; a breakpoint on the
    // current word moves with it.
    if (breakpointBefore == p)
        Breakpoint.Position += count;
    CurrentPosition += count;
    run.InsertedWords = count;
    return TRUE;
}
