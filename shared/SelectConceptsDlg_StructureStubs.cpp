// Stand-ins for the structure editor, the structure grid and the text search
// of the Select Concepts dialog, so that the dialog builds and opens before
// they land. The files that build them replace this file: delete it then.
#include "shared/SelectConceptsDlg.h"

#include "document/QM1Doc.h"

// Matches the label's first two characters against the table, case included: "N-" gives word
// category 1, "n-" phrase category 101, and "A-" and "a-" are the different categories 3 and 4.
// Whatever follows the prefix is ignored, and an unknown prefix gives 0.
int CSelectConceptsDlg::CategoryFromTag(CString label)
{
    static const struct {
        const char16_t* tag;
        int category;
    } tags[] = {{u"N-", 1}, {u"V-", 2}, {u"A-", 3}, {u"a-", 4}, {u"P-", 5}, {u"C-", 6}, {u"p-", 7}, {u"r-", 8},
        {u"n-", 101}, {u"v-", 102}, {u"j-", 103}, {u"d-", 104}, {u"c-", 105}};
    // A label shorter than two characters comes back whole from Left, equals no tag and so ends as
    // 0.
    const CString head = label.Left(2);
    for (const auto& t : tags) {
        if (head == t.tag)
            return t.category;
    }
    return 0;
}

// Resets the grid to an empty clause of two words, the opening and closing brace. SetSize comes
// first because SetAt needs an existing index.
void CSelectConceptsDlg::ClearStructure()
{
    StructureWords.SetSize(StructureCapacity);
    StructureLabels.SetSize(StructureCapacity);
    for (int i = 0; i < StructureCapacity; ++i) {
        StructureWords.SetAt(i, u"");
        StructureLabels.SetAt(i, u"");
        ColumnMarks[i] = 0;
        NominalIndices[i] = 0;
    }
    StructureWords.SetAt(0, u"{");
    StructureLabels.SetAt(0, u"c-");
    StructureWords.SetAt(1, u"}");
    StructureWordCount = 2;
}

// Splits StructureText into lines at CR LF and each line into word and label at FieldSeparator.
// Lines beyond StructureCapacity are dropped. StructureWordCount, not the contents of the slots,
// tells how much was loaded.
void CSelectConceptsDlg::LoadStructureGrid()
{
    ClearStructure();
    // Undoes the count of 2 left by ClearStructure, so that the first line read goes into slot 0.
    StructureWordCount = 0;
    CString rest = StructureText;
    // The loop stops on an empty rest, so a closing CR LF adds no row, while an empty line between
    // two others takes a slot.
    while (!rest.IsEmpty() && StructureWordCount < StructureCapacity) {
        int end = rest.Find(u"\r\n");
        CString line = end < 0 ? rest : rest.Left(end);
        rest = end < 0 ? CString() : rest.Mid(end + 2);
        int sep = line.Find(FieldSeparator);
        CString word = sep < 0 ? line : line.Left(sep);
        CString label = sep < 0 ? CString() : line.Mid(sep + FieldSeparator.GetLength());
        // Only the second field is the label; a third and later fields are cut off.
        if (int next = label.Find(FieldSeparator); next >= 0)
            label = label.Left(next);
        StructureWords.SetAt(StructureWordCount, word);
        StructureLabels.SetAt(StructureWordCount, label);
        ++StructureWordCount;
    }
}

void CSelectConceptsDlg::InsertConceptSlot(int, int, BOOL) {}
void CSelectConceptsDlg::ApplyStructureOperation() {}
void CSelectConceptsDlg::RedrawStructureGrid() { RefreshStructureGrid(); }
void CSelectConceptsDlg::DeleteStructureWord() {}
void CSelectConceptsDlg::OpenStructureGap() {}
BOOL CSelectConceptsDlg::ValidateSearchStructure() { return TRUE; }
CString CSelectConceptsDlg::FormatStructureLabel(CString label, int) { return label; }
BOOL CSelectConceptsDlg::RunConceptSearch() { return TRUE; }

// Sets mark 2 on the concepts whose keys stand in the comma-separated SelectedConcepts. With
// "*12,,15" the star is dropped, 12 and 15 are looked up and the empty key is skipped. Marks of
// other concepts are left as they are.
void CSelectConceptsDlg::MarkSelectedConcepts()
{
    CString list = SelectedConcepts;
    // One leading sign at most is removed; a second one would become part of the first key.
    if (!list.IsEmpty() && (list[0] == u'*' || list[0] == u'&' || list[0] == u'^'))
        list = list.Mid(1);
    while (!list.IsEmpty()) {
        int comma = list.Find(u',');
        CString key = comma < 0 ? list : list.Left(comma);
        list = comma < 0 ? CString() : list.Mid(comma + 1);
        if (key.IsEmpty())
            continue;
        // A key that is not found in the current Category gives a negative index and is passed
        // over.
        if (int i = FindConceptByKey(Category, key); i >= 0)
            SetMark(i, 2);
    }
}

void CSelectConceptsDlg::OnGrid1325Event50(short, long, long, long, long*) {}
void CSelectConceptsDlg::OnGrid1325Event54(short, long, long, long*) {}
void CSelectConceptsDlg::OnGrid1325MouseMove(short, short, long, long) {}
void CSelectConceptsDlg::OnGrid1325KeyDown(short*, short) {}
void CSelectConceptsDlg::OnSubordinateProposition() {}
void CSelectConceptsDlg::OnSetNominalIndices() {}
void CSelectConceptsDlg::OnObjectPhrase() {}
void CSelectConceptsDlg::OnEventPhrase() {}
void CSelectConceptsDlg::OnObjectAttributePhrase() {}
void CSelectConceptsDlg::OnEventAttributePhrase() {}
void CSelectConceptsDlg::OnInsertWord() {}
void CSelectConceptsDlg::OnAddWord() {}
void CSelectConceptsDlg::OnFeatures() {}
void CSelectConceptsDlg::OnNotPresent() {}
void CSelectConceptsDlg::OnDelete() {}
