// Adding a word to the target lexicon: its place in the alphabet order, room
// in the lists, the table rewritten from that place on (every column moving
// with its entry), and the concepts' mapping lists shifted past it.
#include "document/QM1Doc.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

#include "platform/ui.h"
#include "shared/ProgressDlg.h"

namespace {

struct CategoryNameForms {
    LPCTSTR plural;
    LPCTSTR singular;
    int warningMargin;
};

constexpr CategoryNameForms Words[CTargetLexicon::CategoryCount] = {
    {u"nouns", u"noun", 25},           {u"verbs", u"verb", 25},
    {u"adjectives", u"adjective", 25}, {u"adverbs", u"adverb", 25},
    {u"adpositions", u"adposition", 25}, {u"conjunctions", u"conjunction", 25},
    {u"phrasals", u"phrasal", 10},     {u"particles", u"particle", 10},
};

// The columns written from memory, in the order of the lists they come from.
constexpr LPCTSTR MemoryColumns[9] = {u"Roots",      u"Glosses",      u"Comments",
                                      u"Features",   u"Constituents", u"EntryID",
                                      u"GlossFonts", u"CommentFonts", u"SemanticDomains"};
// The columns without a list in memory: they move down with their entries.
// The first ten are texts; the quiz marks follow. Moving the marks in the
// same pass, inside the one transaction, stands in for reading them all into
// ExpressionTexts (FillQuizSelectionFlags) and writing them back afterwards
// (UpdateQuizMarks): a failure part way can no longer leave marks on the
// wrong entries.
constexpr int MovedTextColumns = 10;
constexpr LPCTSTR MovedColumns[16] = {
    u"AudioFile",           u"AudioFileEnglishText",   u"AudioFileTargetText", u"SampleSentences",
    u"UserDefinedFields",   u"RelatedLanguageStems",   u"FormReferences",      u"DeepForms",
    u"Spare 4",             u"Spare 5",                u"VocabularyQuizzerTarget", u"VocabularyQuizzerGloss",
    u"VocabularyQuizzerAudio", u"VocabularyQuizzerDifficultTarget", u"VocabularyQuizzerDifficultGloss",
    u"VocabularyQuizzerDifficultAudio"};

// The quiz-mark columns in the order of a quiz-mark text; the first of each
// pair of a kind is Yes/No, the difficulties are numbers.
struct QuizColumn {
    LPCTSTR name;
    bool difficulty;
};
constexpr QuizColumn QuizColumns[6] = {
    {u"VocabularyQuizzerDifficultTarget", true}, {u"VocabularyQuizzerTarget", false},
    {u"VocabularyQuizzerAudio", false},          {u"VocabularyQuizzerDifficultAudio", true},
    {u"VocabularyQuizzerGloss", false},          {u"VocabularyQuizzerDifficultGloss", true},
};

// The position of each named column in the recordset, -1 when the table
// lacks it (an older project): such a column is neither read nor written.
template <std::size_t N>
std::array<int, N> ColumnIndexes(CDaoRecordset& rs, const LPCTSTR (&names)[N])
{
    std::array<int, N> indexes;
    indexes.fill(-1);
    const short count = rs.GetFieldCount();
    for (short f = 0; f < count; ++f) {
        CDaoFieldInfo info;
        rs.GetFieldInfo(f, info);
        for (std::size_t n = 0; n < N; ++n)
            if (info.m_strName == names[n])
                indexes[n] = f;
    }
    return indexes;
}

// Moves entries [from, last) one place up (up = TRUE) or down in a list.
void ShiftList(CStringArray& list, int from, int last, bool up)
{
    if (up) {
        for (int k = last; k > from; --k)
            list.ElementAt(k) = std::move(list.ElementAt(k - 1));
    } else {
        for (int k = from; k < last; ++k)
            list.ElementAt(k) = std::move(list.ElementAt(k + 1));
        list.ElementAt(last).Empty();
    }
}

}  // namespace

int CQM1Doc::DeclinedHomographIndex(int result)
{
    if (result == TargetEntryDeclinedAtZero)
        return 0;
    return result < 0 && result > -CTargetLexicon::Capacities[0] - 1 ? -result : -1;
}

