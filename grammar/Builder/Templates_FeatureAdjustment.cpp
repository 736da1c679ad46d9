// Templates 302 ("Feature Adjustment Rules") and 332 ("Styles of Direct
// Speech"), and the pictures of their undo buttons and value trees.
#include "grammar/Builder/FeatureAdjustmentIds.h"

#include "platform/ui.h"
#include "resources/DatatblDesigns.h"

namespace {

// Fills the background, strokes the shaft with a pen, then lays a filled triangle over its left
// end. At the registered 16 by 12 pixels the shaft runs from (13, 9) up to (13, 6), slants to (10,
// 3) and goes left to (6, 3). The head's points are fixed, so a larger picture would lengthen the
// shaft but not the head.
void PaintUndoArrow(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, RGB(240, 240, 240));
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, RGB(0, 0, 128));
    CPen* old = dc.SelectObject(&pen);
    // A curve from the right back over to the left, ending in a head.
    dc.MoveTo(cx - 3, cy - 3);
    dc.LineTo(cx - 3, 6);
    dc.LineTo(cx - 6, 3);
    dc.LineTo(6, 3);
    // The old pen goes back before the local one is destroyed, since GDI can't delete an object
    // that is still selected. It also means the head is outlined with the device context's own
    // pen, not the two-pixel blue one.
    dc.SelectObject(old);
    const POINT head[] = {{2, 3}, {7, 0}, {7, 7}};
    CBrush brush(RGB(0, 0, 128));
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Polygon(head, 3);
    dc.SelectObject(oldBrush);
}

// Leaves a three-pixel white margin round a teal square: at 12 by 12 the square is 6 by 6. A size
// of 6 or less would leave no square.
void PaintTreeImage(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
    dc.FillSolidRect(3, 3, cx - 6, cy - 6, RGB(0, 128, 128));
}

}  // namespace

void RegisterTreeImageBitmap() { AfxRegisterBitmap(IDB_FA_TREE_IMAGE, 12, 12, PaintTreeImage); }

void RegisterFeatureAdjustmentTemplates()
{
    AfxRegisterBitmap(IDB_FA_UNDO, 16, 12, PaintUndoArrow);
    RegisterTreeImageBitmap();
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    // Shared by the trees of both templates. TVS_SHOWSELALWAYS keeps the chosen node marked while
    // the focus is on one of the buttons.
    const DWORD tree = WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

    // Two layouts share the area under the explanation. The grid shows at first, from y 40 to 194;
    // the category and feature boxes, the rule buttons and the tree start hidden over the same
    // area, the tree also ending at 194. Changing the size of one layout means checking the other.
    AfxRegisterTemplate({.id = IDD_HIDE_FEATURES,
        .caption = u"Feature Adjustment Rules",
        .cx = 438,
        .cy = 201,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::PushButton(u"Hide Features", IDC_FA_HIDE_FEATURES, 7, 7, 80, 14),
            rc::PushButton(u"Collapse Feature Values", IDC_FA_COLLAPSE_VALUES, 92, 7, 100, 14),
            rc::PushButton(u"Add New Features", IDC_FA_ADD_NEW_FEATURES, 197, 7, 80, 14),
            rc::DefPushButton(u"Close", IDCANCEL, 381, 7, 50, 14),
            rc::CText(u"Select the Features that you want to Hide because they're irrelevant to your language.",
                IDC_FA_EXPLANATION, 7, 26, 424, 10),
            rc::Grid(IDC_FA_GRID, DatatblDesignFor(IDD_HIDE_FEATURES, IDC_FA_GRID), 7, 40, 424, 154),
            rc::LText(u"Syntactic Category", IDC_FA_CATEGORY_LABEL, 7, 42, 64, 8).Hidden(),
            rc::ComboBox(IDC_FA_CATEGORY, 72, 40, 100, 150, dropList).Hidden(),
            rc::LText(u"Feature", IDC_FA_FEATURE_LABEL, 180, 42, 28, 8).Hidden(),
            rc::ComboBox(IDC_FA_FEATURE, 210, 40, 125, 150, dropList).Hidden(),
            rc::PushButton(u"Add New Feature Value", IDC_FA_ADD_VALUE, 7, 58, 90, 14).Hidden(),
            rc::PushButton(u"Reset Rule", IDC_FA_RESET_RULE, 102, 58, 50, 14).Hidden(),
            rc::PushButton(u"", IDC_FA_UNDO, 157, 58, 18, 14).Hidden(),
            rc::PushButton(u"Remove", IDC_FA_REMOVE, 180, 58, 40, 14).Hidden(),
            rc::PushButton(u"Feature Set", IDC_FA_FEATURE_SET, 225, 58, 50, 14).Hidden(),
            rc::LText(u"Default Collapsing Rule:", IDC_FA_DEFAULT_RULE_LABEL, 345, 42, 86, 8).Hidden(),
            rc::PushButton(u"Past / Present / Future", IDC_FA_DEFAULT_RULE, 345, 58, 86, 14).Hidden(),
            rc::Control(u"", IDC_FA_TREE, CtlClass::TreeView, tree, 7, 78, 424, 116).Hidden(),
        }});

    // Uses the same control numbers as the template above for the explanation, the value, reset
    // and undo buttons and the tree, so code can address them alike in both windows. Here they are
    // visible from the start.
    AfxRegisterTemplate({.id = IDD_SPEECH_STYLES,
        .caption = u"Styles of Direct Speech",
        .cx = 436,
        .cy = 196,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::CText(u"Enter the Styles of Direct Speech that are relevant to your language.  Then drag speech "
                      u"situations to your values.",
                IDC_FA_EXPLANATION, 28, 11, 379, 10),
            rc::PushButton(u"Add New Style of Direct Speech", IDC_FA_ADD_VALUE, 8, 25, 115, 14),
            rc::PushButton(u"Reset Rule", IDC_FA_RESET_RULE, 178, 25, 50, 14),
            rc::PushButton(u"", IDC_FA_UNDO, 244, 25, 18, 14),
            rc::DefPushButton(u"Close", IDCANCEL, 391, 25, 38, 14),
            rc::Control(u"", IDC_FA_TREE, CtlClass::TreeView, tree, 8, 43, 421, 146),
        }});
}
