// The kinds of rule the editor edits, its construction and its work arrays.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/QM1Doc.h"

#include <new>

namespace {

// Turns rule kind numbers and category numbers into settings, names and prefixes, and builds the
// dialog's starting state from them. The constructor hands the kind's table row to the base frame,
// clears the selections and ends in AllocateWorkArrays, which sizes the lists kept per structure
// pair and per entry. The structure methods index those lists by slot and do not grow them, so the
// sizing has to come first. Yes/no options per pair live in strings of '0' and '1', one character
// per pair, read with PairFlag and written with SetPairFlag.
const TransferRuleKindInfo Kinds[] = {
    {u"Structural Adjustment Rule", 10, nullptr, 110, false, false},
    {u"Text Preprocessor", 0, u"Text Preprocessors", -1, false, false},
    {u"Complex Concept Expansion Rule", 0, u"Complex Concept Expansion Rules", -1, true, false},
    {u"Library Transfer Rule", 10, nullptr, -1, true, true},
    {u"Semantic Representation Transfer Rule", 0, u"No Group", -1, true, true},
    {u"Source Analysis Rule", 2, nullptr, -1, true, true},
    {u"Theta Grid Adjustment Rule", 12, nullptr, 100, false, false},
    {u"Pronoun and Switch Reference Identification Rule", 13, nullptr, 200, false, false},
    {u"Complex Concept Insertion Rule", 15, nullptr, 82, true, false},
    {u"Movement Rule", 7, nullptr, 180, false, false},
    {u"Noun-Noun Relationship Restructuring Rule", 0, u"Generic", 96, false, false},
    {u"Relative Clause Restructuring Rule", 0, u"Generic", 90, false, false},
};
// Stands in for a kind outside the table. Its rule type 0, like that of several table rows, is
// replaced by 10 in the constructor.
const TransferRuleKindInfo UnknownKind = {u"???", 0, nullptr, -1, true, false};

const char16_t* const NoFlags = u"0000000000000000000000000";

}  // namespace

const TransferRuleKindInfo& TransferRuleKindOf(int kind)
{
    // The kind is the row index and 12 is the row count, so rows must keep their order, and a new
    // row needs a larger bound to be reachable.
    return kind >= 0 && kind < 12 ? Kinds[kind] : UnknownKind;
}

