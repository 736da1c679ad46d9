/*
 * Leads from a stored word to its target entry. The word and its sense letter are checked against
 * the source concepts, the lexicon mapping gives an entry number, and that entry's id and features
 * are handed back. The senses of one word are taken to stand next to each other in the concept
 * arrays, which both the search and the sense letter rely on.
 */
#include "grammar/GrammarIssues/StructureLoading.h"

#include "document/QM1Doc.h"
#include "docshared/TesselUtils.h"
#include "grammar/GrammarIssues/StructureGeneration.h"
#include "platform/ui.h"

int CStructureLoading::FindSourceWordIndex(CQM1Doc& doc, int category, CString word, const CString& sense)
{
    // "A" or no sense gives 0 and "C" gives 2, so a word first found at 40 with sense "C" yields
    // 42.
    const int offset = sense.IsEmpty() ? 0 : sense[0] - u'A';
    // A noun may carry more text after a slash; the concept name is the part before it.
    if (category == 1 && word.Find(u'/') >= 0)
        word = word.Left(word.Find(u'/'));
    if (category >= 1 && category <= CQM1Doc::SourceCategoryCount) {
        const CStringArray& concepts = doc.SourceConceptNames[category];
        const int count = doc.GetSourceConceptCount(category);
        for (int i = 0; i < count && i < concepts.GetSize(); ++i)
            if (concepts.GetAt(i) == word)
                return i + offset;
    }
    CString message;
    message.Format(u"Couldn't find %s in the source arrays.", word.GetString());
    AfxMessageBox(message);
    return -1;
}

CString CStructureLoading::GetSenseLetter(const CQM1Doc& doc, int category, int index)
{
    char16_t letter = u'A';
    if (category < 1 || category > CQM1Doc::SourceCategoryCount)
        return CString(letter);
    const CStringArray& concepts = doc.SourceConceptNames[category];
    if (index < 0 || index >= concepts.GetSize())
        return CString(letter);
    // The reverse of the offset above: at index 42, with the same name at 40 and 41, the letter
    // goes up twice to "C".
    for (int i = index - 1; i >= 0 && concepts.GetAt(i) == concepts.GetAt(index); --i)
        ++letter;
    return CString(letter);
}

CString CStructureLoading::GetTargetEntryId(const CQM1Doc& doc, int category, int index)
{
    const CTargetLexicon::Category* entries = doc.TargetLexicon.Get(category);
    if (!entries || index < 0 || index >= entries->EntryID.GetSize())
        return CString();
    return entries->EntryID.GetAt(index);
}

void CStructureLoading::ResolveWord(CQM1Doc& doc, int category, const CString& word, CString& label, CString& target)
{
    const int dash = label.Find(u'-');
    // The sense is the second character after the dash: in "N-1B" the dash is at 1 and the letter
    // at 3.
    const CString sense = dash >= 0 ? label.Mid(dash + 2, 1) : CString();
    if (FindSourceWordIndex(doc, category, word, sense) < 0)
        return;
    CTesselUtils utils;
    const CString conceptWord = category == 1 && word.Find(u'/') >= 0 ? word.Left(word.Find(u'/')) : word;
    // Senses count from 1 here, "B" being 66 - 64 = 2, while FindSourceWordIndex counts them from
    // 0.
    const int entry = utils.GetLexiconEntryNumber(conceptWord, category, sense.IsEmpty() ? 1 : sense[0] - 64, &doc);
    target = GetTargetEntryId(doc, category, entry);
    const int found = CStructureGeneration::FindTargetEntry(doc, category, target);
    if (found >= 0)
        label += doc.TargetLexicon.Get(category)->Features.GetAt(found);
}
