// The four pages of the Audience Setup sheet: their option columns and the
// templates built from them (441, 443, 445, 447), all on one pattern.
#include "tools/Audience/AudienceSetupPage.h"

namespace {

using P = AudienceEntry;
using Row = std::array<int, AudienceEntry::Count>;

// Five ids from `first`, `step` apart.
Row Ids(int first, int step = 1) { return {first, first + step, first + 2 * step, first + 3 * step, first + 4 * step}; }

// Built on the first call and never changed afterwards. Each page keeps a reference to its
// element, and page classes pick theirs by position (AudiencePageLayouts()[2] is template 445), so
// the entries must keep their order and the vector must stay alive and unmodified.
const std::vector<AudiencePageLayout>& Layouts()
{
    // Every label needs its own row of ids, since widths are counted from labels but buttons are
    // placed from ids. Two-button columns with a step of 2 interleave: Ids(2095, 2) gives 2095,
    // 2097 to 2103 and Ids(2096, 2) gives 2096, 2098 to 2104. An id may recur on another page
    // (2085 is on 441 and 445) but must be unique within its own, the shared name, Activate and
    // arrow ids included.
    static const std::vector<AudiencePageLayout> layouts{
        {441, 0, u"Translation Types and Notes", u"",
            {
                {P::TypeOfNotes, u"Type of Notes", {u"None", u"Study", u"Devotional", u"All"},
                    {Row{2055, 2058, 2059, 2060, 2061}, Row{2056, 2062, 2063, 2064, 2065},
                        Row{2057, 2066, 2067, 2068, 2069}, Ids(2085)}},
                {P::TypeOfTranslation, u"Type of Translation", {u"Literal", u"Dynamic", u"Both"},
                    {Ids(2070), Ids(2075), Ids(2080)}},
            }},
        {443, 1, u"Implicit Information", u"Extra Explanatory Information included in the Translation",
            {
                {P::ImplicitCulturalInformation, u"", {u"Implicit Cultural Information"}, {Ids(1889)}},
                {P::ImplicitSituationalInformation, u"", {u"Implicit Situational Information"}, {Ids(1894)}},
                {P::ImplicitHistoricalInformation, u"", {u"Implicit Historical Information"}, {Ids(1899)}},
                {P::ImplicitBackgroundInformation, u"", {u"Implicit Background Information"}, {Ids(1904)}},
                {P::ImplicitSubactions, u"", {u"Implicit Subactions"}, {Ids(2038)}},
                {P::ImplicitExplanationOfName, u"", {u"Implicit Explanation of Name"}, {Ids(2045)}},
                {P::ImplicitWordsPhrasesArguments, u"", {u"Implicit Words, Phrases, and Arguments"}, {Ids(2090)}},
            }},
        {445, 2, u"Translation Options", u"",
            {
                {P::Measurements, u"Measurements", {u"Biblical Units", u"Metric Units"}, {Ids(2095, 2), Ids(2096, 2)}},
                {P::ConvertRhetoricalQuestions, u"Rhetorical Questions", {u"Convert to Statements"}, {Ids(2085)}},
                {P::Alternates, u"Alternates", {u"   Only       Primary Alternate", u"Include    All"},
                    {Ids(2110, 2), Ids(2111, 2)}},
                {P::MetonymyDynamicExpansion, u"Metonymy", {u"   Include     Dynamic  Expansion"}, {Ids(2120)}},
                {P::MetonymyLiteralExpansion, u"Metonymy", {u"   Include       Literal Expansion"}, {Ids(2125)}},
                {P::ShortSentences, u"", {u"   Short Sentences"}, {Ids(2105)}},
            }},
        {447, 3, u"Footnote Options", u"Types of Footnotes",
            {
                {P::GeneralFootnotes, u"", {u"General Footnotes"}, {Ids(2055)}},
                {P::HebrewNameFootnotes, u"", {u"Explanation of Hebrew Names"}, {Ids(1914)}},
                {P::CrossReferenceFootnotes, u"", {u"Cross References"}, {Ids(2050)}},
            }},
    };
    return layouts;
}

constexpr int kPageCx = 519, kPageCy = 145;
constexpr int kOptionsLeft = 162, kOptionsRight = 512;
// The five rows start at 45, 60, 75, 90 and 105. The last name box ends at 119, inside the frames'
// bottom edge at 123 and above the buttons at 124, so a larger step or another row needs all of
// these moved.
constexpr int kFirstRowY = 45, kRowStep = 15;
constexpr int kFrameHeight = 121;

int RowY(int k) { return kFirstRowY + kRowStep * k; }

// Lays the page out in two passes over the columns, first the headings and labels, then the five
// rows of controls. Both passes walk x from kOptionsLeft by the same widths, which is what keeps a
// button under its label. The order of the push_back calls matters too: it sets the tab order, the
// extent of the radio groups and the arrows' buddy.
void RegisterPage(const AudiencePageLayout& layout)
{
    std::vector<DialogControl> c;
    int buttons = 0;
    for (const AudienceOptionColumn& column : layout.columns)
        buttons += static_cast<int>(column.labels.size());
    // All buttons of a page get the same width, rounded down: 7 buttons give 350 / 7 = 50, and the
    // 8 of page 445 give 43, leaving 6 units free at the right. A layout needs at least one label,
    // or this divides by zero.
    const int width = (kOptionsRight - kOptionsLeft) / buttons;

    c.push_back(rc::LText(u"Audience Names", IDC_STATIC, 20, 30, 100, 8).Group());
    // Ends before the option groups' left edge.
    c.push_back(rc::LText(u"Activate", IDC_STATIC, 128, 30, 28, 8));
    if (!layout.groupCaption.IsEmpty())
        c.push_back(
            rc::GroupBox(layout.groupCaption, IDC_STATIC, kOptionsLeft - 4, 2, kOptionsRight - kOptionsLeft + 8, kFrameHeight));
    // Column headings over their buttons (a heading shared by neighbours
    // once), then each button's label.
    int x = kOptionsLeft;
    CString previousHeading;
    for (const AudienceOptionColumn& column : layout.columns) {
        const int span = width * static_cast<int>(column.labels.size());
        int headingSpan = 0;
        // Adds up all columns with this heading, wherever they stand, so columns that share one
        // must be neighbours for the frame to cover them. The two Metonymy columns give 2 * 43 =
        // 86.
        for (const AudienceOptionColumn& other : layout.columns)
            if (other.heading == column.heading)
                headingSpan += width * static_cast<int>(other.labels.size());
        // A heading wider than its one column goes above the label instead
        // of on a frame.
        const bool framed = !column.heading.IsEmpty() && headingSpan > width;
        // Only the first column of a run draws the frame. It is a unit narrower on each side than
        // its columns, so neighbouring frames do not touch: Measurements covers 163 to 247 and the
        // next column starts at 248.
        if (framed && column.heading != previousHeading)
            c.push_back(rc::GroupBox(column.heading, IDC_STATIC, x + 1, 2, headingSpan - 2, kFrameHeight));
        previousHeading = column.heading;
        // A framed label keeps clear of its frame's line, which a label
        // filling its column would reach.
        const int inset = framed ? 3 : 2;
        for (size_t b = 0; b < column.labels.size(); ++b) {
            // With a heading but no frame the heading is put before the label, as in "Rhetorical
            // Questions Convert to Statements".
            const CString label =
                framed || column.heading.IsEmpty() ? column.labels[b] : column.heading + u" " + column.labels[b];
            c.push_back(
                rc::CText(label, IDC_STATIC, x + width * static_cast<int>(b) + inset, 11, width - 2 * inset, 33));
        }
        x += span;
    }
    for (int k = 0; k < AudienceEntry::Count; ++k) {
        CString number;
        number.Format(u"%d)", k + 1);
        c.push_back(rc::LText(number, IDC_STATIC, 7, RowY(k) + 3, 12, 8).Group());
        c.push_back(rc::Control(u"", IDC_AUDIENCE_NAME1 + k, CtlClass::RichEdit,
            ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 20, RowY(k), 108, 14));
        // Audience 1's box is created hidden instead of being left out, so all five ids exist on
        // every page.
        DialogControl activate = rc::CheckBox(u"", IDC_AUDIENCE_ACTIVATE1 + k, 138, RowY(k) + 2, 12, 10).Group();
        c.push_back(k == 0 ? activate.Hidden() : activate);
        x = kOptionsLeft;
        for (const AudienceOptionColumn& column : layout.columns) {
            for (size_t b = 0; b < column.ids.size(); ++b) {
                const int id = column.ids[b][static_cast<size_t>(k)];
                // Centres the 10-unit button in its column: with a width of 50 and x at 162, the
                // first button stands at 162 + 25 - 5 = 182.
                const int bx = x + width * static_cast<int>(b) + width / 2 - 5;
                DialogControl button = column.ids.size() == 1 ? rc::CheckBox(u"", id, bx, RowY(k) + 2, 10, 10)
                                                              : rc::RadioButton(u"", id, bx, RowY(k) + 2, 10, 10);
                // The first button of each column opens a new group in every row. Without that,
                // the radio buttons of neighbouring columns or rows would form one group, and
                // choosing one would clear the others.
                c.push_back(b == 0 ? button.Group().TabStop() : button);
            }
            x += width * static_cast<int>(column.ids.size());
        }
    }
    // Starting a group here also ends the one opened by the last option of row five.
    c.push_back(rc::PushButton(u"Complex Concepts", IDC_AUDIENCE_COMPLEX_CONCEPTS, 7, 124, 70, 14).Group());
    c.push_back(rc::LText(u"Current Audience:", IDC_STATIC, 90, 127, 60, 8));
    c.push_back(rc::EditText(IDC_AUDIENCE_NUMBER, 152, 124, 22, 14, ES_CENTER | WS_BORDER | WS_TABSTOP));
    // UDS_AUTOBUDDY takes the control just before this one as its buddy, so the arrows must
    // directly follow the audience number's edit box.
    c.push_back(rc::Control(u"", IDC_AUDIENCE_ARROWS, CtlClass::UpDown,
        UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT, 174, 124, 10, 14));
    c.push_back(rc::DefPushButton(u"OK", IDOK, 400, 124, 50, 14).Hidden().Group());
    c.push_back(rc::PushButton(u"Cancel", IDCANCEL, 460, 124, 50, 14).Hidden());
    AfxRegisterTemplate({.id = layout.templateId,
        .caption = layout.caption,
        .cx = kPageCx,
        .cy = kPageCy,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = std::move(c)});
}

}  // namespace

// The span points into the static vector, so it stays valid after the call.
std::span<const AudiencePageLayout> AudiencePageLayouts() { return Layouts(); }

// Has to run before any of the four pages is created, as each page is built from its template id.
void RegisterAudienceSetupTemplates()
{
    for (const AudiencePageLayout& layout : Layouts())
        RegisterPage(layout);
}
