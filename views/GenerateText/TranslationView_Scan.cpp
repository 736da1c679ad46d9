// The Generate Text view: scanning a passage for unlinked concepts.
//
// The scan walks the passage verse by verse without generating: each verse
// is loaded and preprocessed as for generation and its tokens are examined
// for concepts without a target word, "-Generic Genitive" heads without a
// noun-noun relationship, and verbs or adjectives whose Theta Grid
// Adjustment rule is off. Unlinked concepts are shown in the mappings dialog
// or written to the issues file, which an outside program turns into a
// Word document.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "shared/RadioOptionsDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "docshared/Utilities.h"
#include "views/GenerateText/GenerateTextIds.h"

namespace {

const TCHAR* const TextFileFilter = u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
const TCHAR* const CrLf = u"\r\n";

// The sense letter of a word label: two places after its first "-"
// ("N-1AiSG" gives 'A'); 0 when the label is too short.
TCHAR SenseLetterOf(const CString& label)
{
    const int dash = label.Find(u'-');
    // "N-1" has its dash at 1 and length 3, so the place after next lies past the end and 0 is
    // returned; "N-1A" gives 'A'. Callers must test for 0 before subtracting 'A'.
    if (dash < 0 || dash + 2 >= label.GetLength())
        return 0;
    return label[dash + 2];
}

// The issues file is 8-bit: anything without a Latin-1 form becomes "?".
// (C1 controls are replaced too, so the 8-bit writer puts out Latin-1 bytes.)
CString ToLatin1Text(CString text)
{
    // The text is a copy, so the caller's string keeps its characters. The test goes by 16-bit
    // unit: a character stored as a surrogate pair becomes two question marks.
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] > 0xFF || (text[i] >= 0x80 && text[i] <= 0x9F))
            text.SetAt(i, u'?');
    return text;
}

// (book, chapter, verse) compared in reading order.
int CompareVerses(int b1, int c1, int v1, int b2, int c2, int v2)
{
    // The first part that differs decides: 1:2:9 comes before 1:3:1 although its verse number is
    // higher.
    if (b1 != b2)
        return b1 < b2 ? -1 : 1;
    if (c1 != c2)
        return c1 < c2 ? -1 : 1;
    if (v1 != v2)
        return v1 < v2 ? -1 : 1;
    return 0;
}

}  // namespace

int CTranslationView::ScanCategoryOfLabel(const CString& label)
{
    // The verse's labels carry the project's abbreviations, and labels made
    // in the views the long prefixes ("Adj-", "Adv-", ...): both are read,
    // as everywhere a label's category is; the scan wants the words.
    const int category = Document ? Document->GetLabelCategory(label) : 0;
    return category >= 1 && category <= 8 ? category : 0;
}

CString CTranslationView::ConverterFileName()
{
    return u"zarn_missing_concepts_to_word";
}

void CTranslationView::OnScanForUnlinkedConcepts()
{
    CRadioOptionsDlg options(this);
    options.m_nMode = 1;
    if (options.DoModal() != IDOK)
        return;
    // 1 writes the issues file; any other value shows the mappings dialog for each unlinked
    // concept.
    ScanOutputMode = options.m_nResult;
    // Both flags last for one scan. Left over from an earlier scan, they would hide the message
    // about a dialog or stop the new file at its first line.
    ScanDialogMissingShown = FALSE;
    IssuesFileFailed = FALSE;

    if (ScanOutputMode == 1) {
        const CString folder = AfxGetCurrentDirectory();
        const CString language = Document->CurrentProjectName();
        CFileDialog dialog(FALSE, u"txt", language + u" Issues.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
            TextFileFilter, this);
        const INT_PTR chosen = dialog.DoModal();
        SetCurrentDirectory(folder);
        if (chosen != IDOK)
            return;
        IssuesFilePath = dialog.GetPathName();
        // The path must be set and the failure flag cleared before this. The first call starts the
        // file; each later one appends to it.
        if (!WriteIssueLine(language + u" Issues", TRUE) || !WriteIssueLine(u" ", FALSE))
            return;
        // Growable: an export may list any number of concepts.
        MissingConceptKeys.RemoveAll();
        // The list is emptied once per export and not per passage, so a concept found in several
        // passages is written once, with the verse where it was first met.
        MissingConceptCount = 0;
    }

    if (!MultipleTexts && !ProblemTexts) {
        ScanPassageForUnlinkedConcepts();
        return;
    }
    // MultipleTexts takes list 1, otherwise list 2, the one the reference import fills. If no
    // passage can be taken from the list, nothing is scanned.
    PassageQueue = Document->GetPassageList(MultipleTexts ? 1 : 2);
    if (TakeNextPassage())
        ScanPassageForUnlinkedConcepts();
}