BOOL CQM1Doc::SplitTypedTargetEntry(int category, const CString& entry, CString& stem, CString& constituents)
{
    stem = entry;
    constituents.Empty();
    const int caret = entry.Find(u'^');
    if (caret >= 0) {
        stem = entry.Left(caret);
        constituents = entry.Mid(caret + 1);
    }
    // The stored root is the stem followed by its forms, "|" after each: a
    // stem holding "|" would be read back as a shorter stem and forms.
    return CheckTypedText(stem, u"stem", u"|\r\n", ProjectTextFieldSize(GetTargetTableName(category), u"Roots"), TRUE);
}

int CQM1Doc::TargetEntryPlace(int category, const CString& stem, const CString& constituents, BOOL interactive,
                              int skip, int from)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    const CategoryNameForms& words = Words[category - 1];
    // The entries as they stand without the one at `skip`.
    const int count = skip >= 0 ? lists->Count - 1 : lists->Count;
    auto entry = [skip](int i) { return skip >= 0 && i >= skip ? i + 1 : i; };
    auto roots = [&](int i) -> const CString& { return lists->Roots.GetAt(entry(i)); };
    auto constituentsAt = [&](int i) -> const CString& { return lists->Constituents.GetAt(entry(i)); };
    // The place. Stems equal in the alphabet order but not the same text are
    // different words: the new one goes after them.
    auto homographQuestion = [&](UINT buttons) {
        return AfxMessageBox(u"The " + CString(words.singular) + u" '" + stem +
                                 u"' is already in the lexicon.  Are you entering a homograph that has a different "
                                 u"set of forms or feature values?",
                             buttons);
    };
    auto declined = [](int index) { return index == 0 ? TargetEntryDeclinedAtZero : -index; };
    // Without an alphabet the words stand in the order they came: a new one
    // goes last, after its twin too, and nothing is asked.
    if (!HasAlphabet)
        return count;
    int place = -1;
    for (int i = std::max(0, from); i < count && place < 0; ++i) {
        const CString existing = CTargetLexicon::StemOf(roots(i));
        const int order = CompareStems(existing, stem, TRUE);
        if (order == 1) {
            place = i;
            continue;
        }
        if (order == -1 || existing != stem)
            continue;
        const CString& existingConstituents = constituentsAt(i);
        if (constituents.IsEmpty()) {
            // A word without constituents goes before its homographs with them.
            if (!existingConstituents.IsEmpty() || !interactive) {
                place = i;
                continue;
            }
            const int answer = homographQuestion(MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return TargetEntryFullOrCancelled;
            if (answer == IDNO)
                return declined(i);
            place = i;
            continue;
        }
        // Among the homographs with constituents, by the constituents up to "[".
        const int bracket = constituents.Find(u'[');
        const CString key = bracket < 0 ? constituents : constituents.Left(bracket);
        int j = i;
        for (; j < count; ++j) {
            if (CTargetLexicon::StemOf(roots(j)) != stem)
                break;
            const CString& other = constituentsAt(j);
            if (other.IsEmpty())
                continue;
            const int otherBracket = other.Find(u'[');
            const CString otherKey = otherBracket < 0 ? other : other.Left(otherBracket);
            const int byConstituents = CompareStems(otherKey, key, TRUE);
            if (byConstituents == -1 || (byConstituents == 0 && otherKey != key))
                continue;
            if (byConstituents == 0 && interactive && homographQuestion(MB_YESNO) == IDNO)
                return declined(j);
            break;
        }
        place = j;
    }
    return place < 0 ? count : place;
}

