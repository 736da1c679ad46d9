// Mode 10 of the list picker: complex concepts switched on and off per
// audience, a comment per category, and the concepts' hover box.
#include "shared/SemanticDomainNamesDlg.h"

#include "document/QM1Doc.h"

void CSemanticDomainNamesDlg::SetUpActivationMode() {}
void CSemanticDomainNamesDlg::SetUpActivationGrid() {}
void CSemanticDomainNamesDlg::LayOutAudienceColumns() {}
void CSemanticDomainNamesDlg::LoadActivationCategory() {}
void CSemanticDomainNamesDlg::SaveActivationStatus() {}
// The result is TRUE on every call, and no member is read or changed.
BOOL CSemanticDomainNamesDlg::SaveCategoryComment() { return TRUE; }
// Gives FALSE for every text, an empty one included.
BOOL CSemanticDomainNamesDlg::CommentHasSeparator(const CString&) { return FALSE; }
// The faces passed in do not affect the result, which is an empty string of runs.
CString CSemanticDomainNamesDlg::FontRunsOfFaces(const std::vector<CString>&) { return CString(); }
CString CSemanticDomainNamesDlg::GetTargetFontRuns(CRichEdit3Ctrl&) { return CString(); }
void CSemanticDomainNamesDlg::ApplyCommentFontRuns() {}
void CSemanticDomainNamesDlg::ApplyTargetFontToRange(long, long, CRichEdit3Ctrl&) {}
void CSemanticDomainNamesDlg::UseArialForTyping(CRichEdit3Ctrl&) {}
void CSemanticDomainNamesDlg::UseTargetFontForTyping(CRichEdit3Ctrl&) {}
void CSemanticDomainNamesDlg::ShrinkCommentLead(CRichEdit3Ctrl&) {}
void CSemanticDomainNamesDlg::HideHoverText() {}
// The text comes back with no line breaks added. The two reference arguments are not written, so a
// caller that reads them after the call must have set them before it.
CString CSemanticDomainNamesDlg::WrapHoverText(const CString& text, int&, int&) { return text; }
void CSemanticDomainNamesDlg::OnMouseMoveGrid1661(short, short, long, long) {}
void CSemanticDomainNamesDlg::OnUpdateComplexConceptRules() {}
void CSemanticDomainNamesDlg::OnSelChangeCategory() {}
void CSemanticDomainNamesDlg::OnChangeComment() {}
void CSemanticDomainNamesDlg::OnMsgFilterComment(NMHDR*, LRESULT*) {}
void CSemanticDomainNamesDlg::OnMouseMove(UINT, CPoint) {}
