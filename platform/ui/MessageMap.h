#pragma once
// Message maps: each window class has a static table of entries (message or
// notification, control id or id range, member handler). Dispatch walks the
// table of the object's class and then those of its bases, and the first
// entry that matches handles the message.
//
// The tables are written with macros in the style the code base was designed
// with:
//
//     BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//         ON_BN_CLICKED(IDC_ADD, &CMyDlg::OnAdd)
//         ON_MESSAGE(WM_USER + 18, &CMyDlg::OnEditorClosed)
//         ON_WM_MOUSEMOVE()
//     END_MESSAGE_MAP()
//
// Each entry is a captureless lambda defined inside the class's own static
// member function, so handlers may be protected or private, and every call is
// checked by the compiler: no member pointer is ever cast to another type.
#include "platform/afx/Point.h"
#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WinTypes.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CScrollBar;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct DRAWITEMSTRUCT;
struct MEASUREITEMSTRUCT;
struct CREATESTRUCT;

#define afx_msg

// Command-message codes that are not control notifications.
inline constexpr int CN_COMMAND = 0;
inline constexpr int CN_UPDATE_COMMAND_UI = -1;

// What a WM_NOTIFY dispatch carries through OnCmdMsg's pExtra.
struct AFX_NOTIFY {
    LRESULT* pResult = nullptr;
    NMHDR* pNMHDR = nullptr;
};
// Filled in by OnCmdMsg when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
};

// One parameter of a control event (the grid's events): a value, or a value
// the handler may change (a by-reference flag such as "cancel"), which the
// caller reads back after the call.
struct AfxEventArg {
    std::variant<long long, double, CString> value{0LL};
    bool byRef = false;

    AfxEventArg() = default;
    template <typename T>
        requires std::is_integral_v<T>
    AfxEventArg(T v, bool ref = false) : value(static_cast<long long>(v)), byRef(ref)
    {
    }
    AfxEventArg(double v, bool ref = false) : value(v), byRef(ref) {}
    AfxEventArg(float v, bool ref = false) : value(static_cast<double>(v)), byRef(ref) {}
    AfxEventArg(CString v, bool ref = false) : value(std::move(v)), byRef(ref) {}
    AfxEventArg(LPCTSTR v, bool ref = false) : value(CString(v)), byRef(ref) {}

    long long AsInteger() const;
    double AsDouble() const;
    CString AsText() const;
};
using AfxEventArgs = std::vector<AfxEventArg>;

// One dispatch: the message and where its handler puts a result.
struct AfxMsgCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT id = 0;           // command or control id
    UINT code = 0;         // notification code or event number
    void* extra = nullptr;  // NMHDR*, CCmdUI* or AfxEventArgs*
    LRESULT result = 0;
};
// TRUE when the handler took the message.
using AfxMsgThunk = BOOL (*)(CCmdTarget* target, AfxMsgCall& call);

enum class AfxSig : unsigned char {
    Message,       // any window message by number (ON_WM_*, ON_MESSAGE)
    Command,       // WM_COMMAND: a command, or a control notification, by id or id range
    UpdateUI,      // command enabling (CN_UPDATE_COMMAND_UI)
    Notify,        // WM_NOTIFY by code and id or id range
    Event,         // a control event by control id and event number
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // window message (WM_COMMAND and WM_NOTIFY for those kinds)
    UINT nCode;     // notification code or event number
    UINT nID;       // first control or command id
    UINT nLastID;   // last id of a range (equal to nID otherwise)
    AfxSig sig;
    AfxMsgThunk pfn;  // nullptr ends a table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the first entry for `sig`/`message`/`code`/`id` in `map` and its bases.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(
    const AFX_MSGMAP* map, AfxSig sig, UINT message, UINT code, UINT id);

namespace afx_detail {

template <typename T>
T EventArgAs(const AfxEventArg& a)
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, CString>)
        return a.AsText();
    else if constexpr (std::is_floating_point_v<U>)
        return static_cast<U>(a.AsDouble());
    else
        return static_cast<U>(a.AsInteger());
}

template <typename T>
void EventArgStore(AfxEventArg& a, const T& v)
{
    if constexpr (std::is_same_v<T, CString>)
        a.value = v;
    else if constexpr (std::is_floating_point_v<T>)
        a.value = static_cast<double>(v);
    else
        a.value = static_cast<long long>(v);
}