BOOL CQM1Doc::CheckTargetCategoryRoom(int category, BOOL growing)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    const CategoryNameForms& words = Words[category - 1];
    // Capacity: the lists hold no more than the slots every one of them has.
    const int count = lists->Count;
    if (count >= lists->Capacity || !lists->HasSlot(count)) {
        AfxMessageBox(u"You cannot enter any more target " + CString(words.plural) + u" because the " +
                      words.singular + u" array is full.");
        return FALSE;
    }
    if (growing && count >= lists->Capacity - words.warningMargin) {
        CString message;
        message.Format(u"Warning: The number of your target %s has almost reached the limit. You will be able to "
                       u"enter only %i more target %s. Please send an email to %s if this is a problem.",
                       words.plural, lists->Capacity - count - 1, words.plural, SupportEmailAddress.GetString());
        AfxMessageBox(message, MB_OK);
    }
    return TRUE;
}

CString CQM1Doc::DefaultTargetFeatures(int category)
{
    CString features;
    const int featureCount = GetFeatureCount(category, TRUE, CString());
    for (int n = 1; n <= featureCount; ++n) {
        const CString name = GetFeatureName(category, n, TRUE, CString());
        const CString firstValue = GetTabField(FormatTabbedFromSlashList(category, name, TRUE), 1);
        features += GetFeatureValueCode(category, n, firstValue, TRUE);
    }
    return features;
}

void CQM1Doc::InsertTargetEntryInMemory(int category, int place, const CString& stem, const CString& constituents,
                                        const CString& features, const CString& entryId)
{
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    const int count = lists->Count;
    for (CStringArray* list : lists->Lists())
        ShiftList(*list, place, count, true);
    const int forms = GetLexicalFormCount(category, CString());
    for (CStringArray* list : lists->Lists())
        list->ElementAt(place).Empty();
    lists->Roots.SetAt(place, stem + CString(u'|', forms + 1));
    lists->Features.SetAt(place, features);
    lists->Constituents.SetAt(place, constituents);
    lists->EntryID.SetAt(place, entryId);
    lists->Count = count + 1;
}

