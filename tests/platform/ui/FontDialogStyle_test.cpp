// The font dialog opens on the style the font asks for: a regular weight is
// the face's own regular style ("Book", "Roman", "Regular"), under either
// font set, not the first style of the face's list.
#include "platform/testing.h"
#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/qt/FontMap.h"
#include "tests/support/CaptionsFit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct Shown {
    bool seen = false;
    int weight = 0;
    bool italic = false;
    QString style;
};

// Opens the layer's font dialog on `face` and reads the font it starts on.
Shown OpenOn(const std::u16string& face, LONG weight, BYTE italic)
{
    LOGFONT font;
    std::copy(face.begin(), face.end(), font.lfFaceName);
    font.lfHeight = static_cast<LONG>(-(12 * 1.333) - 0.49);
    font.lfWeight = weight;
    font.lfItalic = italic;
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown.seen = true;
        const QFont current = dialog->currentFont();
        shown.weight = current.weight();
        shown.italic = current.italic();
        shown.style = current.styleName();
        dialog->reject();
    });
    // The window itself, not the script's answer: the script steps aside.
    CScriptedPerson* script = AfxGetScriptedPerson();
    AfxSetScriptedPerson(nullptr);
    CFontDialog dlg(&font, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    AfxSetScriptedPerson(script);
    return shown;
}

}  // namespace

TEST(FontDialogStyleTest, OpensOnTheStyleOfTheWeightAsked)
{
    struct Case {
        std::u16string face;
        LONG weight;
        BYTE italic;
        int drawnWeight;
        bool drawnItalic;
    };
    const Case cases[] = {
        {u"Comic Sans MS", FW_NORMAL, 0, QFont::Normal, false},  // a new project's target font
        {u"C059", FW_NORMAL, 0, QFont::Normal, false},
        {u"Times New Roman", FW_NORMAL, 0, QFont::Normal, false},
        {u"Arial", 0, 0, QFont::Normal, false},
        {u"Arial", FW_BOLD, 0, QFont::Bold, false},
        {u"Times New Roman", FW_NORMAL, 1, QFont::Normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.face).toStdString() + " " + std::to_string(c.weight));
        const Shown shown = OpenOn(c.face, c.weight, c.italic);
        ASSERT_TRUE(shown.seen);
        EXPECT_EQ(shown.weight, c.drawnWeight) << shown.style.toStdString();
        EXPECT_EQ(shown.italic, c.drawnItalic) << shown.style.toStdString();
    }
}

// The style lists of faces whose extra styles the tests' font sets leave
// out (fonts-dejavu-extra, the URW faces): the database calls an "Oblique"
// upright and lists condensed styles of the same weight first.
TEST(FontDialogStyleTest, ChoosesTheUprightNormalWidthStyleOfTheWeightAsked)
{
    const std::vector<AfxFaceStyle> dejaVu = {
        {u"Oblique"_qs, 400, false},      {u"Condensed Bold Oblique"_qs, 700, false},
        {u"Bold"_qs, 700, false},         {u"Condensed Bold"_qs, 700, false},
        {u"ExtraLight"_qs, 200, false},   {u"Condensed"_qs, 400, false},
        {u"Condensed Oblique"_qs, 400, false}, {u"Bold Oblique"_qs, 700, false},
        {u"Book"_qs, 400, false},
    };
    const std::vector<AfxFaceStyle> c059 = {
        {u"Bold Italic"_qs, 700, true}, {u"Bold"_qs, 700, false}, {u"Roman"_qs, 400, false}, {u"Italic"_qs, 400, true}};
    const std::vector<AfxFaceStyle> uprightOnly = {{u"Bold"_qs, 700, false}, {u"Regular"_qs, 400, false}};
    struct Case {
        const std::vector<AfxFaceStyle>* styles;
        int weight;
        bool italic;
        const char16_t* chosen;
    };
    const Case cases[] = {
        {&dejaVu, 400, false, u"Book"},    {&dejaVu, 0, false, u"Book"},
        {&dejaVu, 700, false, u"Bold"},    {&dejaVu, 400, true, u"Oblique"},
        {&dejaVu, 700, true, u"Bold Oblique"}, {&c059, 400, false, u"Roman"},
        {&c059, 700, false, u"Bold"},      {&c059, 400, true, u"Italic"},
        {&uprightOnly, 400, true, u"Regular"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.chosen).toStdString());
        EXPECT_EQ(AfxChooseFaceStyle(*c.styles, c.weight, c.italic), QString::fromUtf16(c.chosen));
    }
    EXPECT_TRUE(AfxChooseFaceStyle({}, 400, false).isEmpty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
