#pragma once
// What this process can tell of a database file's contents without reading
// them, so that what was read from an unchanged file need not be read again.
#include <cstdint>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"

// A file as the system knows it, whatever path reaches it.
struct CDaoFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const CDaoFileIdentity&) const = default;
};

// A file's identity and what a write to it changes: its size and its
// modification and change times.
struct CDaoFileStamp {
    CDaoFileIdentity identity;
    std::int64_t size = 0;
    std::int64_t modified[2] = {0, 0};
    std::int64_t changed[2] = {0, 0};
    std::uint64_t links = 0;
    bool operator==(const CDaoFileStamp&) const = default;
    // The same file, as the last write to it left it: a change of its
    // status alone (permissions, owner, attributes, a link made or removed)
    // moves its change time and writes nothing. (A copy written over it that
    // puts the time back changes the status time alone too: what the file
    // holds tells those apart, see the connection.)
    bool SameWriteAs(const CDaoFileStamp& left) const
    {
        return identity == left.identity && size == left.size && modified[0] == left.modified[0] &&
               modified[1] == left.modified[1];
    }
};

// The stamp of the file a path names now (following a link); all zero when
// it names no file.
CDaoFileStamp DaoFileStampOf(const CString& path);

// The stamps of a database file and of the log beside it, and the commits
// this process made to it (a commit within one tick of the clock may leave
// both stamps as they were). Two equal versions mean the same contents.
struct CDaoFileVersion {
    CDaoFileStamp file;
    CDaoFileStamp log;
    std::uint64_t commits = 0;
    bool operator==(const CDaoFileVersion&) const = default;
};

// The version of the database file at a path as it stands. FALSE when none
// can be told: no file is there, or a connection of this process has a change
// of it open (what it reads now may yet be undone).
BOOL DaoFileVersionOf(const CString& path, CDaoFileVersion& version);
