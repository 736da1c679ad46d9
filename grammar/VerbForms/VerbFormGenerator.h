#pragma once
// Generates verb forms: each form is a five-token test clause built in the
// document's verse arrays from the form's feature values and the verb's
// entry, run through the generator's Tense/Aspect/Mood adjustment and its
// verb-phrase test. The verse the arrays held before comes back when the
// generator goes, so a view's verse is not left overwritten.
#include <array>
#include <functional>
#include <memory>

#include "platform/afx.h"

class CQM1Doc;
class CExecuteRules;
class GeneratorCallbacks;
class CVerbFormArrays;

class CVerbFormGenerator {
public:
    explicit CVerbFormGenerator(CQM1Doc& doc);
    ~CVerbFormGenerator();
    CVerbFormGenerator(const CVerbFormGenerator&) = delete;
    CVerbFormGenerator& operator=(const CVerbFormGenerator&) = delete;

    // One form of verb row `verb`, from its definition (name "@" values; a
    // definition without "@" is all values). FALSE when the verb is not in
    // the lexicon or the generator refused the structure.
    BOOL Generate(const CString& definition, int verb, CString& word, CString& history);

    // Form `form` (0-based) of every verb, into the arrays; a refused
    // structure leaves that verb's entry as it was. `progress` hears the
    // number of verbs done before each verb and stops the walk by answering
    // FALSE. The number of verbs walked.
    using Progress = std::function<BOOL(int done, int total)>;
    int GenerateColumn(const CString& definition, int form, CVerbFormArrays& arrays, const Progress& progress = {});

    // Writes the test clause at positions 0 to 4.
    static void BuildVerbTestStructure(CQM1Doc& doc, const CString& formValues, const CString& verbFeatures,
                                       const CString& stem, int verb);

private:
    CQM1Doc& m_doc;
    std::unique_ptr<GeneratorCallbacks> m_callbacks;
    std::unique_ptr<CExecuteRules> m_engine;
    static constexpr int TestTokens = 5;
    // The arrays' first five entries as they were.
    std::array<std::array<CString, TestTokens>, 9> m_savedWords;
    std::array<int, TestTokens> m_savedIndexes{};
};