int CQM1Doc::AddTargetEntry(int category, CString entry, BOOL interactive, BOOL growing)
{
    ShowWaitCursor();
    // Silent callers add many words in a row under one wait cursor.
    auto finish = [&](int result) {
        if (interactive)
            ShowArrowCursor();
        return result;
    };
    CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return finish(TargetEntryFailed);
    const CategoryNameForms& words = Words[category - 1];
    CString stem;
    CString constituents;
    if (!SplitTypedTargetEntry(category, entry, stem, constituents))
        return finish(TargetEntryFailed);

    const int count = lists->Count;
    if (!CheckTargetCategoryRoom(category, growing))
        return finish(TargetEntryFullOrCancelled);

    // The number is used up whatever happens next, so no EntryID is given
    // out twice while the project stays loaded.
    ++lists->HighestEntryID;
    CString entryId;
    entryId.Format(u"%d", lists->HighestEntryID);

    const int place = TargetEntryPlace(category, stem, constituents, interactive, -1);
    if (place < 0)
        return finish(place);

    // Memory first; it is put back if the table cannot take the entry.
    InsertTargetEntryInMemory(category, place, stem, constituents, DefaultTargetFeatures(category), entryId);
    auto undo = [&]() {
        for (CStringArray* list : lists->Lists())
            ShiftList(*list, place, count, false);
        lists->Count = count;
        return finish(TargetEntryFailed);
    };

    // The table and the concepts' lists past the new entry change together:
    // a failure or a kill leaves every concept pointing at its word.
    std::vector<int> emptyStemRows;
    const BOOL added = ChangeMappedEntriesWhole(category, u"Couldn't update the record--Exception: ", [&] {
        if (!OpenTargetTable(category))
            return FALSE;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            try {
                rs.AddNew();
                rs.Update();
            } catch (const CDaoException& e) {
                if (rs.GetEditMode() != dbEditNone)
                    rs.CancelUpdate();
                ShowEngineError(u"Couldn't add a new record--Exception: ", e);
                return FALSE;
            }
            const auto memoryIndexes = ColumnIndexes(rs, MemoryColumns);
            const auto movedIndexes = ColumnIndexes(rs, MovedColumns);
            const int rows = static_cast<int>(rs.GetRecordCount());
            const int newCount = count + 1;
            auto writeMemoryColumns = [&](int k) {
                if (k >= newCount)
                    return;
                auto all = lists->Lists();
                for (int c = 0; c < 9; ++c) {
                    if (memoryIndexes[c] < 0)
                        continue;
                    CString value = c == 0 ? CTargetLexicon::StemOf(lists->Roots.GetAt(k)) : all[c]->GetAt(k);
                    if (c == 0 && value.IsEmpty())
                        emptyStemRows.push_back(k);
                    rs.SetFieldValue(memoryIndexes[c], COleVariant(value));
                }
            };
            // Row k takes what row k - 1 held. Top down, each row's values
            // read before it is rewritten and carried to the next: the rows
            // are visited in order, as the recordset reads them ahead.
            std::array<COleVariant, 16> moved, next;
            auto readMoved = [&](std::array<COleVariant, 16>& values) {
                for (int c = 0; c < 16; ++c)
                    if (movedIndexes[c] >= 0) {
                        values[c] = rs.GetFieldValue(movedIndexes[c]);
                        if (c < MovedTextColumns && !values[c].IsText())
                            values[c] = COleVariant(CString());
                    }
            };
            if (place + 1 < rows) {
                rs.SetAbsolutePosition(place);
                readMoved(moved);
            }
            for (int k = place + 1; k < rows; ++k) {
                rs.SetAbsolutePosition(k);
                if (k + 1 < rows)
                    readMoved(next);
                rs.Edit();
                writeMemoryColumns(k);
                for (int c = 0; c < 16; ++c)
                    if (movedIndexes[c] >= 0)
                        rs.SetFieldValue(movedIndexes[c], moved[c]);
                rs.Update();
                std::swap(moved, next);
            }
            // The new entry's row: empty texts and the marks of a fresh row.
            if (place < rows) {
                rs.SetAbsolutePosition(place);
                rs.Edit();
                writeMemoryColumns(place);
                for (int c = 0; c < 16; ++c) {
                    if (movedIndexes[c] < 0)
                        continue;
                    if (c < MovedTextColumns)
                        rs.SetFieldValue(movedIndexes[c], COleVariant(CString()));
                    else if (c < 13)
                        rs.SetFieldValue(movedIndexes[c], COleVariant(short(-1), VT_BOOL));
                    else
                        rs.SetFieldValue(movedIndexes[c], COleVariant(short(0)));
                }
                rs.Update();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        } catch (const std::bad_alloc&) {
            AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
            return FALSE;
        }
        return ShiftTargetEntryReferences(category, place, MappingEntryInserted);
    });
    if (!added)
        return undo();
    for (auto k = emptyStemRows.rbegin(); k != emptyStemRows.rend(); ++k) {
        CString row;
        row.Format(u"%d", *k + 1);
        AfxMessageBox(u"Warning: Somehow an empty stem was added to your " + CString(words.plural) + u" at row " +
                      row + u".  Please delete that empty stem.  If you see this warning often, please send an "
                      u"email to " + SupportEmailAddress + u".  We need to find out how this error is occurring.");
    }
    return finish(place);
}

CString CQM1Doc::AddTargetWordWithGloss(int category, CString stem)
{
    // The word and the texts given for it are one change: a kill never
    // leaves the word without them.
    int index = TargetEntryFailed;
    const BOOL stored = ChangeMappedEntriesWhole(category, u"Couldn't update the record--Exception: ", [&] {
        index = AddTargetEntry(category, stem, TRUE);
        if (index < 0)
            return TRUE;  // nothing added
        NewStemTexts texts;
        if (NewStemGlossDialog && NewStemGlossDialog(*this, texts)) {
            SetTargetEntryField(category, index, 1, texts.gloss);
            SetTargetEntryField(category, index, 2, texts.comment);
            SetTargetEntryField(category, index, 5, texts.glossFonts);
            SetTargetEntryField(category, index, 6, texts.commentFonts);
            SetTargetEntryField(category, index, 11, texts.sampleSentence);
            for (int kind : {8, 9, 10, 12, 13, 14, 15, 16, 17})
                SetTargetEntryField(category, index, kind, CString());
        }
        return TRUE;
    });
    if (!stored && index >= 0)
        ReadTargetCategoryAgain(category);
    if (!stored || index < 0)
        return CString();
    return category == 5 ? TargetLexicon.Get(category)->EntryID.GetAt(index) : CString();
}

