/*
 * Gives names to the numbers that tie templates, controls, pictures, a menu and its commands to
 * the code that uses them. Controls are int and the rest unsigned, matching the parameters of
 * DatatblDesignFor. A control number has meaning only inside its own dialog, and the compiler
 * accepts a constant of another dialog without complaint, so use the group that belongs to the
 * template at hand. The design table in resources/DatatblDesigns.cpp repeats template and grid
 * numbers as literals: change one here and the lookup there falls back to the plain design.
 */
#pragma once
// Ids of the program's dialog templates and of their controls.

// Dialog templates.
inline constexpr unsigned IDD_PROGRESS = 153;
inline constexpr unsigned IDD_PHRASE_TYPE = 203;
inline constexpr unsigned IDD_PROMPT = 364;
inline constexpr unsigned IDD_RADIO_OPTIONS = 425;

// The pictures of the small editing buttons (Bitmaps_Editing.cpp).
inline constexpr unsigned IDB_CUT = 208;
// RegisterEditingBitmaps ties each of the four numbers to its paint function, so a new picture
// needs a constant here and a registration there. The numbers are not one run: 209 and 210 are not
// among them.
inline constexpr unsigned IDB_COPY = 211;
inline constexpr unsigned IDB_PASTE = 212;
inline constexpr unsigned IDB_SAVE = 213;

// The progress window.
inline constexpr int IDC_PROGRESS_BAR = 1106;

// The attention prompt.
inline constexpr int IDC_PROMPT_TEXT = 1676;
// 1889 is also IDC_TL_CENTER_PICTURE in the target language view, so look it up only on the
// prompt's own window.
inline constexpr int IDC_DONT_SHOW_AGAIN = 1889;

// The two-way choice: the first radio button starts the group.
inline constexpr int IDC_OPTION_FIRST = 2068;
// Being the next number does not put this button in the group. AfxRadioGroup goes by WS_GROUP and
// control order, so the next control after the last button needs WS_GROUP to end the group.
inline constexpr int IDC_OPTION_SECOND = 2069;

// The phrase type buttons.
inline constexpr int IDC_NOUN_PHRASE = 1284;
inline constexpr int IDC_VERB_PHRASE = 1285;
inline constexpr int IDC_ADJECTIVE_PHRASE = 1286;
inline constexpr int IDC_ADVERB_PHRASE = 1287;
// The five buttons run from 1284 to 1288 without a gap. Select Concepts uses the first four
// numbers for its own phrase buttons, but there 1288 is IDC_SC_START_SEARCH, so a loop over all
// five must not be carried over to it.
inline constexpr int IDC_NO_PHRASE = 1288;

// Grid controls, named by their number: one number stands for different
// grids in different templates (see resources/DatatblDesigns.h).
inline constexpr int IDC_DATATBL_1000 = 1000;
inline constexpr int IDC_DATATBL_1001 = 1001;
inline constexpr int IDC_DATATBL_1021 = 1021;
inline constexpr int IDC_DATATBL_1022 = 1022;
// Template 243 holds both 1021 and 1024 with the same three headings. Two grids in one dialog need
// different numbers, even when their designs are alike.
inline constexpr int IDC_DATATBL_1024 = 1024;
// The template decides what this grid looks like: with 136 it has two columns, with 200 three,
// with 245 five and with 264 one.
inline constexpr int IDC_DATATBL_1032 = 1032;
inline constexpr int IDC_DATATBL_1091 = 1091;
inline constexpr int IDC_DATATBL_1098 = 1098;
inline constexpr int IDC_DATATBL_1105 = 1105;
inline constexpr int IDC_DATATBL_1234 = 1234;
inline constexpr int IDC_DATATBL_1337 = 1337;
// Stored with template 248, IDD_MULTIPLE_TEXTS. IDC_SC_HIERARCHY has the same number in Select
// Concepts, where the design table has no entry for it.
inline constexpr int IDC_DATATBL_1444 = 1444;
inline constexpr int IDC_DATATBL_1505 = 1505;
inline constexpr int IDC_DATATBL_1514 = 1514;
inline constexpr int IDC_DATATBL_1587 = 1587;
inline constexpr int IDC_DATATBL_1600 = 1600;
// In template 299, the generic picker, this grid has a blank-headed column of width 24 before the
// names, which get 248. The names are therefore in the second column, not the first.
inline constexpr int IDC_DATATBL_1661 = 1661;
// Column positions depend on the template. In 302 a blank column comes first, so Feature Name is
// the third heading; in 360 the blank one is absent and it is the second. In 361 and 370 the grid
// has six columns for time, aspect and mood instead.
inline constexpr int IDC_DATATBL_1675 = 1675;
inline constexpr int IDC_DATATBL_1681 = 1681;
inline constexpr int IDC_DATATBL_1716 = 1716;
inline constexpr int IDC_DATATBL_1718 = 1718;
inline constexpr int IDC_DATATBL_1767 = 1767;
inline constexpr int IDC_DATATBL_1918 = 1918;
// Shares template 367 with 1918, and both have the headings Value Name, Character and Example, so
// only the number tells the two grids apart.
inline constexpr int IDC_DATATBL_1919 = 1919;
inline constexpr int IDC_DATATBL_1965 = 1965;
inline constexpr int IDC_DATATBL_2063 = 2063;
inline constexpr int IDC_DATATBL_2095 = 2095;

