#pragma once
// Ids of the program's dialog templates and of their controls.

// Dialog templates.
inline constexpr unsigned IDD_PROGRESS = 153;
inline constexpr unsigned IDD_CONCEPT_GLOSS = 156;
inline constexpr unsigned IDD_PHRASE_TYPE = 203;
inline constexpr unsigned IDD_PROMPT = 364;
inline constexpr unsigned IDD_RADIO_OPTIONS = 425;

// The progress window.
inline constexpr int IDC_PROGRESS_BAR = 1106;

// The gloss of a new concept.
inline constexpr int IDC_CONCEPT_GLOSS = 1001;
inline constexpr int IDC_CONCEPT_COMMENT = 1002;

// The attention prompt.
inline constexpr int IDC_PROMPT_TEXT = 1676;
inline constexpr int IDC_DONT_SHOW_AGAIN = 1889;

// The two-way choice: the first radio button starts the group.
inline constexpr int IDC_OPTION_FIRST = 2068;
inline constexpr int IDC_OPTION_SECOND = 2069;

// The phrase type buttons.
inline constexpr int IDC_NOUN_PHRASE = 1284;
inline constexpr int IDC_VERB_PHRASE = 1285;
inline constexpr int IDC_ADJECTIVE_PHRASE = 1286;
inline constexpr int IDC_ADVERB_PHRASE = 1287;
inline constexpr int IDC_NO_PHRASE = 1288;

// Grid controls, named by their number: one number stands for different
// grids in different templates (see resources/DatatblDesigns.h).
inline constexpr int IDC_DATATBL_1000 = 1000;
inline constexpr int IDC_DATATBL_1001 = 1001;
inline constexpr int IDC_DATATBL_1021 = 1021;
inline constexpr int IDC_DATATBL_1022 = 1022;
inline constexpr int IDC_DATATBL_1024 = 1024;
inline constexpr int IDC_DATATBL_1032 = 1032;
inline constexpr int IDC_DATATBL_1091 = 1091;
inline constexpr int IDC_DATATBL_1098 = 1098;
inline constexpr int IDC_DATATBL_1105 = 1105;
inline constexpr int IDC_DATATBL_1234 = 1234;
inline constexpr int IDC_DATATBL_1337 = 1337;
inline constexpr int IDC_DATATBL_1444 = 1444;
inline constexpr int IDC_DATATBL_1505 = 1505;
inline constexpr int IDC_DATATBL_1514 = 1514;
inline constexpr int IDC_DATATBL_1587 = 1587;
inline constexpr int IDC_DATATBL_1600 = 1600;
inline constexpr int IDC_DATATBL_1661 = 1661;
inline constexpr int IDC_DATATBL_1675 = 1675;
inline constexpr int IDC_DATATBL_1681 = 1681;
inline constexpr int IDC_DATATBL_1716 = 1716;
inline constexpr int IDC_DATATBL_1718 = 1718;
inline constexpr int IDC_DATATBL_1767 = 1767;
inline constexpr int IDC_DATATBL_1918 = 1918;
inline constexpr int IDC_DATATBL_1919 = 1919;
inline constexpr int IDC_DATATBL_1965 = 1965;
inline constexpr int IDC_DATATBL_2063 = 2063;
inline constexpr int IDC_DATATBL_2095 = 2095;

// The category picker and launch dialog.
inline constexpr unsigned IDD_SELECT_SYNTACTIC_CATEGORY = 215;
inline constexpr int IDC_CATEGORY_LIST = 1293;
inline constexpr int IDC_CATEGORY_UNUSED_EDIT = 1857;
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
inline constexpr int IDC_NEW_WORD_ENTRY = 1630 + 1000;  // the entry field, made at run time

// The start and end reference dialog.
inline constexpr unsigned IDD_START_END_BOOK = 155;
inline constexpr int IDC_RANGE_SOURCE_TEXT = 1205;
inline constexpr int IDC_RANGE_ENTIRE = 1120;
inline constexpr int IDC_RANGE_START_HEADING = 1958;
inline constexpr int IDC_RANGE_END_HEADING = 1959;
inline constexpr int IDC_RANGE_START_BOOK = 1121;
inline constexpr int IDC_RANGE_START_CHAPTER = 1122;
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
inline constexpr int IDC_VERSES_ENTIRE = 1018;

// "Enter a Reference" and "Specify a Book".
inline constexpr unsigned IDD_REFERENCE = 169;
inline constexpr unsigned IDD_REFERENCE_BOOK = 351;
inline constexpr int IDC_REFERENCE_CHAPTER = 1012;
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
inline constexpr int IDC_SUBACTIONS = 1551;

// "Select a rule to edit": the rules of a word's history or a caller's list,
// or the recently edited rules.
inline constexpr unsigned IDD_SELECT_RULE_TO_EDIT = 250;
inline constexpr int IDC_RULE_LIST = 1451;
inline constexpr int IDC_RULE_COMMENT_HINT = 2020;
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
inline constexpr int IDC_IMPORT_WORDS_FEATURES_FORMS = 1997;

// "Specify the stem's features" (a stem's feature values, or its forms) and
// "Select a New Translation" (translations or features per concept).
inline constexpr unsigned IDD_NEW_ROOT_FEATURES = 145;
inline constexpr int IDC_STEM_FEATURES_GRID = 1076;
inline constexpr int IDC_STEM_SHOW_TAGS = 1073;
inline constexpr int IDC_STEM_GLOSS = 1124;
inline constexpr int IDC_STEM_EDIT_FEATURES = 1407;
inline constexpr int IDC_STEM_LABEL = 1979;
inline constexpr int IDC_STEM_GLOSS_LABEL = 1980;
inline constexpr int IDC_STEM_BOX = 1981;
inline constexpr int IDC_STEM_FEATURE_TIP = 1982;
inline constexpr unsigned IDD_MULTIPLE_NEW_TRANSLATIONS = 268;
inline constexpr int IDC_TRANSLATIONS_GRID = 1516;
inline constexpr int IDC_TRANSLATIONS_ADD_ROW = 1061;
