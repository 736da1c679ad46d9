/*
 * Builds dialog templates as plain data and keeps them by id until a dialog is created from one.
 * The rc functions each fill in a control description, the DialogControl modifiers refine it, and
 * AfxRegisterTemplate stores the finished template. CDialog then looks it up with AfxFindTemplate
 * and turns its dialog units into pixels with ToPixels, so a template must be registered before
 * its dialog is created.
 */
#include "platform/ui/DialogTemplate.h"

#include <cmath>
#include <unordered_map>

// Like the other modifiers, works on a copy and returns it: calls can be chained, and a discarded
// result changes nothing.
DialogControl DialogControl::Hidden() const
{
    DialogControl c = *this;
    c.style &= ~WS_VISIBLE;
    return c;
}

DialogControl DialogControl::Disabled() const
{
    DialogControl c = *this;
    c.style |= WS_DISABLED;
    return c;
}

DialogControl DialogControl::Checked() const
{
    DialogControl c = *this;
    c.checked = TRUE;
    return c;
}

DialogControl DialogControl::Group() const { return Style(WS_GROUP); }

DialogControl DialogControl::TabStop() const { return Style(WS_TABSTOP); }

DialogControl DialogControl::Style(DWORD add) const
{
    DialogControl c = *this;
    c.style |= add;
    return c;
}

DialogControl DialogControl::ExStyle(DWORD add) const
{
    DialogControl c = *this;
    c.exStyle |= add;
    return c;
}

int DialogTemplate::BaseUnitX() const
{
    // Size 8 gives exactly 6; others are scaled and rounded, so size 10 gives 7.5, rounded to 8.
    return fontSize == 8 ? 6 : static_cast<int>(std::lround(6.0 * fontSize / 8.0));
}

int DialogTemplate::BaseUnitY() const
{
    return fontSize == 8 ? 13 : static_cast<int>(std::lround(13.0 * fontSize / 8.0));
}

CRect DialogTemplate::ToPixels(const CRect& dlu) const
{
    const int bx = BaseUnitX(), by = BaseUnitY();
    // Multiplies before the integer division to keep precision. Each edge is converted by itself,
    // so touching rectangles still touch, but equal widths may differ by a pixel: with bx 6, 0..1
    // becomes 0..1 and 1..2 becomes 1..3.
    return CRect(dlu.left * bx / 4, dlu.top * by / 8, dlu.right * bx / 4, dlu.bottom * by / 8);
}

namespace rc {

namespace {
DialogControl Make(CtlClass cls, LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    DialogControl c;
    c.cls = cls;
    c.text = text ? CString(text) : CString();
    c.id = id;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    // The style argument can only add bits; a control that starts invisible needs Hidden()
    // afterwards.
    c.style = WS_CHILD | WS_VISIBLE | style;
    return c;
}
}  // namespace

DialogControl PushButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Button, text, id, x, y, cx, cy, BS_PUSHBUTTON | style);
}
DialogControl DefPushButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    // CDialog::GetDefID searches for this button type to find what Enter presses.
    return Make(CtlClass::Button, text, id, x, y, cx, cy, BS_DEFPUSHBUTTON | style);
}
DialogControl CheckBox(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Button, text, id, x, y, cx, cy, BS_AUTOCHECKBOX | style);
}
DialogControl RadioButton(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Button, text, id, x, y, cx, cy, BS_AUTORADIOBUTTON | style);
}
DialogControl GroupBox(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Button, text, id, x, y, cx, cy, BS_GROUPBOX | style);
}
DialogControl LText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Static, text, id, x, y, cx, cy, SS_LEFT | style);
}
DialogControl CText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Static, text, id, x, y, cx, cy, SS_CENTER | style);
}
DialogControl RText(LPCTSTR text, int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Static, text, id, x, y, cx, cy, SS_RIGHT | style);
}
DialogControl EditText(int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::Edit, nullptr, id, x, y, cx, cy, WS_BORDER | style);
}
DialogControl ComboBox(int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::ComboBox, nullptr, id, x, y, cx, cy, style);
}
DialogControl ListBox(int id, int x, int y, int cx, int cy, DWORD style)
{
    return Make(CtlClass::ListBox, nullptr, id, x, y, cx, cy, WS_BORDER | style);
}
DialogControl Control(LPCTSTR text, int id, CtlClass cls, DWORD style, int x, int y, int cx, int cy)
{
    return Make(cls, text, id, x, y, cx, cy, style);
}
DialogControl Grid(int id, const DatatblDesign* design, int x, int y, int cx, int cy, DWORD style)
{
    DialogControl c = Make(CtlClass::Datatbl, nullptr, id, x, y, cx, cy, style);
    // Only the pointer is kept, so the design must outlive every template holding this control.
    c.grid = design;
    return c;
}

}  // namespace rc

namespace {
std::unordered_map<UINT, DialogTemplate>& Templates()
{
    // Built on first call, so registering during static initialization works in any order.
    static std::unordered_map<UINT, DialogTemplate> templates;
    return templates;
}
}  // namespace

// Stores a copy; a second template with the same id replaces the first.
void AfxRegisterTemplate(const DialogTemplate& tmpl) { Templates()[tmpl.id] = tmpl; }

const DialogTemplate* AfxFindTemplate(UINT id)
{
    auto it = Templates().find(id);
    // The pointer stays valid as more templates are added, since the map does not move its
    // elements.
    return it == Templates().end() ? nullptr : &it->second;
}