// The category picker and launch dialog.
inline constexpr unsigned IDD_SELECT_SYNTACTIC_CATEGORY = 215;
inline constexpr int IDC_CATEGORY_LIST = 1293;
inline constexpr int IDC_CATEGORY_UNUSED_EDIT = 1857;
// 1848 is also IDC_TL_BROWSE and IDC_PLAY_AUDIO_FILE. A handler copied between these dialogs would
// compile and answer a different button.
inline constexpr int IDC_BROWSE_DATABASE = 1848;
inline constexpr int IDC_MAKE_BACKUP_COPY = 1849;
inline constexpr int IDC_EXIT_PROGRAM = 2058;
inline constexpr int IDC_UPDATE_ONTOLOGY = 2059;
inline constexpr int IDC_AFFIX_LIST = 1003;

// The one-line prompt.
inline constexpr unsigned IDD_NEW_WORD = 134;
inline constexpr int IDC_NEW_WORD_PROMPT = 1029;
inline constexpr int IDC_ADD_MODIFIER = 1272;
inline constexpr int IDC_ADD_STRUCTURE = 1312;
inline constexpr int IDC_NEW_WORD_UNUSED_EDIT = 1629;
inline constexpr int IDC_NEW_WORD_SECOND_FIELD = 1630;
inline constexpr int IDC_IGNORE_CASE = 2016;
inline constexpr int IDC_WHOLE_WORDS_ONLY = 2017;
// Comes to 2630, clear of the other control numbers here. The 1630 is a literal equal to
// IDC_NEW_WORD_SECOND_FIELD, so this value does not follow if that constant changes. Since the
// template does not create the field, a lookup finds it only after the code has made it.
inline constexpr int IDC_NEW_WORD_ENTRY = 1630 + 1000;  // the entry field, made at run time

// The start and end reference dialog.
inline constexpr unsigned IDD_START_END_BOOK = 155;
inline constexpr int IDC_RANGE_SOURCE_TEXT = 1205;
inline constexpr int IDC_RANGE_ENTIRE = 1120;
inline constexpr int IDC_RANGE_START_HEADING = 1958;
inline constexpr int IDC_RANGE_END_HEADING = 1959;
inline constexpr int IDC_RANGE_START_BOOK = 1121;
inline constexpr int IDC_RANGE_START_CHAPTER = 1122;
// In this dialog a spin button's number is that of its field plus one: 1122 and 1123, 1014 and
// 1015, 1017 and 1018, 1019 and 1020. Keep the pairs together when renumbering.
inline constexpr int IDC_RANGE_START_CHAPTER_SPIN = 1123;
inline constexpr int IDC_RANGE_START_VERSE_LABEL = 1960;
inline constexpr int IDC_RANGE_START_VERSE = 1014;
inline constexpr int IDC_RANGE_START_VERSE_SPIN = 1015;
inline constexpr int IDC_RANGE_END_BOOK = 1016;
inline constexpr int IDC_RANGE_END_CHAPTER = 1017;
inline constexpr int IDC_RANGE_END_CHAPTER_SPIN = 1018;
inline constexpr int IDC_RANGE_END_VERSE_LABEL = 1961;
inline constexpr int IDC_RANGE_END_VERSE = 1019;
inline constexpr int IDC_RANGE_END_VERSE_SPIN = 1020;

