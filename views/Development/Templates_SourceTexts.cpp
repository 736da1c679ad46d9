// The "Word Docs and Source DBs" page of the development setup sheet (350):
// the Word document of each book above, the source databases below.
#include "platform/ui.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/DevelopmentResources.h"
#include "views/Development/SourceTextsDlg.h"

// Registers the layout of a setup page that pairs a book with its document path and offers a combo
// box for each of five source databases.
void RegisterSourceTextsTemplates()
{
    // WS_GROUP on the first radio button makes the current and archived choices one group. The
    // labels of the five database combos have ids of their own, so code can reach them one by one,
    // while the fixed texts share IDC_STATIC. The document path is read-only, so the user changes
    // it through Browse and Clear and not by typing. The heights of 160 and 120 given to the
    // combos include their dropped-down lists. OK and Cancel are hidden on the page itself, but
    // their standard ids IDOK and IDCANCEL stay present.
    AfxRegisterTemplate({.id = IDD_SOURCE_TEXTS_PAGE,
        .caption = u"Word Docs and Source DBs",
        .cx = 327,
        .cy = 210,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::GroupBox(u"Word Documents", IDC_STATIC, 7, 7, 313, 62),
            rc::LText(u"Book:", IDC_STATIC, 15, 21, 40, 8),
            rc::ComboBox(IDC_ST_BOOK_COMBO, 60, 19, 150, 160, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::EditText(IDC_ST_DOCUMENT_PATH, 15, 37, 297, 13, ES_AUTOHSCROLL | ES_READONLY),
            rc::PushButton(u"Browse ...", IDC_ST_BROWSE, 200, 52, 54, 13),
            rc::PushButton(u"Clear", IDC_ST_CLEAR, 258, 52, 54, 13),
            rc::GroupBox(u"Source Databases", IDC_STATIC, 7, 75, 313, 128),
            rc::RadioButton(u"Current Source Databases", IDC_ST_CURRENT_DATABASES, 15, 89, 120, 10,
                            WS_GROUP | WS_TABSTOP),
            rc::RadioButton(u"Archived Source Databases", IDC_ST_ARCHIVED_DATABASES, 150, 89, 120, 10),
            rc::LText(u"Grammar Introduction:", IDC_ST_GRAMMAR_INTRO_LABEL, 15, 108, 110, 8),
            rc::ComboBox(IDC_ST_GRAMMAR_INTRO_COMBO, 130, 106, 182, 120),
            rc::LText(u"Community Development Texts:", IDC_ST_COMMUNITY_TEXTS_LABEL, 15, 126, 110, 8),
            rc::ComboBox(IDC_ST_COMMUNITY_TEXTS_COMBO, 130, 124, 182, 120),
            rc::LText(u"Ontology:", IDC_ST_ONTOLOGY_LABEL, 15, 144, 110, 8),
            rc::ComboBox(IDC_ST_ONTOLOGY_COMBO, 130, 142, 182, 120),
            rc::LText(u"Bible:", IDC_ST_BIBLE_LABEL, 15, 162, 110, 8),
            rc::ComboBox(IDC_ST_BIBLE_COMBO, 130, 160, 182, 120),
            rc::LText(u"Mission Documents:", IDC_ST_MISSIONS_LABEL, 15, 180, 110, 8),
            rc::ComboBox(IDC_ST_MISSIONS_COMBO, 130, 178, 182, 120),
            rc::DefPushButton(u"OK", IDOK, 210, 196, 50, 13).Hidden(),
            rc::PushButton(u"Cancel", IDCANCEL, 264, 196, 50, 13).Hidden(),
        }});
}
