#pragma once
// Files and folders. Paths are Linux paths with "/" as the separator.
//
// The original file system ignored letter case; this one keeps it, so the
// functions here find the last component of a path ignoring case when no
// file has it exactly ("english.mdb" finds "English.mdb"). Copy, move and
// delete therefore also act on a file whose name differs only in case.
#include "platform/afx/String.h"
#include "platform/afx/StringArray.h"
#include "platform/afx/Types.h"

// The folder of the program's databases: the folder named by the environment
// variable ZARN_HOME when it is set and not empty, else the executable's
// folder. No trailing "/".
CString AfxGetProgramFolder();
// The working folder of the process.
CString AfxGetCurrentDirectory();
BOOL SetCurrentDirectory(LPCTSTR path);

// folder + "/" + name with one "/" between them; an empty folder gives the
// name, an absolute name is returned unchanged.
CString AfxPathJoin(const CString& folder, const CString& name);

// The existing file or folder whose last path component equals that of
// `path` ignoring letter case (CompareNoCase), an exact match first and the
// first in sorted order among several; `path` unchanged when none matches.
CString AfxResolveNoCase(const CString& path);
// TRUE when a file (not a folder) exists under that name, ignoring case.
BOOL AfxFileExists(const CString& path);
// The whole path of a file or folder, as GetFullPathName gives it: from the
// working folder when relative, without "." or ".." components (links are
// left as they are: the path is the one the person uses).
CString AfxGetFullPathName(const CString& path);
// TRUE when two paths name one file or folder: the same whole path, or one
// reached through a link (or another mount) of the other.
BOOL AfxIsSameFile(const CString& a, const CString& b);
// TRUE when the path itself is a symbolic link (ignoring case as above),
// whatever it leads to.
BOOL AfxIsSymbolicLink(const CString& path);
// The whole path of the file a symbolic link leads to, every link on the way
// followed; empty when the path is no link or leads nowhere.
CString AfxLinkTarget(const CString& path);

// The names (without folder) of the files in `folder` (the working folder
// when empty) matching `pattern` ("*" any run, "?" one character, letter case
// ignored; "*.*" matches every name), sorted ignoring case. `names` is emptied
// first. Folders are not listed.
void AfxFindFiles(const CString& folder, const CString& pattern, CStringArray& names);

// Copies a file; with failIfExists an existing destination makes it fail.
// The copy is written beside the destination and moved into place, so a
// failed copy leaves no half-written file and an existing one as it was.
BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists);

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_COPY_ALLOWED = 0x2;
// Moves or renames a file or folder; fails when the destination exists.
// A file moves to another device as a copy followed by deleting the source,
// the source deleted only after the copy is complete.
BOOL MoveFile(LPCTSTR from, LPCTSTR to);
// MoveFile with flags: MOVEFILE_REPLACE_EXISTING replaces an existing file;
// without MOVEFILE_COPY_ALLOWED a move to another device fails.
BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags);
// Deletes a file (not a folder).
BOOL DeleteFile(LPCTSTR path);

// Before CopyFile, MoveFile(Ex) and DeleteFile change anything, each handler
// is called with every path the call touches (source and destination), as an
// absolute path without "." or ".." components, so that whoever holds such a
// file open (the database layer) can let go of it. A handler is called even
// when the operation then fails. Adding a handler twice keeps one.
using AfxFileReleaseHandler = void (*)(const CString& path);
void AfxAddFileReleaseHandler(AfxFileReleaseHandler handler);
void AfxRemoveFileReleaseHandler(AfxFileReleaseHandler handler);
