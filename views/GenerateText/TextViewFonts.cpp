/*
 * Makes and releases the fonts of a text view, working on CFont objects that belong to the caller
 * and are reached through references. Each font is made on its own and a failure is reported at
 * once, so one missing font does not stop the rest. The underlined and italic fonts are copies, so
 * the font they are based on has to be made first.
 */
#include "views/GenerateText/TextViewFonts.h"

#include <functional>

#include "document/QM1Doc.h"

namespace {
// Creates a font, first letting go of one left from an earlier initial update.
void MakeTextViewFont(CFont& font, const std::function<BOOL()>& create, LPCTSTR failure)
{
    // A CFont that still holds a handle must not be given a second one, and the old font would be
    // leaked.
    font.DeleteObject();
    if (!create())
        AfxMessageBox(failure);
}

// A copy of `base` with only the underline or the italic attribute set.
BOOL MakeStyledCopy(CFont& font, const CFont& base, BOOL underline, BOOL italic)
{
    // The copy takes over face, height and weight from the base, so no device context is needed.
    LOGFONT lf{};
    base.GetLogFont(&lf);
    if (underline)
        lf.lfUnderline = TRUE;
    if (italic)
        lf.lfItalic = TRUE;
    return font.CreateFontIndirect(&lf);
}
}  // namespace

void CTextViewFonts::Create(CQM1Doc& doc, CDC* dc, BOOL withCC, int kjvPoints, int sourceTextType)
{
    const CString targetName = doc.GetTargetFontName(FALSE, CString());
    const int targetSize = doc.GetTargetFontSize(FALSE, CString());
    // CreatePointFont counts in tenths of a point, so a size of 12 is passed as 120.
    MakeTextViewFont(target, [&] { return target.CreatePointFont(targetSize * 10, targetName, dc); },
        u"Unable to create target font.");
    // Without script conversion ccTarget is left untouched.
    if (withCC) {
        const CString ccName = doc.GetTargetFontName(TRUE, CString());
        const int ccSize = doc.GetTargetFontSize(TRUE, CString());
        MakeTextViewFont(ccTarget, [&] { return ccTarget.CreatePointFont(ccSize * 10, ccName, dc); },
            u"Unable to create CC target font.");
    }
    MakeTextViewFont(arial, [&] { return arial.CreatePointFont(100, u"Arial", dc); }, u"Unable to create Arial font.");
    // Must follow the creation of arial, whose attributes it reads.
    MakeTextViewFont(underlinedArial, [&] { return MakeStyledCopy(underlinedArial, arial, TRUE, FALSE); },
        u"Unable to create underlined Arial font.");
    MakeTextViewFont(kjv, [&] { return kjv.CreatePointFont(kjvPoints * 10, u"Arial", dc); },
        u"Unable to create KJV font.");
    // Must follow the creation of target, for the same reason.
    MakeTextViewFont(italicTarget, [&] { return MakeStyledCopy(italicTarget, target, FALSE, TRUE); },
        u"Unable to create italicized target font.");
    const CString sourceName = doc.GetSourceFontName(sourceTextType);
    const int sourceSize = doc.GetSourceFontSize(sourceTextType);
    MakeTextViewFont(source, [&] { return source.CreatePointFont(sourceSize * 10, sourceName, dc); },
        u"Unable to create source font.");
}

void CTextViewFonts::DeleteAll()
{
    // DeleteObject on a font that was never made does nothing, so this may run at any time and
    // more than once.
    for (CFont* font : {&target, &ccTarget, &arial, &underlinedArial, &kjv, &italicTarget, &source})
        font->DeleteObject();
}
