// A new project: its name, the copy of "Sample.mdb", its activation and
// the first settings the person gives it.
#include <algorithm>
#include <optional>

#include "app/HeldFailures.h"
#include "app/NewTLName.h"
#include "app/OpenedBeforeWriting.h"
#include "app/SelectTargetLanguage.h"
#include "document/QM1Doc.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/dao.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CollectedMessages.h"
#include "shared/OwnerDrawing.h"

namespace {

// Setter keys of the project's flags and numbers.
constexpr int kHasAlphabetFlag = 19;
// The digit of the DevelopmentSetup text that stands for a wide monitor.
constexpr int kWideMonitorDigit = 5;

BOOL HasControlCharacter(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] < 0x20 || name[i] == 0x7F)
            return TRUE;
    return FALSE;
}

// The engine names the file it failed on; the building file is the new
// language's file under a name the person did not give.
CString ShownAsNewLanguage(const CString& reason, const CString& building)
{
    const CString shownBuilding = u" (" + building + u".mdb)";
    if (reason.Right(shownBuilding.GetLength()) != shownBuilding)
        return reason;
    return reason.Left(reason.GetLength() - shownBuilding.GetLength()) + u" (" + building.Mid(1) + u".mdb)";
}

}  // namespace

BOOL CSelectTargetLanguage::CheckNewLanguageName(const CString& name)
{
    CString trimmed = name;
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        AfxMessageBox(u"Please enter the name of the new language.");
        return FALSE;
    }
    // Files are found ignoring letter case: "sample" would be "Sample.mdb".
    if (name.CompareNoCase(u"Sample") == 0) {
        AfxMessageBox(u"You cannot use 'Sample' as the name of a language.  Please enter another name.");
        return FALSE;
    }
    // The name becomes a file of the program folder and nothing else.
    if (name.Find(u'/') >= 0 || name.Find(u"..") >= 0 || name.Find(u':') >= 0 || name[0] == u'.' ||
        HasControlCharacter(name)) {
        AfxMessageBox(u"The name of a language may not contain \"/\", \":\", \"..\" or control characters, and may "
                      u"not begin with \".\".  Please enter another name.");
        return FALSE;
    }
    const CString file = name + u".mdb";
    if (CSelectSyntacticCategoryDlg::IsSystemDatabaseName(file)) {
        AfxMessageBox(u"\"" + file + u"\" is one of ZARN's own databases.  Please enter another name.");
        return FALSE;
    }
    return TRUE;
}

