/*
 * Generates structure rules in the project from the theta-grid text of the source events and
 * object attributes. A run goes through the concepts in order, writes the rows of a structure into
 * shared work rows, joins them into text and saves that as a rule in a numbered run of groups. The
 * work rows must be cleared, filled and joined for one structure before the next begins, and the
 * conversion's output rows are derived from the input rows still lying there. Rules whose names
 * already exist are passed over, so a run can be repeated.
 */
#include "grammar/Builder/ThetaGridRuleBuilder.h"

#include <algorithm>
#include <memory>

#include "document/QM1Doc.h"
#include "shared/ProgressDlg.h"

namespace {

constexpr int EventCategory = 2;
constexpr int AttributeCategory = 3;
// Theta-grid adjustment groups; the type ignores the category.
constexpr int ThetaGridRuleType = 12;
// Used both to read the existing rule names and to save new ones; the two must agree or a rerun
// would not recognise its own rules.
constexpr int ThetaGridStructureKind = 6;
constexpr int ConceptsPerGroup = 90;
// The conversion groups are cut one rule earlier than the theta-grid ones.
constexpr int ConversionsPerGroup = 89;
const LPCTSTR NoFlags = u"0000000000000000000000000";

// The event's noun-phrase arguments of positions 2-7: role letter and the
// character that makes it optional (0: always optional).
struct ArgumentPosition {
    LPCTSTR role;
    char16_t optional;
};
// Indexed by position minus 2, so the order here is the order of the letters in the theta-grid
// text.
const ArgumentPosition Arguments[] = {
    {u"P", u'b'}, {u"S", u'c'}, {u"s", u'd'}, {u"d", u'e'}, {u"I", 0}, {u"B", 0},
};

constexpr int ComplexConceptRuleType = 15;
constexpr int ComplexConceptStructureKind = 8;
// The working name of the group being filled; CloseConversionGroup replaces it with one that tells
// the range of events.
const LPCTSTR ConversionGroup = u"Convert Object Attributes to Events";
constexpr int CategoriesField = 10;

// Indexed by the construction numbers 0 to 5 that AttributeConstructions returns.
const LPCTSTR ConstructionComments[] = {
    u"  Attributive Construction",
    u"  Predicative Construction without an Argument",
    u"  Predicative Construction with a Nominal Argument",
    u"  Predicative Construction with a Same Participant Clausal Argument",
    u"  Predicative Construction with a Different Participant Clausal Argument",
    u"  Comparative Construction",
};

}  // namespace

CThetaGridRuleBuilder::CThetaGridRuleBuilder(CQM1Doc& doc)
    : m_InputSourceWords(WorkRowCount),
      m_InputFeatures(WorkRowCount),
      m_InputTargetWords(WorkRowCount, u"-1"),
      m_OutputSourceWords(WorkRowCount),
      m_OutputFeatures(WorkRowCount),
      m_OutputTargetWords(WorkRowCount, u"-1"),
      m_doc(doc)
{
}

// Returns the rows to the state the constructor gave them. The vectors keep their length, which
// the indexed writes elsewhere rely on.
void CThetaGridRuleBuilder::ClearWorkRows()
{
    for (int i = 0; i < WorkRowCount; ++i) {
        m_InputSourceWords[i].Empty();
        m_InputFeatures[i].Empty();
        m_InputTargetWords[i] = u"-1";
        m_OutputSourceWords[i].Empty();
        m_OutputFeatures[i].Empty();
        m_OutputTargetWords[i] = u"-1";
    }
}

// Joins the first n rows, one per line, as word, "~|" and features: the verb phrase's opening row
// becomes "(~|v-" and a line end.
CString CThetaGridRuleBuilder::JoinInputRows(int n) const
{
    CString text;
    for (int i = 0; i < n && i < WorkRowCount; ++i)
        text += m_InputSourceWords[i] + u"~|" + m_InputFeatures[i] + u"\r\n";
    return text;
}

