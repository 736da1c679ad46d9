#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::RedisplayStructure(int wordCount)
{
    (void)wordCount;
}

void CSystemDevelopmentView::HighlightWord(int token, int kind, BOOL scroll)
{
    (void)token;
    (void)kind;
    (void)scroll;
}

void CSystemDevelopmentView::ClearWordHighlights()
{
}

void CSystemDevelopmentView::ScrollToWord(int token)
{
    (void)token;
}

void CSystemDevelopmentView::ResetGridScroll()
{
}

int CSystemDevelopmentView::HitTestWord()
{
    return 0;
}

CFont& CSystemDevelopmentView::SourceFont()
{
    return m_smallArialFont;
}

CFont& CSystemDevelopmentView::LabelFont()
{
    return m_smallArialFont;
}

CFont& CSystemDevelopmentView::TargetFont()
{
    return m_smallArialFont;
}