BOOL CTranslationView::WriteIssueLine(CString text, BOOL startFile)
{
    // After the first failure each further call gives up at once, so the user sees the message one
    // time and the callers unwind on FALSE.
    if (IssuesFileFailed)
        return FALSE;
    // Lines end in a carriage return alone, unlike the CrLf that parts lines in the verse text.
    IssueLineBuffer = text + u"\r";
    CTextFile file;
    // The file is opened and closed for each line, so it is not held open while the scan goes on.
    BOOL written = file.Open(IssuesFilePath, startFile ? CTextFile::modeWrite : CTextFile::modeAppend,
        CTextFile::encodingAnsi);
    if (written)
        written = file.WriteString(ToLatin1Text(IssueLineBuffer));
    // Buffered text may reach the disk only on closing, so a failed close counts as a failed
    // write.
    if (!file.Close())
        written = FALSE;
    if (!written) {
        IssuesFileFailed = TRUE;
        CString message;
        message.Format(u"The issues file \"%s\" could not be written.  The export has stopped.",
            IssuesFilePath.GetString());
        AfxMessageBox(message);
    }
    return written;
}

void CTranslationView::ScanPassageForUnlinkedConcepts()
{
    CWnd* cancel = GetDlgItem(IDC_TV_CANCEL);
    BOOL passageStarts = TRUE;
    int wordCount = 0;
    // Three loops are nested: passages, verses, and the stops within a verse. The two flags are
    // cleared as a round begins and set again just where another round is wanted, so a plain break
    // falls through to the common ending below.
    while (passageStarts) {
        passageStarts = FALSE;
        if (ScanOutputMode == 1 && (!WriteIssueLine(u"Current Passage: " + PassageText, FALSE) ||
                                       !WriteIssueLine(u" ", FALSE)))
            break;
        CurrentBook = StartBook;
        CurrentChapter = StartChapter;
        CurrentVerse = StartVerse;
        CurrentRow = 0;
        // Cancel is enabled after the rest is disabled; in the other order EnableControls could
        // switch it off again.
        EnableControls(FALSE);
        if (cancel)
            cancel->EnableWindow(TRUE);
        StopRequested = FALSE;
        Document->ShowWaitCursor();

        BOOL verseStarts = TRUE;
        while (verseStarts) {
            verseStarts = FALSE;
            SetDlgItemText(IDC_TV_PASSAGE_TEXT,
                CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document));
            // Repaints the box at once, since the scan keeps the thread busy and an ordinary paint
            // message would wait.
            if (CWnd* edit = GetDlgItem(IDC_TV_PASSAGE_TEXT))
                edit->UpdateWindow();
            {
                // Loading comes first, because preprocessing takes the count it returns and gives
                // back the count the scan uses. The braces end both helpers before any dialog can
                // open.
                CTesselUtils tessel;
                wordCount =
                    tessel.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document, FALSE, FALSE,
                        FALSE);
                CExecuteRules engine;
                engine.Document = Document;
                wordCount = engine.PreprocessVerse(SourceTextType, CurrentBook, CurrentChapter, CurrentVerse,
                    wordCount, FALSE, FALSE, FALSE);
            }
            // The book goes into the document before the verse is examined and is read back after
            // each call, so a change made to it meanwhile carries over into the walk.
            Document->GenerateTextReference.Book = CurrentBook;
            int start = 0;
            for (;;) {
                // An index of 0 or more means that token is dealt with and the scan resumes behind
                // it: 4 returned, 5 next. The special results must therefore stay negative, or
                // they would be taken for token positions.
                const int r = ScanVerseForUnlinkedConcepts(wordCount, start);
                CurrentBook = Document->GenerateTextReference.Book;
                // The verse is loaded again and examined from its first token, because what was
                // done in a dialog may have changed how its words come out.
                if (r == ScanReloadVerse) {
                    verseStarts = TRUE;
                    break;
                }
                // Neither flag is set, so stopping also drops the passages still waiting in the
                // queue.
                if (r == ScanStopped)
                    break;
                if (r >= 0) {
                    start = r + 1;
                    continue;
                }
                // The end of the verse.
                if (CompareVerses(CurrentBook, CurrentChapter, CurrentVerse, EndBook, EndChapter, EndVerse) >= 0) {
                    // The next round of the outer loop reads the start verse and the passage text
                    // afresh.
                    if (!PassageQueue.IsEmpty() && TakeNextPassage())
                        passageStarts = TRUE;
                    break;
                }
                // Lets a click on Cancel through. It is looked at between verses, so the verse in
                // hand is finished first.
                AfxPumpMouseMessagesFor(cancel, [this] { return StopRequested != FALSE; });
                if (StopRequested)
                    break;
                const int book = CurrentBook, chapter = CurrentChapter, verse = CurrentVerse;
                CReferenceUtils::NextVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, Document);
                // A walk that wraps round the source text never reaches an end
                // verse lying before it: it stops there.
                if (CompareVerses(CurrentBook, CurrentChapter, CurrentVerse, book, chapter, verse) <= 0)
                    break;
                ++CurrentRow;
                verseStarts = TRUE;
                break;
            }
        }
    }

    // Every way out of the loops arrives here, so the controls come back after a cancel or a write
    // failure as well.
    StopRequested = FALSE;
    EnableControls(TRUE);
    // During the scan the box showed single verses; now it gets the range of the passage last
    // scanned.
    PassageText = CReferenceUtils::FormatReference(StartBook, StartChapter, StartVerse, SourceTextType, Document) +
        u" - " + CReferenceUtils::FormatReference(EndBook, EndChapter, EndVerse, SourceTextType, Document);
    SetDlgItemText(IDC_TV_PASSAGE_TEXT, PassageText);
    // A cancelled export is converted too, with the issues found so far; a failed write is not.
    if (ScanOutputMode == 1 && !IssuesFileFailed) {
        ConverterProgram = AfxPathJoin(AfxGetProgramFolder(), ConverterFileName());
        // The path goes to the converter as one argument; the command line is
        // only what a person would read.
        ConverterArguments.RemoveAll();
        ConverterArguments.Add(IssuesFilePath);
        ConverterCommandLine = ConverterProgram + u" \"" + IssuesFilePath + u"\"";
        if (AfxFileExists(ConverterProgram)) {
            // Nothing is launched here. The timer message arrives once control is back in the
            // message loop, so the program path and arguments must be in the members before the
            // timer starts.
            SetTimer(1, 200, nullptr);
        } else {
            CString message;
            message.Format(u"The exported text file was not converted to a Word doc because the program \"%s\" "
                           u"was not found.  The issues are in \"%s\".",
                ConverterProgram.GetString(), IssuesFilePath.GetString());
            AfxMessageBox(message);
        }
    }
    Document->ShowArrowCursor();
}

