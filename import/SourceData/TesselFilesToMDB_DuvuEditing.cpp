// Editing the Duvu Zuzodiv text of the Bible into Zarnese, verse by verse,
// in the Analyzer project: each verse's revised text is checked word by word
// against the known vocabulary and stored with its notes and comments.
#include "import/SourceData/TesselFilesToMDB.h"

#include "docshared/ReferenceDlg.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "import/SourceData/DuvuZuzodivWords.h"
#include "openers/WindowOpeners.h"

namespace {

const char16_t* const kFunctionWords = u"|a|an|the|will|been|is|are|am|was|were|there|this|that|these|those|here|not|"
                                       u"could|would|should|must|might|definitely|certainly|very|extremely|may|imp|"
                                       u"alt|what|who|";
// Every word has a bar on both sides, so a search for "|he|" finds the whole word and not the
// start of "her". A word added here needs both bars and lower case.
const char16_t* const kPronouns = u"|i|me|we|us|you|he|she|it|they|him|her|them|my|our|your|his|its|their|";
const char16_t* const kAlphanumeric = u"AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz1234567890";

// Takes off the two leading blanks that stored notes carry; OnEditDuvuZuzodivIntoZarnese puts them
// back before saving.
CString WithoutTwoBlanks(const CString& text) { return text.Left(2) == u"  " ? text.Mid(2) : text; }

} // namespace

// Meant for one character at a time, since it looks for the argument as a substring of the list.
// Accented letters are not in the list and count as punctuation.
BOOL CTesselFilesToMDB::IsAlphanumeric(const CString& character)
{
    return character.IsEmpty() || CString(kAlphanumeric).Find(character) >= 0;
}

CString CTesselFilesToMDB::RemoveMarkup(const CString& text) { return CUtilities::RemoveMarkup(text); }

// Works in two stages: curly quotation marks are first rewritten as separate marks, then the text
// is cut at blanks and each pronoun is put in parentheses.
CString CTesselFilesToMDB::MarkPronouns(CString original)
{
    // A period closing a quotation: the mark and the character after it
    // become a blank, a double quote and the period.
    for (int at = original.Find(u".\u2019"); at >= 0; at = original.Find(u".\u2019", at + 3))
        original = original.Left(at) + u" \"." + original.Mid(at + 3);
    for (int at = original.Find(u'\u2018'); at >= 0; at = original.Find(u'\u2018', at)) {
        if (at == 0) {
            original = u" ` " + original.Mid(1);
            at = 3;
        } else {
            original = original.Left(at - 1) + u" ` " + original.Mid(at + 1);
            at += 2;
        }
    }
    CString draft;
    int start = 0;
    for (BOOL last = FALSE; !last;) {
        // One blank goes back between words. Two blanks in a row yield an empty word, which passes
        // through unchanged, so the spacing is kept.
        if (start > 0)
            draft += u" ";
        int blank = original.Find(u' ', start);
        last = blank < 0;
        if (last)
            blank = original.GetLength();
        CString word = original.Mid(start, blank - start);
        start = blank + 1;
        CString mark;
        // One closing mark is set aside so that "him," is recognised and becomes "(him),".
        if (!word.IsEmpty() && CString(u".,?").Find(word[word.GetLength() - 1]) >= 0) {
            mark = word.Right(1);
            word = word.Left(word.GetLength() - 1);
        }
        // Only the key is lowered; the draft keeps the capital, so "He" becomes "(He)".
        CString key = word;
        key.MakeLower();
        if (CString(kPronouns).Find(u"|" + key + u"|") >= 0)
            word = u"(" + word + u")";
        draft += word + mark;
    }
    return draft;
}