// The start and end verse dialog.
inline constexpr unsigned IDD_START_END_VERSE = 132;
inline constexpr int IDC_VERSES_CURRENT = 1257;
inline constexpr int IDC_VERSES_BOOK = 1011;
inline constexpr int IDC_VERSES_CHAPTER = 1012;
inline constexpr int IDC_VERSES_CHAPTER_SPIN = 1013;
inline constexpr int IDC_VERSES_START_LABEL = 1958;
inline constexpr int IDC_VERSES_START = 1014;
inline constexpr int IDC_VERSES_START_SPIN = 1015;
inline constexpr int IDC_VERSES_END_LABEL = 1959;
inline constexpr int IDC_VERSES_END = 1016;
inline constexpr int IDC_VERSES_END_SPIN = 1017;
// The verse dialog and the start and end reference dialog overlap without agreeing. 1014 is the
// start verse in both, but 1016 is the end verse here and the end book there, 1017 a spin button
// here and the end chapter there, and 1018 this control here and a chapter spin button there.
inline constexpr int IDC_VERSES_ENTIRE = 1018;

// "Enter a Reference" and "Specify a Book".
inline constexpr unsigned IDD_REFERENCE = 169;
inline constexpr unsigned IDD_REFERENCE_BOOK = 351;
inline constexpr int IDC_REFERENCE_CHAPTER = 1012;
// Chapter and spin button have the same numbers as in the verse dialog, 1012 and 1013, but the
// verse does not: 1203 here, 1014 there.
inline constexpr int IDC_REFERENCE_CHAPTER_SPIN = 1013;
inline constexpr int IDC_REFERENCE_BOOK = 1202;
inline constexpr int IDC_REFERENCE_VERSE = 1203;
inline constexpr int IDC_REFERENCE_VERSE_SPIN = 1204;
inline constexpr int IDC_REFERENCE_SOURCE_TEXT = 1205;
inline constexpr int IDC_REFERENCE_VERSE_LABEL = 1962;

// Select Entries: items moved between an available and a chosen list.
inline constexpr unsigned IDD_SELECT_ENTRIES = 277;
inline constexpr int IDC_ENTRIES_CATEGORY = 1002;
inline constexpr int IDC_AVAILABLE_ENTRIES = 1576;
inline constexpr int IDC_CHOSEN_ENTRIES = 1577;
inline constexpr int IDC_ADD_ENTRIES = 1578;
// Select Concepts gives 1578 and 1579 to its own select and deselect buttons, so the pair moves
// items the same way round in both dialogs.
inline constexpr int IDC_REMOVE_ENTRIES = 1579;
inline constexpr int IDC_ENTRIES_PROMPT = 1580;
inline constexpr int IDC_ENTRIES_CATEGORY_LABEL = 1582;

// Implicit Information: six check boxes and their example lines.
inline constexpr unsigned IDD_IMPLICIT_INFO = 349;
inline constexpr int IDC_CULTURAL_INFO = 1863;
inline constexpr int IDC_SITUATIONAL_INFO = 1864;
inline constexpr int IDC_HISTORICAL_INFO = 1865;
inline constexpr int IDC_GEOGRAPHICAL_NAMES = 1866;
inline constexpr int IDC_BACKGROUND_INFO = 1867;
// Out of sequence with the other five, which run from 1863 to 1867. Code that goes over the six
// boxes has to name this one separately.
inline constexpr int IDC_SUBACTIONS = 1551;