// Holds one converted parameter; a pointer parameter points at a local copy
// that is written back to the argument after the call.
template <typename P>
struct EventParam {
    using U = std::remove_cvref_t<P>;
    U v;
    explicit EventParam(AfxEventArg& a) : v(EventArgAs<U>(a)) {}
    U& get() { return v; }
    void WriteBack(AfxEventArg&) {}
};
template <typename P>
struct EventParam<P*> {
    using U = std::remove_cv_t<P>;
    U v;
    AfxEventArg* arg;
    explicit EventParam(AfxEventArg& a) : v(EventArgAs<U>(a)), arg(&a) {}
    U* get() { return &v; }
    void WriteBack(AfxEventArg& a) { EventArgStore(a, v); }
};

template <typename C, typename R, typename... P, std::size_t... I>
BOOL CallEventImpl(C* obj, R (C::*fn)(P...), AfxEventArgs& args, std::index_sequence<I...>)
{
    if (args.size() < sizeof...(P))
        args.resize(sizeof...(P));
    std::tuple<EventParam<P>...> params{EventParam<P>(args[I])...};
    if constexpr (std::is_same_v<R, void>) {
        (obj->*fn)(std::get<I>(params).get()...);
        (std::get<I>(params).WriteBack(args[I]), ...);
        return TRUE;
    } else {
        const BOOL handled = static_cast<BOOL>((obj->*fn)(std::get<I>(params).get()...));
        (std::get<I>(params).WriteBack(args[I]), ...);
        return handled;
    }
}

// Calls a handler whose parameters are any of short/int/long/float/double/
// BOOL/CString and pointers to them, converting the event's arguments.
template <typename T, typename C, typename R, typename... P>
BOOL CallEvent(T* obj, R (C::*fn)(P...), AfxEventArgs& args)
{
    return CallEventImpl<C>(obj, fn, args, std::index_sequence_for<P...>{});
}

// Parameter makers for the standard window-message handlers.
CPoint PointFromLParam(LPARAM lp);
CWnd* WndFromWParam(WPARAM wp);
CWnd* WndFromLParam(LPARAM lp);
CScrollBar* ScrollBarFromLParam(LPARAM lp);
CDC* DCFromWParam(WPARAM wp);

}  // namespace afx_detail

// ---------------------------------------------------------------------------
// Declaring and defining tables.

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                    \
    {                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                  \
        using TheBaseClass = baseClass;                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                         \
    {0, 0, 0, 0, AfxSig::Message, nullptr}                                        \
    }                                                                             \
    ;                                                                             \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                           \
    }

// Event sink tables (control events such as the grid's), kept apart from the
// message map as the original did; same walk, same entry type.
#define DECLARE_EVENTSINK_MAP()                         \
protected:                                              \
    static const AFX_MSGMAP* GetThisEventSinkMap();     \
    const AFX_MSGMAP* GetEventSinkMap() const override;

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                           \
    const AFX_MSGMAP* theClass::GetEventSinkMap() const { return GetThisEventSinkMap(); } \
    const AFX_MSGMAP* theClass::GetThisEventSinkMap()                                      \
    {                                                                                      \
        using ThisClass [[maybe_unused]] = theClass;                                                      \
        using TheBaseClass = baseClass;                                                    \
        static const AFX_MSGMAP_ENTRY _eventEntries[] = {

#define END_EVENTSINK_MAP()                                                           \
    {0, 0, 0, 0, AfxSig::Event, nullptr}                                              \
    }                                                                                 \
    ;                                                                                 \
    static const AFX_MSGMAP eventMap = {&TheBaseClass::GetThisEventSinkMap, &_eventEntries[0]}; \
    return &eventMap;                                                                 \
    }

// The parameter type list that the original tables carried is not needed:
// the handler's own parameter types drive the conversion.
#define VTS_NONE ""
#define VTS_I2 "2 "
#define VTS_I4 "3 "
#define VTS_R4 "4 "
#define VTS_R8 "5 "
#define VTS_BOOL "11 "
#define VTS_BSTR "8 "
#define VTS_PI2 "p2 "
#define VTS_PI4 "p3 "
#define VTS_PR4 "p4 "
#define VTS_PBOOL "p11 "

// ON_EVENT(CMyDlg, IDC_GRID, 50, OnClickGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
#define ON_EVENT(theClass, id_, dispid, pfnHandler, vtsParams)                                      \
    {0, static_cast<UINT>(dispid), static_cast<UINT>(id_), static_cast<UINT>(id_), AfxSig::Event,   \
        [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                                                 \
            return afx_detail::CallEvent(static_cast<ThisClass*>(t), &theClass::pfnHandler,        \
                *static_cast<AfxEventArgs*>(c.extra));                                             \
        }},
