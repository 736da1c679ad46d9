// Import Tables: the layers of a Table or Phrase Builder rule from the
// tables of a Word document. Every picked table is made into a layer and
// checked before the rule changes, so a refused table leaves the rule as it
// was; the rule itself is written only by OK.
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/DocumentWaitCursor.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"
#include "platform/afx/FileSystem.h"
#include "platform/ui/FileDialog.h"

using ZarnFileProcessing::DocxTable;

namespace {

BOOL GridHoldsText(CDatatbl& grid)
{
    const long rows = grid.GetRows().GetCount(), columns = grid.GetColumns().GetCount();
    for (long r = 0; r < rows; ++r)
        for (long c = 0; c < columns; ++c)
            if (!grid.GetCells().GetItem(r, c).GetValue().ToString().IsEmpty())
                return TRUE;
    return rows > 1;
}

}  // namespace

CString CSpelloutRuleDlg::ConvertImportedTableLabel(CString label, CString tableName)
{
    const ImportedLabelConverter::Result code = ImportedLabelConverter(Document, SyntacticCategory).TableLabel(label);
    if (!code.Found)
        AfxMessageBox(ImportedLabelConverter::MissingValueMessage(code.MissingValue, tableName), MB_OK);
    return code.Text;
}

CString CSpelloutRuleDlg::ConvertImportedPhraseBuilderLabel(CString label, CString tableName)
{
    const ImportedLabelConverter::Result code =
        ImportedLabelConverter(Document, SyntacticCategory).PhraseBuilderLabel(label);
    if (!code.Found)
        AfxMessageBox(ImportedLabelConverter::MissingValueMessage(code.MissingValue, tableName), MB_OK);
    return code.Text;
}

int CSpelloutRuleDlg::CountBracketedItems(CString text, BOOL beforeHead, BOOL countItems)
{
    return CountImportedBracketedItems(text, beforeHead, countItems);
}