// Output rows add "^" after the features and then the target, which carries a "~|" part of its
// own. A deleted attribute phrase opening reads "(~|j-,A,^~|Delete~|0".
CString CThetaGridRuleBuilder::JoinOutputRows(int n) const
{
    CString text;
    for (int i = 0; i < n && i < WorkRowCount; ++i)
        text += m_OutputSourceWords[i] + u"~|" + m_OutputFeatures[i] + u"^~|" + m_OutputTargetWords[i] + u"\r\n";
    return text;
}

// Appends an input row and advances n. Once the work rows are full further rows are dropped, so n
// never passes WorkRowCount.
void CThetaGridRuleBuilder::Row(int& n, const CString& word, const CString& features)
{
    if (n >= WorkRowCount)
        return;
    m_InputSourceWords[n] = word;
    m_InputFeatures[n] = features;
    ++n;
}

// Turns the nine-position text into bracketed rows and returns their number. "A_C______" gives
// nine: the clause opening, an agent phrase, the verb phrase with the word, an S phrase and the
// clause end. With a small c in third place the S phrase's two rows get the "&" that marks them
// optional.
int CThetaGridRuleBuilder::WriteEventRows(const CString& thetaGridText, const CString& word)
{
    // An event without a text gets an agent and no other argument.
    const CString grid = thetaGridText.IsEmpty() ? CString(u"A________") : thetaGridText;
    // Beyond the end of the text a position counts as present.
    auto at = [&grid](int position) { return position <= grid.GetLength() ? grid[position - 1] : u'\0'; };
    // A short text is therefore not the same as an empty one: "A" alone brings in all the later
    // arguments, while "_" is what leaves one out.
    auto present = [&at](int position) { return at(position) != u'_'; };
    int n = 0;
    Row(n, u"{", u"c-");
    // Any other first character leaves the agent phrase out altogether.
    if (at(1) == u'A' || at(1) == u'a') {
        const CString mark = at(1) == u'a' ? u"&" : u"";
        Row(n, mark + u"(", u"n-,A,");
        Row(n, mark + u")", u"");
    }
    Row(n, u"(", u"v-");
    Row(n, word, u"V-");
    Row(n, u")", u"");
    for (int p = 2; p <= 7; ++p) {
        if (!present(p))
            continue;
        const ArgumentPosition& argument = Arguments[p - 2];
        // Both brackets take the mark, so the phrase is optional as a whole. Positions 6 and 7
        // have 0 here and are marked whatever their letter.
        const CString mark = argument.optional == 0 || at(p) == argument.optional ? u"&" : u"";
        Row(n, mark + u"(", CString(u"n-,") + argument.role + u",");
        Row(n, mark + u")", u"");
    }
    // This argument is a clause with an agent noun and a verb of its own. A small h marks all
    // eight of its rows, so none of them stays required when the clause is optional.
    if (present(8)) {
        const CString mark = at(8) == u'h' ? u"&" : u"";
        Row(n, mark + u"[", u"c-P,");
        Row(n, mark + u"(", u"n-,A,");
        Row(n, mark + u".", u"N-");
        Row(n, mark + u")", u"");
        Row(n, mark + u"(", u"v-");
        Row(n, mark + u".", u"V-");
        Row(n, mark + u")", u"");
        Row(n, mark + u"]", u"");
    }
    // The last argument is an empty clause; a small i makes it optional.
    if (present(9)) {
        const CString mark = at(9) == u'i' ? u"&" : u"";
        Row(n, mark + u"[", u"c-A,");
        Row(n, mark + u"]", u"");
    }
    Row(n, u"}", u"");
    return n;
}

