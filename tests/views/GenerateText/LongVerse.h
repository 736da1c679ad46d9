#pragma once
// A verse too long for the verse arrays once generated: Ruth 1:verse of the
// test's copy of the English Bible analysed as the sentence of 1:2 `times`
// over. The grammar gives each "name" an article of its own, so 41 of them
// (492 tokens) outgrow the 500 while the grammar runs.
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/afx.h"

inline void AnalyseRuthVerseAsSecondSentence(const CString& programFolder, int verse, int times)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((programFolder + u"/Bible.mdb").ToUtf8().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT AnalyzedVerse FROM Ruth WHERE ID = 2", -1, &read, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    const std::string analysed = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    sqlite3_finalize(read);
    // The records, then "~|" and the verse's concepts.
    const std::size_t end = analysed.find("~|");
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += analysed.substr(0, end);
    repeated += analysed.substr(end);
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE Ruth SET AnalyzedVerse = ? WHERE ID = ?", -1, &write, nullptr), SQLITE_OK);
    sqlite3_bind_text(write, 1, repeated.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(write, 2, verse);
    EXPECT_EQ(sqlite3_step(write), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(write);
    sqlite3_close(db);
}
