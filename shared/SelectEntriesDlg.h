#pragma once
// CSelectEntriesDlg: moves text items between a list of available items and
// a list of chosen ones. In category mode each of the eight word categories
// gets its own chosen list, and an item goes to one category at most. The
// caller sets the members before each showing and reads them after IDOK.
// Item lists are texts of items each followed by "^".
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CSelectEntriesDlg : public CDialog {
public:
    enum { IDD = IDD_SELECT_ENTRIES };

    explicit CSelectEntriesDlg(CWnd* pParent = nullptr);

    CString Prompt;     // at most 1000 characters are shown
    CString Available;  // item list
    CString Chosen;     // item list: the result, or that of the category on show
    // Nouns, Verbs, Adjectives, Adverbs, Adpositions, Conjunctions, Pronouns,
    // Particles (categories 1-8).
    CString CategoryChoices[8];
    BOOL ByCategory = FALSE;
    int CategoryIndex = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAddEntries();
    afx_msg void OnRemoveEntries();
    afx_msg void OnSelchangeCategory();
    DECLARE_MESSAGE_MAP()

private:
    // Moves the selected items of one list box from one item list to the
    // end of the other, then shows the other list again.
    void MoveSelected(CListBox& from, CString& fromList, CListBox& to, CString& toList);
    void StoreCategoryChoice();

    CComboBox m_category;
    CListBox m_available;
    CListBox m_chosen;
};
