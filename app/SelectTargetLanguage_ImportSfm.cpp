// Import a Lexicon from an SFM file: the file's own part-of-speech tags are
// mapped to the syntactic categories by the person, then each record with a
// lexeme and a mapped tag becomes a target entry with its gloss and sample
// sentence.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/SelectTargetLanguage.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "import/Tables/SfmLexicon.h"
#include "import/Tables/TextLines.h"
#include "shared/ProgressDlg.h"
#include "shared/TextParts.h"

namespace {

// Whether the record's texts can be stored as they read: its lexeme holds no
// "^" (nor is blank), its gloss, example and translation no "|", and its
// example and translation no "~!~"; else the field, the lexeme and the
// character are named.
BOOL SfmRecordCanBeStored(const SfmRecord& record)
{
    // The store reads "stem^constituents" from what it is given.
    if (const CString stem = CQM1Doc::TypedTextProblem(record.Lexeme, u"stem", u"^", 0, TRUE); !stem.IsEmpty()) {
        AfxMessageBox(stem);
        return FALSE;
    }
    // The generator reads a gloss up to its first "|"; the example and its
    // translation are joined by "|" and stored before "~!~" and the font
    // run of the translation.
    const struct {
        const CString* text;
        LPCTSTR name;
        std::initializer_list<LPCTSTR> separators;
    } fields[] = {
        {&record.Gloss, u"gloss", {u"|"}},
        {&record.Example, u"example", {u"|", u"~!~"}},
        {&record.Translation, u"translation", {u"|", u"~!~"}},
    };
    for (const auto& field : fields)
        for (LPCTSTR separator : field.separators)
            if (field.text->Find(separator) >= 0) {
                AfxMessageBox(u"The " + CString(field.name) + u" of \"" + record.Lexeme + u"\" may not contain \"" +
                              separator + u"\".  Please change it in the file; the import stopped at that record.");
                return FALSE;
            }
    return TRUE;
}

}  // namespace

BOOL CSelectTargetLanguage::ChooseImportFile(LPCTSTR extension, LPCTSTR filter, CString& path)
{
    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, extension, nullptr, OFN_HIDEREADONLY, filter);
    const BOOL chosen = dialog.DoModal() == IDOK;
    SetCurrentDirectory(folder);
    if (chosen)
        path = dialog.GetPathName();
    return chosen;
}

BOOL CSelectTargetLanguage::ReadImportFile(const CString& path, CString& text, BOOL sayNote)
{
    return ReadOutsideText(path, text, CTextFile::encodingAuto,
        u"Couldn't open the file \"" + path + u"\".  Nothing was imported.", sayNote);
}

void CSelectTargetLanguage::OnImportSfmLexicon()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    CString path, text;
    if (!ChooseImportFile(u"db", u"DB Files (*.db)|*.db|All Files (*.*)|*.*||", path) || !ReadImportFile(path, text))
        return;
    doc.ShowWaitCursor();
    SfmLexicon lexicon;
    if (!ReadWithinMemory(path, [&] { lexicon = ReadSfmLexicon(text); })) {
        doc.ShowArrowCursor();
        return;
    }

    // A tag ticked for several categories keeps the last; Cancel at any of
    // the eight pickers adds nothing.
    CString items;
    for (std::size_t i = 0; i < lexicon.Tags.size(); ++i)
        items += (i ? kLineEnd : u"") + lexicon.Tags[i];
    std::map<CString, int> categoryOf;
    for (int category = 1; category <= CTargetLexicon::CategoryCount; ++category) {
        CSemanticDomainNamesDlg picker(this);
        picker.Mode = 25;
        picker.Category = category;
        picker.Document = &doc;
        picker.ItemList = items;
        if (picker.DoModal() != IDOK) {
            doc.ShowArrowCursor();
            return;
        }
        // The picker gives the ticked tags as "a|b"; an empty part names no tag.
        for (const CString& tag : SplitAt(picker.Selection, u"|"))
            categoryOf[tag] = category;
    }

    // The records are placed in memory in the file's order (and its
    // questions asked in that order); a category that is full, a question
    // cancelled or a stem refused ends the import at that record, so that
    // every category takes only the records before it, and only the unknown
    // tags met before it are named. The categories are then stored in one
    // change: each table is written once rather than after every entry,
    // and a failure leaves the lexicon as it was.
    std::map<int, CQM1Doc::TargetEntryBatch> batches;
    std::map<int, int> before;  // each category's count before the import
    std::vector<int> categoryOrder;
    std::vector<CString> unknown;
    std::set<CString> unknownTags;
    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Importing lexical entries ...");
    int shownPercent = -1;
    for (std::size_t r = 0; r < lexicon.Records.size(); ++r) {
        const SfmRecord& record = lexicon.Records[r];
        if (!SfmRecordIsEntry(record))
            continue;
        const auto found = categoryOf.find(record.PartOfSpeech);
        if (found == categoryOf.end()) {
            if (unknownTags.insert(record.PartOfSpeech).second)
                unknown.push_back(record.PartOfSpeech);
            continue;
        }
        // A text holding a separator of where it is stored ("^" in a lexeme,
        // "|" in a gloss, ...) is refused by name, ending the import there
        // as a stem the store refuses does.
        if (!SfmRecordCanBeStored(record))
            break;
        const int category = found->second;
        if (!batches.count(category)) {
            if (!doc.BeginTargetEntryBatch(category, batches[category]))
                break;
            categoryOrder.push_back(category);
            before[category] = doc.TargetLexicon.Get(category)->Count;
        }
        // The bar repaints at each change of its percent, not at each record.
        if (const int percent = static_cast<int>(r * 100 / lexicon.Records.size()); percent != shownPercent)
            progress.SetPos(shownPercent = percent);
        const SfmEntryTexts texts = SfmEntryTextsOf(record);
        if (doc.PlaceTargetEntry(batches[category], {record.Lexeme, texts.Gloss, texts.Example, CString(), CString()}) < 0)
            break;
    }
    const BOOL stored = doc.ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&] {
        for (int category : categoryOrder)
            if (!doc.StoreTargetEntryBatch(batches[category]))
                return FALSE;
        return TRUE;
    });
    if (!stored) {
        // Memory reads back what the tables hold.
        for (int category : categoryOrder)
            doc.ReadTargetCategoryAgain(category);
    }
    progress.DestroyWindow();
    doc.ShowArrowCursor();
    // The failure was shown by the store: nothing was imported.
    if (!stored)
        return;
    int added = 0;
    for (int category : categoryOrder)
        added += doc.TargetLexicon.Get(category)->Count - before[category];

    AfxMessageBox(u"Just finished importing " + Decimal(added) + u" lexical entries.");
    CString list;
    for (const CString& tag : unknown)
        list += (list.IsEmpty() ? u"'" : u", '") + tag + u"'";
    if (!list.IsEmpty())
        AfxMessageBox(u"The unknown Part Of Speech tags were: " + list + u".");
}
