#pragma once
// CArgumentStructureDlg ("Argument Structure", template 258): the tokens of
// the clause in which a verb stands, one grid column each, drawn with their
// bracket shapes and tags. The person selects the tokens of the verb's
// argument structure, may widen the range to the matrix proposition, types
// a gloss and presses OK; the opener reads ArgumentStructure and Gloss.
#include <array>

#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CArgumentStructureDlg : public CDialog {
public:
    enum { IDD = 258 };
    static constexpr int kMaxTokens = 250;
    // Mode 2 for a verb (adjective phrases of role "A" left out), 3 for an
    // adjective (they stay).
    enum { VerbMode = 2, AdjectiveMode = 3 };

    explicit CArgumentStructureDlg(CWnd* parent = nullptr);

    // Set by the opener.
    CQM1Doc* Document = nullptr;
    int FirstToken = 0;  // the "{" or "[" opening the proposition shown
    int EndToken = 0;    // one past its closing "}" or "]"
    int Mode = VerbMode;
    CString ConceptName;  // stem, "-", sense letter
    // Results.
    CString Gloss;
    CString ArgumentStructure;

    // The tokens shown and their tags, one grid column each.
    CStringArray Tokens, Tags;
    int TokenCount = 0;
    std::array<int, kMaxTokens> Selected{};
    int LastClickedColumn = -1;
    int SourceTextType = 0;
    CFont SourceFont, LabelFont;
    int SourceLineHeight = 0;
    CDatatbl Grid;
    CRichEdit3Ctrl ConceptBox;

    // The tag up to its first "-", then its later characters but ".".
    static CString CompactTag(const CString& tag);
    void LoadTokens();
    void ClearSelections();
    void SizeColumns();
    void Refresh();
    // The selected tokens as stored: "(NP"+role, "(VP", "(AP"+role, "(aP",
    // ")", "["+role, "]" or the token, each followed by "|".
    CString BuildArgumentStructure() const;
    // The closing partner of the bracket at index in the token list; -1 when
    // none.
    int FindClosingBracket(int index, char16_t open, char16_t close) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelectAll();
    afx_msg void OnReload();
    afx_msg void OnIncludeMatrix();
    afx_msg void OnDrawCellGrid1325(short part, long row, long column, long* handled);
    afx_msg void OnClickGrid1325(short part, long row, long column, long shift, long* cancel);
    afx_msg void OnKeyDownGrid1325(short* keyCode, short shift);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void RemoveToken(int index);
    // Removes every token the test picks out (from index 1), and with an
    // opening bracket everything up to its partner.
    template <typename Test>
    void RemoveTokens(Test test, char16_t open, char16_t close);
};

// Registers template 258 and the dialog under the opener key
// ArgumentStructure (In.mode, In.text the concept, In.token and In.endToken
// the range; Out.resultText the structure, Out.glossTexts.gloss the gloss).
void RegisterArgumentStructureWindow();