int CTranslationView::ScanVerseForUnlinkedConcepts(int wordCount, int start)
{
    CQM1Doc& doc = *Document;
    // The arrays may hold fewer entries than the count says, so the smaller number bounds the
    // loop.
    const int count = std::min(wordCount, static_cast<int>(doc.TranslationSourceWords.GetSize()));
    for (int i = std::max(start, 0); i < count; ++i) {
        const CString token = doc.TranslationSourceWords[i];
        const CString label = doc.TranslationFeatures.GetSize() > i ? doc.TranslationFeatures[i] : CString();
        const CString target = doc.TranslationTargetWords.GetSize() > i ? doc.TranslationTargetWords[i] : CString();
        const int category = ScanCategoryOfLabel(label);

        if (token == u"-Generic Genitive") {
            const int head = FindGenericGenitiveHead(i, wordCount);
            // -1 covers both a relationship that is already recorded and a noun that could not be
            // found; the latter has had its message.
            if (head == -1)
                continue;
            if (!CWindowOpeners::IsRegistered(OpenerWindow::ThingThingRelationships)) {
                ReportScanDialogMissing(u"Thing-Thing Relationships");
                // Returning the position, not a stop, lets the caller go on with the next token.
                return i;
            }
            OpenerInputs in;
            in.doc = &doc;
            in.mode = 1;
            // This is the head noun's row among the source concepts, not its position in the
            // verse.
            in.token = head;
            in.sourceTextType = SourceTextType;
            in.book = CurrentBook;
            in.chapter = CurrentChapter;
            in.verse = CurrentVerse;
            OpenerResults out;
            const INT_PTR result = CWindowOpeners::RunModal(OpenerWindow::ThingThingRelationships, in, out, this);
            return result == ScanSkipWord ? i : ScanReloadVerse;
        }

        if (target == u"???" && category > 0) {
            const TCHAR sense = SenseLetterOf(label);
            const CString senseText = sense ? CString(sense) : CString();
            if (ScanOutputMode == 1) {
                const CString writtenForm = token + u"-" + senseText;
                CString key;
                // The category leads the key, so the same word as noun and as verb counts as two
                // concepts: noun "lamp" with sense B has the key "1lamp-B".
                key.Format(u"%d", category);
                key += writtenForm;
                // A concept already in the file is not written again; the scan moves on to the
                // next token.
                for (int k = 0; k < MissingConceptCount && k < MissingConceptKeys.GetSize(); ++k)
                    if (MissingConceptKeys[k] == key)
                        return i;
                MissingConceptKeys.Add(key);
                MissingConceptCount = static_cast<int>(MissingConceptKeys.GetSize());

                // The sense letter becomes an offset: A is 0, C is 2, and a label without one
                // counts as A.
                const int row = doc.FindConceptIndex(category, token, sense ? sense - u'A' : 0);
                const CString gloss = row >= 0 ? doc.GetSourceConceptField(category, row, 1) : CString();
                CString conceptLine = u"Concept (" + doc.GetCategoryName(category) + u"): " + writtenForm;
                if (!gloss.IsEmpty())
                    conceptLine += u"  '" + gloss + u"'";
                if (!WriteIssueLine(conceptLine, FALSE))
                    return ScanStopped;

                CString english;
                doc.GetVerseText(english, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, u"English",
                    TRUE, TRUE);
                const int tilde = english.Find(u'~');
                const CString reference = tilde >= 0 ? english.Left(tilde) : english;
                // The two added line ends guarantee that both searches below find one, even in an
                // empty verse; otherwise a result of -1 would spoil the cutting.
                CString rest = (tilde >= 0 ? english.Mid(tilde + 1) : CString()) + CrLf + CrLf;
                // Drops what is left of the reference's line, so the line after it is used. "Ruth
                // 1:1~x", a line end and "In the days~!~y" give the reference "Ruth 1:1" and the
                // line "In the days".
                rest = rest.Mid(rest.Find(CrLf) + 2);
                CString line = rest.Left(rest.Find(CrLf));
                const int structure = line.Find(u"~!~");
                if (structure >= 0)
                    line = line.Left(structure);
                // Has to come before the write: curly quotation marks lie above 0xFF, and
                // ToLatin1Text would make them "?".
                line = CUtilities::StraightenQuotationMarks(reference + u" " + line);
                if (!WriteIssueLine(u"Verse: " + line, FALSE) || !WriteIssueLine(u" ", FALSE))
                    return ScanStopped;
                return i;
            }
            // Set before the dialog opens, so the document's development reference already names
            // the verse that holds the concept.
            doc.SetDevelopmentReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
            if (!CWindowOpeners::IsRegistered(OpenerWindow::Mappings)) {
                ReportScanDialogMissing(u"Mappings");
                return i;
            }
            OpenerInputs in;
            in.doc = &doc;
            in.category = category;
            // The sense letter goes in front of the word, "Blamp" for sense B of "lamp", the form
            // of key FindSourceConceptRow also takes apart.
            in.text = senseText + token;
            // Mode 1 shows "Skip this Word", which lets the scan go on past it.
            in.mode = 1;
            OpenerResults out;
            const INT_PTR result = CWindowOpeners::RunModal(OpenerWindow::Mappings, in, out, this);
            if (result == IDOK) {
                // Checked now, while the position still fits the loaded arrays; the reload that
                // follows fills them anew.
                if (category == 2 || category == 3)
                    CheckThetaGridRule(i, category);
                return ScanReloadVerse;
            }
            // Closing the dialog in any other way than OK or skipping ends the whole scan, not
            // just this verse.
            return result == ScanSkipWord ? i : ScanStopped;
        }

        // Verbs and adjectives that have a target get here; those without one were handled above.
        if (category == 2 || category == 3)
            CheckThetaGridRule(i, category);
    }
    return ScanEndOfVerse;
}