#define ON_EVENT_RANGE(theClass, idFirst_, idLast_, dispid, pfnHandler, vtsParams)                   \
    {0, static_cast<UINT>(dispid), static_cast<UINT>(idFirst_), static_cast<UINT>(idLast_),          \
        AfxSig::Event, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                                  \
            AfxEventArgs& a = *static_cast<AfxEventArgs*>(c.extra);                                \
            a.insert(a.begin(), AfxEventArg(static_cast<long long>(c.id)));                        \
            const BOOL r = afx_detail::CallEvent(static_cast<ThisClass*>(t), &theClass::pfnHandler, a); \
            a.erase(a.begin());                                                                    \
            return r;                                                                              \
        }},

// ---------------------------------------------------------------------------
// Commands and control notifications (WM_COMMAND).

#define ON_COMMAND(id_, memberFxn)                                                              \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id_), static_cast<UINT>(id_), \
        AfxSig::Command, [](CCmdTarget* t, AfxMsgCall&) -> BOOL {                              \
            (static_cast<ThisClass*>(t)->*(memberFxn))();                                      \
            return TRUE;                                                                       \
        }},
// handler(UINT id)
#define ON_COMMAND_RANGE(id_, idLast_, memberFxn)                                                    \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id_), static_cast<UINT>(idLast_), \
        AfxSig::Command, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                                \
            (static_cast<ThisClass*>(t)->*(memberFxn))(c.id);                                      \
            return TRUE;                                                                           \
        }},
// BOOL handler(UINT id): FALSE lets the command go on to the next target.
#define ON_COMMAND_EX(id_, memberFxn)                                                           \
    {WM_COMMAND, static_cast<UINT>(CN_COMMAND), static_cast<UINT>(id_), static_cast<UINT>(id_), \
        AfxSig::Command, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                            \
            return (static_cast<ThisClass*>(t)->*(memberFxn))(c.id);                           \
        }},
// handler(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id_, memberFxn)                                                          \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id_),                   \
        static_cast<UINT>(id_), AfxSig::UpdateUI, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {         \
            (static_cast<ThisClass*>(t)->*(memberFxn))(static_cast<CCmdUI*>(c.extra));              \
            return TRUE;                                                                            \
        }},
#define ON_UPDATE_COMMAND_UI_RANGE(id_, idLast_, memberFxn)                                            \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id_),                   \
        static_cast<UINT>(idLast_), AfxSig::UpdateUI, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {     \
            (static_cast<ThisClass*>(t)->*(memberFxn))(static_cast<CCmdUI*>(c.extra));              \
            return TRUE;                                                                            \
        }},
// A control notification: handler()
#define ON_CONTROL(wNotifyCode, id_, memberFxn)                                                   \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id_), static_cast<UINT>(id_), \
        AfxSig::Command, [](CCmdTarget* t, AfxMsgCall&) -> BOOL {                                \
            (static_cast<ThisClass*>(t)->*(memberFxn))();                                        \
            return TRUE;                                                                         \
        }},
// handler(UINT id)
#define ON_CONTROL_RANGE(wNotifyCode, id_, idLast_, memberFxn)                                         \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id_), static_cast<UINT>(idLast_), \
        AfxSig::Command, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                                  \
            (static_cast<ThisClass*>(t)->*(memberFxn))(c.id);                                        \
            return TRUE;                                                                             \
        }},