BOOL CQM1Doc::AddLexiconRecord(int category)
{
    if (!OpenTargetTable(category))
        return FALSE;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.AddNew();
        rs.Update();
        return TRUE;
    } catch (const CDaoException& e) {
        if (rs.GetEditMode() != dbEditNone)
            rs.CancelUpdate();
        ShowEngineError(u"Couldn't add a new record--Exception: ", e);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Failed to add a new record--Memory exception thrown.");
    }
    CloseRecordset();
    return FALSE;
}

void CQM1Doc::FillQuizSelectionFlags(int category)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists)
        return;
    const int count = std::min<int>(lists->Count, static_cast<int>(ExpressionTexts.GetSize()));
    // A row the table lacks reads as a fresh row: asked every way, not difficult.
    for (int k = 0; k < count; ++k)
        ExpressionTexts.SetAt(k, u"011010");
    if (!OpenTargetTable(category))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        int k = 0;
        for (rs.MoveFirst(); !rs.IsEOF() && k < count; rs.MoveNext(), ++k) {
            CString text;
            for (const QuizColumn& column : QuizColumns) {
                const COleVariant v = rs.GetFieldValue(column.name);
                const bool set = column.difficulty ? (v.vt == VT_I2 && v.iVal != 0) : (v.vt != VT_BOOL || v.boolVal);
                text += set ? u'1' : u'0';
            }
            ExpressionTexts.SetAt(k, text);
        }
    } catch (const CDaoException&) {
    }
}

void CQM1Doc::UpdateQuizMarks(int category, BOOL showProgress)
{
    const CTargetLexicon::Category* lists = TargetLexicon.Get(category);
    if (!lists || !OpenTargetTable(category))
        return;
    const int count = std::min<int>(lists->Count, static_cast<int>(ExpressionTexts.GetSize()));
    CProgressDlg progress;
    if (showProgress) {
        progress.Create();
        progress.SetTitle(u"Updating " + GetTargetTableName(category) + u"...");
    }
    // The marks of every row are one change: a refusal or a kill part way
    // leaves each entry its old marks, never some rows written and others not.
    ChangeProjectWhole(u"Couldn't update the record--Exception: ", [&]() -> BOOL {
        if (!OpenTargetTable(category))
            return FALSE;
        CDaoRecordset& rs = *CurrentRecordset;
        try {
            int k = 0;
            for (rs.MoveFirst(); !rs.IsEOF() && k < count; rs.MoveNext(), ++k) {
                if (showProgress)
                    progress.SetPos(static_cast<int>(k * 100.0 / count));
                const CString& text = ExpressionTexts.GetAt(k);
                bool editing = false;
                for (int c = 0; c < 6 && c < text.GetLength(); ++c) {
                    const bool wanted = text[c] == u'1';
                    const COleVariant v = rs.GetFieldValue(QuizColumns[c].name);
                    COleVariant value;
                    if (QuizColumns[c].difficulty) {
                        const bool set = v.vt == VT_I2 && v.iVal != 0;
                        if (set == wanted)
                            continue;
                        value = COleVariant(short(wanted ? 1 : 0));
                    } else {
                        const bool set = v.vt != VT_BOOL || v.boolVal;
                        if (set == wanted)
                            continue;
                        value = COleVariant(short(wanted ? -1 : 0), VT_BOOL);
                    }
                    if (!editing)
                        rs.Edit();
                    editing = true;
                    rs.SetFieldValue(QuizColumns[c].name, value);
                }
                if (editing)
                    rs.Update();
            }
        } catch (const CDaoException& e) {
            if (rs.GetEditMode() != dbEditNone)
                rs.CancelUpdate();
            ShowEngineError(u"Couldn't update the record--Exception: ", e);
            return FALSE;
        }
        return TRUE;
    });
    if (showProgress)
        progress.DestroyWindow();
}