void CTranslationView::ReportScanDialogMissing(const CString& dialogName)
{
    // One flag serves all the dialogs, so a long scan is not interrupted by a message at each
    // concept.
    if (ScanDialogMissingShown)
        return;
    ScanDialogMissingShown = TRUE;
    CString message;
    message.Format(u"The %s dialog is not available in this version of the program, so the scan goes on past "
                   u"the concepts that need it.",
        dialogName.GetString());
    AfxMessageBox(message);
}

namespace {

// The key (sense letter and token) of the first noun of tokens first .. last
// that is outside every phrase and embedded clause; empty when none is. The
// noun is told by its label's category and its sense letter stands two
// places after the prefix's "-", whatever the prefix's length.
CString FindOuterNounKey(CQM1Doc& doc, int first, int last)
{
    int clauses = 0, phrases = 0;
    const int count = static_cast<int>(std::min(doc.TranslationSourceWords.GetSize(), doc.TranslationFeatures.GetSize()));
    // The range must leave out the brackets that enclose it, as the callers do with start + 1 and
    // end - 1; otherwise the depth would never be 0 at the wanted noun. An empty or reversed range
    // gives an empty key.
    for (int i = std::max(first, 0); i <= last && i < count; ++i) {
        const CString& token = doc.TranslationSourceWords[i];
        const CString& label = doc.TranslationFeatures[i];
        if (token == u"[")
            ++clauses;
        if (token == u"(")
            ++phrases;
        // Opening brackets are counted before this test and closing ones after it. In "( lamp )
        // house", "lamp" is met at depth 1 and passed over, and "house" is found at depth 0.
        if (clauses == 0 && phrases == 0 && doc.GetLabelCategory(label) == 1 && SenseLetterOf(label))
            return CString(SenseLetterOf(label)) + token;
        if (token == u"]")
            --clauses;
        if (token == u")")
            --phrases;
    }
    return CString();
}

}  // namespace

