// The lexicon tables of a Word document: each row of a word table ("Nouns"
// ... "Particles") becomes a target entry with its gloss, comment, sample
// sentence and feature letters, mapped from the source conceptText it names.
// Feature, agreement, forms and adposition type tables are recognised here by
// name and handed to their own importers.
#include <algorithm>
#include <functional>
#include <new>
#include <vector>

#include "app/ImportTableChange.h"
#include "app/SelectTargetLanguage.h"
#include "document/DocumentWaitCursor.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"
#include "generator/ExecuteRules.h"
#include "import/Tables/TableSelection.h"
#include "shared/ProgressDlg.h"
#include "shared/TextParts.h"

using ZarnFileProcessing::DocxTable;

namespace {

constexpr char16_t Ellipsis = u'\u2026';
constexpr int ReviewCapacity = 1000;

const LPCTSTR WordTableNames[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs",
                                  u"Adpositions", u"Conjunctions", nullptr, u"Particles"};
const LPCTSTR CategoryWords[] = {u"Noun", u"Verb", u"Adjective", u"Adverb",
                                 u"Adposition", u"Conjunction", nullptr, u"Particle"};

// The category (1-8) whose table name is `prefix` + its category word +
// `suffix`; 0 when none.
int CategoryNamed(const CString& name, const LPCTSTR (&words)[8], LPCTSTR suffix)
{
    for (int c = 1; c <= 8; ++c)
        if (words[c - 1] && name == CString(words[c - 1]) + suffix)
            return c;
    return 0;
}

CString CutAt(const CString& text, char16_t at)
{
    const int found = text.Find(at);
    return found < 0 ? text : text.Left(found);
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

}  // namespace

std::function<BOOL(const CString& message)> CSelectTargetLanguage::ReviewAllocationFails;

void CSelectTargetLanguage::SizeReviewRecord()
{
    const struct {
        CStringArray* list;
        LPCTSTR failure;
    } lists[] = {
        {&ImportedStems, u"Memory exception for new target stems array."},
        {&ImportedGlosses, u"Memory exception for new target glosses array."},
        {&ImportedEntryIds, u"Memory exception for new target IDs array."},
    };
    ImportedEntryCount = 0;
    for (const auto& l : lists) {
        l.list->RemoveAll();
        try {
            if (ReviewAllocationFails && ReviewAllocationFails(l.failure))
                throw std::bad_alloc();
            l.list->SetSize(ReviewCapacity);
        } catch (const std::bad_alloc&) {
            // The import goes on; the list stays empty and records nothing.
            l.list->RemoveAll();
            AfxMessageBox(l.failure);
        }
    }
}

CString CSelectTargetLanguage::ImportLexiconTable(CString selection, DocxTables tables, int reviewFlag)
{
    CQM1Doc& doc = *Document;
    CDocumentWaitCursor wait(Document);
    CExecuteRules rules;
    rules.Document = Document;

    for (const DocxTable& table : tables) {
        const CString name = ImportedTableName(table);
        if (!TableIsSelected(selection, name))
            continue;
        SizeReviewRecord();

        const int colon = name.Find(u':');
        const BOOL colonLayout = colon >= 0;
        const CString shortName = colonLayout ? name.Left(colon) : name;
        const CString unrecognised = u"The name of the table '" + shortName +
                                     u"' does not contain a recognized syntactic category.  Please correct this "
                                     u"problem, and import it again.";
        const BOOL featureKind = shortName.Find(u"Features") > 0;
        const BOOL formsKind = shortName.Find(u"Forms") > 0;
        const BOOL adpositionType = shortName.Left(15) == u"Adposition Type";
        if (featureKind) {
            const BOOL agreement = shortName.Find(u"Agreement") > 0;
            const int category = agreement ? CategoryNamed(shortName, CategoryWords, u" Agreement Features")
                                           : CategoryNamed(shortName, CategoryWords, u" Features");
            if (category == 0) {
                AfxMessageBox(unrecognised);
            } else {
                TakeSelectedTable(selection, name);
                if (agreement)
                    ImportAgreementTable(table, category, shortName);
                else
                    ImportFeatureTable(table, category);
            }
        }
        if (formsKind) {
            if (const int category = CategoryNamed(shortName, CategoryWords, u" Forms"); category == 0) {
                AfxMessageBox(unrecognised);
            } else {
                TakeSelectedTable(selection, name);
                ImportFormsTable(table, category);
            }
        }
        if (adpositionType) {
            TakeSelectedTable(selection, name);
            ImportAdpositionTypeTable(table);
        }
        if (featureKind || formsKind || adpositionType || shortName.Find(u"Features") >= 0 ||
            shortName.Find(u"Forms") >= 0 || shortName.Find(u"Adposition Type") >= 0)
            continue;

        const int category = CategoryNamed(shortName, WordTableNames, u"");
        if (category == 0)
            continue;  // not a lexicon table: the grammar importers get it
        TakeSelectedTable(selection, name);
        const BOOL adpositionColumns = colonLayout && category == 5;
        CTargetLexicon::Category& entries = *doc.TargetLexicon.Get(category);

        CProgressDlg progress;
        progress.Create();
        progress.SetTitle(u"Importing " + name + u" ...");
        // The rows are read (and their feature values settled) first, then
        // added to the lexicon in one go: the store places each word as it
        // would one by one, but writes the table and renumbers the mapping
        // lists once instead of after every word.
        struct ReadRow {
            CString conceptText, stem, gloss;
        };
        std::vector<CQM1Doc::TargetEntryFields> newEntries;
        std::vector<ReadRow> readRows;
        bool cancelled = false;
        bool starRows = false;
        for (std::size_t r = 1; r < table.size(); ++r) {
            progress.SetPos(static_cast<int>(r * 100 / table.size()));
            const auto cell = [&](std::size_t c) { return ImportedTableCell(table, r, c); };
            CString conceptText = cell(0), fallbackGloss, sample, stem, gloss, values;
            if (!colonLayout) {
                fallbackGloss = cell(1);
                sample = cell(3);
                stem = cell(4);
                gloss = cell(5);
            } else if (adpositionColumns) {
                conceptText = u"-" + conceptText;
                stem = cell(3);
                values = cell(4).IsEmpty() ? u"Phrase Final" : u"Phrase Initial";
            } else {
                gloss = cell(1);
                stem = cell(2);
            }
            CString comment;
            if (const int at = stem.Find(Ellipsis); at >= 0) {
                comment = Trimmed(stem.Mid(at + 1));
                stem = Trimmed(stem.Left(at));
            }
            if (stem.IsEmpty())
                continue;
            // "*" would be a stem of one blank, which the lexicon cannot
            // hold: the row is refused by name and the table goes on (rather
            // than ending there with the rest of its rows unread).
            if (stem == u"*") {
                AfxMessageBox(u"The word '" + Trimmed(CutAt(cell(0), Ellipsis)) + u"' in the table named '" +
                              name + u"' has '*' for its stem, but a word needs at least one letter.  That row "
                              u"was not imported.");
                starRows = true;
                continue;
            }
            gloss = Trimmed(CutAt(gloss, Ellipsis));
            sample = Trimmed(CutAt(sample, Ellipsis));
            values = Trimmed(CutAt(values, Ellipsis));
            conceptText = CutAt(conceptText, Ellipsis);

            const CString letters = CheckImportedFeatureValue(category, stem, values);
            if (letters == u"!") {
                // Cancel ends the whole import; the rows read before it are
                // added all the same, and the caller names what is left.
                cancelled = true;
                break;
            }
            if (gloss.IsEmpty())
                gloss = colonLayout ? CString() : fallbackGloss;
            else
                gloss = u"  " + gloss;
            if (colonLayout && category == 1)
                gloss = conceptText.Left(std::max(0, conceptText.GetLength() - 2)) + u" - " + gloss;
            newEntries.push_back({stem, gloss, sample, letters, comment});
            readRows.push_back({conceptText, stem, gloss});
        }

        // The table's words and their mappings are one change: a failed
        // write or a kill half way leaves the lexicon as it was before the
        // table (memory read back), and the table is named as not imported.
        ImportTableChange change(doc);
        if (!change.IsOpen()) {
            RefusedTables.push_back(name);
            progress.DestroyWindow();
            continue;
        }
        const int failuresBefore = CQM1Doc::EngineFailuresShown;
        bool mappingFailed = false;
        try {
            const std::vector<int> positions = doc.AddTargetEntriesWithFields(category, newEntries);
            for (std::size_t i = 0; i < readRows.size(); ++i) {
                const int position = positions[i];
                if (position < 0) {
                    // The category is full or the person cancelled the store's
                    // question: the rest of the table is not added.
                    if (!starRows) {
                        RefusedTables.push_back(name);
                        if (i > 0)
                            PartlyImportedTables.push_back(name);
                    }
                    break;
                }
                CString conceptText = readRows[i].conceptText;
                if (adpositionColumns)
                    conceptText += u"-A";
                conceptText.Trim();
                const int length = conceptText.GetLength();
                if (length < 2 || conceptText[length - 2] != u'-' || conceptText[length - 1] == u'-') {
                    AfxMessageBox(u"The word '" + conceptText + u"' in the table named '" + name +
                                  u"' does not have a valid sense indicator (a capital letter between 'A' and 'Z' "
                                  u"preceded by a dash).  Please correct this problem.");
                    continue;
                }
                const CString word = conceptText.Left(length - 2);
                const int conceptIndex = rules.FindConceptCode(word, conceptText.Right(1), category);
                if (conceptIndex < 0)
                    continue;
                // A sense letter beyond the word's senses names another
                // conceptText (or none past the list's end): no mapping then.
                const CStringArray& concepts = doc.SourceConceptNames[category];
                const int conceptCount =
                    std::min(doc.GetSourceConceptCount(category), static_cast<int>(concepts.GetSize()));
                if (conceptIndex < conceptCount && concepts[conceptIndex] == word &&
                    !doc.SetConceptMappings(category, conceptIndex, Decimal(position + 1))) {
                    mappingFailed = true;
                    break;
                }
                if (ImportedEntryCount < ReviewCapacity && position < entries.EntryID.GetSize()) {
                    // A list that could not be sized records nothing.
                    const auto record = [this](CStringArray& list, const CString& value) {
                        if (ImportedEntryCount < list.GetSize())
                            list[ImportedEntryCount] = value;
                    };
                    record(ImportedEntryIds, entries.EntryID[position]);
                    record(ImportedStems, readRows[i].stem);
                    record(ImportedGlosses, readRows[i].gloss);
                    ++ImportedEntryCount;
                }
            }
        } catch (const CDaoException& e) {
            // The engine ended the change at a failed write (a full disk):
            // the writes after it are refused, and the table is undone.
            if (CQM1Doc::EngineFailuresShown == failuresBefore)
                CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
            mappingFailed = true;
        }
        if (mappingFailed || CQM1Doc::EngineFailuresShown != failuresBefore || !change.Commit()) {
            change.Undo();
            ImportedEntryCount = 0;
            std::erase(RefusedTables, name);
            std::erase(PartlyImportedTables, name);
            RefusedTables.push_back(name);
            progress.DestroyWindow();
            if (cancelled) {
                CancelledSelection = u"|" + name + selection;
                return CString();
            }
            continue;
        }
        // A table with a refused row is named at the end as not completely
        // imported.
        if (starRows) {
            RefusedTables.push_back(name);
            PartlyImportedTables.push_back(name);
        }
        if (cancelled) {
            progress.DestroyWindow();
            CancelledSelection = u"|" + name + selection;
            return CString();
        }
        progress.DestroyWindow();
        FillMissingLexicalForms(category);
        if (reviewFlag)
            ReviewImportedEntries(category, ImportedEntryCount, name);
    }
    return selection;
}
