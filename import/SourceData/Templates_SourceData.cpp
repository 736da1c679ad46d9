// The source-data preparation form (172): the tools a person uses in two rows
// near the top, the ontology tools and Simplify TND beside the reference box
// and the text tools under it, so that both rows fit a 1024-pixel screen; the
// ones kept for whoever builds the source texts stay hidden.
#include "import/SourceData/TesselFilesToMDB.h"
#include "platform/ui.h"

// Registers the layout of the source-data form under the ID that the view's constructor passes to
// CFormView. The control IDs are the view's own constants, which its message map, tooltips and
// GetDlgItem calls use to find the buttons, so an ID changed in one place only would cut a button
// off from its handler. The large text area is not among the controls: the view creates it at run
// time, once it knows the monitor size. WS_CHILD is needed because a form view lives inside a
// frame window.
void RegisterSourceDataWindows()
{
    using V = CTesselFilesToMDB;
    // Positions are in dialog units, and the visible buttons stand 3 or 4 units apart. In the
    // upper row "Export Ontology" ends at 209 + 57 = 266 and its neighbour starts at 270; the last
    // one ends at 514 + 73 = 587, inside the width of 600. A wider caption therefore means moving
    // the buttons to its right as well.
    AfxRegisterTemplate({.id = V::IDD,
        .caption = u"",
        .cx = 600,
        .cy = 390,
        .style = WS_CHILD | DS_SETFONT,
        .controls = {
            rc::RText(u"Current Verse:", IDC_STATIC, 15, 9, 47, 10),
            rc::EditText(V::IDC_CURRENT_REFERENCE, 66, 7, 135, 15,
                ES_READONLY | ES_CENTER | ES_MULTILINE | ES_AUTOHSCROLL),
            rc::PushButton(u"Convert Tessel Files to MDB", V::IDC_CONVERT_TESSEL_FILES, 9, 277, 99, 14).Hidden(),
            rc::PushButton(u"Convert KJV Files to MDB", V::IDC_CONVERT_KJV_FILES, 9, 293, 99, 14).Hidden(),
            rc::PushButton(u"Build Lexical Data Tables", V::IDC_BUILD_LEXICAL_DATA_TABLES, 414, 277, 105, 14).Hidden(),
            rc::PushButton(u"Build English Bible MDB", V::IDC_BUILD_ENGLISH_BIBLE_MDB, 414, 293, 105, 14).Hidden(),
            rc::PushButton(u"Quorl's Bible to English Bible", V::IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE, 561, 277, 105, 14)
                .Hidden(),
            rc::PushButton(u"Export SR", V::IDC_EXPORT_SR, 561, 293, 50, 14).Hidden(),
            rc::PushButton(u"Import SR", V::IDC_IMPORT_SR, 616, 293, 50, 14).Hidden(),
            rc::PushButton(u"Import EE File to MDB", V::IDC_IMPORT_DUVU_ZUZODIV_FILE, 767, 271, 83, 14).Hidden(),
            rc::PushButton(u"Edit EE Text into Zarnese", V::IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE, 227, 25, 94, 14),
            rc::PushButton(u"Export Phase 1 Text", V::IDC_EXPORT_PHASE1_TEXT, 325, 25, 85, 14),
            rc::PushButton(u"Export Ontology", V::IDC_EXPORT_ONTOLOGY, 209, 7, 57, 14),
            rc::PushButton(u"Import EE USFM File", V::IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE, 17, 25, 82, 14),
            rc::PushButton(u"Remove comments from EE File", V::IDC_REMOVE_DUVU_ZUZODIV_COMMENTS, 151, 279, 109, 14)
                .Hidden(),
            rc::PushButton(u"Import Phase 1 Text", V::IDC_IMPORT_PHASE1_TEXT, 414, 25, 85, 14),
            rc::PushButton(u"Import Phase 2 Analysis", V::IDC_IMPORT_PHASE2_ANALYSIS, 503, 25, 85, 14),
            rc::PushButton(u"Export KV Ontology", V::IDC_EXPORT_KV_ONTOLOGY, 686, 272, 73, 14).Hidden(),
            rc::PushButton(u"Export Ontology to Text File", V::IDC_EXPORT_ONTOLOGY_TO_TEXT_FILE, 270, 7, 99, 14),
            rc::PushButton(u"Copy User-Defined Concepts to Analyzer", V::IDC_COPY_USER_CONCEPTS_TO_ANALYZER, 373, 7,
                137, 14),
            rc::PushButton(u"Scan EE Book for Unknown Words", V::IDC_SCAN_DUVU_ZUZODIV_BOOK, 102, 25, 121, 14),
            rc::PushButton(u"Simplify TND", V::IDC_SIMPLIFY_TND, 514, 7, 73, 14),
        }});
}