int CTranslationView::FindGenericGenitiveHead(int position, int wordCount)
{
    CQM1Doc& doc = *Document;
    CExecuteRules engine;
    engine.Document = Document;
    // The head noun is looked for in the embedding that holds the marker, the modified noun in the
    // one around it.
    const int s = engine.FindEmbeddingStart(position);
    const int e = engine.FindEmbeddingEnd(position, wordCount);
    const CString headKey = FindOuterNounKey(doc, s + 1, e - 1);
    if (headKey.IsEmpty()) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the head noun.");
        return -1;
    }
    // Starting one place before the inner embedding keeps the search from finding that same
    // embedding again. A negative result means nothing encloses it, and the modified noun is then
    // reported as not found.
    const int s2 = engine.FindEmbeddingStart(s - 1);
    const int e2 = engine.FindEmbeddingEnd(s2, wordCount);
    const CString modifiedKey = s2 < 0 ? CString() : FindOuterNounKey(doc, s2 + 1, e2 - 1);
    if (modifiedKey.IsEmpty()) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the modified noun.");
        return -1;
    }
    const int row = FindSourceConceptRow(1, headKey);
    if (row == -1) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the head noun in the source array.");
        return -1;
    }
    // Field 15 of a noun is a list of entries, each the other noun's key, "^", the relationship
    // and a closing "|".
    CString relationships = doc.GetSourceConceptField(1, row, 15);
    const CString entry = u"|" + modifiedKey + u"^";
    // The bar put in front lets the first entry match like the others, and makes the key match
    // from its beginning and not from the middle of a longer one.
    const CString listed = u"|" + relationships;
    const int found = listed.Find(entry);
    if (found < 0) {
        // Adds the pair with its relationship still empty. Appending works because each entry
        // closes with its own bar.
        relationships += modifiedKey + u"^|";
        doc.SetSourceConceptField(1, row, 15, relationships);
        return row;
    }
    // For "Ahouse^owner|" the searched entry is 8 long and is found at 0, so place 8 holds "o":
    // the relationship is known and -1 is returned. For "Ahouse^|" place 8 holds the bar, and the
    // row is returned.
    const int after = found + entry.GetLength();
    // An entry whose relationship is still empty asks for it again.
    if (after >= listed.GetLength() || listed[after] == u'|')
        return row;
    return -1;
}