void CSpelloutRuleDlg::OnImportTables()
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    UpdateData(TRUE);
    const int kind = RuleKind;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);

    // Phrase Builder layers come after the rule's own, so the shown one is
    // stored first; a fresh layer without a name is dropped instead, but
    // one that holds anything is never thrown away.
    BOOL dropShown = FALSE;
    int kept = static_cast<int>(layers.size()) + (m_movingLayer ? 1 : 0);
    if (kind == PhraseBuilder) {
        CString name;
        GetDlgItemText(IDC_SR_LAYER_NAME, name);
        if (name.Trim(u' ').IsEmpty()) {
            if (GridHoldsText(PhraseBuilderGrid)) {
                AfxMessageBox(u"Please enter a name for this layer.", MB_OK);
                return;
            }
            dropShown = TRUE;
            --kept;
        } else {
            CommentBox.GetText(CurrentComment, 1200);
            CommentFonts = EncodeRichEditFonts(CommentBox);
            if (SaveShownLayer(kind).IsEmpty())
                return;
        }
        if (kept >= SpelloutLayer::LayerLimit) {
            AfxMessageBox(u"This rule already has 99 layers.  That is the maximum size for phrase builder rules, so "
                          u"you cannot add another layer to this rule.  Please start a new rule.",
                          MB_OK);
            return;
        }
    } else {
        kept = 0;  // the imported layers take the place of the rule's
    }

    const CString folder = AfxGetCurrentDirectory();
    CFileDialog dialog(TRUE, u"docx", nullptr, OFN_HIDEREADONLY,
                       u"MS Word Files (*.docx)|*.docx|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    SetCurrentDirectory(folder);

    std::vector<DocxTable> tables;
    try {
        tables = ZarnFileProcessing::ReadAllDocxTables(path.ToUtf8());
    } catch (const ZarnFileProcessing::FileProcessingException&) {
        // A damaged document must not look like one without tables.
        AfxMessageBox(u"The tables of this document could not be read.  The file may be damaged, or it may not be a "
                      u"Word document.  No tables were imported.",
                      MB_OK);
        return;
    }
    if (tables.empty()) {
        AfxMessageBox(u"There aren't any tables in this document.  Please select another document.", MB_OK);
        return;
    }

    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 17;
    picker.Document = Document;
    picker.Selection = ImportableTableNames(tables);
    if (picker.DoModal() != IDOK)
        return;
    if (picker.Selection.IsEmpty()) {
        AfxMessageBox(u"No tables were selected, so no tables will be imported.", MB_OK);
        return;
    }
    // Every table that bears a ticked name is imported.
    const CString picked = u"|" + picker.Selection + u"|";

    std::vector<SpelloutLayer> made;
    BOOL setFeature = FALSE;
    {
        // The wait cursor while the tables are made into layers.
        CDocumentWaitCursor wait(Document);
        const ImportedLabelConverter labels(Document, SyntacticCategory);
        PhraseBuilderTableImport phrases(SyntacticCategory, labels);
        const int room = SpelloutLayer::LayerLimit - kept;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const CString name = ImportedTableName(tables[i]);
            if (name.IsEmpty() || picked.Find(u"|" + name + u"|") < 0)
                continue;
            if (static_cast<int>(made.size()) == room) {
                if (kind == Table)
                    AfxMessageBox(u"You selected more than 99 tables to import from this Word document.  A table "
                                  u"spellout rule may contain a maximum of 99 layers, so the first 99 tables that you "
                                  u"selected have been imported.  Please start a new rule, and then import the "
                                  u"remaining tables in the Word document.",
                                  MB_OK);
                else if (kept == 0)
                    AfxMessageBox(u"You selected more than 99 tables to import from this Word document.  A phrase "
                                  u"builder rule may contain a maximum of 99 layers, so the first 99 tables that you "
                                  u"selected have been imported.  Please start a new rule, and then import the "
                                  u"remaining tables in the Word document.",
                                  MB_OK);
                else
                    AfxMessageBox(FormatText(u"This rule already has %d layers.  A phrase builder rule may contain a "
                                             u"maximum of 99 layers, so the first %d tables that you selected have "
                                             u"been imported.  Please start a new rule, and then import the remaining "
                                             u"tables in the Word document.",
                                             kept, room),
                                  MB_OK);
                break;
            }
            const int position = static_cast<int>(i) + 1;
            phrases.FeatureValueOutput = setFeature || RuleOutputChoice == 1;
            const ImportedLayer layer =
                kind == Table ? ImportTableLayer(tables[i], position, labels)
                              : phrases.Import(tables[i], position, static_cast<int>(made.size()) + 1);
            for (const CString& message : layer.Messages)
                AfxMessageBox(message, MB_OK);
            if (layer.Result == ImportedLayer::Stopped)
                return;
            if (layer.Result == ImportedLayer::Made) {
                // A row that spells out morphemes needs its form, as in a typed layer.
                if (kind == PhraseBuilder &&
                    !CheckRowOutputs(layer.Layer, setFeature || layer.SetFeature || RuleOutputChoice == 1))
                    return;
                made.push_back(layer.Layer);
                setFeature = setFeature || layer.SetFeature;
                // The count shows how far the import has come.
                if (kind == PhraseBuilder) {
                    const int count = kept + static_cast<int>(made.size());
                    SetDlgItemText(IDC_SR_PB_COUNTER, FormatText(u"%d/%d", count, count));
                    GetDlgItem(IDC_SR_PB_COUNTER)->UpdateWindow();
                }
            }
        }
    }
    if (made.empty())
        return;

    // Only now does the rule change. Its modification kind and flags stay
    // its own: the layers bring forms, not a kind of affix.
    const SpelloutLayerKind layerKind = kind == Table ? SpelloutLayerKind::Table : SpelloutLayerKind::PhraseBuilder;
    int& current = CurrentLayerOf(kind);
    if (kind == Table) {
        layers.clear();
        m_cutLayer = StoredSpelloutLayer{};
    } else {
        if (dropShown && current >= 0 && current < static_cast<int>(layers.size()))
            layers.erase(layers.begin() + current);
        // A layer cut by Move Layer goes back where it was.
        if (m_movingLayer)
            layers.insert(layers.begin() + std::min(std::max(m_cutLayerIndex, 0), static_cast<int>(layers.size())),
                          m_cutLayer);
    }
    if (m_movingLayer) {
        m_movingLayer = FALSE;
        m_cutLayer = StoredSpelloutLayer{};
        m_cutLayerIndex = -1;
        m_cutLayerKind = -1;
        SetDlgItemText(IDC_SR_MOVE_LAYER, u"Move Layer");
    }
    m_currentRow = m_currentColumn = -1;
    m_movingRow = m_movingColumn = FALSE;
    for (const SpelloutLayer& layer : made)
        layers.push_back(StoredSpelloutLayer{layer.Write(layerKind), CString(), CString()});
    current = kind == Table ? 0 : static_cast<int>(layers.size()) - 1;
    m_layerSpinWraps[kind - Table] = FALSE;
    ShowLayer(kind);
    ShowLayerComment(kind);
    if (kind == PhraseBuilder && setFeature) {
        RuleOutputChoice = 1;
        UpdateData(FALSE);
        OnSetFeatureValue();
        // The output column's choices change; the imported form stays.
        PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(m_shown[kind - Table].Cell(0, 0)));
    }
}
