// Text operations many screens share: a right-to-left word turned around for
// a left-to-right control, blanks trimmed, a search from a position, and the
// check that a new word's characters belong to the project's alphabet.
#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "openers/WindowOpeners.h"

#include <QChar>

namespace {

// Letters are turned around; every other character is a mark that stays
// after the letter before it. Within Latin-1 only the ASCII letters are
// letters; beyond it the character's own class decides, so Hebrew consonants
// are letters and their points and accents marks. The second half of a
// surrogate pair counts as a mark, which keeps the pair together.
bool IsReversedLetter(char16_t c)
{
    if (c <= 0xFF)
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    if (c >= 0xDC00 && c <= 0xDFFF)
        return false;
    if (c >= 0xD800 && c <= 0xDBFF)
        return true;
    return QChar(c).isLetter();
}

// Removes the leading blanks of a text, but never its last character.
void DropLeadingBlanks(CString& text)
{
    int blanks = 0;
    while (blanks < text.GetLength() - 1 && text[blanks] == u' ')
        ++blanks;
    text = text.Mid(blanks);
}

}  // namespace

CString CQM1Doc::ReverseTextKeepingMarks(CString text)
{
    CString turned;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (IsReversedLetter(c) || turned.IsEmpty())
            turned += CString(c);
        else
            turned.Insert(turned.GetLength() - 1, c);
    }
    turned.MakeReverse();
    return turned;
}

CString CQM1Doc::ReversedForDrawing(const CString& text)
{
    // The override alone does not decide the line's direction: the text
    // drawing takes the first Hebrew letter inside it and lays the line out
    // right to left, moving blanks or text drawn after the word in front of
    // it. The left-to-right mark before it keeps the whole line left to right.
    return u"\u200E\u202D" + ReverseTextKeepingMarks(text) + u"\u202C";
}

CString CQM1Doc::TrimBlanks(CString text)
{
    DropLeadingBlanks(text);
    text.MakeReverse();
    DropLeadingBlanks(text);
    text.MakeReverse();
    return text;
}

int CQM1Doc::FindFrom(CString text, CString what, int start)
{
    if (start < 0)
        start = 0;
    if (start > text.GetLength())
        return -1;
    return text.Find(what, start);
}

int CQM1Doc::CheckWordCharacters(CString word)
{
    CString plain = word;
    for (char16_t c : {u' ', u',', u'-', u'#'})
        plain.Remove(c);
    // What the dialogs write for the word (the alphabet, its characters'
    // values) is kept only when the word is accepted: a refused or
    // cancelled word changes nothing.
    std::unique_ptr<CDaoTransaction> change;
    auto refuse = [&] {
        if (change) {
            change.reset();
            LoadAlphabet(TRUE);
            LoadCharacterValueTable();
        }
        return 0;
    };
    // Each accepted dialog should add a character to the alphabet; a word
    // that still fails after as many passes as it has characters ends here.
    for (int pass = 0; pass <= plain.GetLength(); ++pass) {
        const int position = ValidateAlphabetCharacter(word);
        if (position == -2)
            return refuse();
        if (position < 0) {
            if (change) {
                try {
                    change->Commit();
                } catch (const CDaoException& e) {
                    ShowEngineError(u"Couldn't update the record--Exception: ", e);
                    return refuse();
                }
            }
            return 1;
        }
        const CString character = plain.Mid(position, SortingUnicodeFontType > 0 ? 2 : 1);
        if (!UnspecifiedCharacterDialog)
            return refuse();
        if (!change && OpenDatabase(CurrentLanguage))
            change = BeginChange(u"Couldn't update the record--Exception: ");
        if (!UnspecifiedCharacterDialog(*this, CurrentSourceTextType, TRUE, TRUE, word, character))
            return refuse();
        LoadAlphabet(TRUE);
        if (GetPhoneticFeatureCount(CString()) >= 1 && CWindowOpeners::IsRegistered(OpenerWindow::PhoneticFeatures)) {
            OpenerInputs in;
            in.doc = this;
            in.mode = 1;
            in.text = character;
            OpenerResults out;
            CWindowOpeners::RunModal(OpenerWindow::PhoneticFeatures, in, out, CurrentView);
        }
    }
    return refuse();
}
