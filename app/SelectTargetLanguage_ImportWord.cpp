// Import Lexical and Grammatical Data from Word documents: the tables of a
// .docx file are offered by name, and the ticked ones go to the lexicon-table
// importer and then to the grammar-table importers, each taking the tables
// whose names it knows. What none took, and what a cancel left, is named.

#include "app/SelectTargetLanguage.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"
#include "import/Tables/GrammarTableText.h"
#include "import/Tables/TableSelection.h"

using ZarnFileProcessing::DocxTable;

namespace {

CString NameList(const std::vector<CString>& names)
{
    CString list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i ? u", '" : u"'") + names[i] + u"'";
    return list;
}

}  // namespace

void CSelectTargetLanguage::OnImportWordDocuments()
{
    if (!Document)
        return;
    CString path;
    if (!ChooseImportFile(u"docx", u"MS Word Files (*.docx)|*.docx|All Files (*.*)|*.*||", path))
        return;
    CString fileName = path;
    for (LPCTSTR separator : {u"\\", u"/"})
        if (const int at = fileName.ReverseFind(separator[0]); at >= 0)
            fileName = fileName.Mid(at + 1);

    struct XmlPlatform {
        XmlPlatform() { ZarnFileProcessing::InitializeXmlPlatform(); }
        ~XmlPlatform() { ZarnFileProcessing::TerminateXmlPlatform(); }
    } platform;
    DocxTables tables;
    try {
        tables = ZarnFileProcessing::ReadAllDocxTables(path.ToUtf8());
    } catch (const ZarnFileProcessing::FileProcessingException&) {
        // A damaged document must not look like one without tables, nor
        // end without a word.
        AfxMessageBox(u"The tables of the Word document named '" + fileName + u"' could not be read.  The file may be "
                      u"damaged, or it may not be a Word document.  No tables were imported.");
        return;
    }
    if (tables.empty()) {
        AfxMessageBox(u"There aren't any tables in this document.  Please select another document.");
        return;
    }

    std::vector<CString> names;
    for (const DocxTable& table : tables)
        names.push_back(ImportedTableName(table));
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 17;
    picker.Document = Document;
    picker.Selection = ImportCandidateNames(names);
    picker.BlankLineBetweenEntries = TRUE;
    if (picker.DoModal() != IDOK)
        return;
    if (picker.Selection.IsEmpty()) {
        AfxMessageBox(u"No tables were selected, so no tables were imported.");
        return;
    }
    // A name ticked on two rows stands twice, so that the importers, which
    // strike a name for each table they take, take both tables.
    const std::vector<CString> ticked = SelectedTableNames(u"|" + picker.Selection + u"|");
    CString selection = u"|";
    for (const CString& name : ticked)
        selection += name + u"|";
    const int review = picker.BlankLineBetweenEntries ? 1 : 0;

    CancelledSelection.Empty();
    RefusedTables.clear();
    PartlyImportedTables.clear();
    CString left = ImportLexiconTable(selection, tables, review);
    if (left.IsEmpty()) {
        // The person cancelled inside a table: what was written stays, and
        // the tables not reached are named rather than dropped.
        const std::vector<CString> notReached = SelectedTableNames(CancelledSelection);
        CString message = u"The import from the Word document named '" + fileName + u"' was cancelled.";
        if (!notReached.empty())
            message += u"  These tables were not imported, or not completely: " + NameList(notReached) + u".";
        AfxMessageBox(message);
        return;
    }
    left = ImportGrammarTable(left, tables);
    if (left.IsEmpty())
        return;  // an importer was stopped and has named the tables it left undone

    const std::vector<CString> unmatched = SelectedTableNames(left);
    for (const CString& name : unmatched)
        AfxMessageBox(u"The table named '" + name +
                      u"' could not be imported because its name doesn't match any of the allowed table names.");
    std::vector<CString> notImported = RefusedTables;
    notImported.insert(notImported.end(), unmatched.begin(), unmatched.end());
    const bool noneImported =
        !notImported.empty() && notImported.size() >= ticked.size() && PartlyImportedTables.empty();
    if (notImported.empty())
        AfxMessageBox(u"All of the selected tables were imported from the Word document named '" + fileName + u".'");
    else if (noneImported)
        AfxMessageBox(u"No tables were imported from the Word document named '" + fileName +
                      u".'  These tables could not be imported: " + NameList(notImported) + u".");
    else
        AfxMessageBox(u"The other selected tables were imported from the Word document named '" + fileName +
                      u".'  These tables were not imported, or not completely: " + NameList(notImported) + u".");
}

int CSelectTargetLanguage::FindTableConceptIndex(int category, const CString& conceptName)
{
    CString root;
    TCHAR sense = 0;
    if (!Document || !SplitConcept(conceptName, root, sense))
        return -1;
    const int index = Document->FindConceptIndex(category, root, sense - u'A');
    if (index < 0)
        return -1;
    // The senses of a root stand together: a letter past its last sense (or
    // before "A") would land on another concept, whose data the table would
    // then change.
    const CStringArray& names = Document->SourceConceptNames[category];
    if (sense >= u'A' && index < names.GetSize() && names.GetAt(index) == root)
        return index;
    static const LPCTSTR arrays[] = {u"noun",        u"verb",    u"adjective", u"adverb",
                                     u"adposition", u"conjunction", u"pronoun", u"particle"};
    AfxMessageBox(u"Couldn't find " + conceptName + u" in the " + arrays[category - 1] + u" array.");
    return -1;
}

CString CSelectTargetLanguage::ImportGrammarTable(CString selection, DocxTables tables)
{
    Document->ShowWaitCursor();
    // The order decides which importer gets a name and in which order the
    // rules of the kinds are made. An importer that was stopped gives back
    // an empty selection after naming what it left undone.
    using Importer = CString (CSelectTargetLanguage::*)(CString, DocxTables);
    static constexpr Importer kImporters[] = {
        &CSelectTargetLanguage::ImportAdverbialClausesTable,   &CSelectTargetLanguage::ImportRelativeClausesTable,
        &CSelectTargetLanguage::ImportNounNounRelationshipsTable, &CSelectTargetLanguage::ImportPhraseBuilderTable,
        &CSelectTargetLanguage::ImportComparativeMarkerTables, &CSelectTargetLanguage::ImportSpelloutTable,
        &CSelectTargetLanguage::ImportThetaGridTable};
    for (Importer importer : kImporters) {
        const CString before = selection;
        selection = (this->*importer)(selection, tables);
        if (selection.IsEmpty() && !before.IsEmpty()) {
            CancelledSelection = before;
            break;
        }
    }
    Document->ShowArrowCursor();
    return selection;
}