void CSelectTargetLanguage::OnAddNewLanguage()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    CNewTLName dialog;
    CString name;
    for (;;) {
        if (dialog.DoModal() != IDOK)
            return;
        if (GetSafeHwnd())
            UpdateData(TRUE);
        name = dialog.LanguageName;
        if (CheckNewLanguageName(name))
            break;
    }

    // A copy never replaces a file: an existing project keeps its data.
    const CString file = GetProgramFolder() + name + u".mdb";
    const CString exists = u"A database with that name already exists.  Please select a different name for your "
                           u"language.";
    if (AfxFileExists(file)) {
        AfxMessageBox(exists);
        return;
    }
    const CString notMade = u"The database of the new language could not be made: \"Sample.mdb\" could not be "
                            u"copied to \"" + name + u".mdb\"";
    // The project is set up whole under a name that no list offers (a
    // leading "."), and only then takes its own name: a kill on the way
    // leaves no project that the program would open half set up. What such
    // a kill left behind is replaced here.
    const CString building = u"." + name;
    const CString buildingFile = GetProgramFolder() + building + u".mdb";
    const auto removeBuildingFiles = [&buildingFile] {
        for (const char16_t* side : {u"", u"-wal", u"-shm", u"-journal"})
            if (AfxFileExists(buildingFile + side))
                DeleteFile(buildingFile + side);
    };
    removeBuildingFiles();
    const CString previous = doc.CurrentLanguage;
    // What the set-up reads, and the project open before, which comes back
    // when the new one cannot be made, are open before anything is written.
    std::vector<CString> lexicons = COpenedBeforeWriting::ReadBesideProjects(doc);
    lexicons.push_back(u"Sample.mdb");
    const COpenedBeforeWriting read(lexicons);
    std::optional<COpenedBeforeWriting> before;
    before.emplace(std::vector<CString>{previous});
    // The copy is read and written through the engine, which says why it
    // could not be made (a full disk, a file it cannot read).
    try {
        DaoBackupDatabase(GetProgramFolder() + u"Sample.mdb", buildingFile);
    } catch (const CDaoException& e) {
        removeBuildingFiles();
        const CString reason = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
        AfxMessageBox(reason.IsEmpty() ? notMade + u"."
                                       : notMade + u": " + ShownAsNewLanguage(reason, building) + u".");
        return;
    }
    CString failure;
    if (!SetUpNewProject(building, failure)) {
        // Nothing of a half set-up project is left: its file and the side
        // files of its connection go, and the project open before comes back
        // before the person is told, so the title bar names it. What its
        // reading meets is said with the failure, once.
        doc.CloseDatabase();
        removeBuildingFiles();
        doc.CurrentLanguage = previous;
        CString said = failure;
        if (!previous.IsEmpty()) {
            CHeldFailures held;
            ActivateProject();
            if (held.Held())
                said = failure + u"\n\n" + held.Distinct();
        }
        AfxMessageBox(said);
        return;
    }
    doc.CloseDatabase();
    // It takes its name only when its file alone holds every change of the
    // set-up (those still in its log would not follow the new name); when
    // not, it stays as it is for the next try.
    if (const DaoFilePlacement placed = DaoMoveDatabaseFile(buildingFile, file, 0); !placed) {
        if (placed.logKept.IsEmpty())
            DeleteFile(buildingFile);
        const CString refusal = !placed.logKept.IsEmpty()
                                    ? u"The database of the new language could not be made: what was written into "
                                      u"it could not all be kept in its file (" +
                                          placed.engineReason + u").  Please add the new language again."
                                : AfxFileExists(file) ? exists
                                                      : notMade + u".";
        // The project open before comes back, then the person is told.
        doc.CurrentLanguage = previous;
        if (!previous.IsEmpty())
            ActivateProject();
        AfxMessageBox(refusal);
        return;
    }

    // The project left behind is let go of as the new one opens.
    before.reset();
    FillProjectList();
    for (int i = 0; i < LanguageList.GetCount(); ++i) {
        CString entry;
        LanguageList.GetLBText(i, entry);
        if (entry == name)
            LanguageIndex = i;
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
    OpenLanguage(name);
    // What follows sets up the new project, never the one open before.
    if (CurrentLanguage != name || doc.CurrentLanguage != name)
        return;

    ChooseTargetFont();
    AskForAlphabet();

    int width = 0;
    int height = 0;
    doc.GetMonitorSize(width, height);
    if (height > 0 && (width / height > 1 || (width / height == 1 && width % height > 300))) {
        CString setup = doc.GetDevelopmentSetup();
        while (setup.GetLength() < kWideMonitorDigit)
            setup += u"0";
        doc.SetDevelopmentSetup(setup.Left(kWideMonitorDigit) + u"1" + setup.Mid(kWideMonitorDigit + 1));
    }
}

BOOL CSelectTargetLanguage::SetUpNewProject(const CString& building, CString& failure)
{
    CQM1Doc& doc = *Document;
    // The set-up is one change of the new file, and its steps' own failure
    // boxes, which would name the building file, are held back: the person
    // is told once that the database could not be made, and why.
    const int failuresBefore = CQM1Doc::EngineFailuresShown;
    CQM1Doc::LastEngineFailure.Empty();
    CString reason;
    BOOL made = FALSE;
    {
        CCollectedMessages held;
        try {
            CDaoDatabase project;
            project.Open(doc.ProjectDatabaseFile(building));
            CDaoTransaction whole(project);
            made = RunNewProjectSetUp(building);
            if (made)
                whole.Commit();
        } catch (const CDaoException& e) {
            made = FALSE;
            reason = e.m_pErrorInfo ? e.m_pErrorInfo->m_strDescription : CString();
        }
        doc.CloseRecordset();
        // The first failure is the reason: a write after it that the
        // engine's ended change refuses says only that.
        // A step whose own box names no reason (a table that could not be
        // opened) leaves the engine's all the same.
        if (CQM1Doc::EngineFailuresShown != failuresBefore || reason.IsEmpty())
            reason = CQM1Doc::LastEngineFailure;
    }
    if (made)
        return TRUE;
    reason = ShownAsNewLanguage(reason, building);
    failure = reason.IsEmpty() ? CString(u"The database of the new language could not be made.")
                               : u"The database of the new language could not be made: " + reason + u".";
    return FALSE;
}

