#pragma once
// Run-time class information and creation by class: the frame makes views
// and the document template makes the document and the frame from nothing
// but a CRuntimeClass.
//
//     class CMyView : public CFormView {
//         DECLARE_DYNCREATE(CMyView)
//     ...
//     IMPLEMENT_DYNCREATE(CMyView, CFormView)
//     ...
//     CCmdTarget* p = RUNTIME_CLASS(CMyView)->CreateObject();
#include "platform/afx/Types.h"

#include <type_traits>

class CCmdTarget;

struct CRuntimeClass {
    const char* m_lpszClassName = nullptr;
    // Allocates an object of the class; nullptr for a class that is not
    // dynamically creatable.
    CCmdTarget* (*m_pfnCreateObject)() = nullptr;
    // The nearest base with run-time class information, or nullptr.
    CRuntimeClass* (*m_pfnGetBaseClass)() = nullptr;

    // A new object of the class, or nullptr when the class cannot be created
    // this way.
    CCmdTarget* CreateObject() const;
    // TRUE when this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

namespace afx_detail {

// The run-time class of T's nearest class that declares one; nullptr when none does.
template <typename T>
CRuntimeClass* RuntimeClassOf()
{
    if constexpr (requires { T::GetThisClass(); })
        return T::GetThisClass();
    else
        return nullptr;
}

}  // namespace afx_detail

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// GetRuntimeClass is a virtual of its own in each class that declares it, so
// a class whose bases have none still gets one.
#define DECLARE_DYNAMIC(class_name)                         \
public:                                                     \
    static CRuntimeClass* GetThisClass();                   \
    virtual CRuntimeClass* GetRuntimeClass() const;         \
    BOOL IsKindOf(const CRuntimeClass* pClass) const        \
    {                                                       \
        return GetRuntimeClass()->IsDerivedFrom(pClass);    \
    }

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CCmdTarget* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                        \
    CRuntimeClass* class_name::GetThisClass()                                                  \
    {                                                                                          \
        static CRuntimeClass rc{#class_name, pfnNew,                                           \
            &afx_detail::RuntimeClassOf<base_class_name>};                                     \
        return &rc;                                                                            \
    }                                                                                          \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                     \
    CCmdTarget* class_name::CreateObject() { return new class_name; }        \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