// Categories come in two ranges: 1 to 8 are words and 101 to 105 are phrases, with 105 the clause.
// Any other number gives an empty string.
CString TransferCategoryName(int category)
{
    static const char16_t* const words[] = {u"Noun", u"Verb", u"Adjective", u"Adverb", u"Adposition",
        u"Conjunction", u"Pronoun", u"Particle"};
    static const char16_t* const phrases[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase",
        u"Adverb Phrase", u"Clause"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

CString TransferCategoryPrefix(int category)
{
    // Case carries meaning: "A-" is adjective (3) and "a-" adverb (4), "P-" adposition (5) and
    // "p-" pronoun (7). GetCategoryOfFeatures maps the letters back by position, so both orders
    // must stay equal.
    static const char16_t* const words[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    static const char16_t* const phrases[] = {u"n-", u"v-", u"j-", u"d-", u"c-"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 105)
        return phrases[category - 101];
    return CString();
}

CRestructuringRuleDlg::CRestructuringRuleDlg(int ruleKind, CWnd* owner, BOOL modeless)
    // Every kind's groups are kept under category 1, whatever the rule's.
    : RuleEditorFrame({.templateId = IDD_TRANSFER_RULE,
                          .ruleType = TransferRuleKindOf(ruleKind).ruleType ? TransferRuleKindOf(ruleKind).ruleType : 10,
                          .helpTopic = TransferRuleKindOf(ruleKind).helpTopic,
                          .clitic = false,
                          .groupCategory = 1,
                          .targetRunOnTargetText = true},
          modeless ? nullptr : owner),
      RuleKind(ruleKind), m_modeless(modeless)
{
    // A modeless dialog gives the base frame no owner and remembers it here; a modal one passes it
    // to the frame and leaves this null.
    Owner = modeless ? owner : nullptr;
    Status = 0;
    GroupIndex = -1;
    ReferenceIndex = -1;
    TopicIndex = -1;
    AllocateWorkArrays();
}

CRestructuringRuleDlg::~CRestructuringRuleDlg() = default;

BOOL CRestructuringRuleDlg::Create() { return CDialog::Create(IDD_TRANSFER_RULE, nullptr); }

// Optional hook, asked once per list with that list's failure message. A true result makes
// AllocateWorkArrays treat the list as one that could not be allocated.
std::function<BOOL(const CString& message)> CRestructuringRuleDlg::WorkArrayAllocationFails;

void CRestructuringRuleDlg::AllocateWorkArrays()
{
    TargetFontTyping = 0;
    FontRunsPending = 1;
    TriggerListFromVerses = FALSE;
    NewWordAdded = FALSE;
    HoveredEntry = -1;
    SelectedEntry = -1;
    StructureEdited = FALSE;
    CurrentPair = 0;
    // Each list is sized on its own: one that cannot be had is named and
    // keeps what it held, and the others are sized all the same.
    const struct {
        std::vector<CString>* list;
        int slots;
        LPCTSTR failure;
    } lists[] = {
        {&InputStructures, TransferPairSlots, u"Memory exception for input structures array."},
        {&OutputStructures, TransferPairSlots, u"Memory exception for output structures array."},
        {&StructureComments, TransferPairSlots, u"Memory exception for comment array."},
        {&StructureCommentFonts, TransferPairSlots, u"Memory exception for comment fonts array."},
        {&NominalIndices, TransferPairSlots, u"Memory exception for nominal indices array."},
        {&InputSourceWords, TransferEntrySlots, u"Memory exception for input source words array."},
        {&OutputSourceWords, TransferEntrySlots, u"Memory exception for output source words array."},
        {&InputTargetWords, TransferEntrySlots, u"Memory exception for input target words array."},
        {&OutputTargetWords, TransferEntrySlots, u"Memory exception for output target words array."},
        {&InputFeatures, TransferEntrySlots, u"Memory exception for input features array."},
        {&OutputFeatures, TransferEntrySlots, u"Memory exception for output features array."},
        {&CopiedFeatures, TransferEntrySlots, u"Memory exception for copied features array."},
        {&MoveArray, TransferEntrySlots, u"Memory exception for Move array."},
        {&CopyArray, TransferEntrySlots, u"Memory exception for Copy array."},
    };
    for (const auto& l : lists) {
        try {
            // Throwing here sends a failure asked for by the hook down the same path as a real one
            // from resize.
            if (WorkArrayAllocationFails && WorkArrayAllocationFails(l.failure))
                throw std::bad_alloc();
            // On a list that already has this size, resize keeps the old strings, which is why
            // text from an earlier rule is emptied separately below.
            l.list->resize(static_cast<size_t>(l.slots));
        } catch (const std::bad_alloc&) {
            AfxMessageBox(l.failure);
        }
    }
    // Each pair slot starts on its own stored reference section.
    PairReferenceSections.resize(TransferPairSlots);
    // Slot k refers to section k at first, for example slot 3 to section 3.
    for (int k = 0; k < TransferPairSlots; ++k)
        PairReferenceSections[static_cast<size_t>(k)] = k;
    ContinueSearchingFlags = IgnorePhrasalFlags = IgnoreClausalFlags = ApplyPSRsFlags = NoFlags;
    // The comment fonts keep their slots: loading a rule or storing a pair writes them.
    for (auto* list : {&InputStructures, &OutputStructures, &StructureComments, &NominalIndices})
        for (CString& slot : *list)
            slot.Empty();
    HeldPair.Empty();
    ClearNominalIndexMarks();
}

void CRestructuringRuleDlg::ClearNominalIndexMarks()
{
    for (int i = 0; i < TransferEntrySlots; ++i)
        NominalIndex(i) = 0;
}

BOOL CRestructuringRuleDlg::PairFlag(const CString& flags, int pair)
{
    // A position outside the string reads as off, so a short or empty flag string is valid input.
    return pair >= 0 && pair < flags.GetLength() && flags[pair] == u'1';
}

void CRestructuringRuleDlg::SetPairFlag(CString& flags, int pair, BOOL on)
{
    if (pair < 0)
        return;
    // Pads with '0' up to the pair before setting it: "01" with pair 4 switched on grows to
    // "01000" and then becomes "01001".
    while (flags.GetLength() <= pair)
        flags += u'0';
    flags.SetAt(pair, on ? u'1' : u'0');
}