// "Select a rule to edit": the rules of a word's history or a caller's list,
// or the recently edited rules.
inline constexpr unsigned IDD_SELECT_RULE_TO_EDIT = 250;
inline constexpr int IDC_RULE_LIST = 1451;
inline constexpr int IDC_RULE_COMMENT_HINT = 2020;
// The generic list picker (the template's caption "Semantic Domain Names").
inline constexpr unsigned IDD_SEMANTIC_DOMAIN_NAMES = 299;
inline constexpr int IDC_PICKER_ADD = 1726;
inline constexpr int IDC_PICKER_BLANK_LINE = 1864;
// The same number as IDC_CATEGORY_LIST in the category picker, which is a separate template, 215.
inline constexpr int IDC_PICKER_CATEGORY = 1293;
inline constexpr int IDC_PICKER_CATEGORY_LABEL = 1907;
inline constexpr int IDC_PICKER_COMMENT = 1557;
inline constexpr int IDC_PICKER_COMMENT_LABEL = 1135;
inline constexpr int IDC_PICKER_UPDATE_RULES = 2099;
// Select a Target Language (a form view), the name of a new language, and
// Import Components from another project.
inline constexpr unsigned IDD_SELECT_TARGET_LANGUAGE = 109;
inline constexpr unsigned IDD_NEW_TL_NAME = 131;
inline constexpr unsigned IDD_IMPORT_ZARN_COMPONENTS = 377;
inline constexpr int IDC_TL_LANGUAGE_LIST = 1003;
inline constexpr int IDC_TL_ADD_NEW_LANGUAGE = 1007;
inline constexpr int IDC_TL_FEATURE_SET = 1010;
inline constexpr int IDC_TL_NEW_VERSION = 1011;
inline constexpr int IDC_TL_IMPORT_LINGUALINKS = 1014;
inline constexpr int IDC_TL_IMPORT_COMPONENTS = 1015;
inline constexpr int IDC_TL_IMPORT_WORD_DOCUMENTS = 1016;
inline constexpr int IDC_TL_IMPORT_GRAMMAR_DOCUMENT = 1017;
// Sits inside the run of import commands, 1014 to 1019, without being one of them, so a range test
// over those numbers would also catch this control.
inline constexpr int IDC_TL_INITIALIZE_COMMON_FEATURES = 1018;
inline constexpr int IDC_TL_IMPORT_SFM = 1019;
inline constexpr int IDC_TL_ARCHIVE_LIST = 1297;
inline constexpr int IDC_TL_ARCHIVE = 1298;
inline constexpr int IDC_TL_GRID = 1305;
inline constexpr int IDC_TL_NAME_IN_TITLE_BAR = 1519;
inline constexpr int IDC_TL_MAIN_IMAGE_PATH = 1520;
inline constexpr int IDC_TL_MAIN_SCREEN_PICTURE = 1847;
inline constexpr int IDC_TL_BROWSE = 1848;
inline constexpr int IDC_TL_CENTER_PICTURE = 1889;
inline constexpr int IDC_NEW_TL_NAME = 1008;
inline constexpr int IDC_IMPORT_LEXICON_GROUP = 1131;
inline constexpr int IDC_IMPORT_ENTIRE_LEXICON = 1990;
inline constexpr int IDC_IMPORT_WORDS_AND_MAPPINGS = 1991;
inline constexpr int IDC_IMPORT_WORDS_MAPPINGS_FEATURES = 1992;
inline constexpr int IDC_IMPORT_SAVED_TEXTS = 1993;
inline constexpr int IDC_IMPORT_NO_LEXICON = 1994;
inline constexpr int IDC_IMPORT_ALPHABET = 1995;
inline constexpr int IDC_IMPORT_NOTES = 1996;
// The lexicon choices are not one run: saved texts (1993), alphabet (1995) and notes (1996) lie
// among them. Name the choices one by one rather than looping from 1990 to 1997.
inline constexpr int IDC_IMPORT_WORDS_FEATURES_FORMS = 1997;
// Multiple passages: a one-row entry grid, the list of passages and the quick
// entry of typed references.
inline constexpr unsigned IDD_MULTIPLE_TEXTS = 248;
// The entry grid of this dialog is IDC_DATATBL_1444. Its design has eight columns, from Source
// Text to Include, with widths that add up to 865.
inline constexpr int IDC_INSERT_IN_LIST = 1393;
inline constexpr int IDC_PASSAGE_LIST = 1447;
inline constexpr int IDC_DELETE_ALL_PASSAGES = 1497;
inline constexpr int IDC_QUICK_ENTRY = 2023;
// "Features": the feature-value picker.
inline constexpr unsigned IDD_WORD_FEATURES = 143;
// Equal to IDC_DATATBL_1032, but the design table has no entry for template 143, so
// DatatblDesignFor returns the plain design and the headings have to be set elsewhere.
inline constexpr int IDC_FEATURES_GRID = 1032;
inline constexpr int IDC_FEATURES_LEVEL_LABEL = 1142;
inline constexpr int IDC_FEATURES_WORD = 1139;
inline constexpr int IDC_FEATURES_PHRASE = 1140;
inline constexpr int IDC_FEATURES_CLAUSE = 1141;
inline constexpr int IDC_FEATURES_CONSTITUENT_LABEL = 1161;
inline constexpr int IDC_FEATURES_CONSTITUENT = 1160;
inline constexpr int IDC_FEATURES_COMMENT_LABEL = 1135;
inline constexpr int IDC_FEATURES_COMMENT = 1575;
inline constexpr int IDC_FEATURES_NAME_LABEL = 1306;
inline constexpr int IDC_FEATURES_NAME = 1307;
inline constexpr int IDC_FEATURES_FEATURE_SET = 1010;
inline constexpr int IDC_FEATURES_HEAD_WORD_TOP = 1143;
inline constexpr int IDC_FEATURES_PHRASE_TOP = 1144;
inline constexpr int IDC_FEATURES_TITLE = 1643;
inline constexpr int IDC_FEATURES_DELETE_CHARACTER = 1724;
inline constexpr int IDC_FEATURES_WORD_BOUNDARY = 1725;
// The hover help box, made at run time.
inline constexpr int IDC_FEATURES_HELP = 1999;
// Select Concepts (grids 1587, 1022 and 1325 are IDC_DATATBL_*).
inline constexpr unsigned IDD_SELECT_CONCEPTS = 279;
// The design fixes one row and gives no headings, unlike the dialog's other two grids, 1587 and
// 1022, which share the same four headings.
inline constexpr int IDC_DATATBL_1325 = 1325;
inline constexpr int IDC_SC_TREE = 1968;
inline constexpr int IDC_SC_LETTERS = 1947;
inline constexpr int IDC_SC_ENTIRE_ONTOLOGY = 1902;
inline constexpr int IDC_SC_SEARCH_TEXTS = 1903;
inline constexpr int IDC_SC_CURRENT_VERSE = 1905;
inline constexpr int IDC_SC_HIERARCHY = 1444;
inline constexpr int IDC_SC_SELECT = 1578;
inline constexpr int IDC_SC_DESELECT = 1579;
inline constexpr int IDC_SC_DESELECT_ALL = 1739;
inline constexpr int IDC_SC_TEXT = 1479;
inline constexpr int IDC_SC_MULTIPLE_TEXTS = 1443;
inline constexpr int IDC_SC_START_SEARCH = 1288;
inline constexpr int IDC_SC_CANCEL_SEARCH = 1930;
inline constexpr int IDC_SC_RANGE = 1216;
inline constexpr int IDC_SC_SEARCH_REFERENCE = 1214;
inline constexpr int IDC_SC_SUBORDINATE_PROPOSITION = 1318;
inline constexpr int IDC_SC_NOMINAL_INDICES = 1618;
// The four phrase buttons match those of the phrase type dialog in number and order: object and
// noun are 1284, event and verb 1285, then the two attribute phrases with adjective and adverb.
inline constexpr int IDC_SC_OBJECT_PHRASE = 1284;
inline constexpr int IDC_SC_EVENT_PHRASE = 1285;
inline constexpr int IDC_SC_OBJECT_ATTRIBUTE_PHRASE = 1286;
inline constexpr int IDC_SC_EVENT_ATTRIBUTE_PHRASE = 1287;
inline constexpr int IDC_SC_INSERT_WORD = 1448;
inline constexpr int IDC_SC_ADD_WORD = 1323;
inline constexpr int IDC_SC_FEATURES = 1023;
inline constexpr int IDC_SC_NOT_PRESENT = 1324;
inline constexpr int IDC_SC_DELETE = 1026;


