#include "grammar/VerbForms/VerbFormGenerator.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "generator/GeneratorCallbacks.h"
#include "grammar/VerbForms/VerbFormArrays.h"
#include "grammar/VerbForms/VerbFormText.h"

namespace {

// The generator runs without a window here.
class CSilentCallbacks : public GeneratorCallbacks {};

std::array<CStringArray*, 9> VerseLists(CQM1Doc& doc)
{
    return {&doc.TranslationSourceWords, &doc.TranslationFeatures,   &doc.TranslationTargetWords,
            &doc.TranslationTargetGlosses, &doc.TranslationAnalysis, &doc.TranslationSurfaceForms,
            &doc.TranslationHistory,       &doc.TranslationBriefGlosses, &doc.TranslationNounBuffer};
}

}  // namespace

CVerbFormGenerator::CVerbFormGenerator(CQM1Doc& doc)
    : m_doc(doc), m_callbacks(std::make_unique<CSilentCallbacks>()), m_engine(std::make_unique<CExecuteRules>())
{
    m_engine->Document = &doc;
    m_engine->Window = m_callbacks.get();
    const auto lists = VerseLists(doc);
    for (size_t l = 0; l < lists.size(); ++l)
        for (int i = 0; i < TestTokens && i < lists[l]->GetSize(); ++i)
            m_savedWords[l][i] = lists[l]->GetAt(i);
    for (int i = 0; i < TestTokens; ++i)
        m_savedIndexes[i] = doc.TranslationEntryIndexes[i];
}

CVerbFormGenerator::~CVerbFormGenerator()
{
    m_engine.reset();
    const auto lists = VerseLists(m_doc);
    for (size_t l = 0; l < lists.size(); ++l)
        for (int i = 0; i < TestTokens && i < lists[l]->GetSize(); ++i)
            lists[l]->SetAt(i, m_savedWords[l][i]);
    for (int i = 0; i < TestTokens; ++i)
        m_doc.TranslationEntryIndexes[i] = m_savedIndexes[i];
}

void CVerbFormGenerator::BuildVerbTestStructure(CQM1Doc& doc, const CString& formValues, const CString& verbFeatures,
                                                const CString& stem, int verb)
{
    for (int i = 0; i < TestTokens; ++i) {
        doc.TranslationSourceWords.SetAt(i, CString());
        doc.TranslationFeatures.SetAt(i, CString());
        doc.TranslationTargetWords.SetAt(i, CString());
        doc.TranslationHistory.SetAt(i, CString());
        doc.TranslationEntryIndexes[i] = -1;
    }
    doc.TranslationSourceWords.SetAt(0, u"{");
    doc.TranslationSourceWords.SetAt(1, u"(");
    doc.TranslationSourceWords.SetAt(3, u")");
    doc.TranslationSourceWords.SetAt(4, u"}");
    CString clause, phrase, verbLabel;
    CVerbFormText::BuildTestLabels(formValues, verbFeatures, clause, phrase, verbLabel);
    doc.TranslationFeatures.SetAt(0, clause);
    doc.TranslationFeatures.SetAt(1, phrase);
    doc.TranslationFeatures.SetAt(2, verbLabel);
    doc.TranslationTargetWords.SetAt(2, stem);
    doc.TranslationEntryIndexes[2] = verb;
}

BOOL CVerbFormGenerator::Generate(const CString& definition, int verb, CString& word, CString& history)
{
    const CTargetLexicon::Category* verbs = m_doc.TargetLexicon.Get(2);
    if (!verbs || verb < 0 || verb >= verbs->Count || !verbs->HasSlot(verb))
        return FALSE;
    const int at = definition.Find(u'@');
    const CString values = at >= 0 ? definition.Mid(at + 1) : definition;
    BuildVerbTestStructure(m_doc, values, verbs->Features.GetAt(verb), CTargetLexicon::StemOf(verbs->Roots.GetAt(verb)),
                           verb);
    m_engine->ApplyTenseAspectMoodRules(TestTokens);
    if (m_engine->RunVerbPhraseTest(TestTokens) < 0)
        return FALSE;
    word = CVerbFormText::CleanGeneratedForm(m_doc.TranslationTargetWords.GetAt(2));
    history = m_doc.TranslationHistory.GetAt(2);
    return TRUE;
}

int CVerbFormGenerator::GenerateColumn(const CString& definition, int form, CVerbFormArrays& arrays,
                                       const Progress& progress)
{
    const CTargetLexicon::Category* verbs = m_doc.TargetLexicon.Get(2);
    const int total = verbs ? verbs->Count : 0;
    int verb = 0;
    // The progress is told before each verb, so that it stands at r of n
    // while verb r is generated: 0 for the first, never n.
    while (verb < total && (!progress || progress(verb, total))) {
        CString word, history;
        if (Generate(definition, verb, word, history))
            arrays.StoreGeneratedForm(verb, form, word, history);
        ++verb;
    }
    return verb;
}