#define ON_BN_CLICKED(id_, memberFxn) ON_CONTROL(BN_CLICKED, id_, memberFxn)
#define ON_BN_DOUBLECLICKED(id_, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id_, memberFxn)
#define ON_BN_SETFOCUS(id_, memberFxn) ON_CONTROL(BN_SETFOCUS, id_, memberFxn)
#define ON_BN_KILLFOCUS(id_, memberFxn) ON_CONTROL(BN_KILLFOCUS, id_, memberFxn)
#define ON_EN_CHANGE(id_, memberFxn) ON_CONTROL(EN_CHANGE, id_, memberFxn)
#define ON_EN_UPDATE(id_, memberFxn) ON_CONTROL(EN_UPDATE, id_, memberFxn)
#define ON_EN_SETFOCUS(id_, memberFxn) ON_CONTROL(EN_SETFOCUS, id_, memberFxn)
#define ON_EN_KILLFOCUS(id_, memberFxn) ON_CONTROL(EN_KILLFOCUS, id_, memberFxn)
#define ON_EN_MAXTEXT(id_, memberFxn) ON_CONTROL(EN_MAXTEXT, id_, memberFxn)
#define ON_CBN_SELCHANGE(id_, memberFxn) ON_CONTROL(CBN_SELCHANGE, id_, memberFxn)
#define ON_CBN_DBLCLK(id_, memberFxn) ON_CONTROL(CBN_DBLCLK, id_, memberFxn)
#define ON_CBN_SETFOCUS(id_, memberFxn) ON_CONTROL(CBN_SETFOCUS, id_, memberFxn)
#define ON_CBN_KILLFOCUS(id_, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id_, memberFxn)
#define ON_CBN_EDITCHANGE(id_, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id_, memberFxn)
#define ON_CBN_EDITUPDATE(id_, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id_, memberFxn)
#define ON_CBN_DROPDOWN(id_, memberFxn) ON_CONTROL(CBN_DROPDOWN, id_, memberFxn)
#define ON_CBN_CLOSEUP(id_, memberFxn) ON_CONTROL(CBN_CLOSEUP, id_, memberFxn)
#define ON_CBN_SELENDOK(id_, memberFxn) ON_CONTROL(CBN_SELENDOK, id_, memberFxn)
#define ON_CBN_SELENDCANCEL(id_, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id_, memberFxn)
#define ON_LBN_SELCHANGE(id_, memberFxn) ON_CONTROL(LBN_SELCHANGE, id_, memberFxn)
#define ON_LBN_DBLCLK(id_, memberFxn) ON_CONTROL(LBN_DBLCLK, id_, memberFxn)
#define ON_LBN_SETFOCUS(id_, memberFxn) ON_CONTROL(LBN_SETFOCUS, id_, memberFxn)
#define ON_LBN_KILLFOCUS(id_, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id_, memberFxn)
#define ON_STN_CLICKED(id_, memberFxn) ON_CONTROL(STN_CLICKED, id_, memberFxn)
#define ON_STN_DBLCLK(id_, memberFxn) ON_CONTROL(STN_DBLCLK, id_, memberFxn)

// ---------------------------------------------------------------------------
// WM_NOTIFY notifications.

// handler(NMHDR*, LRESULT*)
#define ON_NOTIFY(wNotifyCode, id_, memberFxn)                                                   \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id_), static_cast<UINT>(id_), \
        AfxSig::Notify, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                              \
            (static_cast<ThisClass*>(t)->*(memberFxn))(static_cast<NMHDR*>(c.extra), &c.result); \
            return TRUE;                                                                        \
        }},
// handler(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(wNotifyCode, id_, idLast_, memberFxn)                                         \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id_), static_cast<UINT>(idLast_), \
        AfxSig::Notify, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                                  \
            (static_cast<ThisClass*>(t)->*(memberFxn))(c.id, static_cast<NMHDR*>(c.extra), &c.result); \
            return TRUE;                                                                            \
        }},
// BOOL handler(UINT id, NMHDR*, LRESULT*): FALSE lets the parent handle it too.
#define ON_NOTIFY_EX(wNotifyCode, id_, memberFxn)                                                \
    {WM_NOTIFY, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id_), static_cast<UINT>(id_), \
        AfxSig::Notify, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL {                              \
            return (static_cast<ThisClass*>(t)->*(memberFxn))(c.id, static_cast<NMHDR*>(c.extra), &c.result); \
        }},

// ---------------------------------------------------------------------------
// Window messages.

// LRESULT handler(WPARAM, LPARAM), for WM_USER+n and any other number.
#define ON_MESSAGE(message_, memberFxn)                                                        \
    {static_cast<UINT>(message_), 0, 0, 0, AfxSig::Message, [](CCmdTarget* t, AfxMsgCall& c) -> BOOL { \
         c.result = static_cast<LRESULT>((static_cast<ThisClass*>(t)->*(memberFxn))(c.wParam, c.lParam)); \
         return TRUE;                                                                         \
     }},

#define AFX_WM_ENTRY(message_, body)                                                        \
    {message_, 0, 0, 0, AfxSig::Message, [](CCmdTarget* t, [[maybe_unused]] AfxMsgCall& c) -> BOOL { \
         [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(t);                    \
         body;                                                                             \
         return TRUE;                                                                      \
     }},

#define ON_WM_CREATE() \
    AFX_WM_ENTRY(WM_CREATE, c.result = self->OnCreate(reinterpret_cast<CREATESTRUCT*>(c.lParam)))
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, self->OnDestroy())
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, self->OnClose())
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, self->OnPaint())
#define ON_WM_ERASEBKGND() \
    AFX_WM_ENTRY(WM_ERASEBKGND, c.result = self->OnEraseBkgnd(afx_detail::DCFromWParam(c.wParam)))
