#pragma once
// A reader in another program, as a database browser left open: from the
// moment the program opens a database file whose path ends as given, a
// connection of its own holds a snapshot of the file, so that no commit made
// after it can be folded into the file. It lets go when released or ended.
#include <sqlite3.h>

#include <string>

#include "platform/dao/DaoConnection.h"

class HeldSnapshot {
public:
    explicit HeldSnapshot(std::string ending) : m_ending(std::move(ending))
    {
        CDaoConnection::SetOpenObserver([this](sqlite3* handle) { Hold(handle); });
    }
    ~HeldSnapshot()
    {
        CDaoConnection::SetOpenObserver(nullptr);
        Release();
    }
    HeldSnapshot(const HeldSnapshot&) = delete;
    HeldSnapshot& operator=(const HeldSnapshot&) = delete;

    bool Held() const { return m_held; }
    void Release()
    {
        if (!m_reader)
            return;
        sqlite3_exec(m_reader, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_reader);
        m_reader = nullptr;
    }

private:
    void Hold(sqlite3* handle)
    {
        const char* name = sqlite3_db_filename(handle, "main");
        const std::string file = name ? name : "";
        if (m_held || file.size() < m_ending.size() ||
            file.compare(file.size() - m_ending.size(), m_ending.size(), m_ending) != 0)
            return;
        if (sqlite3_open_v2(file.c_str(), &m_reader, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(m_reader, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) ==
                SQLITE_OK)
            m_held = true;
    }

    std::string m_ending;
    sqlite3* m_reader = nullptr;
    bool m_held = false;
};