// The modifier of a stem: its words, tag and gloss.
inline constexpr unsigned IDD_INSERT_CONSTITUENT = 199;
inline constexpr int IDC_MODIFIER_LABEL = 1983;
inline constexpr int IDC_MODIFIER_WORDS = 1738;
inline constexpr int IDC_MODIFIER_TAG_LABEL = 1982;
inline constexpr int IDC_MODIFIER_TAG = 1310;
inline constexpr int IDC_MODIFIER_GLOSS_LABEL = 1981;
inline constexpr int IDC_MODIFIER_GLOSS = 1560;

// The gloss and comment dialog, and its context menu.
inline constexpr unsigned IDD_NEW_WORD_GLOSS = 156;
inline constexpr int IDC_GLOSS_LABEL = 1994;
inline constexpr int IDC_GLOSS_TEXT = 1558;
inline constexpr int IDC_COMMENT_LABEL = 1135;
// Comment label and field, 1135 and 1557, have the same numbers as in the generic picker. The
// feature picker shares only the label; its comment field is 1575.
inline constexpr int IDC_COMMENT_TEXT = 1557;
inline constexpr int IDC_THIRD_LABEL = 1968;
inline constexpr int IDC_THIRD_TEXT = 1560;
inline constexpr int IDC_AUDIO_GROUP = 1852;
inline constexpr int IDC_SPECIFY_AUDIO_FILE = 1847;
inline constexpr int IDC_AUDIO_FILE = 1559;
inline constexpr int IDC_PLAY_AUDIO_FILE = 1848;
inline constexpr int IDC_AUDIO_TARGET_LABEL = 1850;
inline constexpr int IDC_AUDIO_TARGET_TEXT = 1561;
inline constexpr int IDC_AUDIO_ENGLISH_LABEL = 1851;
inline constexpr int IDC_AUDIO_ENGLISH_TEXT = 1562;
// A menu number, not a template: the entry for 370 in the design table describes a grid in a
// dialog and has nothing to do with this menu.
inline constexpr unsigned IDR_GLOSS_CONTEXT_MENU = 370;
// Menu commands and control notifications both arrive as WM_COMMAND with a 16-bit id. The two
// commands here fit in that and lie far above the control numbers, so they cannot be mistaken for
// a control.
inline constexpr unsigned ID_INSERT_WORD_DOCUMENT_COMMENT = 32991;
inline constexpr unsigned ID_INSERT_CURRENT_REFERENCE = 32996;
// "Select a word.": one source concept by category, stem or gloss; and the
// modeless "Lexicon and Ontology Setup".
inline constexpr unsigned IDD_INSERT_WORD = 171;
inline constexpr int IDC_INSERT_WORD_NOUN = 1229;
inline constexpr int IDC_INSERT_WORD_VERB = 1230;
inline constexpr int IDC_INSERT_WORD_PHRASAL = 1231;
inline constexpr int IDC_INSERT_WORD_ADPOSITION = 1233;
inline constexpr int IDC_INSERT_WORD_ADJECTIVE = 1399;
inline constexpr int IDC_INSERT_WORD_ADVERB = 1400;
inline constexpr int IDC_INSERT_WORD_CONJUNCTION = 1402;
inline constexpr int IDC_INSERT_WORD_PARTICLE = 1404;
// The list takes 1232, in the middle of the category buttons 1229 to 1233, and the other four
// categories are scattered from 1399 to 1404. Neither stretch can be treated as a plain range of
// buttons.
inline constexpr int IDC_INSERT_WORD_LIST = 1232;
inline constexpr int IDC_INSERT_WORD_MAPPED = 1182;
inline constexpr int IDC_INSERT_WORD_LIST_2 = 1180;
inline constexpr int IDC_INSERT_WORD_LIST_3 = 1181;
inline constexpr int IDC_INSERT_WORD_SEARCH = 2028;
inline constexpr int IDC_SEARCH_CONCEPT_GLOSSES = 1438;
inline constexpr int IDC_ENTER_NEW_CONCEPT = 1439;
inline constexpr unsigned IDD_LEXICON_SETUP = 339;
inline constexpr int IDC_SETUP_TARGET_GROUP = 1242;
inline constexpr int IDC_SETUP_SOURCE_GROUP = 1166;
inline constexpr int IDC_SETUP_TARGET_FONT = 1006;
inline constexpr int IDC_SETUP_TARGET_FONT_TEXT = 1035;
inline constexpr int IDC_SETUP_GREEK_FONT = 1008;
inline constexpr int IDC_SETUP_GREEK_FONT_TEXT = 1036;
inline constexpr int IDC_SETUP_HEBREW_FONT = 1009;
inline constexpr int IDC_SETUP_HEBREW_FONT_TEXT = 1037;
inline constexpr int IDC_SETUP_ENGLISH_FONT = 1012;
inline constexpr int IDC_SETUP_ENGLISH_FONT_TEXT = 1038;
inline constexpr int IDC_SETUP_CC_FONT = 1013;
// The font texts run 1035 to 1038 and then skip to 1040, because 1039 is the table file. No fixed
// offset leads from a font button to its text.
inline constexpr int IDC_SETUP_CC_FONT_TEXT = 1040;
inline constexpr int IDC_SETUP_CC_TABLE_FILE = 1039;
inline constexpr int IDC_SETUP_CC_BROWSE = 1530;
inline constexpr int IDC_SETUP_CC_TABLE = 1529;
inline constexpr int IDC_SETUP_RIGHT_TO_LEFT = 1864;
inline constexpr int IDC_SETUP_TARGET_COLOR = 1021;
inline constexpr int IDC_SETUP_TARGET_ROW_HEIGHT = 1087;
// The row height spin buttons have no fixed distance from their fields: target is 1087 and 1090,
// English 1088 and 1092, Greek 1085 and 1089, Hebrew 1086 and 1091. Pair them by name.
inline constexpr int IDC_SETUP_TARGET_ROW_SPIN = 1090;
inline constexpr int IDC_SETUP_EDIT_HEIGHT = 1094;
inline constexpr int IDC_SETUP_EDIT_HEIGHT_SPIN = 1096;
inline constexpr int IDC_SETUP_EDIT_SAMPLE = 1752;
inline constexpr int IDC_SETUP_SORTING = 2064;
inline constexpr int IDC_SETUP_CITATION_GROUP = 1167;
inline constexpr int IDC_SETUP_CITATION_NOUNS = 1859;
inline constexpr int IDC_SETUP_CITATION_VERBS = 1860;
inline constexpr int IDC_SETUP_CITATION_ADJECTIVES = 1861;
inline constexpr int IDC_SETUP_CITATION_ADVERBS = 1862;
inline constexpr int IDC_SETUP_CITATION_ADPOSITIONS = 1863;
inline constexpr int IDC_SETUP_ADAPTATION_NAVIGATION = 1858;
inline constexpr int IDC_SETUP_SOURCE_COLOR = 1081;
inline constexpr int IDC_SETUP_PRIMITIVES_COLOR = 1098;
inline constexpr int IDC_SETUP_COMPLEX_RULES_COLOR = 1100;
inline constexpr int IDC_SETUP_COMPLEX_COLOR = 1095;
inline constexpr int IDC_SETUP_INEXPLICABLE_COLOR = 1101;
inline constexpr int IDC_SETUP_MY_WORDS_COLOR = 1099;
inline constexpr int IDC_SETUP_ENGLISH_ROW_HEIGHT = 1088;
inline constexpr int IDC_SETUP_ENGLISH_ROW_SPIN = 1092;
inline constexpr int IDC_SETUP_ENGLISH_SAMPLE = 1093;
inline constexpr int IDC_SETUP_GREEK_ROW_HEIGHT = 1085;
inline constexpr int IDC_SETUP_GREEK_ROW_SPIN = 1089;
inline constexpr int IDC_SETUP_GREEK_SAMPLE = 1083;
inline constexpr int IDC_SETUP_HEBREW_ROW_HEIGHT = 1086;
inline constexpr int IDC_SETUP_HEBREW_ROW_SPIN = 1091;
inline constexpr int IDC_SETUP_HEBREW_SAMPLE = 1084;
inline constexpr int IDC_SETUP_GREEK_ROW_LABEL = 1744;
inline constexpr int IDC_SETUP_HEBREW_ROW_LABEL = 1745;
// The source side's other labels: the compact layout hides them with their controls.
inline constexpr int IDC_SETUP_ENGLISH_ROW_LABEL = 2140;
// The colour labels 2141 to 2146 follow the order in which the colour controls are declared above,
// but those controls' own numbers are out of order (1081, 1098, 1100, 1095, 1101, 1099). Hiding a
// label and its control takes both names.
inline constexpr int IDC_SETUP_SOURCE_COLOR_LABEL = 2141;
inline constexpr int IDC_SETUP_PRIMITIVES_COLOR_LABEL = 2142;
inline constexpr int IDC_SETUP_COMPLEX_RULES_COLOR_LABEL = 2143;
inline constexpr int IDC_SETUP_COMPLEX_COLOR_LABEL = 2144;
inline constexpr int IDC_SETUP_INEXPLICABLE_COLOR_LABEL = 2145;
inline constexpr int IDC_SETUP_MY_WORDS_COLOR_LABEL = 2146;
inline constexpr int IDC_SETUP_APPLY = 1007;
inline constexpr int IDC_SETUP_AUDIO_COLUMN = 1855;
inline constexpr int IDC_SETUP_QUIZ_COLUMN = 1856;
inline constexpr int IDC_SETUP_RELATED_COLUMN = 1857;
inline constexpr int IDC_SETUP_RELATED_LABEL = 2031;
inline constexpr int IDC_SETUP_RELATED_NAME = 2032;
inline constexpr int IDC_SETUP_NOUN_FORMS_GROUP = 1137;
inline constexpr int IDC_SETUP_NOUN_COLUMNS = 2001;
inline constexpr int IDC_SETUP_NOUN_TABLE = 1303;
inline constexpr int IDC_SETUP_NOUN_ROWS_LABEL = 2002;
inline constexpr int IDC_SETUP_NOUN_ROWS = 1106;
// Unlike the row heights, the four counts of the noun and verb tables each have their spin button
// at the next number: 1106 and 1107, 1108 and 1109, 1102 and 1103, 1104 and 1105.
inline constexpr int IDC_SETUP_NOUN_ROWS_SPIN = 1107;
inline constexpr int IDC_SETUP_NOUN_COLUMNS_LABEL = 2003;
inline constexpr int IDC_SETUP_NOUN_COLUMN_COUNT = 1108;
inline constexpr int IDC_SETUP_NOUN_COLUMNS_SPIN = 1109;
inline constexpr int IDC_SETUP_VERB_FORMS_GROUP = 1136;
inline constexpr int IDC_SETUP_VERB_COLUMNS = 1998;
inline constexpr int IDC_SETUP_VERB_TABLE = 2004;
inline constexpr int IDC_SETUP_VERB_ROWS_LABEL = 1999;
inline constexpr int IDC_SETUP_VERB_ROWS = 1102;
inline constexpr int IDC_SETUP_VERB_ROWS_SPIN = 1103;
inline constexpr int IDC_SETUP_VERB_COLUMNS_LABEL = 2000;
inline constexpr int IDC_SETUP_VERB_COLUMN_COUNT = 1104;
inline constexpr int IDC_SETUP_VERB_COLUMNS_SPIN = 1105;

// "Specify the stem's features" (a stem's feature values, or its forms) and
// "Select a New Translation" (translations or features per concept).
inline constexpr unsigned IDD_NEW_ROOT_FEATURES = 145;
// Neither this grid in template 145 nor IDC_TRANSLATIONS_GRID in template 268 has a stored design,
// so a lookup for either gives the plain one without headings.
inline constexpr int IDC_STEM_FEATURES_GRID = 1076;
inline constexpr int IDC_STEM_SHOW_TAGS = 1073;
inline constexpr int IDC_STEM_GLOSS = 1124;
inline constexpr int IDC_STEM_EDIT_FEATURES = 1407;
inline constexpr int IDC_STEM_LABEL = 1979;
inline constexpr int IDC_STEM_GLOSS_LABEL = 1980;
inline constexpr int IDC_STEM_BOX = 2991;
inline constexpr int IDC_STEM_FEATURE_TIP = 2992;
inline constexpr unsigned IDD_MULTIPLE_NEW_TRANSLATIONS = 268;
inline constexpr int IDC_TRANSLATIONS_GRID = 1516;
inline constexpr int IDC_TRANSLATIONS_ADD_ROW = 1061;