// Lists the constructions switched on, in ascending order. The first character is skipped and
// letters count in either case: "_A_c__F" gives 0, 2 and 5. A letter counts only in its own place,
// so a B where A belongs is ignored.
std::vector<int> CThetaGridRuleBuilder::AttributeConstructions(const CString& thetaGridText)
{
    std::vector<int> on;
    const CString flags = thetaGridText.Mid(1);
    for (int c = 0; c < 5 && c < flags.GetLength(); ++c) {
        const char16_t upper = static_cast<char16_t>(u'A' + c);
        const char16_t lower = static_cast<char16_t>(u'a' + c);
        if (flags[c] == upper || flags[c] == lower)
            on.push_back(c);
    }
    // The sixth flag must be the last character; with more text after it construction 5 is not
    // listed.
    const CString rest = flags.Mid(5);
    if (rest == u"F" || rest == u"f")
        on.push_back(5);
    return on;
}

CString CThetaGridRuleBuilder::AttributeConstructionComment(int construction)
{
    return construction >= 0 && construction < 6 ? CString(ConstructionComments[construction]) : CString();
}

// Writes the rows of one construction from row 0 and returns their number.
// WriteConversionOutputRows addresses these rows by fixed index, so adding, removing or reordering
// one here means renumbering there.
int CThetaGridRuleBuilder::WriteAttributeRows(int construction, const CString& word)
{
    int n = 0;
    Row(n, u"{", u"c-");
    switch (construction) {
    case 0:
        Row(n, u"(", u"n-,,");
        Row(n, u"(", u"j-,A,");
        Row(n, word, u"A-");
        Row(n, u")", u"");
        Row(n, u".", u"N-");
        Row(n, u")", u"");
        break;
    case 1:
    case 2:
    case 5:
        Row(n, u"(", u"v-,,");
        Row(n, u"Dbe", u"V-");
        Row(n, u")", u"");
        Row(n, u"(", u"j-,P,");
        // The comparative differs from the nominal construction by this feature text and by the
        // noun row inside its argument.
        Row(n, word, construction == 5 ? u"A-C," : u"A-");
        if (construction == 2) {
            Row(n, u"(", u"n-,,,");
            Row(n, u")", u"");
        } else if (construction == 5) {
            Row(n, u"(", u"n-,,,");
            Row(n, u".", u"N-");
            Row(n, u")", u"");
        }
        Row(n, u")", u"");
        break;
    case 3:
    // Both clausal constructions have the same 19 rows; their comments and the codes from
    // ConversionCode tell them apart.
    case 4:
        Row(n, u"(", u"n-,A,,");
        Row(n, u".", u"N-");
        Row(n, u")", u"");
        Row(n, u"(", u"v-,,");
        Row(n, u"Dbe", u"V-");
        Row(n, u")", u"");
        Row(n, u"(", u"j-,P,");
        Row(n, word, u"A-");
        Row(n, u"[", u"c-p,,,");
        Row(n, u"(", u"n-,A,,");
        Row(n, u".", u"N-");
        Row(n, u")", u"");
        Row(n, u"(", u"v-,,");
        Row(n, u".", u"V-");
        Row(n, u")", u"");
        Row(n, u"]", u"");
        Row(n, u")", u"");
        break;
    default: break;
    }
    Row(n, u"}", u"");
    return n;
}

// Types 1 and 2 share code 1, and any value other than 0, 1 or 2 gives 2.
int CThetaGridRuleBuilder::SourceLanguageCode() const
{
    const int kind = m_doc.CurrentSourceTextType;
    return kind == 0 ? 0 : kind == 1 || kind == 2 ? 1 : 2;
}

