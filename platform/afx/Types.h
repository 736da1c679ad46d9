#pragma once
// The basic value types and constants that the code of a Windows-style
// application is written with, so that the system's own code reads as it was
// designed.
#include <cstdint>

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Text is UTF-16 throughout, as on the original platform.
using TCHAR = char16_t;
using WCHAR = char16_t;
using LPTSTR = char16_t*;
using LPCTSTR = const char16_t*;
using LPWSTR = char16_t*;
using LPCWSTR = const char16_t*;
#define _T(x) u##x
#define _TEXT(x) u##x
