#pragma once
// A sort of the lexicon as a person makes it from a view: the demo project
// given an alphabet that puts "y" first, then Sort All Words pressed in the
// sorting dialog that the view's Setup opens (the lexicon windows
// registered). The sort moves "year" to the top of the demo's nouns.
#include <gtest/gtest.h>

#include <QApplication>

#include "docshared/LexiconSetupDlg.h"
#include "document/QM1Doc.h"
#include "lexicon/LexiconWindows.h"
#include "lexicon/SortingDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/testing.h"
#include "shared/Datatbl.h"

namespace words_sorted {

inline constexpr const char16_t* YearFirstAlphabet =
    u" /|y/Y|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|"
    u"z/Z|'/|-/|";

// The demo project given that alphabet, before it is opened.
inline void UseYearFirstAlphabet()
{
    CQM1Doc writer;
    writer.m_bAutoDelete = FALSE;
    writer.CurrentLanguage = u"English";
    writer.SetFlagProperty(19, TRUE);
    writer.WriteSortingSequence(YearFirstAlphabet, CString(), 0, TRUE);
}

// Sort All Words pressed in the sorting dialog of an open setup dialog, on
// the alphabet stored; the sorting dialog then closed with Cancel.
inline void SortAllWordsFromSetup(CLexiconSetupDlg& setup)
{
    CTestScript::Click(setup, IDC_SETUP_SORTING);
    auto* window = dynamic_cast<CSortingWindow*>(setup.SortingWindow.get());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->HasWindow());
    CSortingDlg& sorting = *window->Dialog();
    // The person moves through the alphabet with an arrow key, which
    // offers the sort.
    GridEventArgs key;
    key.keyCode = 40;
    static_cast<CDatatbl*>(sorting.GetDlgItem(CSortingDlg::IDC_SEQUENCE_GRID))->GetGrid()->impl().Raise(-602, key);
    ASSERT_TRUE(sorting.GetDlgItem(CSortingDlg::IDC_SORT_ALL_WORDS)->IsWindowEnabled());
    CTestScript::Click(sorting, CSortingDlg::IDC_SORT_ALL_WORDS);
    CTestScript::Click(sorting, IDCANCEL);
    QApplication::processEvents();
}

}  // namespace words_sorted