// Names the group after the concepts it spans, makes it if needed and returns the name. With 200
// concepts and first at 90, the range ends at index 179; from 180 it ends at 199. A first index
// outside the concepts gives an empty name.
CString CThetaGridRuleBuilder::AddThetaGridRuleGroup(int kind, int first, int position)
{
    const int category = kind == 2 ? EventCategory : AttributeCategory;
    const CStringArray& names = m_doc.SourceConceptNames[category];
    // The document's count and the name array may differ in length; the smaller keeps the name
    // lookups in range.
    const int count = std::min<int>(m_doc.GetSourceConceptCount(category), static_cast<int>(names.GetSize()));
    if (first < 0 || first >= count)
        return CString();
    const int last = std::min(first + ConceptsPerGroup - 1, count - 1);
    const CString name = CString(kind == 2 ? u"Theta Grid Adjustments for Events "
                                           : u"Theta Grid Adjustments for Object Attributes ")
        + names[first] + u"-" + m_doc.GetConceptSenseLetter(category, first) + u" through " + names[last] + u"-"
        + m_doc.GetConceptSenseLetter(category, last);
    // A rerun finds its groups where the person may since have put them.
    if (m_doc.RuleGroupExists(ThetaGridRuleType, 1, name, TRUE))
        return name;
    if (m_doc.AddRuleGroup(ThetaGridRuleType, 1, name, TRUE)) {
        // The new group is taken to be the last one, index groups - 1, and moved to its place in
        // the run: with seven groups and position 1, index 6 goes to 1. Groups found by name above
        // are not moved.
        const int groups = m_doc.GetRuleGroupCount(ThetaGridRuleType, 1, TRUE);
        if (groups - 1 != position)
            m_doc.MoveRuleGroup(ThetaGridRuleType, 1, groups - 1, position, TRUE);
    }
    return name;
}

// Saves one rule into m_group, which BuildRules must have set beforehand. The same structures go
// in as input and as output.
void CThetaGridRuleBuilder::WriteRule(int category, const CString& name, const CString& sense,
                                      const CString& structures, const CString& comment)
{
    const CString rulesName = u"Theta Grid Adjustment for " + name + u"-" + sense;
    // The insert both tests and records the name, which stops a second rule for a name written
    // earlier in this run as well as for one from a former run.
    if (!m_existing.insert(rulesName).second)
        return;
    m_doc.SaveStructureRule(-1, m_group, category, rulesName, sense + name, structures, structures,
                            SourceLanguageCode(), u"0", comment, CString(), FALSE, CString(), CString(), NoFlags,
                            NoFlags, FALSE, NoFlags, CString(), CString(), ThetaGridStructureKind, TRUE);
}

// Returns how many concepts can be handled, the smallest of the document's count and the two array
// lengths, so names and grids can both be indexed up to it. When the result is above 0 the
// progress window is open and the wait cursor shown, and the caller must undo both; at 0 neither
// has happened.
int CThetaGridRuleBuilder::BeginRun(int category, const CString& title, CProgressDlg& progress)
{
    const int count = std::min<int>(m_doc.GetSourceConceptCount(category),
                                    static_cast<int>(std::min(m_doc.SourceConceptNames[category].GetSize(),
                                                              m_doc.SourceConceptFeatures[category].GetSize())));
    // Set before the count is looked at, so it is TRUE even after a run without concepts.
    m_bRulesChanged = TRUE;
    if (count <= 0)
        return 0;
    m_doc.ShowWaitCursor();
    progress.Create();
    progress.SetTitle(title);
    return count;
}

// The frame shared by the two theta-grid runs: it loads the existing names, opens the transaction,
// keeps m_group current and calls buildOne once per concept, in order. buildOne decides whether a
// rule is written.
void CThetaGridRuleBuilder::BuildRules(int kind, const CString& title,
                                       const std::function<void(int j, const CString& sense)>& buildOne)
{
    const int category = kind == 2 ? EventCategory : AttributeCategory;
    CProgressDlg progress;
    const int count = BeginRun(category, title, progress);
    if (count <= 0)
        return;
    const std::vector<CString> written = m_doc.GetStructureRuleNames(ThetaGridStructureKind, category);
    m_existing = std::set<CString>(written.begin(), written.end());
    // Thousands of rows go in as one change of the project; a row that
    // fails is still reported on its own and the others are kept.
    std::unique_ptr<CDaoTransaction> change;
    // If the database doesn't open, change stays null and the loop still runs, just without a
    // shared transaction.
    if (m_doc.OpenDatabase(m_doc.CurrentLanguage))
        change = m_doc.BeginChange(u"Couldn't update the record--Exception: ");
    int ordinal = 0;
    m_group = AddThetaGridRuleGroup(kind, 0, ordinal);
    int inGroup = 0;
    for (int j = 0; j < count; ++j) {
        progress.SetPos(j * 100 / count);
        buildOne(j, m_doc.GetConceptSenseLetter(category, j));
        // A concept without a rule still takes its place in the group's
        // ninety, as its name does.
        if (++inGroup == ConceptsPerGroup && j + 1 < count) {
            m_group = AddThetaGridRuleGroup(kind, j + 1, ++ordinal);
            inGroup = 0;
        }
    }
    // A failed commit is reported here and goes no further, so the progress window is still closed
    // and the cursor restored.
    if (change) {
        try {
            change->Commit();
        } catch (const CDaoException& e) {
            CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        }
    }
    progress.DestroyWindow();
    m_doc.ShowArrowCursor();
}

