// The source-text choice, the source databases, the start picture and the
// name at the end of the document title.
#include "document/QM1Doc.h"

#include "document/SettingsRow.h"
#include "document/ReferenceUtils.h"

namespace {

struct SourceTextName {
    const char16_t* name;
    int type;
};

// The names stored in `SourceText` and the source-text type each selects.
const SourceTextName kSourceTexts[] = {
    {u"MissionsDocuments", 3}, {u"Bible", 4}, {u"VideoSubtitles", 5}, {u"GrammarIntroduction", 6},
    {u"CommunityDocuments", 7},
};

// Until a project says otherwise the video subtitles are shown.
const int kUnchosenType = 5;

struct SourceDatabase {
    const char16_t* field;
    CString CQM1Doc::*member;
};

// In the order in which they are read.
const SourceDatabase kSourceDatabases[] = {
    {u"EnglishGrammarIntroSourceDB", &CQM1Doc::GrammarIntroductionDatabaseName},
    {u"CommunityDevelopmentTextsSourceDB", &CQM1Doc::CommunityTextsDatabaseName},
    {u"EnglishBibleSourceDB", &CQM1Doc::EnglishBibleDatabaseName},
    {u"MissionDocumentsSourceDB", &CQM1Doc::MissionsDocumentsDatabaseName},
    {u"OntologySourceDB", &CQM1Doc::OntologyDatabaseName},
};

bool IsZarnEdition(CQM1Doc& doc) { return CReferenceUtils::HasBibleDatabase(&doc) != FALSE; }

// The title: the language, then the current audience's name and the title
// name where they are not empty.
void BuildTitle(CQM1Doc& doc)
{
    CString title = doc.CurrentLanguage;
    const CString audience = doc.GetAudienceName(doc.CurrentAudience, CString());
    if (!audience.IsEmpty())
        title += u" - " + audience;
    const CString name = doc.GetNameInTitleBar();
    if (!name.IsEmpty())
        title += u" - " + name;
    CQM1Doc::NoteProgramTitle(name);
    doc.SetTitle(title);
}

}  // namespace

void CQM1Doc::LoadSourceTextSettings()
{
    CurrentSourceTextType = kUnchosenType;
    if (CSettingsRow::Open(*this, CString(), false)) {
        const COleVariant value = CSettingsRow::Value(*this, u"SourceText");
        // A project that never chose reads as the English Bible's old name,
        // which none of the stored names matches.
        const CString name = value.IsText() ? value.bstrVal
                             : value.IsNull() || value.IsEmpty() ? CString(u"EnglishBible")
                                                                 : CString();
        for (const SourceTextName& s : kSourceTexts) {
            // older projects may carry more after the grammar introduction's name
            if (s.type == 6 ? name.Left(19) == s.name : name == s.name) {
                CurrentSourceTextType = s.type;
                break;
            }
        }
    }
    BuildTitle(*this);
}

BOOL CQM1Doc::SelectSourceText(int sourceTextType)
{
    for (const SourceTextName& s : kSourceTexts) {
        if (s.type != sourceTextType)
            continue;
        CurrentSourceTextType = sourceTextType;
        if (!CSettingsRow::WriteText(*this, u"SourceText", s.name, true))
            return FALSE;
        BuildTitle(*this);
        return TRUE;
    }
    return FALSE;
}

BOOL CQM1Doc::SetSourceText(CString name)
{
    for (const SourceTextName& s : kSourceTexts) {
        if (name != s.name)
            continue;
        CurrentSourceTextType = s.type;
        if (!CSettingsRow::WriteText(*this, u"SourceText", name, true))
            return FALSE;
        BuildTitle(*this);
        return TRUE;
    }
    return FALSE;
}

void CQM1Doc::LoadSourceDatabaseNames()
{
    for (const SourceDatabase& d : kSourceDatabases)
        this->*d.member = CSettingsRow::Default(d.field).bstrVal;
    if (!CSettingsRow::Open(*this, CString(), false))
        return;
    for (const SourceDatabase& d : kSourceDatabases) {
        const COleVariant value = CSettingsRow::Value(*this, d.field);
        if (value.IsText())
            this->*d.member = value.bstrVal;
        if ((this->*d.member).IsEmpty())
            this->*d.member = CSettingsRow::Default(d.field).bstrVal;
    }
}

BOOL CQM1Doc::SetSourceDatabaseNames(CString grammarIntroductionDb, CString communityTextsDb, CString englishBibleDb,
                                     CString missionsDocumentsDb, CString ontologyDb)
{
    const CString names[] = {grammarIntroductionDb, communityTextsDb, englishBibleDb, missionsDocumentsDb,
                             ontologyDb};
    std::vector<std::pair<LPCTSTR, COleVariant>> fields;
    for (int i = 0; i < 5; ++i)
        fields.emplace_back(kSourceDatabases[i].field, COleVariant(names[i]));
    if (!CSettingsRow::Write(*this, fields, false))
        return FALSE;
    for (int i = 0; i < 5; ++i)
        this->*kSourceDatabases[i].member = names[i];
    return TRUE;
}

CString CQM1Doc::GetMainImagePath()
{
    const CString picture = IsZarnEdition(*this) ? u"worldmap Isaiah 40-8.jpg" : u"KV worldmap.jpg";
    if (!CSettingsRow::Open(*this, CString(), false))
        return picture;
    const COleVariant value = CSettingsRow::Value(*this, u"MainImage");
    if (value.IsNull() || value.IsEmpty())
        return picture;
    return value.IsText() ? value.bstrVal : CString();
}

BOOL CQM1Doc::SetMainImagePath(CString file) { return CSettingsRow::WriteText(*this, u"MainImage", file, true); }

CString CQM1Doc::GetNameInTitleBar()
{
    if (!CSettingsRow::Open(*this, CString(), false))
        return CString();
    const COleVariant value = CSettingsRow::Value(*this, u"NameInTitleBar");
    CString name = value.IsText() ? value.bstrVal : value.IsNull() || value.IsEmpty() ? CString(u"Zarn") : CString();
    if (name == u"Zarn" && !IsZarnEdition(*this)) {
        // the Kavel edition stores its own name once, which ends the
        // rebuilding; a project without the field has nowhere to store it
        name = u"Kavel";
        if (!value.IsEmpty())
            SetNameInTitleBar(name);
    }
    return name;
}

BOOL CQM1Doc::SetNameInTitleBar(CString name)
{
    if (!CSettingsRow::WriteText(*this, u"NameInTitleBar", name, true))
        return FALSE;
    LoadSourceTextSettings();
    return TRUE;
}