#define ON_WM_SIZE() \
    AFX_WM_ENTRY(WM_SIZE, self->OnSize(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(c.wParam)))
#define ON_WM_SHOWWINDOW() \
    AFX_WM_ENTRY(WM_SHOWWINDOW, self->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)))
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, self->OnSetFocus(afx_detail::WndFromWParam(c.wParam)))
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, self->OnKillFocus(afx_detail::WndFromWParam(c.wParam)))
#define ON_WM_MOUSEMOVE() \
    AFX_WM_ENTRY(WM_MOUSEMOVE, self->OnMouseMove(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_LBUTTONDOWN() \
    AFX_WM_ENTRY(WM_LBUTTONDOWN, self->OnLButtonDown(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_LBUTTONUP() \
    AFX_WM_ENTRY(WM_LBUTTONUP, self->OnLButtonUp(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_LBUTTONDBLCLK() \
    AFX_WM_ENTRY(WM_LBUTTONDBLCLK, self->OnLButtonDblClk(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_RBUTTONDOWN() \
    AFX_WM_ENTRY(WM_RBUTTONDOWN, self->OnRButtonDown(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_RBUTTONUP() \
    AFX_WM_ENTRY(WM_RBUTTONUP, self->OnRButtonUp(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_RBUTTONDBLCLK() \
    AFX_WM_ENTRY(WM_RBUTTONDBLCLK, self->OnRButtonDblClk(static_cast<UINT>(c.wParam), afx_detail::PointFromLParam(c.lParam)))
// BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint); delta is 120 per notch.
#define ON_WM_MOUSEWHEEL()                                                                                    \
    AFX_WM_ENTRY(WM_MOUSEWHEEL, c.result = self->OnMouseWheel(LOWORD(c.wParam), GET_WHEEL_DELTA_WPARAM(c.wParam), \
                                    afx_detail::PointFromLParam(c.lParam)))
#define ON_WM_KEYDOWN()                                                                                 \
    AFX_WM_ENTRY(WM_KEYDOWN, self->OnKeyDown(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_KEYUP() \
    AFX_WM_ENTRY(WM_KEYUP, self->OnKeyUp(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_CHAR() \
    AFX_WM_ENTRY(WM_CHAR, self->OnChar(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_SYSKEYDOWN()                                                                                    \
    AFX_WM_ENTRY(WM_SYSKEYDOWN, self->OnSysKeyDown(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_VSCROLL()                                                                            \
    AFX_WM_ENTRY(WM_VSCROLL, self->OnVScroll(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), \
                                 afx_detail::ScrollBarFromLParam(c.lParam)))
#define ON_WM_HSCROLL()                                                                            \
    AFX_WM_ENTRY(WM_HSCROLL, self->OnHScroll(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)), \
                                 afx_detail::ScrollBarFromLParam(c.lParam)))
#define ON_WM_CONTEXTMENU() \
    AFX_WM_ENTRY(WM_CONTEXTMENU, self->OnContextMenu(afx_detail::WndFromWParam(c.wParam), afx_detail::PointFromLParam(c.lParam)))
// HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor): wParam the DC, lParam the
// control, the kind in AfxMsgCall::code.
#define ON_WM_CTLCOLOR()                                                                              \
    AFX_WM_ENTRY(WM_CTLCOLOR, c.result = reinterpret_cast<LRESULT>(self->OnCtlColor(                  \
                                  afx_detail::DCFromWParam(c.wParam), afx_detail::WndFromLParam(c.lParam), c.code)))
#define ON_WM_DRAWITEM()                                                                   \
    AFX_WM_ENTRY(WM_DRAWITEM, self->OnDrawItem(static_cast<int>(c.wParam), reinterpret_cast<DRAWITEMSTRUCT*>(c.lParam)))
#define ON_WM_MEASUREITEM()                                                                   \
    AFX_WM_ENTRY(WM_MEASUREITEM, self->OnMeasureItem(static_cast<int>(c.wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(c.lParam)))
#define ON_WM_SETCURSOR()                                                                               \
    AFX_WM_ENTRY(WM_SETCURSOR, c.result = self->OnSetCursor(afx_detail::WndFromWParam(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)))
#define ON_WM_CAPTURECHANGED() \
    AFX_WM_ENTRY(WM_CAPTURECHANGED, self->OnCaptureChanged(afx_detail::WndFromLParam(c.lParam)))