// Takes the verse apart word by word, strips each word to its core, looks that up, and puts the
// pieces together again. An empty result stands for Cancel, but an empty verse gives one too.
CString CTesselFilesToMDB::CheckVerseWords(CString revised)
{
    if (!Document)
        return revised;
    const CDuvuZuzodivVocabulary vocabulary(*Document, kFunctionWords);
    Document->ShowWaitCursor();
    CString checked;
    for (;;) {
        // Drops extra blanks between words, so the result has single blanks whatever the input
        // had.
        revised.TrimLeft(u' ');
        if (revised.IsEmpty())
            break;
        const int blank = revised.Find(u' ');
        CString word = blank < 0 ? revised : revised.Left(blank);
        revised = blank < 0 ? CString() : revised.Mid(blank + 1);
        // The line break must go before the punctuation is peeled off, or it would end up in the
        // tail and be written back.
        if (word.Right(2) == u"\r\n")
            word = word.Left(word.GetLength() - 2);
        CString lead, tail;
        // Punctuation on either side is kept apart for the rebuilt word. For "he(John's)," the
        // tail takes ")," and then "'s", leaving "he(John", and the lookup below uses "John".
        while (!word.IsEmpty() && !IsAlphanumeric(word.Left(1))) {
            lead += word.Left(1);
            word = word.Mid(1);
        }
        while (!word.IsEmpty() && !IsAlphanumeric(word.Right(1))) {
            tail = word.Right(1) + tail;
            word = word.Left(word.GetLength() - 1);
        }
        if (word.Right(2) == u"'s") {
            tail = u"'s" + tail;
            word = word.Left(word.GetLength() - 2);
        }
        // A pronoun with its referent, "he(John", is looked up by the referent.
        CString looked = word;
        const int paren = looked.Find(u'(');
        if (paren >= 0) {
            looked = looked.Mid(paren + 1);
            const int quote = looked.Find(u'\'');
            if (quote >= 0)
                looked = looked.Left(quote);
        }
        if (!vocabulary.IsKnown(looked)) {
            // The arrow shows that the program is waiting for the person; the wait cursor returns
            // once the dialog has closed with OK.
            Document->ShowArrowCursor();
            OpenerInputs in;
            in.doc = Document;
            in.mode = 1;
            in.kind = 1;
            // The dialog gets the word with its pronoun, not just the referent looked up, because
            // its answer replaces the whole word between lead and tail.
            in.text = word;
            OpenerResults out;
            if (CWindowOpeners::RunModal(OpenerWindow::TargetSyntacticCategory, in, out, this) != IDOK)
                return CString();
            Document->ShowWaitCursor();
            word = out.resultText;
        }
        checked += lead + word + tail + u" ";
    }
    Document->ShowArrowCursor();
    return checked;
}