// Events without a theta grid also get a rule, with the default agent-only structure and a comment
// saying that the information is missing.
void CThetaGridRuleBuilder::BuildEventThetaGridRules()
{
    const CStringArray& names = m_doc.SourceConceptNames[EventCategory];
    const CStringArray& grids = m_doc.SourceConceptFeatures[EventCategory];
    BuildRules(2, u"Building Theta Grid Adjustment Rules ...", [&](int j, const CString& sense) {
        const CString comment = grids[j].IsEmpty() ? CString(u"Theta grid info not yet generated for this event.")
                                                   : CString(u"  ");
        ClearWorkRows();
        // The sense letter goes in front of the name, so sense A of "eat" is the word "Aeat";
        // WriteRule builds its word the same way.
        const int rows = WriteEventRows(grids[j], sense + names[j]);
        WriteRule(EventCategory, names[j], sense, JoinInputRows(rows), comment);
    });
}

// One rule holds all the constructions of an attribute, as blocks that each end in "-*-".
// Structures and comments are extended together, so the nth comment belongs to the nth structure.
void CThetaGridRuleBuilder::BuildObjectAttributeThetaGridRules()
{
    const CStringArray& names = m_doc.SourceConceptNames[AttributeCategory];
    const CStringArray& grids = m_doc.SourceConceptFeatures[AttributeCategory];
    BuildRules(3, u"Building Object Attribute Rules ...", [&](int j, const CString& sense) {
        CString structures;
        CString comment;
        for (int construction : AttributeConstructions(grids[j])) {
            ClearWorkRows();
            structures += JoinInputRows(WriteAttributeRows(construction, sense + names[j])) + u"-*-";
            comment += AttributeConstructionComment(construction) + u"\r\n-*-";
        }
        // An attribute with no construction switched on gets no rule, though BuildRules still
        // counts it towards the group.
        if (!structures.IsEmpty())
            WriteRule(AttributeCategory, names[j], sense, structures, comment);
    });
}

CString CThetaGridRuleBuilder::ConversionCode(int construction)
{
    return construction == 3 ? CString(u"11") : construction == 4 ? CString(u"12") : CString();
}

