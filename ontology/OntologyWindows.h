#pragma once
// The ontology dialogs as windows of the opener table: the category names
// dialog ("Edit Names", modal), and "Edit Feature Set", modeless from the
// development view's "Feature Set" and modal from the feature picker's;
// the Word List of a concept's occurrences.
#include <memory>

#include "openers/WindowOpeners.h"

class CEditDeepFeatureValuesDlg;

// OpenerWindow::EditDeepFeatureValues: one modeless dialog for its owner,
// which gets WM_USER+21 when it closes.
class CEditDeepFeatureValuesWindow : public COpenedWindow {
public:
    CEditDeepFeatureValuesWindow();
    ~CEditDeepFeatureValuesWindow() override;
    BOOL Create(CWnd* owner) override;
    CWnd* Window() override;
    // The dialog object (null before the first Create).
    CEditDeepFeatureValuesDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CEditDeepFeatureValuesDlg> m_dialog;
};

class CWordListDlg;

// OpenerWindow::WordList: modal for most openers; one modeless dialog for
// the development view, which gets WM_USER+41 when it closes (Out.changed:
// a verse was regenerated).
class CWordListWindow : public COpenedWindow {
public:
    CWordListWindow();
    ~CWordListWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    void CollectResults() override;
    CWordListDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CWordListDlg> m_dialog;
};

// Registers OpenerWindow::CategoryNames, EditDeepFeatureValues, FeatureSet
// WordList, EditFeatureValues and OntologyCategory.
void RegisterOntologyWindows();
