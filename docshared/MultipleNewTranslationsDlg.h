#pragma once
// CMultipleNewTranslationsDlg: a table pairing one concept of each input word
// of a transfer rule (those that list several concepts) with a result. Mode 1
// gives the output word one target word per combination of concepts; mode 2
// gives the output word's features a value per combination. The caller hands
// in the input words and the stored table (or, in mode 1, the output word's
// current EntryID) and on IDOK stores the rebuilt table text.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/Datatbl.h"
#include "shared/SourceTextType.h"

#include <functional>
#include <vector>

class CQM1Doc;

class CMultipleNewTranslationsDlg : public CDialog {
public:
    enum { IDD = IDD_MULTIPLE_NEW_TRANSLATIONS };
    // The most source columns and rows the table holds.
    static constexpr int Capacity = 250;

    explicit CMultipleNewTranslationsDlg(CWnd* pParent = nullptr);

    CQM1Doc* Document = nullptr;
    int Mode = 1;
    int Category = 1;
    // One line per input word, lines separated by CR LF: "[&|*]Ago,Bgo;cat/pos".
    CString InputWords;
    // In: a stored table, or (mode 1) a target EntryID. Out on IDOK: the table.
    CString Table;

    ::SourceTextType SourceTextType = VideoSubtitles;
    int SourceColumnCount = 0;
    CStringArray InputColumnKeys;
    CStringArray TargetEntryIds;
    CFont ArialFont;
    CFont TargetFont;
    CDatatbl Grid;


    // "stem - letter\t" for each concept of a list (its marker dropped).
    static CString FormatConceptChoices(CString conceptList);
    int FindTargetEntryById(CString id);
    CString GetTargetEntryText(int category, int index);
    CString GetTargetEntryId(int index);
    // Fills the rows from the stored table in Table; FALSE (with a message)
    // when it holds more rows than the table can.
    BOOL FillGrid();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAddRow();
    void OnGridClick(short button, long row, long column, long shift, long* cancel);
    void OnGridDraw(short part, long row, long column, long* handled);
    void OnGridBeforeEdit(long row, long column, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // A feature column: its side and its position (from 1) among that side's
    // features, so that its values are looked up where they are defined.
    struct FeatureColumn {
        BOOL target = FALSE;
        int position = 0;
    };
    std::vector<FeatureColumn> m_featureColumns;

    std::vector<CString> InputLines() const;
    long TargetColumn() const { return SourceColumnCount; }
    CString Cell(long row, long column);
    void SetCell(long row, long column, const CString& text);
    CString TargetCellText(int index);
    void ScrollToEnd();
    void Refuse(const CString& message);
    static CString FeatureChoices(const CString& values);
};