// Builds the output side from the input rows, which must still hold this construction's rows from
// WriteAttributeRows, or those of construction 2 when this is 5. Rows are kept, kept with new
// features, or marked for deletion, and the event's rows are inserted between them. Returns the
// number of output rows.
int CThetaGridRuleBuilder::WriteConversionOutputRows(int construction, const CString& eventName)
{
    int n = 0;
    auto put = [this, &n](const CString& word, const CString& features, LPCTSTR target) {
        if (n >= WorkRowCount)
            return;
        m_OutputSourceWords[n] = word;
        m_OutputFeatures[n] = features;
        m_OutputTargetWords[n] = target;
        ++n;
    };
    // Kept and dropped rows repeat the input word and end in "~|0", while rows added by the
    // conversion end in "~|1".
    auto keep = [&](int row) { put(m_InputSourceWords[row], m_InputFeatures[row], u"-1~|0"); };
    auto keepAs = [&](int row, LPCTSTR features) { put(m_InputSourceWords[row], features, u"-1~|0"); };
    auto drop = [&](int row) { put(m_InputSourceWords[row], m_InputFeatures[row], u"Delete~|0"); };
    // The new event's word begins with sense letter A; the attribute's own sense is already inside
    // the name, as in "Abe-sick-B".
    const CString event = u"A" + eventName;
    switch (construction) {
    // The attribute phrase, rows 2 to 4, goes; the noun in row 5 stays and is followed by a new
    // clause holding a copy of that noun and the event. The 5 in "Copy5" and the "^3" line up with
    // the noun and attribute input rows, so they depend on that row order.
    case 0:
        keep(0);
        keep(1);
        drop(2);
        drop(3);
        drop(4);
        keep(5);
        put(u"[", u"c-T,D,p,0,0,N,N,N,N,N,N,N,N,N,N,,,,,,,,,,,,,,,,,", u"Insert~|1");
        put(u"(", u"n-S,A,N,,Y,,,,,,,,,", u"Insert~|1");
        put(u"Copy5", u"N-", u"-1~|1");
        put(u")", u"", u"-1~|1");
        put(u"(", u"v-S,", u"-1~|1");
        put(event, u"V-P,U,I,N,A,N,^3|Degree->Adjective Degree,", u"Insert~|1");
        put(u")", u"", u"-1~|1");
        put(u"]", u"", u"-1~|1");
        keep(6);
        keep(7);
        break;
    case 1:
    case 2:
    case 5:
        keep(0);
        keep(1);
        // The event goes in ahead of Dbe in row 2, which is then dropped along with the attribute
        // phrase's opening and word, rows 4 and 5. "^2" and "^5" line up with the Dbe and
        // attribute rows.
        put(event, u"V-P,U,I,N,A,N,^2|Time,Aspect,Mood,Reflexivity,Polarity,^5|Degree->Adjective Degree,",
            u"Insert~|1");
        drop(2);
        keep(3);
        drop(4);
        drop(5);
        // Without an argument row 6 closes the attribute phrase and is dropped. Otherwise rows 6
        // and 7 are the argument, kept with new features on its opening, and the phrase's closing
        // bracket is row 8.
        if (construction == 1) {
            drop(6);
            keep(7);
        } else {
            keepAs(6, u"n-,P,,,,,,,,,,,,");
            keep(7);
            drop(8);
            keep(9);
        }
        break;
    case 3:
    case 4:
        // The first noun phrase and the verb phrase's opening stay. After the event is inserted,
        // Dbe (5) and the attribute's opening and word (7 and 8) go, as does its closing bracket
        // (17), which leaves the clause of rows 9 to 16 standing directly in the main clause.
        for (int row = 0; row <= 4; ++row)
            keep(row);
        put(event, u"V-P,U,I,N,A,N,^5|Time,Aspect,Mood,Reflexivity,Polarity,^8|Degree->Adjective Degree,",
            u"Insert~|1");
        drop(5);
        keep(6);
        drop(7);
        drop(8);
        keepAs(9, u"c-P,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,");
        for (int row = 10; row <= 16; ++row)
            keep(row);
        drop(17);
        keep(18);
        break;
    default: break;
    }
    return n;
}

// Renames the group from its working name, for example to end in "(be-bad-A to be-sick-B)". This
// has to happen before the next group starts, or its rules would join the full one.
void CThetaGridRuleBuilder::CloseConversionGroup(const CString& firstEvent, const CString& lastEvent)
{
    m_doc.RenameRuleGroup(ComplexConceptRuleType, 1, ConversionGroup,
                          CString(ConversionGroup) + u" (" + firstEvent + u" to " + lastEvent + u")", TRUE);
}

