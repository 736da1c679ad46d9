// The rule editors' shared template parts.
#include "editors/Frame/RuleEditorTemplates.h"

#include "editors/Frame/RuleEditorIds.h"

namespace RuleTemplate {

const DatatblDesign* StructureGrid()
{
    // Built on the first call and kept to the end of the program, so every caller gets the same
    // pointer and none may free it.
    static const DatatblDesign design{.rows = 1, .cols = 1, .fontName = u"Arial", .fontSize = 10.0f};
    return &design;
}

// The group's edit box and its combo box take the same rectangle, so an editor has to show one and
// hide the other. The combo's height of 120 includes its dropped list. The order of the entries is
// the dialog's tab order.
std::vector<DialogControl> HeadControls(const Head& h)
{
    return {
        rc::LText(u"Syntactic Category: ", IDC_RULE_CATEGORY_LABEL, 7, 9, 68, 8),
        rc::EditText(IDC_RULE_CATEGORY, 76, 7, h.categoryWidth, 12, ReadOnly),
        rc::LText(u"Group: ", IDC_RULE_GROUP_LABEL, h.groupLabelX, 9, 26, 8),
        rc::EditText(IDC_RULE_GROUP, h.groupX, 7, h.groupWidth, 12, ReadOnly),
        rc::ComboBox(IDC_RULE_GROUP_COMBO, h.groupX, 7, h.groupWidth, 120, List),
        rc::PushButton(u"New Group", IDC_RULE_NEW_GROUP, h.newGroupX, 6, h.newGroupWidth, 14),
        rc::LText(h.nameLabel, IDC_RULE_NAME_LABEL, 7, h.nameLabelY, 50, 8),
        rc::Control(u"", IDC_RULE_NAME, CtlClass::RichEdit, SingleLine, 60, h.nameY, h.nameWidth, 14),
        rc::GroupBox(u"Status", IDC_RULE_STATUS_GROUP, h.statusX, h.statusY, h.statusWidth, 24),
        rc::CheckBox(u"On", IDC_RULE_STATUS, h.statusX + 10, h.statusY + 10, h.checkWidth, 10),
    };
}

std::vector<DialogControl> FootControls(const Foot& f)
{
    // The buttons are 50 wide, so the lists start 4 units to their right: buttonsX 200 puts them
    // at 254. The comment's label stands 10 above commentY, which therefore has to be at least 10;
    // its default of 0 is no usable place.
    const int listX = f.buttonsX + 54;
    return {
        rc::LText(u"Comment:", IDC_RULE_COMMENT_LABEL, 7, f.commentY - 10, 50, 8),
        rc::Control(u"", IDC_RULE_COMMENT, CtlClass::RichEdit, MultiLine, 7, f.commentY, f.commentWidth,
            f.commentHeight),
        rc::PushButton(u"Topics", IDC_RULE_TOPICS, f.buttonsX, f.commentY, 50, 14),
        rc::ComboBox(IDC_RULE_TOPICS_COMBO, listX, f.commentY + 1, f.listWidth, 100, List),
        rc::PushButton(u"References", IDC_RULE_REFERENCES, f.buttonsX, f.commentY + 20, 50, 14),
        rc::ComboBox(IDC_RULE_REFERENCES_COMBO, listX, f.commentY + 21, f.listWidth, 100, List),
        rc::DefPushButton(u"OK", IDOK, f.okX, f.okY, 55, 14),
        rc::PushButton(u"Cancel", IDCANCEL, f.cancelX, f.okY, 55, 14),
    };
}

// Copies the parts in the order given, which also sets the tab order across them.
std::vector<DialogControl> Join(std::initializer_list<std::vector<DialogControl>> parts)
{
    std::vector<DialogControl> all;
    for (const std::vector<DialogControl>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace RuleTemplate
