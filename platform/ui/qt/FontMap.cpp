#include "platform/ui/qt/FontMap.h"

#include <tuple>

#include "platform/grid/DataGridQt.h"
#include "platform/ui/qt/QtText.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <cstdlib>

namespace {

struct FaceMapping {
    const char16_t* from;
    const char16_t* to;
};

// The face the dialogs are drawn in; an empty face and a face this machine
// does not have are drawn in it too.
constexpr const char16_t* kDialogFace = u"Liberation Sans";

// Faces that Debian's fonts-liberation and fonts-dejavu provide.
constexpr FaceMapping kFaces[] = {
    {u"arial", kDialogFace},
    {u"ms sans serif", kDialogFace},
    {u"ms shell dlg", kDialogFace},
    {u"ms shell dlg 2", kDialogFace},
    {u"microsoft sans serif", kDialogFace},
    {u"tahoma", kDialogFace},
    {u"helvetica", kDialogFace},
    {u"segoe ui", kDialogFace},
    {u"verdana", u"DejaVu Sans"},
    {u"times new roman", u"Liberation Serif"},
    {u"courier new", u"Liberation Mono"},
    {u"courier", u"Liberation Mono"},
    {u"sil ulysses", u"DejaVu Sans"},
    {u"hebpar", u"DejaVu Sans"},
    {u"comic sans ms", u"DejaVu Sans"},
};

// Whether the machine has the face itself. Without it fontconfig would pick
// a face by its own rules (for an empty name the first face it finds), which
// differ from machine to machine: a serif or a maths face where a project's
// font is not installed yet. Asked once per face.
bool Installed(const QString& face)
{
    static QHash<QString, bool> known;
    const QString key = face.toLower();
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, QFontDatabase::hasFamily(face));
    return it.value();
}

}  // namespace

QString AfxMapFontFace(const QString& face)
{
    const QString trimmed = face.trimmed();
    const QString key = trimmed.toLower();
    if (key.isEmpty())
        return QString::fromUtf16(kDialogFace);
    for (const FaceMapping& m : kFaces) {
        if (key == QString::fromUtf16(m.from))
            return QString::fromUtf16(m.to);
    }
    if (!Installed(trimmed))
        return QString::fromUtf16(kDialogFace);
    return face;
}

QFont AfxMakeFont(const CString& face, double pointSize, bool bold, bool italic)
{
    QFont f(AfxMapFontFace(ToQString(face)));
    f.setPointSizeF(pointSize > 0 ? pointSize : 8.0);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

namespace {

bool NameHasAny(const QString& name, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

QString AfxChooseFaceStyle(const std::vector<AfxFaceStyle>& styles, int weight, bool italic)
{
    const int wanted = weight > 0 ? weight : 400;
    const auto slanted = [](const AfxFaceStyle& s) {
        return s.italic || NameHasAny(s.name, {"Italic", "Oblique", "Slanted", "Inclined"});
    };
    const auto rank = [&](const AfxFaceStyle& s) {
        const bool otherWidth =
            NameHasAny(s.name, {"Condensed", "Narrow", "Compressed", "Expanded", "Extended", "Wide"});
        return std::make_tuple(slanted(s) != italic, std::abs(s.weight - wanted), otherWidth);
    };
    const AfxFaceStyle* best = nullptr;
    for (const AfxFaceStyle& s : styles)
        if (!best || rank(s) < rank(*best))
            best = &s;
    return best ? best->name : QString();
}

QFont AfxMakeFontDialogFont(const CString& face, double pointSize, int weight, bool italic)
{
    const int wanted = weight > 0 ? weight : 400;
    QFont f = AfxMakeFont(face, pointSize, wanted >= 600, italic);
    const QString family = f.family();
    std::vector<AfxFaceStyle> styles;
    for (const QString& style : QFontDatabase::styles(family))
        styles.push_back({style, QFontDatabase::weight(family, style), QFontDatabase::italic(family, style)});
    const QString best = AfxChooseFaceStyle(styles, wanted, italic);
    if (!best.isEmpty())
        f.setStyleName(best);
    return f;
}

void AfxInstallFontMap()
{
    // Qt matches family names without regard to case.
    for (const FaceMapping& m : kFaces)
        QFont::insertSubstitution(QString::fromUtf16(m.from), QString::fromUtf16(m.to));
    QFont::insertSubstitutions(QString::fromUtf16(kDialogFace), {QStringLiteral("DejaVu Sans")});
    // The grid draws its cells through the same map.
    SetGridFaceMap([](const CString& face) { return AfxMapFontFace(ToQString(face)); });
}
