#include "app/OpenerRegistrations.h"

#include "app/SelectTargetLanguage.h"

#include "docshared/ComplexConceptsList.h"
#include "docshared/EntryDialogWindows.h"
#include "editors/Clitic/CliticRuleWindow.h"
#include "editors/Movement/MovementRuleWindow.h"
#include "editors/FeatureSetting/FeatureSettingWindows.h"
#include "editors/FeatureCopying/AgreementRuleWindow.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "editors/Transfer/RelativeClauseDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "editors/Spellout/SpelloutResources.h"
#include "editors/AffixHopping/LexicalFormSelectionRuleWindow.h"
#include "editors/FindReplace/FindReplaceRuleWindow.h"
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"
#include "editors/Morphophonemic/WordMorphophonemicRuleDlg.h"
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "lexicon/LexiconWindows.h"
#include "tools/Audience/AudienceWindows.h"
#include "views/Quiz/QuizWindows.h"
#include "tools/Search/SearchWindows.h"
#include "editors/PhraseStructure/PhraseStructureRuleWindow.h"
#include "grammar/Builder/GrammarBuilderCaseFrameDlg.h"
#include "grammar/Builder/GrammarBuilderComplxConDlg.h"
#include "grammar/Builder/GrammarBuilderRelativeClauseDlg.h"
#include "grammar/Builder/GrammarTopicOrderDlg.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/ThetaGridRuleBuilder.h"
#include "grammar/RuleDevelopment/GrammarBuilderAnalyzerDlg.h"
#include "grammar/Wizard/GrammarWizardDlg.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "ontology/OntologyWindows.h"
#include "views/AnalysisDialogs/ArgumentStructureDlg.h"
#include "views/Development/TranslationSetup.h"
#include "views/GenerateText/VerseWindows.h"
#include "views/GenerateText/RegenerationDlg.h"
#include "views/LexicalRules/LexicalRulesToolWindow.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"
#include "views/SourceText/SourceTextWindows.h"
#include "views/AnalysisDialogs/AnalysisDialogWindows.h"

namespace {

// "Regenerate Verse" for the rule editors, which may not reach the views.
class CRegenerateVerseWindow : public COpenedWindow {
public:
    INT_PTR DoModal(CWnd* parent) override
    {
        CRegenerationDlg dialog(parent);
        dialog.Document = In.doc;
        dialog.RegenerateSourceTextType = static_cast<::SourceTextType>(In.sourceTextType);
        dialog.RegenerateBook = In.book;
        dialog.RegenerateChapter = In.chapter;
        dialog.RegenerateVerse = In.verse;
        dialog.RegenerateAudience = In.mode >= 1 && In.mode <= 5 ? In.mode : 1;
        dialog.ShowSavedTextsPanel = In.kind == 1;
        const INT_PTR answer = dialog.DoModal();
        Out.changed = dialog.VerseSaved;
        return answer;
    }
};

}  // namespace

