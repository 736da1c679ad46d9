// Import a LinguaLinks Lexicon: the entry types and parts of speech of a
// .rsf file are offered, and every sense of a chosen entry whose part of
// speech is ticked for a category becomes an entry of that category.
#include <algorithm>

#include "app/SelectTargetLanguage.h"

#include "app/ImportTableChange.h"
#include "document/DocumentWaitCursor.h"
#include "document/QM1Doc.h"
#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/TextLines.h"
#include "shared/SelectEntriesDlg.h"
#include "shared/TextParts.h"

namespace {

// The largest lexicon each category takes from such a file.
constexpr int LinguaLinksLimits[8] = {1500, 1500, 500, 500, 150, 150, 50, 40};

BOOL InCaretList(const CString& list, const CString& value) { return (u"^" + list).Find(u"^" + value + u"^") >= 0; }

// How many refused entries the closing message names.
constexpr std::size_t kRefusalsShown = 10;

// One refused entry as the closing message names it: the base form (its
// start, when it is long) and why it cannot be stored, without the request
// to type another name that the check ends with.
CString LinguaLinksRefusal(const CString& baseForm, const CString& problem)
{
    constexpr int shown = 40;
    const CString name = baseForm.GetLength() > shown ? baseForm.Left(shown) + u"..." : baseForm;
    const std::size_t request = problem.str().rfind(u"  ");
    return u"'" + name + u"': " + (request == std::u16string::npos ? problem : problem.Left(static_cast<int>(request)));
}

// A file whose lines end inside an entry was cut short (a copy or a download
// that stopped): it is refused whole, so that no part of it is taken for the
// lexicon it held.
BOOL WholeLinguaLinksFile(const CString& path, const LinguaLinksFile& file)
{
    if (!file.EndsInsideEntry)
        return TRUE;
    AfxMessageBox(u"The file \"" + path +
                  u"\" ends inside an entry (its last \\major has no \\-major), so it may have been cut short.  "
                  u"Nothing was imported.");
    return FALSE;
}

}  // namespace

void CSelectTargetLanguage::OnImportLinguaLinksLexicon()
{
    if (!Document)
        return;
    CString path, text;
    if (!ChooseImportFile(u"rsf", u"LinguaLinks Files (*.rsf)|*.rsf|All Files (*.*)|*.*||", path) ||
        !ReadImportFile(path, text, FALSE))
        return;
    LinguaLinksFile file;
    if (!ReadWithinMemory(path, [&] { file = ReadLinguaLinksFile(text); }) || !WholeLinguaLinksFile(path, file))
        return;
    const auto items = [](const std::vector<CString>& values) {
        CString list;
        for (const CString& value : values)
            list += value + u"^";
        return list;
    };
    // The entry types are chosen first, then the parts of speech of each
    // category in one showing, so that a part of speech goes to one category
    // at most. Cancel at the entry types imports nothing; Cancel at the parts
    // of speech goes back to the entry types as they were chosen.
    CSelectEntriesDlg picker(this);
    CString typesAvailable = items(file.EntryTypes);
    CString types;
    for (;;) {
        if (!file.EntryTypes.empty()) {
            picker.ByCategory = FALSE;
            picker.Prompt = u"Please select the Entry Types that you want to include in the import process.  In "
                            u"general you should include roots and stems, but not affixes, phrases, idioms, etc.";
            picker.Available = typesAvailable;
            picker.Chosen = types;
            if (picker.DoModal() != IDOK)
                return;
            typesAvailable = picker.Available;
            types = picker.Chosen;
        }
        picker.ByCategory = TRUE;
        picker.Prompt = u"Please select the Parts of Speech that you want to import for each of the syntactic "
                        u"categories.";
        picker.Available = items(file.PartsOfSpeech);
        picker.Chosen.Empty();
        for (CString& choice : picker.CategoryChoices)
            choice.Empty();
        if (picker.DoModal() == IDOK)
            break;
        if (file.EntryTypes.empty())
            return;
    }
    const CString* partsOfSpeech = picker.CategoryChoices;
    ImportLinguaLinksLexicon(path, types, partsOfSpeech[0], partsOfSpeech[1], partsOfSpeech[2], partsOfSpeech[3],
                             partsOfSpeech[4], partsOfSpeech[5], partsOfSpeech[6], partsOfSpeech[7]);
}

