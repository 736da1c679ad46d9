#pragma once
// Putting a database file in place by a rename or a copy. The engine finds a
// file's write-ahead log by the file's name, so a file renamed or copied
// while committed changes still stand in its log would arrive without them,
// and a log left under the destination's name would be replayed onto the
// file put there. A file is therefore moved or copied only once it alone
// holds every commit: its connection closed, its log folded into it and
// checked to be empty; and a destination it replaces is folded the same way.
// When a fold cannot be made (a reader in another program holding the log, a
// write of the file failing), nothing is moved or copied and the file is left
// whole with its log, for the next try.
#include "platform/afx/String.h"
#include "platform/afx/Types.h"

// The outcome of a step that puts a database file in place.
struct DaoFilePlacement {
    BOOL done = FALSE;
    // Why a log could not be folded into its file (the step then did
    // nothing); empty when the step failed for another reason, or not at all.
    CString logKept;
    // The engine's own words for it ("database is locked", ...).
    CString engineReason;
    explicit operator bool() const { return done; }
};

// Folds the log of a database file into the file, its connection closed
// first; TRUE when the file alone holds every commit (also when it has no
// log). Otherwise FALSE, with the reason in `reason` when given.
// engineReason: the engine's own words alone.
BOOL DaoFoldLogIntoFile(const CString& path, CString* reason = nullptr, CString* engineReason = nullptr);

// MoveFileEx of a database file (flags as MoveFileEx takes them), made only
// when the file and the one it replaces each hold every commit alone.
DaoFilePlacement DaoMoveDatabaseFile(const CString& from, const CString& to, DWORD flags);

// CopyFile of a database file, made only when the file and the one it
// replaces each hold every commit alone.
DaoFilePlacement DaoCopyDatabaseFile(const CString& from, const CString& to, BOOL failIfExists);

// DeleteFile of a database file and of what the engine keeps beside it (its
// log, shared memory and journal), its connection closed first: a file a
// change stopped half way goes whole, and nothing of it is replayed onto a
// file put under its name later. TRUE when none of them is left.
BOOL DaoDeleteDatabaseFile(const CString& path);
