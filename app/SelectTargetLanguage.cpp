#include "app/SelectTargetLanguage.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "shared/ReferenceUtils.h"

void CSelectTargetLanguage::ActivateProject()
{
    if (!Document)
        return;
    CQM1Doc& doc = *Document;
    // One upgrade brings the project to Sample.mdb's schema; a second would
    // find nothing left to do.
    doc.UpgradeDatabase();
    doc.LoadSourceDatabaseNames();
    if (doc.CompareOntologyVersions() != 0) {
        const CString expert = CReferenceUtils::HasBibleDatabase() ? u"Zarn" : u"KV";
        AfxMessageBox(u"WARNING! This target language database is associated with a different ontology.  Please "
                      u"contact a " + expert + u" expert to resolve this situation. Your language project will be "
                      u"loaded now, but you should not make any changes until you correct the problem with the "
                      u"ontology. This is urgent! If you need help, you may send an email to " + SupportContact +
                      u".");
    }
    doc.ShowWaitCursor();
    doc.LoadTargetFontNames();
    TitleBarName = doc.GetNameInTitleBar();
    MainImagePath = doc.GetMainImagePath();
    doc.CurrentAudience = doc.GetIntProperty(5);
    doc.LoadSourceDatabaseNames();
    doc.LoadSourceTextSettings();
    doc.LoadSourceLexicons();
    SourceTextKind = doc.CurrentSourceTextType;
    doc.RightToLeft = doc.GetFlagProperty(11);
    doc.HasAlphabet = doc.GetFlagProperty(6);
    doc.LoadAlphabet(TRUE);
    doc.UpdatePhoneticFeatures();
    // The generator's rule cache is emptied: the next generation reads every rule.
    doc.LoadedRuleType = 0;
    doc.LoadedRuleCategory = 0;
    doc.RestructuringRulesChanged = TRUE;
    doc.ThetaGridRulesChanged = TRUE;
    doc.ShowCitationForms = doc.GetStringProperty(21);
    doc.LoadTargetLexicon();
    doc.LoadSyntacticNames(FALSE);
    doc.LoadSentenceFinalCharacters();
    doc.LoadCCTableForScript();
    doc.CheckPreviousVerseTransferRules();
    doc.LoadFlagProperties();
    doc.CharactersForMarkingImplicitInfo = doc.GetStringProperty(22);
    doc.LoadShowTargetGlosses();
    doc.ShowAudienceSetup();
    CenterPicture = doc.MainImageFillsFrame;
    EnableOntologyMenu(TRUE);
    doc.ShowArrowCursor();
}

void CSelectTargetLanguage::EnableOntologyMenu(BOOL enable)
{
    CWnd* mainWnd = AfxGetMainWnd();
    CMenu* menu = mainWnd ? mainWnd->GetMenu() : nullptr;
    if (!menu || menu->GetMenuItemCount() < 1)
        return;
    CMenu* first = menu->GetSubMenu(0);
    if (!first)
        return;
    first->EnableMenuItem(1, MF_BYPOSITION | (enable ? MF_ENABLED : MF_GRAYED));
    mainWnd->DrawMenuBar();
}