BOOL CSelectTargetLanguage::ImportLinguaLinksLexicon(CString path, CString entryTypes, CString nouns, CString verbs,
                                                     CString adjectives, CString adverbs, CString adpositions,
                                                     CString conjunctions, CString pronouns, CString particles)
{
    CQM1Doc& doc = *Document;
    CString text;
    // An unreadable file changes nothing (it is not an empty lexicon).
    if (!ReadImportFile(path, text))
        return FALSE;
    const CString lists[9] = {CString(), nouns, verbs, adjectives, adverbs, adpositions, conjunctions, pronouns,
                              particles};
    CDocumentWaitCursor wait(Document);
    int before[9] = {}, next[9] = {};
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
        before[c] = next[c] = doc.TargetLexicon.Get(c)->Count;

    // The stored root is the base form and a "|" after it and after each
    // form: a base form holding "|", or longer than the Roots field leaves
    // room for, would be stored as something else or not at all.
    int formBars[9] = {};
    long baseRoom[9] = {};
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        formBars[c] = doc.GetLexicalFormCount(c, CString()) + 1;
        const long size = doc.ProjectTextFieldSize(CQM1Doc::GetTargetTableName(c), u"Roots");
        baseRoom[c] = size > 0 ? std::max(1L, size - formBars[c]) : 0;
    }
    std::vector<CString> defective;
    std::vector<CString> refused;
    LinguaLinksFile file;
    if (!ReadWithinMemory(path, [&] { file = ReadLinguaLinksFile(text); }) || !WholeLinguaLinksFile(path, file))
        return FALSE;
    for (const CString& record : file.Records) {
        const LinguaLinksEntry entry = ParseLinguaLinksEntry(record);
        if (!entry.EntryType.IsEmpty() && !InCaretList(entryTypes, entry.EntryType))
            continue;
        if (entry.Defective)
            defective.push_back(entry.BaseForm);
        // An entry goes whole or not at all: its base form must fit every
        // category one of its senses goes to.
        bool taken = false;
        long room = 0;  // 0: no field size known
        for (const LinguaLinksSense& sense : entry.Senses)
            for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c)
                if (InCaretList(lists[c], sense.PartOfSpeech)) {
                    taken = true;
                    if (baseRoom[c] > 0)
                        room = room > 0 ? std::min(room, baseRoom[c]) : baseRoom[c];
                }
        const CString problem =
            taken ? CQM1Doc::TypedTextProblem(entry.BaseForm, u"stem", u"|\r\n", room, TRUE) : CString();
        if (!problem.IsEmpty()) {
            refused.push_back(LinguaLinksRefusal(entry.BaseForm, problem));
            continue;
        }
        for (const LinguaLinksSense& sense : entry.Senses)
            for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
                CTargetLexicon::Category& lists_ = *doc.TargetLexicon.Get(c);
                if (!InCaretList(lists[c], sense.PartOfSpeech) || next[c] >= LinguaLinksLimits[c - 1] ||
                    !lists_.HasSlot(next[c]))
                    continue;
                const int at = next[c]++;
                for (CStringArray* list : lists_.Lists())
                    list->ElementAt(at).Empty();
                lists_.Roots.SetAt(at, entry.BaseForm + CString(u'|', formBars[c]));
                lists_.Glosses.SetAt(at, sense.Gloss);
                lists_.Comments.SetAt(at, sense.Comment);
                lists_.CommentFonts.SetAt(at, sense.ItalicPositions);
                // A fresh number: the entries already there keep theirs.
                lists_.EntryID.SetAt(at, Decimal(++lists_.HighestEntryID));
            }
    }
    // A row for every entry added; an entry whose row could not be added is
    // not kept in memory either, so the sort writes nothing out of step.
    // The rows and the sort that fills them are one change: a kill half way
    // leaves no empty rows behind.
    ImportTableChange change(doc);
    if (!change.IsOpen()) {
        doc.LoadTargetLexicon();
        return FALSE;
    }
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        CTargetLexicon::Category& category = *doc.TargetLexicon.Get(c);
        int rows = before[c];
        while (rows < next[c] && doc.AddLexiconRecord(c))
            ++rows;
        category.Count = rows;
    }
    doc.SortTargetLexicon();
    if (!change.Commit())
        return FALSE;

    if (!defective.empty()) {
        CString names;
        for (std::size_t i = 0; i < defective.size(); ++i)
            names += (i ? u", '" : u"'") + defective[i] + u"'";
        AfxMessageBox(u"These entries have a sense without its end marker (\\-sense), so only their senses before it "
                      u"were imported: " + names + u".");
    }
    if (!refused.empty()) {
        CString message = u"These entries were not imported, because their base forms cannot be stored as stems:";
        for (std::size_t i = 0; i < refused.size() && i < kRefusalsShown; ++i)
            message += u"\r\n" + refused[i];
        if (refused.size() > kRefusalsShown)
            message += u"\r\n(and " + Decimal(static_cast<int>(refused.size() - kRefusalsShown)) + u" more)";
        AfxMessageBox(message);
    }
    AfxMessageBox(u"Your lexicon has been imported.", MB_OK);
    return TRUE;
}
