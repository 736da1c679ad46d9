#include "ontology/OntologyWindows.h"

#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/WordListDlg.h"
#include "ontology/EditFeatureValuesDlg.h"
#include "ontology/DisplayOntologyDlg.h"
#include "ontology/ThingThingRelationshipsDlg.h"
#include "ontology/ThetaGridSimpleOutputDlg.h"
#include "ontology/CorrectOntologyLinkingsDlg.h"
#include "ontology/OntologyResources.h"
#include "docshared/SelectConceptsDlg.h"

namespace {

// OpenerWindow::CategoryNames: the names dialog over its parent; it stores
// its own edits.
class CCategoryNamesWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CEditCategoryNamesDlg dialog(parent);
        dialog.Document = In.doc;
        return dialog.DoModal();
    }
};

// OpenerWindow::FeatureSet: "Edit Feature Set" run modally; after OK the
// project's features may have changed.
class CFeatureSetWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CEditDeepFeatureValuesDlg dialog(parent);
        dialog.Document = In.doc;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = answer == IDOK;
        return answer;
    }
};

// OpenerWindow::EditFeatureValues: the target features of In.category (0:
// the phonetic features); modal from the stem features dialog, modeless for
// a view, which gets WM_USER+13. After OK the features may have changed.
class CEditFeatureValuesWindow : public COpenedWindow {
public:
    ~CEditFeatureValuesWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CEditFeatureValuesDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.Category = In.category;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = answer == IDOK;
        return answer;
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = CEditFeatureValuesDlg::ForOwner(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        m_dialog->Document = In.doc;
        m_dialog->Category = In.category;
        return m_dialog->Create();
    }
    CWnd* Window() override { return m_dialog.get(); }

private:
    std::unique_ptr<CEditFeatureValuesDlg> m_dialog;
};

// OpenerWindow::OntologyCategory: a look at the ontology, storing nothing.
class COntologyCategoryWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CDisplayOntologyDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.SourceTextType = In.sourceTextType;
        return dialog.DoModal();
    }
};

// OpenerWindow::ThingThingRelationships: modeless for the development view
// and the rule library (WM_USER+34); modal for the Generate Text scan, which
// shows "Skip" (In.mode 1) and hears SkipAnswer when it was pressed.
void SetUpRelationships(CThingThingRelationshipsDlg& dialog, const OpenerInputs& in)
{
    dialog.Document = in.doc;
    dialog.Language = in.mode == 1 ? CString() : in.text;
    dialog.InitialPossessor = in.conceptIndex >= 0 ? in.conceptIndex : in.mode == 1 ? in.token : -1;
    const bool reference = in.book > 0;
    dialog.Book = reference ? in.book : 1;
    dialog.Chapter = reference ? in.chapter : 1;
    dialog.Verse = reference ? in.verse : 1;
    dialog.SourceTextType = reference ? in.sourceTextType : 6;
}

class CThingThingRelationshipsWindow : public COpenedWindow {
public:
    ~CThingThingRelationshipsWindow() override
    {
        if (m_dialog && m_dialog->GetSafeHwnd())
            m_dialog->DestroyWindow();
    }
    INT_PTR DoModal(CWnd* parent) override
    {
        CThingThingRelationshipsDlg dialog(parent);
        SetUpRelationships(dialog, In);
        dialog.ShowSkip = In.mode == 1;
        return dialog.DoModal();
    }
    BOOL Create(CWnd* owner) override
    {
        if (!m_dialog)
            m_dialog = CThingThingRelationshipsDlg::ForOwner(owner);
        if (m_dialog->GetSafeHwnd())
            return TRUE;
        Out = OpenerResults{};
        SetUpRelationships(*m_dialog, In);
        return m_dialog->Create();
    }
    CWnd* Window() override { return m_dialog.get(); }
    CThingThingRelationshipsDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CThingThingRelationshipsDlg> m_dialog;
};

// OpenerWindow::ThetaGridSimpleOutput: the simple output of a theta-grid
// adjustment rule; after OK the answers are in Out.resultText.
class CSimpleOutputWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CThetaGridAdjustmentSimpleOutputDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.Mode = In.mode == 1 ? 1 : 2;
        dialog.RoleList = In.text;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText = dialog.Result;
        return answer;
    }
};