BOOL CSelectTargetLanguage::RunNewProjectSetUp(const CString& building)
{
    CQM1Doc& doc = *Document;
    // A step that meets a refusal says so and may carry on: what it showed
    // is what fails the set-up.
    const int failuresBefore = CQM1Doc::EngineFailuresShown;
    doc.SetOntologyVersion(doc.ReadOntologyVersion(u"Ontology.mdb"), building);
    // It starts beside every concept of every lexicon.
    if (!doc.KeepConceptsOfNewProject(building))
        return FALSE;
    // The new project starts with the first audience; the project open
    // until now keeps its own.
    if (!doc.WriteFirstRowField(building, u"Properties", u"CurrentAudience", COleVariant(static_cast<short>(1))))
        return FALSE;
    // Its set-up reads the project as it is loaded; nothing names it in the
    // settings file until it is whole.
    doc.CurrentLanguage = building;
    ActivateProject();
    // It starts on the English Bible at the first verse the program folder
    // holds (the demo's Ruth 1:1), not on a text or book the folder lacks:
    // the development view there, and Generate Text's passage.
    if (const int book = doc.FirstHeldSourceBook(4); book > 0) {
        if (!doc.SelectSourceText(4) || !doc.SetDevelopmentReference(book, 1, 1, 4) ||
            !doc.SetRangeReferences(book, 1, 1, book, 1, 1, 4))
            return FALSE;
    }
    if (BuildThetaGridRules)
        BuildThetaGridRules(doc);
    // The ontology's rule of every complex concept first, then its published
    // set in their place. A project keeps the first when the ontology has
    // none: the copy then says why, and the project is whole without it.
    doc.ImportComplexConceptRulesByConcept();
    if (!doc.OpenDatabase(doc.OntologyDatabaseName) || !doc.TableExists(u"Rules_ComplexConcepts")) {
        if (CQM1Doc::EngineFailuresShown != failuresBefore)
            return FALSE;
        CCollectedMessagesPaused shown;
        doc.CopyComplexConceptRulesFromOntology();
        return TRUE;
    }
    return doc.CopyComplexConceptRulesFromOntology() && CQM1Doc::EngineFailuresShown == failuresBefore;
}

void CSelectTargetLanguage::ChooseTargetFont()
{
    if (!Document)
        return;
    // Comic Sans MS, 12 points.
    LOGFONT font;
    font.lfHeight = static_cast<LONG>(-(12 * 1.333) - 0.49);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = 0;
    const CString face = u"Comic Sans MS";
    for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i)
        font.lfFaceName[i] = face[i];
    CFontDialog dialog(&font, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    if (dialog.DoModal() != IDOK)
        return;
    LOGFONT chosen;
    dialog.GetCurrentFont(&chosen);
    const int points = static_cast<int>(-chosen.lfHeight * 0.75 + 0.49);
    Document->SetTargetFontName(dialog.GetFaceName(), FALSE);
    Document->SetTargetFontSize(points, FALSE);
    // The grids' rows start high enough to show the chosen face whole (the
    // Setup dialog offers heights up to 50).
    CClientDC dc(this);
    CFont target;
    if (target.CreatePointFont(points * 10, dialog.GetFaceName(), &dc)) {
        const int needed = std::min(GridRowHeightFor(dc, target), 50);
        if (needed > Document->GetTargetTableRowHeight(CString()))
            Document->SetTargetTableRowHeight(needed);
    }
}

void CSelectTargetLanguage::AskForAlphabet()
{
    if (!Document)
        return;
    if (AfxMessageBox(u"Does your language have an alphabet?", MB_YESNO) != IDYES) {
        Document->SetFlagProperty(kHasAlphabetFlag, FALSE);
        return;
    }
    Document->SetFlagProperty(kHasAlphabetFlag, TRUE);
    OpenerInputs in;
    in.doc = Document;
    in.projectSide = 1;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::TargetAlphabet, in, out, this);
    Document->LoadAlphabet(TRUE);
}
