// A generic genitive joins two nouns: the one in its own phrase (the head
// noun) and the one of the phrase around it (the modified noun). Before the
// thing-thing relationships window opens on the head noun, the head noun's
// relationship list in the ontology must name the modified noun.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "views/Development/DevelopmentIds.h"

namespace {

// The ConceptKey of the first noun at the phrase's own level between the
// two brackets ("" when there is none).
CString FirstTopLevelNoun(CQM1Doc& doc, int open, int close)
{
    int clauses = 0, phrases = 0;
    const int last = std::min<int>(close, static_cast<int>(std::min(doc.TranslationSourceWords.GetSize(),
                                                                    doc.TranslationFeatures.GetSize())));
    for (int t = open + 1; t < last; ++t) {
        const CString& word = doc.TranslationSourceWords[t];
        if (word == u"[")
            ++clauses;
        else if (word == u"(")
            ++phrases;
        const CString& label = doc.TranslationFeatures[t];
        // A noun by the project's abbreviation; its sense letter is the
        // second letter after its "-".
        if (clauses == 0 && phrases == 0 && doc.GetLabelCategory(label) == 1)
            return label.Mid(label.Find(u'-') + 2, 1) + word;
        if (word == u"]")
            --clauses;
        else if (word == u")")
            --phrases;
    }
    return CString();
}

}  // namespace

int CSystemDevelopmentView::BuildGenitiveRelationship(int token)
{
    if (!m_doc || token < 0 || token >= m_wordCount)
        return -1;
    CQM1Doc& doc = *m_doc;
    CExecuteRules engine;
    engine.Document = m_doc;

    const int open1 = engine.FindEmbeddingStart(token);
    const int close1 = engine.FindEmbeddingEnd(open1, m_wordCount);
    const CString headKey = open1 < 0 || close1 < 0 ? CString() : FirstTopLevelNoun(doc, open1, close1);
    if (headKey.IsEmpty()) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the head noun.");
        return -1;
    }
    const int open2 = open1 > 0 ? engine.FindEmbeddingStart(open1 - 1) : -1;
    const int close2 = engine.FindEmbeddingEnd(open2, m_wordCount);
    const CString modifiedKey = open2 < 0 || close2 < 0 ? CString() : FirstTopLevelNoun(doc, open2, close2);
    if (modifiedKey.IsEmpty()) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the modified noun.");
        return -1;
    }
    const int index = FindSourceConcept(1, headKey);
    if (index < 0) {
        AfxMessageBox(u"Something went wrong.  Couldn't find the head noun in the source array.");
        return -1;
    }
    if (doc.IsUserSourceConcept(1, index)) {
        AfxMessageBox(u"This software isn't yet able to create Generic Genitival relationships with concepts that "
                      u"you've entered into the ontology, specifically '" +
                      headKey.Mid(1) + u"-" + headKey.Left(1) + u"'.");
        return -1;
    }
    // Only the ontology holds relationship lists (a Hebrew or Greek lexicon
    // reads as empty and takes no writes).
    if (!doc.IsOntologySource())
        return index;
    const CString list = doc.GetSourceConceptField(1, index, 15);
    if ((CString(u"|") + list).Find(CString(u"|") + modifiedKey + u"^") >= 0)
        return index;
    doc.SetSourceConceptField(1, index, 15, list + modifiedKey + u"^|");
    return index;
}
