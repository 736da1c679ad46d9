#include "document/QM1Doc.h"
// Placeholder definitions; filled in by role files.
CString CQM1Doc::GetCurrentLanguage() { return CString(); }
CString CQM1Doc::GetStringProperty([[maybe_unused]] int key) { return CString(); }
BOOL CQM1Doc::SetStringProperty([[maybe_unused]] int key, [[maybe_unused]] CString value) { return FALSE; }
int CQM1Doc::GetFlagProperty([[maybe_unused]] int key) { return 0; }
BOOL CQM1Doc::SetFlagProperty([[maybe_unused]] int key, [[maybe_unused]] int value) { return FALSE; }
void CQM1Doc::LoadFlagProperties() {  }
int CQM1Doc::GetIntProperty([[maybe_unused]] int key) { return 0; }
BOOL CQM1Doc::SetIntProperty([[maybe_unused]] int key, [[maybe_unused]] int value) { return FALSE; }
COLORREF CQM1Doc::GetColorProperty([[maybe_unused]] int key) { return 0; }
BOOL CQM1Doc::SetColorProperty([[maybe_unused]] COLORREF colour, [[maybe_unused]] int key) { return FALSE; }
int CQM1Doc::GetDisplayHelpNotesInGrammarIntroduction() { return 0; }
int CQM1Doc::GetIncludeAllAlternativeAnalyses() { return 0; }
BOOL CQM1Doc::SetDisplayHelpNotesInGrammarIntroduction([[maybe_unused]] int value) { return FALSE; }
BOOL CQM1Doc::SetIncludeAllAlternativeAnalyses([[maybe_unused]] int value) { return FALSE; }
CString CQM1Doc::GetAudienceName([[maybe_unused]] int audience, [[maybe_unused]] CString language) { return CString(); }
CString CQM1Doc::GetCurrentAudienceFlags() { return CString(); }
BOOL CQM1Doc::SetCurrentAudience([[maybe_unused]] int audience) { return FALSE; }
CString CQM1Doc::GetSourceFontName([[maybe_unused]] int sourceTextType) { return CString(); }
BOOL CQM1Doc::SetSourceFontName([[maybe_unused]] CString name, [[maybe_unused]] int sourceTextType) { return FALSE; }
int CQM1Doc::GetSourceFontSize([[maybe_unused]] int sourceTextType) { return 0; }
BOOL CQM1Doc::SetSourceFontSize([[maybe_unused]] int size, [[maybe_unused]] int sourceTextType) { return FALSE; }
int CQM1Doc::GetSourceTableRowHeight([[maybe_unused]] int sourceTextType) { return 0; }
BOOL CQM1Doc::SetSourceTableRowHeight([[maybe_unused]] int height, [[maybe_unused]] int sourceTextType) { return FALSE; }
CString CQM1Doc::GetTargetFontName([[maybe_unused]] BOOL scriptConversion, [[maybe_unused]] CString language) { return CString(); }
BOOL CQM1Doc::SetTargetFontName([[maybe_unused]] CString name, [[maybe_unused]] BOOL scriptConversion) { return FALSE; }
int CQM1Doc::GetTargetFontSize([[maybe_unused]] BOOL scriptConversion, [[maybe_unused]] CString language) { return 0; }
BOOL CQM1Doc::SetTargetFontSize([[maybe_unused]] int size, [[maybe_unused]] BOOL scriptConversion) { return FALSE; }
int CQM1Doc::GetTargetEditControlHeight([[maybe_unused]] CString language) { return 0; }
BOOL CQM1Doc::SetTargetEditControlHeight([[maybe_unused]] int height) { return FALSE; }
int CQM1Doc::GetTargetTableRowHeight([[maybe_unused]] CString language) { return 0; }
BOOL CQM1Doc::SetTargetTableRowHeight([[maybe_unused]] int height) { return FALSE; }
COLORREF CQM1Doc::GetTargetTableBackgroundColor([[maybe_unused]] CString language) { return 0; }
BOOL CQM1Doc::SetTargetTableBackgroundColor([[maybe_unused]] COLORREF colour) { return FALSE; }
void CQM1Doc::LoadTargetFontNames() {  }
int CQM1Doc::GetAdaptationFontSize() { return 0; }
BOOL CQM1Doc::SetAdaptationFontSize([[maybe_unused]] int size) { return FALSE; }
int CQM1Doc::GetAdaptationEditControlHeight() { return 0; }
BOOL CQM1Doc::SetAdaptationEditControlHeight([[maybe_unused]] int height) { return FALSE; }
int CQM1Doc::GetAdaptationTableRowHeight() { return 0; }
BOOL CQM1Doc::SetAdaptationTableRowHeight([[maybe_unused]] int height) { return FALSE; }
COLORREF CQM1Doc::GetUsersFeatureValuesColor() { return 0; }
BOOL CQM1Doc::SetUsersFeatureValuesColor([[maybe_unused]] COLORREF colour) { return FALSE; }
void CQM1Doc::LoadCCTableForScript() {  }
BOOL CQM1Doc::SetCCTableForScript([[maybe_unused]] int value) { return FALSE; }
BOOL CQM1Doc::SetCCTableForScriptFileName([[maybe_unused]] CString fileName) { return FALSE; }
void CQM1Doc::LoadSourceTextSettings() {  }
BOOL CQM1Doc::SelectSourceText([[maybe_unused]] int sourceTextType) { return FALSE; }
BOOL CQM1Doc::SetSourceText([[maybe_unused]] CString name) { return FALSE; }
void CQM1Doc::LoadSourceDatabaseNames() {  }
BOOL CQM1Doc::SetSourceDatabaseNames([[maybe_unused]] CString grammarIntroductionDb, [[maybe_unused]] CString communityTextsDb, [[maybe_unused]] CString englishBibleDb, [[maybe_unused]] CString missionsDocumentsDb, [[maybe_unused]] CString ontologyDb) { return FALSE; }
CString CQM1Doc::GetMainImagePath() { return CString(); }
BOOL CQM1Doc::SetMainImagePath([[maybe_unused]] CString file) { return FALSE; }
CString CQM1Doc::GetNameInTitleBar() { return CString(); }
BOOL CQM1Doc::SetNameInTitleBar([[maybe_unused]] CString name) { return FALSE; }
CString CQM1Doc::GetTranslationSetup() { return CString(); }
BOOL CQM1Doc::SetTranslationSetup([[maybe_unused]] CString setup) { return FALSE; }
CString CQM1Doc::GetDevelopmentSetup() { return CString(); }
BOOL CQM1Doc::SetDevelopmentSetup([[maybe_unused]] CString setup) { return FALSE; }
CString CQM1Doc::GetTranslationColors() { return CString(); }
BOOL CQM1Doc::SetTranslationColors([[maybe_unused]] CString colours) { return FALSE; }
CString CQM1Doc::GetLexemeColors() { return CString(); }
BOOL CQM1Doc::SetLexemeColors([[maybe_unused]] CString colours) { return FALSE; }
int CQM1Doc::GetTranslationText() { return 0; }
BOOL CQM1Doc::SetTranslationText([[maybe_unused]] int value) { return FALSE; }
CString CQM1Doc::GetIncludedFeatures([[maybe_unused]] int which, [[maybe_unused]] CString language) { return CString(); }
BOOL CQM1Doc::SetIncludedFeatures([[maybe_unused]] int which, [[maybe_unused]] CString digits) { return FALSE; }
int CQM1Doc::GetQuizWaitTime([[maybe_unused]] BOOL targetToGloss, [[maybe_unused]] int which) { return 0; }
BOOL CQM1Doc::SetQuizWaitTime([[maybe_unused]] BOOL targetToGloss, [[maybe_unused]] int which, [[maybe_unused]] int value) { return FALSE; }
void CQM1Doc::GetBreakpointDialogLocation([[maybe_unused]] int& left, [[maybe_unused]] int& top) {  }
BOOL CQM1Doc::SetBreakpointDialogLocation([[maybe_unused]] int left, [[maybe_unused]] int top) { return FALSE; }
CString CQM1Doc::GetComplexConceptActivationComment([[maybe_unused]] int item) { return CString(); }
BOOL CQM1Doc::SetComplexConceptActivationComment([[maybe_unused]] int item, [[maybe_unused]] CString comment) { return FALSE; }
BOOL CQM1Doc::SetImplicitInfo([[maybe_unused]] CString digits) { return FALSE; }
BOOL CQM1Doc::SetAlwaysUseSyntacticNames([[maybe_unused]] int value) { return FALSE; }
BOOL CQM1Doc::SetDatabaseArchiveDate() { return FALSE; }
int CQM1Doc::GetColumnWidth([[maybe_unused]] int syntacticCategory, [[maybe_unused]] int view, [[maybe_unused]] CString columnName) { return 0; }
BOOL CQM1Doc::SetColumnWidth([[maybe_unused]] int syntacticCategory, [[maybe_unused]] int view, [[maybe_unused]] CString columnName, [[maybe_unused]] int width) { return FALSE; }
void CQM1Doc::GetCurrentPassage([[maybe_unused]] int* book, [[maybe_unused]] int* chapter, [[maybe_unused]] int* beginningVerse, [[maybe_unused]] int* endingVerse, [[maybe_unused]] int slot) {  }
BOOL CQM1Doc::SetReadingReference([[maybe_unused]] int book, [[maybe_unused]] int chapter, [[maybe_unused]] int beginningVerse, [[maybe_unused]] int endingVerse, [[maybe_unused]] int slot) { return FALSE; }
void CQM1Doc::GetDevelopmentReference([[maybe_unused]] int* book, [[maybe_unused]] int* chapter, [[maybe_unused]] int* verse, [[maybe_unused]] int slot) {  }
BOOL CQM1Doc::SetDevelopmentReference([[maybe_unused]] int book, [[maybe_unused]] int chapter, [[maybe_unused]] int verse, [[maybe_unused]] int slot) { return FALSE; }
void CQM1Doc::GetRangeReferences([[maybe_unused]] int* startBook, [[maybe_unused]] int* startChapter, [[maybe_unused]] int* startVerse, [[maybe_unused]] int* endBook, [[maybe_unused]] int* endChapter, [[maybe_unused]] int* endVerse, [[maybe_unused]] int slot) {  }
BOOL CQM1Doc::SetRangeReferences([[maybe_unused]] int startBook, [[maybe_unused]] int startChapter, [[maybe_unused]] int startVerse, [[maybe_unused]] int endBook, [[maybe_unused]] int endChapter, [[maybe_unused]] int endVerse, [[maybe_unused]] int slot) { return FALSE; }
CString CQM1Doc::GetAnalysisReference() { return CString(); }
BOOL CQM1Doc::SetAnalysisReference([[maybe_unused]] CString reference) { return FALSE; }
CString CQM1Doc::GetPassageList([[maybe_unused]] int kind) { return CString(); }
BOOL CQM1Doc::SetPassageList([[maybe_unused]] CString list, [[maybe_unused]] int kind) { return FALSE; }
CString CQM1Doc::ScanPassageListText() { return CString(); }
std::unique_ptr<CDatatblFont> CQM1Doc::CreateTargetOleFont() { return nullptr; }
std::unique_ptr<CDatatblFont> CQM1Doc::CreateSourceOleFont([[maybe_unused]] int sourceTextType) { return nullptr; }
std::unique_ptr<CDatatblFont> CQM1Doc::CreateAdaptationOleFont() { return nullptr; }
CString CQM1Doc::GetProgramVersion() { return CString(); }