void RegisterOpenerWindows()
{
    // Every new project starts with switched-off theta-grid adjustment rules
    // for its object attributes and events, made without a question.
    CSelectTargetLanguage::BuildThetaGridRules = [](CQM1Doc& doc) {
        CThetaGridRuleBuilder builder(doc);
        builder.BuildObjectAttributeThetaGridRules();
        builder.BuildEventThetaGridRules();
    };
    // The setup sheet's "Grammar" tab: the grammar options page, whose hide
    // boxes ask for the grammar tree afresh.
    RegisterGrammarOptionsPageTemplate();
    CTranslationSetup::MakeGrammarPage = [](CQM1Doc* doc) {
        auto page = std::make_unique<CGrammarBuilderCaseFrameDlg>();
        page->m_pDoc = doc;
        CGrammarBuilderCaseFrameDlg* shown = page.get();
        return CTranslationSetup::GrammarPage{std::move(page), [shown] { return shown->m_bRulesChanged; }};
    };
    // Export Grammar Options' "Order the Topics".
    RegisterGrammarTopicOrderWindow();
    // The relative clause sheet's second page: the relativization strategies.
    RegisterRelativizationPageTemplate();
    CRelativeClauseDlg::MakeStrategiesPage = [](CQM1Doc* doc, const CString& language) {
        RegisterRelativizationPageTemplate(doc ? doc->GetTargetFontName(FALSE, CString()) : CString());
        auto page = std::make_unique<CGrammarBuilderRelativeClauseDlg>();
        page->m_pDoc = doc;
        page->m_LanguageName = language;
        return std::unique_ptr<CPropertyPage>(std::move(page));
    };
    // "Other Grammars": the Lexical Rules dialog embedded in the development view.
    RegisterLexicalRulesTool();
    // The development view's "Setup": the development setup sheet.
    RegisterTranslationSetupTool();
    // "Complex Concepts": the list picker in its mode 10.
    RegisterComplexConceptsList();
    // The one-line prompt, the gloss and comment dialog, the stem features
    // dialog and the category picker, which the document opens by key.
    RegisterEntryDialogWindows();
    // "Edit Names", the development view's "Feature Set" and the feature
    // picker's "Feature Set": the category names and Edit Feature Set dialogs.
    RegisterOntologyWindows();
    // The feature copying rule editor (rule type 1).
    RegisterFeatureCopyingEditors();
    // The development view's "Export Grammar": the export options dialog.
    RegisterRuleDialogWindows();
    // The source analysis's feature setting and part of speech
    // disambiguation rule editors.
    RegisterFeatureSettingWindows();
    // Every structure-to-structure rule kind: the transfer rule editor.
    RegisterTransferRuleEditors();
    // Spellout, pronoun spellout and lexical rules: the "Spellout Rule" editor.
    RegisterSpelloutRuleEditors();
    // The affix-hopping rule editor (rule type 11).
    RegisterAffixHoppingRuleEditors();
    // Find/replace rules (type 9): the grammar tree, Other Grammars, "Select a rule to edit".
    RegisterFindReplaceRuleEditors();
    // The clitic rule editor (rule type 6), with its template.
    RegisterCliticEditors();
    // "Target Alphabetizing Character Sequence" (Lexicon Setup, Fonts) and
    // the new project's alphabet: the alphabetical sequence dialog; the
    // word picker; the output editor's choice among a word's concepts.
    RegisterLexiconWindows();
    // Phrase structure rules (type 8): the grammar tree, Other Grammars, the rule list and the
    // development view's offer of a rule for a new constituent.
    RegisterPhraseStructureRuleEditors();
    // A concept's target words: the Mappings dialog.
    RegisterSourceAndTargetWindows();
    // The alphabet dialog's "Phonetic Features" and "Capital Letters", the
    // features of a character just added, the pickers' "Feature Set".
    RegisterPhoneticFeaturesWindows();
    RegisterWordMorphophonemicRuleEditors();
    // Movement rules (type 7): the grammar tree, Other Grammars, "Select a rule to edit".
    RegisterMovementRuleEditors();
    // The Word List's row of an occurrence, and the templates of Regenerate Verse.
    RegisterVerseWindows();
    // The source text editor's tools that other windows use (the Word
    // List's Update Occurrences).
    RegisterSourceTextWindows();
    // The source-data preparation form.
    RegisterSourceDataWindows();
    // Alternative Analyses for the development view and Copy to a Grammar
    // Issue.
    RegisterAnalysisDialogWindows();
    // The target-text view's "Setup", Help > About and the Proposition
    // Analysis view's "Comparison Details".
    RegisterAudienceWindows();
    // "Grammar Issues": the test bench of the grammar.
    RegisterGrammarIssuesWindow();
    // The verb case frames' and the theta grids' "Argument Structure".
    RegisterArgumentStructureWindow();
    // The development view's and the Lexical Rules dialog's "Grammar Wizard".
    RegisterGrammarWizardWindow();
    // "Automatic Rule Development", which no command opens: a sheet with the page.
    RegisterRuleDevelopmentWindow();
    // "Complex Concept Expansion Rules", which no command opens either.
    RegisterComplexConceptPageWindow();
    // The vocabulary quiz's list of entries.
    RegisterQuizWindows();
    // The search tools (Search Text).
    RegisterSearchWindows();
    // The tense/aspect/mood and speech style rule table of the development
    // view's grammar tree and of the Lexical Rules dialog.
    RegisterTenseAspectMoodWindow();
    // "Feature Adjustment Rules" from the grammar trees, and "Styles of Direct
    // Speech", which no command opens.
    RegisterFeatureAdjustmentWindows();
    // The transfer rule editor's "Generate a Verse".
    CWindowOpeners::Register(OpenerWindow::RegenerateVerse,
        [] { return std::unique_ptr<COpenedWindow>(std::make_unique<CRegenerateVerseWindow>()); });
}