// Writes one conversion rule per qualifying attribute, with all its constructions as parallel
// blocks. Unlike the theta-grid runs it doesn't use BuildRules, because its groups are counted and
// named by the rules written.
void CThetaGridRuleBuilder::BuildObjectAttributeConversionRules()
{
    const CStringArray& names = m_doc.SourceConceptNames[AttributeCategory];
    const CStringArray& grids = m_doc.SourceConceptFeatures[AttributeCategory];
    CProgressDlg progress;
    const int count = BeginRun(AttributeCategory, u"Building Object Attribute to Event Conversion Rules ...", progress);
    if (count <= 0)
        return;
    const std::vector<CString> written = m_doc.GetStructureRuleNames(ComplexConceptStructureKind, AttributeCategory);
    std::set<CString> existing(written.begin(), written.end());
    // The group is made with its first rule and named when it is full or
    // the run ends, so no group is left empty or under a working name.
    int inGroup = 0;
    CString firstEvent;
    CString lastEvent;
    // The run is one change of the project, like the theta-grid runs: a
    // kill half way leaves no group under its working name.
    m_doc.ChangeRulesAtOnce([&] {
        for (int j = 0; j < count; ++j) {
            progress.SetPos(static_cast<int>(j * 100.0 / count));
            // Attributes whose field doesn't begin with G are passed over and take no place in a
            // group.
            if (m_doc.GetSourceConceptField(AttributeCategory, j, CategoriesField).Left(1) != u"G")
                continue;
            const CString sense = m_doc.GetConceptSenseLetter(AttributeCategory, j);
            const CString eventName = u"be-" + names[j] + u"-" + sense;
            CString inputs, outputs, codes, comment;
            for (int construction : AttributeConstructions(grids[j])) {
                ClearWorkRows();
                // The comparative is converted from the plain predicative rows.
                const int rows = WriteAttributeRows(construction == 5 ? 2 : construction, sense + names[j]);
                // The input rows must be written first, since the output rows are copied from
                // them. All four texts gain a "-*-" per construction, even where the code is
                // empty, so their blocks stay aligned.
                inputs += JoinInputRows(rows) + u"-*-";
                outputs += JoinOutputRows(WriteConversionOutputRows(construction, eventName)) + u"-*-";
                codes += ConversionCode(construction) + u"-*-";
                comment += AttributeConstructionComment(construction) + u"\r\n-*-";
            }
            const CString rulesName = u"Convert " + names[j] + u"-" + sense + u" to the Event " + eventName;
            // Tested before any group is touched, so a rerun with nothing new creates no group. An
            // attribute without constructions doesn't reach the insert, so its name isn't
            // recorded.
            if (inputs.IsEmpty() || !existing.insert(rulesName).second)
                continue;
            if (inGroup == 0) {
                // A group already standing under the working name is filled further instead of
                // being added a second time.
                if (!m_doc.RuleGroupExists(ComplexConceptRuleType, 1, ConversionGroup, TRUE))
                    m_doc.AddRuleGroup(ComplexConceptRuleType, 1, ConversionGroup, TRUE);
                firstEvent = eventName;
            }
            m_doc.SaveStructureRule(-1, ConversionGroup, AttributeCategory, rulesName, sense + names[j], inputs,
                                    outputs, SourceLanguageCode(), codes, comment, CString(), FALSE, CString(),
                                    CString(), NoFlags, NoFlags, FALSE, NoFlags, CString(), CString(),
                                    ComplexConceptStructureKind, TRUE);
            lastEvent = eventName;
            // Counts rules written, not concepts looked at: 100 new rules make a group of 89 and
            // one of 11.
            if (++inGroup == ConversionsPerGroup) {
                CloseConversionGroup(firstEvent, lastEvent);
                inGroup = 0;
            }
        }
        // Names the last, partly filled group; after an exact multiple of 89 the count is 0 and
        // there is none open.
        if (inGroup > 0)
            CloseConversionGroup(firstEvent, lastEvent);
    });
    progress.DestroyWindow();
    m_doc.ShowArrowCursor();
}
