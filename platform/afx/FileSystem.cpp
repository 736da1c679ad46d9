/*
 * Offers the original platform's file calls on top of std::filesystem, with paths converted to
 * UTF-8 and back. Most calls first pass their path through AfxResolveNoCase, so that a name
 * written in another letter case finds the file on disk. Copying, moving and deleting then tell
 * the registered release handlers which files are about to be touched, and only afterwards check
 * and change them. Failures come back as FALSE, an empty string or the path unchanged, through the
 * std::error_code overloads. The handler list is the only state the calls share, apart from a
 * counter for temporary names.
 */
#include "platform/afx/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Guards g_handlers; hold it for each read or change of the list.
std::mutex g_handlersMutex;
std::vector<AfxFileReleaseHandler> g_handlers;

fs::path ToPath(const CString& s)
{
    return fs::path(s.ToUtf8());
}
CString FromPath(const fs::path& p)
{
    return CString::FromUtf8(p.string());
}

// Exists in any form, a dangling link included.
bool Exists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Gives each handler the absolute path with "." and ".." folded: "/a/./b/../c" arrives as "/a/c".
// Links are not followed.
void ReleaseFiles(std::initializer_list<fs::path> paths)
{
    std::vector<AfxFileReleaseHandler> handlers;
    {
        // The list is copied and the lock dropped before any handler runs: the mutex is not
        // recursive, so a handler that adds or removes a handler would otherwise deadlock.
        std::lock_guard<std::mutex> lock(g_handlersMutex);
        handlers = g_handlers;
    }
    for (const fs::path& p : paths) {
        std::error_code ec;
        fs::path full = fs::absolute(p, ec);
        if (ec)
            full = p;
        const CString name = FromPath(full.lexically_normal());
        for (AfxFileReleaseHandler handler : handlers)
            handler(name);
    }
}

