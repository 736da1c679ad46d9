#pragma once
// What every reader of an outside file shares: the file read as text (one
// decoder, see AfxReadOutsideTextFile), and its lines, each without its line
// end. CR LF, LF and a lone CR all end a line, and CRs doubled before an LF
// are one line end; a line may be of any length. A byte-order mark left at
// the start (once or twice) is skipped.
#include <new>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/afx.h"

std::vector<std::u16string_view> SplitTextLines(std::u16string_view text);
inline std::vector<std::u16string_view> SplitTextLines(const CString& text) { return SplitTextLines(text.view()); }

// The text of an import's file. FALSE when it cannot be opened (after
// showing openFailure), holds no text or is too large to be held (after
// saying so). How it was read, where that matters (lines not valid UTF-8), is
// said too. Messages go through the message sink, so batch work collects them.
// A file read twice says it the second time only (sayNote FALSE the first).
BOOL ReadOutsideText(const CString& path, CString& text, CTextFile::Encoding expected, const CString& openFailure,
    BOOL sayNote = TRUE);

// That the file ran out of memory while it was read; SayOutOfMemory shows it.
CString OutOfMemoryMessage(const CString& path);
void SayOutOfMemory(const CString& path);

// Runs a reader over a file's text; an allocation failure (a file too large,
// or too strange, to be held) becomes a message and FALSE.
template <typename F>
BOOL ReadWithinMemory(const CString& path, F&& read)
{
    try {
        read();
        return TRUE;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    SayOutOfMemory(path);
    return FALSE;
}
