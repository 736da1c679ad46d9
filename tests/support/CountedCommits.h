#pragma once
// Counts the commits of every database connection of the program while it
// lives, those opened meanwhile too: a person's action that writes many rows
// is one change, and its count shows whether it committed them one by one.
#include <sqlite3.h>

#include "platform/dao/DaoConnection.h"

namespace counted_commits {

class EveryConnection {
public:
    EveryConnection()
    {
        CDaoConnection::ForEachOpenHandle([this](sqlite3* handle) { Watch(handle); });
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Watch(handle); });
    }
    ~EveryConnection()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        CDaoConnection::ForEachOpenHandle([](sqlite3* handle) { sqlite3_commit_hook(handle, nullptr, nullptr); });
    }
    EveryConnection(const EveryConnection&) = delete;
    EveryConnection& operator=(const EveryConnection&) = delete;

    long Commits() const { return m_commits; }

private:
    long m_commits = 0;

    void Watch(sqlite3* handle) { sqlite3_commit_hook(handle, &OnCommit, this); }
    static int OnCommit(void* self)
    {
        ++static_cast<EveryConnection*>(self)->m_commits;
        return 0;
    }
};

}  // namespace counted_commits