// A name beside `target` for writing a new file before moving it into place.
fs::path TempBeside(const fs::path& target)
{
    // Process id and counter keep names apart between processes and threads, as in "x.txt.~812-0".
    // Staying in the target's folder keeps the later rename within one file system.
    static std::atomic<unsigned> counter{0};
    fs::path temp = target;
    temp += ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

// Copies `from` over `to` through a file beside `to`; on failure `to` is untouched.
bool CopyThroughTemp(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    const fs::path temp = TempBeside(to);
    bool ok = fs::copy_file(from, temp, fs::copy_options::overwrite_existing, ec);
    if (ok) {
        // Keep the modification time, as copies did on the original platform.
        const auto stamp = fs::last_write_time(from, ec);
        // A time stamp that cannot be read or set does not fail the copy; only the rename's result
        // in ec decides.
        if (!ec)
            fs::last_write_time(temp, stamp, ec);
        fs::rename(temp, to, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}

// "*" and "?" matching of texts already in one letter case.
bool WildcardMatch(std::u16string_view pattern, std::u16string_view name)
{
    // starP is the last "*" met and starN the place in the name where its match ends. On a
    // mismatch that "*" takes one more character and matching resumes behind it: "*.tx" on
    // "a.t.tx" fails at the first "." and succeeds from the second.
    std::size_t p = 0, n = 0, starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be "*", which matches nothing
    // as well.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

} // namespace

// ZARN_HOME, when set and not empty, wins over the folder of the running executable. Trailing
// slashes go, but a lone "/" stays.
CString AfxGetProgramFolder()
{
    const char* home = std::getenv("ZARN_HOME");
    fs::path folder;
    if (home && *home) {
        folder = home;
    } else {
        std::error_code ec;
        folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
    }
    CString result = FromPath(folder);
    while (result.GetLength() > 1 && result[result.GetLength() - 1] == u'/')
        result.Delete(result.GetLength() - 1);
    return result;
}

CString AfxGetCurrentDirectory()
{
    std::error_code ec;
    return FromPath(fs::current_path(ec));
}

BOOL SetCurrentDirectory(LPCTSTR path)
{
    if (!path || !*path)
        return FALSE;
    std::error_code ec;
    fs::current_path(ToPath(AfxResolveNoCase(path)), ec);
    return ec ? FALSE : TRUE;
}

// An absolute name replaces the folder altogether; otherwise exactly one "/" is put in where the
// folder does not end with one.
CString AfxPathJoin(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || (!name.IsEmpty() && name[0] == u'/'))
        return name;
    if (name.IsEmpty())
        return folder;
    return folder[folder.GetLength() - 1] == u'/' ? folder + name : folder + u"/" + name;
}

// Only the last part of the path is matched without regard to case; the folder must be spelled as
// on disk. An exact match wins, dangling links included. When nothing matches, the path comes back
// as given, so it can still name a file to be created.
CString AfxResolveNoCase(const CString& path)
{
    if (path.IsEmpty() || Exists(ToPath(path)))
        return path;
    const int slash = path.ReverseFind(u'/');
    const CString folder = slash < 0 ? CString() : path.Left(slash + 1);
    const CString name = path.Mid(slash + 1);
    if (name.IsEmpty())
        return path;

    std::error_code ec;
    fs::directory_iterator it(folder.IsEmpty() ? fs::path(".") : ToPath(folder), ec);
    if (ec)
        return path;
    CString best;
    bool found = false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const CString candidate = FromPath(it->path().filename());
        // Of several names differing only in case, the smallest by Compare is taken, so the answer
        // does not depend on the directory's order.
        if (candidate.CompareNoCase(name) == 0 && (!found || candidate.Compare(best) < 0)) {
            best = candidate;
            found = true;
        }
    }
    return found ? folder + best : path;
}

BOOL AfxFileExists(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    std::error_code ec;
    return fs::is_regular_file(ToPath(AfxResolveNoCase(path)), ec) ? TRUE : FALSE;
}

CString AfxGetFullPathName(const CString& path)
{
    if (path.IsEmpty())
        return path;
    std::error_code ec;
    const fs::path full = fs::absolute(ToPath(path), ec);
    if (ec)
        return path;
    CString name = FromPath(full.lexically_normal());
    // "/a/b/" names the folder "/a/b".
    if (name.GetLength() > 1 && name.Right(1) == u"/")
        name = name.Left(name.GetLength() - 1);
    return name;
}

BOOL AfxIsSameFile(const CString& a, const CString& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return FALSE;
    // Comparing the names first lets two spellings of a file that does not exist yet count as the
    // same; equivalent needs existing files, and also recognises links.
    if (AfxGetFullPathName(a) == AfxGetFullPathName(b))
        return TRUE;
    std::error_code ec;
    return fs::equivalent(ToPath(a), ToPath(b), ec) && !ec ? TRUE : FALSE;
}

BOOL AfxIsSymbolicLink(const CString& path)
{
    if (path.IsEmpty())
        return FALSE;
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(ToPath(AfxResolveNoCase(path)), ec)) ? TRUE : FALSE;
}

// Follows a chain of links to its end. Empty for a path that is no link and for a link whose
// target is gone.
CString AfxLinkTarget(const CString& path)
{
    if (!AfxIsSymbolicLink(path))
        return CString();
    std::error_code ec;
    const fs::path target = fs::canonical(ToPath(AfxResolveNoCase(path)), ec);
    return ec ? CString() : FromPath(target);
}

// Gives bare names of regular files, not of folders. The list is emptied first, so it stays empty
// when the folder cannot be read.
void AfxFindFiles(const CString& folder, const CString& pattern, CStringArray& names)
{
    names.RemoveAll();
    // "*.*" stands for every file; taken literally it would miss names without a dot, such as
    // "README".
    CString lowerPattern = pattern == CString(u"*.*") ? CString(u"*") : pattern;
    lowerPattern.MakeLower();

    std::vector<CString> found;
    std::error_code ec;
    fs::directory_iterator it(folder.IsEmpty() ? fs::path(".") : ToPath(AfxResolveNoCase(folder)), ec);
    if (ec)
        return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statError;
        if (!it->is_regular_file(statError))
            continue;
        CString name = FromPath(it->path().filename());
        CString lowerName = name;
        lowerName.MakeLower();
        if (WildcardMatch(lowerPattern.str(), lowerName.str()))
            found.push_back(std::move(name));
    }
    std::sort(found.begin(), found.end(), [](const CString& a, const CString& b) {
        const int c = a.CompareNoCase(b);
        // Names equal but for case are ordered by Compare, which keeps the order the same from run
        // to run.
        return c != 0 ? c < 0 : a.Compare(b) < 0;
    });
    for (CString& name : found)
        names.Add(std::move(name));
}

BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists)
{
    if (!from || !to || !*from || !*to)
        return FALSE;
    const fs::path source = ToPath(AfxResolveNoCase(from));
    const fs::path target = ToPath(AfxResolveNoCase(to));
    ReleaseFiles({source, target});

    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return FALSE;
    // SameFile refuses a copy of a file onto itself, also when the two paths reach it through a
    // link.
    if (Exists(target) && (failIfExists || fs::is_directory(target, ec) || SameFile(source, target)))
        return FALSE;
    return CopyThroughTemp(source, target) ? TRUE : FALSE;
}

BOOL MoveFile(LPCTSTR from, LPCTSTR to)
{
    return MoveFileEx(from, to, MOVEFILE_COPY_ALLOWED);
}

BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags)
{
    if (!from || !to || !*from || !*to)
        return FALSE;
    const fs::path source = ToPath(AfxResolveNoCase(from));
    // Resolving "A.TXT" finds an existing "a.txt". If that is the source itself, the name as given
    // is restored below, since renaming the file to its old name would change nothing.
    fs::path target = ToPath(AfxResolveNoCase(to));
    // A change of letter case alone renames the file to the name as given.
    const bool caseOnly = SameFile(source, target);
    if (caseOnly)
        target = ToPath(to);
    ReleaseFiles({source, target});

    std::error_code ec;
    if (!Exists(source))
        return FALSE;
    // A case-only change skips this check. Otherwise an existing target is replaced only with
    // MOVEFILE_REPLACE_EXISTING, and never when either side is a folder.
    if (!caseOnly && Exists(target)) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING) || fs::is_directory(target, ec) ||
            fs::is_directory(source, ec))
            return FALSE;
    }
    fs::rename(source, target, ec);
    if (!ec)
        return TRUE;
    // rename cannot cross file systems; only that error leads to copy and delete, and only for
    // regular files. A folder can therefore be moved within one file system but not to another.
    if (ec != std::errc::cross_device_link || !(flags & MOVEFILE_COPY_ALLOWED) ||
        !fs::is_regular_file(source, ec))
        return FALSE;
    if (!CopyThroughTemp(source, target))
        return FALSE;
    // The data is safe at the destination; a source that cannot be deleted
    // stays behind, and the move still counts as done.
    fs::remove(source, ec);
    return TRUE;
}

BOOL DeleteFile(LPCTSTR path)
{
    if (!path || !*path)
        return FALSE;
    const fs::path target = ToPath(AfxResolveNoCase(path));
    ReleaseFiles({target});
    std::error_code ec;
    // symlink_status looks at the link itself, so a link is deleted rather than its target, even
    // when it dangles. Folders are refused here because fs::remove would delete an empty one.
    const fs::file_status status = fs::symlink_status(target, ec);
    if (ec || !fs::exists(status) || fs::is_directory(status))
        return FALSE;
    return fs::remove(target, ec) && !ec ? TRUE : FALSE;
}

void AfxAddFileReleaseHandler(AfxFileReleaseHandler handler)
{
    std::lock_guard<std::mutex> lock(g_handlersMutex);
    // Null and already listed handlers are ignored, so a handler added twice is called once per
    // file and one removal is enough.
    if (handler && std::find(g_handlers.begin(), g_handlers.end(), handler) == g_handlers.end())
        g_handlers.push_back(handler);
}

void AfxRemoveFileReleaseHandler(AfxFileReleaseHandler handler)
{
    std::lock_guard<std::mutex> lock(g_handlersMutex);
    g_handlers.erase(std::remove(g_handlers.begin(), g_handlers.end(), handler), g_handlers.end());
}