// OpenerWindow::CorrectOntologyMappings: In.rule the number of concept rows;
// after OK Out.resultText is "direction,start,end,rows" (direction 1 down).
class CCorrectMappingsWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CCorrectOntologyLinkingsDlg dialog(parent);
        dialog.MaxRow = In.rule;
        const INT_PTR answer = dialog.DoModal();
        if (answer == IDOK)
            Out.resultText.Format(u"%d,%d,%d,%d", dialog.Direction, dialog.StartRow, dialog.EndRow,
                dialog.RowsToMove);
        return answer;
    }
};

// The Word List's set-up from what the opener hands over. The openers that
// show a concept's occurrences leave the mode at 0: they mean mode 2.
void SetUpWordList(CWordListDlg& dialog, const OpenerInputs& in)
{
    dialog.Document = in.doc;
    dialog.Category = in.category;
    dialog.Mode = in.mode >= 1 && in.mode <= 3 ? in.mode : 2;
    dialog.OccurrenceText = in.text;
}

template <typename Window>
CWindowOpeners::Factory FactoryOf()
{
    return [] { return std::unique_ptr<COpenedWindow>(std::make_unique<Window>()); };
}

}  // namespace

CEditDeepFeatureValuesWindow::CEditDeepFeatureValuesWindow() = default;

CEditDeepFeatureValuesWindow::~CEditDeepFeatureValuesWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CEditDeepFeatureValuesWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CEditDeepFeatureValuesDlg::ForOwner(owner);
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    m_dialog->Document = In.doc;
    return m_dialog->Create();
}

CWnd* CEditDeepFeatureValuesWindow::Window()
{
    return m_dialog.get();
}

CWordListWindow::CWordListWindow() = default;

CWordListWindow::~CWordListWindow()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

BOOL CWordListWindow::Create(CWnd* owner)
{
    if (!m_dialog)
        m_dialog = CWordListDlg::ForOwner(owner);
    // An open list keeps the concept it shows: another concept's category
    // or list handed to it now would be stored with this one's rule on OK.
    if (m_dialog->GetSafeHwnd())
        return TRUE;
    Out = OpenerResults{};
    SetUpWordList(*m_dialog, In);
    return m_dialog->Create();
}

INT_PTR CWordListWindow::DoModal(CWnd* parent)
{
    CWordListDlg dialog(parent);
    SetUpWordList(dialog, In);
    const INT_PTR answer = dialog.DoModal();
    Out.changed = dialog.VerseRegenerated;
    return answer;
}

CWnd* CWordListWindow::Window()
{
    return m_dialog.get();
}

void CWordListWindow::CollectResults()
{
    if (m_dialog)
        Out.changed = m_dialog->VerseRegenerated;
}

void RegisterOntologyWindows()
{
    RegisterOntologyTemplates();
    CWindowOpeners::Register(OpenerWindow::WordList, FactoryOf<CWordListWindow>());
    CWindowOpeners::Register(OpenerWindow::EditFeatureValues, FactoryOf<CEditFeatureValuesWindow>());
    CWindowOpeners::Register(OpenerWindow::OntologyCategory, FactoryOf<COntologyCategoryWindow>());
    CWindowOpeners::Register(OpenerWindow::ThingThingRelationships, FactoryOf<CThingThingRelationshipsWindow>());
    CWindowOpeners::Register(OpenerWindow::ThetaGridSimpleOutput, FactoryOf<CSimpleOutputWindow>());
    CWindowOpeners::Register(OpenerWindow::CorrectOntologyMappings, FactoryOf<CCorrectMappingsWindow>());
    // The Select Concepts dialog shows a concept's occurrences here (its
    // concept grid's mouse button); it gives the concept's list text.
    CSelectConceptsDlg::ShowConceptOccurrences = [](CQM1Doc* document, int category, const CString& text) {
        OpenerInputs in;
        in.doc = document;
        in.category = category;
        in.mode = 2;
        in.text = text;
        OpenerResults out;
        CWindowOpeners::RunModal(OpenerWindow::WordList, in, out, nullptr);
    };
    CWindowOpeners::Register(OpenerWindow::CategoryNames, FactoryOf<CCategoryNamesWindow>());
    CWindowOpeners::Register(OpenerWindow::EditDeepFeatureValues, FactoryOf<CEditDeepFeatureValuesWindow>());
    CWindowOpeners::Register(OpenerWindow::FeatureSet, FactoryOf<CFeatureSetWindow>());
}