int CTranslationView::FindSourceConceptRow(int category, CString dialogKey)
{
    // The key needs a sense letter and at least one character of the word, and categories are
    // numbered from 1.
    if (dialogKey.GetLength() < 2 || category < 1 || category > CQM1Doc::SourceCategoryCount)
        return -1;
    const int sense = dialogKey[0] - u'A';
    const CString word = dialogKey.Mid(1);
    const CStringArray& names = Document->SourceConceptNames[category];
    const int count = std::min(Document->GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
    // Relies on a word's senses standing in consecutive rows from A on: if "lamp" is first found
    // in row 10, "Clamp" (sense C) gives row 12.
    for (int i = 0; i < count; ++i)
        if (names[i] == word)
            return i + sense;
    return -1;
}

void CTranslationView::CheckThetaGridRule(int position, int category)
{
    CQM1Doc& doc = *Document;
    // Both arrays are read at this position below, so it must lie inside each of them.
    if (position < 0 || position >= doc.TranslationSourceWords.GetSize() || position >= doc.TranslationFeatures.GetSize())
        return;
    const TCHAR sense = SenseLetterOf(doc.TranslationFeatures[position]);
    const int row = doc.FindConceptIndex(category, doc.TranslationSourceWords[position], sense ? sense - u'A' : 0);
    if (row < 0)
        return;
    CString record = GetThetaGridRuleRecord(category, row);
    if (record.IsEmpty())
        return;
    const int end = record.Find(CrLf);
    if (end >= 0)
        record = record.Left(end);
    CStringArray fields;
    // "@@12@2@Motion@3" splits into two empty fields, "12", "2", "Motion" and "3", which is why
    // the type is read at index 2 and the rule number at index 5.
    for (int from = 0;;) {
        const int at = record.Find(u'@', from);
        fields.Add(at < 0 ? record.Mid(from) : record.Mid(from, at - from));
        if (at < 0)
            break;
        from = at + 1;
    }
    CString categoryText;
    categoryText.Format(u"%d", category);
    // A record that is too short, or is for another rule type or category, ends the check without
    // a message.
    if (fields.GetSize() < 6 || fields[2] != u"12" || fields[3] != categoryText)
        return;
    const CString group = fields[4];
    const int ruleNumber = _wtoi(fields[5]);

    // Rule type 12 keeps one set of groups for every category.
    int ordinal = -1;
    const int groups = doc.GetRuleGroupCount(12, category, TRUE);
    // Groups are numbered from 1, and the dialog is given that number instead of the name. The
    // ordinal stays -1 if no name matches.
    for (int n = 1; n <= groups; ++n)
        if (doc.GetRuleGroupName(12, category, n, TRUE) == group) {
            ordinal = n;
            break;
        }

    int ruleCategory = 0, sourceLanguage = 0, status = 0, includePreviousVerse = 0;
    CString rulesName, triggerWord, inputStructures, outputStructures, ssds, comment, commentFonts, nameFonts,
        insertions, ignorePhrasal, ignoreClausal, continueExecution, executePSRs, grammarTopics;
    // Of all the values this call fills in, the code below uses just the status and the returned
    // row; the others are there to complete the argument list.
    const int ruleRow = doc.LoadStructureRule(group, ruleNumber, &ruleCategory, &rulesName, &triggerWord,
        &inputStructures, &outputStructures, &sourceLanguage, &ssds, &comment, &commentFonts, &status, &nameFonts,
        &insertions, &ignorePhrasal, &ignoreClausal, &includePreviousVerse, &continueExecution, &executePSRs,
        &grammarTopics, 6, CString());
    // No dialog opens when the rule cannot be loaded, when its status is -1 or when the document
    // finds it unnecessary.
    if (ruleRow < 0 || status == -1 || doc.IsThetaGridRuleUnnecessary(ruleRow))
        return;
    if (!CWindowOpeners::IsRegistered(OpenerWindow::RestructuringRule)) {
        ReportScanDialogMissing(u"Theta Grid Adjustment rule");
        return;
    }
    // The Theta Grid Adjustment rule (kind 6) of the group's ordinal.
    OpenerInputs in;
    in.doc = &doc;
    in.ruleType = 12;
    in.kind = 6;
    in.group = ordinal;
    in.rule = ruleNumber;
    OpenerResults out;
    // The result is not looked at: the scan goes on in the same way however the dialog is closed.
    CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, this);
}

CString CTranslationView::GetThetaGridRuleRecord(int category, int conceptRow)
{
    // An empty list means that no rule uses the concept, and the empty record tells the caller to
    // leave the word alone.
    const CString list = Document->ListRulesUsingConcept(12, category, conceptRow, 2);
    if (list.IsEmpty())
        return CString();
    const int bar = list.Find(u'|');
    // Just the first entry counts, without its leading character; what remains has the form
    // "Motion - 3".
    const CString first = (bar >= 0 ? list.Left(bar) : list).Mid(1);
    const int dash = first.Find(u" - ");
    const CString group = dash >= 0 ? first.Left(dash) : first;
    // Skips the three characters of the separator. Without one the number stays empty, which the
    // caller reads as rule 0.
    const CString number = dash >= 0 ? first.Mid(dash + 3) : CString();
    CString record;
    // The two leading "@" signs put the type and category in the places where CheckThetaGridRule
    // expects them: "Motion - 3" for category 2 becomes "@@12@2@Motion@3".
    record.Format(u"@@12@%d@", category);
    return record + group + u"@" + number;
}