// Prepares the source text, asks for a starting verse, then loops over load, edit, save and move.
// The loop ends only when the editor closes with something other than OK.
void CTesselFilesToMDB::OnEditDuvuZuzodivIntoZarnese()
{
    if (!Document)
        return;
    if (Document->CurrentProjectName() != u"Analyzer") {
        AfxMessageBox(u"In order to edit Duvu Zuzodiv text into Zarnese, you must select 'Analyzer' as the target "
                      u"language.  After selecting 'Analyzer' as the target language, please return to this screen "
                      u"and you'll be able to edit the Duvu Zuzodiv text.");
        return;
    }
    // The document is switched to the Bible first, and the lexicons, alphabet and target mappings
    // are loaded after it.
    if (SourceTextType < 3) {
        Document->SetSourceText(u"Bible");
        Document->LoadSourceLexicons();
        Document->LoadAlphabet(TRUE);
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            Document->LoadTargetMappings(category);
    }
    // Taken from the document, since the switch above may have changed it.
    SourceTextType = Document->CurrentSourceTextType;

    CStringArray parts;
    const CString saved = Document->GetAnalysisReference();
    // The kept reference has the form "book|chapter|verse". Three parts are added even when bars
    // are missing, so the GetAt calls below stay in range: "40|5" gives 40, 5 and an empty verse,
    // which _wtoi turns into 0.
    for (int start = 0, field = 0; field < 3; ++field) {
        const int bar = saved.Find(u'|', start);
        parts.Add(bar < 0 ? saved.Mid(start) : saved.Mid(start, bar - start));
        start = bar < 0 ? saved.GetLength() : bar + 1;
    }
    CReferenceDlg reference(this);
    reference.Book = _wtoi(parts.GetAt(0));
    reference.Chapter = _wtoi(parts.GetAt(1));
    reference.Verse = _wtoi(parts.GetAt(2));
    reference.SourceTextType = SourceTextType;
    reference.Document = Document;
    reference.MayChangeSourceText = TRUE;
    if (reference.DoModal() != IDOK)
        return;
    // Read back because the dialog was allowed to change the source text.
    SourceTextType = reference.SourceTextType;
    Book = reference.Book;
    Chapter = reference.Chapter;
    Verse = reference.Verse;
    auto keepReference = [this] {
        CString text;
        text.Format(u"%d|%d|%d", Book, Chapter, Verse);
        Document->SetAnalysisReference(text);
    };
    keepReference();

    for (;;) {
        ShowCurrentReference();
        DuvuZuzodivTexts texts;
        texts.reference = CurrentReference;
        Document->GetKJVVerseText(texts.original, Book, Chapter, Verse, FALSE);
        // Cuts off everything up to the first blank after the first colon, so "Matthew 5:3
        // Blessed" leaves "Blessed". A text without a colon is kept whole.
        const int colon = texts.original.Find(u':');
        if (colon >= 0) {
            const int blank = texts.original.Find(u' ', colon + 1);
            texts.original = blank < 0 ? CString() : texts.original.Mid(blank + 1);
        }
        Document->GetSourceVerse(texts.revised, Book, Chapter, Verse, SourceTextType, TRUE);
        // The draft is made only when no revised text is stored, so earlier work is never replaced
        // by it.
        if (texts.revised.IsEmpty())
            texts.revised = MarkPronouns(texts.original);
        CString noteFonts;
        Document->GetVerseNotes(Book, Chapter, Verse, FALSE, texts.notes, noteFonts);
        texts.notes = WithoutTwoBlanks(texts.notes);
        Document->GetVerseComments(texts.comments, Book, Chapter, Verse);
        ShowText(texts.revised);

        OpenerInputs in;
        in.doc = Document;
        in.book = Book;
        in.chapter = Chapter;
        in.verse = Verse;
        in.sourceTextType = SourceTextType;
        in.duvuTexts = texts;
        OpenerResults out;
        // Leaving here saves nothing of the verse on screen; the verses before it were saved as
        // the loop passed them.
        if (CWindowOpeners::RunModal(OpenerWindow::DuvuZuzodivEditor, in, out, this) != IDOK)
            return;
        const DuvuZuzodivTexts& edited = out.duvuTexts;
        CString revised = edited.revised;
        // Restores the two leading blanks unless the person's text already has them, so empty
        // notes are stored as two blanks.
        const CString notes = edited.notes.Left(2) == u"  " ? edited.notes : u"  " + edited.notes;
        // The button chosen decides how much is done: going back stores the revised text as it
        // stands, going to the next verse only trims it, and a plain OK also checks its words.
        if (!edited.goToPrevious) {
            revised = WithoutTwoBlanks(revised);
            if (!edited.goToNext) {
                // Cancel in the check keeps the verse as the person left it.
                const CString checked = CheckVerseWords(revised);
                if (!checked.IsEmpty())
                    revised = checked;
            }
        }
        // Must come before the move below, because Book, Chapter and Verse still name the edited
        // verse here.
        Document->SaveAnalyzedVerse(Book, Chapter, Verse, SourceTextType, revised, TRUE);
        Document->SaveVerseNote(Book, Chapter, Verse, FALSE, notes, CString());
        Document->SetVerseComments(Book, Chapter, Verse, edited.comments);
        if (edited.goToPrevious) {
            CReferenceUtils::PreviousVerse(Book, Chapter, Verse, SourceTextType, Document);
        } else {
            CReferenceUtils::NextVerse(Book, Chapter, Verse, SourceTextType, Document);
            keepReference();
        }
    }
}
