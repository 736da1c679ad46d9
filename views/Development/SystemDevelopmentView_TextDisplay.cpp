#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::ShowTargetText()
{
}

void CSystemDevelopmentView::ShowSavedTranslation()
{
}

void CSystemDevelopmentView::ColorTextRange(CRichEdit3Ctrl& edit, int start, int end, COLORREF colour)
{
    (void)edit;
    (void)start;
    (void)end;
    (void)colour;
}

void CSystemDevelopmentView::ResetTextColor(CRichEdit3Ctrl& edit)
{
    (void)edit;
}

void CSystemDevelopmentView::SetTargetFontOnRange(CRichEdit3Ctrl& edit, int start, int end)
{
    (void)edit;
    (void)start;
    (void)end;
}

void CSystemDevelopmentView::AdjustSelectionForFontTags()
{
}

void CSystemDevelopmentView::NormalizeIgnoredRanges(int list)
{
    (void)list;
}

CString CSystemDevelopmentView::RemoveIgnoredGeneratedRanges(const CString& text)
{
    (void)text;
    return {};
}

CString CSystemDevelopmentView::RemoveIgnoredSavedRanges(const CString& text, int offset)
{
    (void)text;
    (void)offset;
    return {};
}

void CSystemDevelopmentView::LoadSearchHit(int wordCount, int foundToken, int book, int chapter, int verse, int sourceTextType)
{
    (void)wordCount;
    (void)foundToken;
    (void)book;
    (void)chapter;
    (void)verse;
    (void)sourceTextType;
}

void CSystemDevelopmentView::ShowSearchHitVerse(int book, int chapter, int verse, int sourceTextType)
{
    (void)book;
    (void)chapter;
    (void)verse;
    (void)sourceTextType;
}

void CSystemDevelopmentView::OnSaveVerse()
{
}

CString CSystemDevelopmentView::BuildSentenceBracketing()
{
    return {};
}

void CSystemDevelopmentView::OnRetrieveDocumentText()
{
}

void CSystemDevelopmentView::OnCompareIgnoringTargetSelection()
{
}

void CSystemDevelopmentView::OnCompareIgnoringSavedSelection()
{
}

void CSystemDevelopmentView::OnSelectEnglishAudience()
{
}

void CSystemDevelopmentView::OnSelchangeTargetText(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}
