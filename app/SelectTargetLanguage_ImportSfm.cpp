// Import a Lexicon from an SFM file: the file's own part-of-speech tags are
// mapped to the syntactic categories by the person, then each record with a
// lexeme and a mapped tag becomes a target entry with its gloss and sample
// sentence.
#include <algorithm>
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

    // The records go to the store a category at a time, in the order the
    // file first names each category, so that each table is written once
    // rather than after every entry; within a category the file's order
    // (and its questions) is kept. A category that is full or a question
    // cancelled ends the import at that record: the categories still to
    // come take only the records before it, and only the unknown tags met
    // before it are named (the categories already stored keep theirs).
    struct Pending {
        std::vector<CQM1Doc::TargetEntryFields> fields;
        std::vector<std::size_t> records;  // the file's record of each entry
    };
    std::vector<int> categoryOrder;
    std::map<int, Pending> entries;
    std::vector<std::pair<CString, std::size_t>> unknown;
    std::size_t stopAt = lexicon.Records.size();
    std::set<CString> unknownTags;
    for (std::size_t r = 0; r < lexicon.Records.size(); ++r) {
        const SfmRecord& record = lexicon.Records[r];
        if (!SfmRecordIsEntry(record))
            continue;
        const auto found = categoryOf.find(record.PartOfSpeech);
        if (found == categoryOf.end()) {
            if (unknownTags.insert(record.PartOfSpeech).second)
                unknown.emplace_back(record.PartOfSpeech, r);
            continue;
        }
        // A text holding a separator of where it is stored ("^" in a lexeme,
        // "|" in a gloss, ...) is refused by name, ending the import there
        // as a stem the store refuses does.
        if (!SfmRecordCanBeStored(record)) {
            stopAt = r;
            break;
        }
        const int category = found->second;
        if (!entries.count(category))
            categoryOrder.push_back(category);
        const SfmEntryTexts texts = SfmEntryTextsOf(record);
        entries[category].fields.push_back({record.Lexeme, texts.Gloss, texts.Example, CString(), CString()});
        entries[category].records.push_back(r);
    }

    CProgressDlg progress;
    progress.Create();
    progress.SetTitle(u"Importing lexical entries ...");
    int added = 0;
    for (std::size_t i = 0; i < categoryOrder.size(); ++i) {
        const int category = categoryOrder[i];
        progress.SetPos(static_cast<int>(i * 100 / categoryOrder.size()));
        Pending& pending = entries[category];
        const std::size_t taken = static_cast<std::size_t>(
            std::lower_bound(pending.records.begin(), pending.records.end(), stopAt) - pending.records.begin());
        pending.fields.resize(taken);
        // A stem the person keeps as it was is no entry added.
        const int before = doc.TargetLexicon.Get(category)->Count;
        const std::vector<int> positions = doc.AddTargetEntriesWithFields(category, pending.fields);
        added += doc.TargetLexicon.Get(category)->Count - before;
        const auto failed = std::find(positions.begin(), positions.end(), -1);
        if (failed != positions.end())  // the category is full or the person cancelled
            stopAt = pending.records[static_cast<std::size_t>(failed - positions.begin())];
    }
    progress.DestroyWindow();
    doc.ShowArrowCursor();

    AfxMessageBox(u"Just finished importing " + Decimal(added) + u" lexical entries.");
    CString list;
    for (const auto& [tag, record] : unknown)
        if (record < stopAt)
            list += (list.IsEmpty() ? u"'" : u", '") + tag + u"'";
    if (!list.IsEmpty())
        AfxMessageBox(u"The unknown Part Of Speech tags were: " + list + u".");
}
