#include "platform/ui/qt/FontMap.h"

#include "platform/ui/qt/QtText.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct FaceMapping {
    const char16_t* from;
    const char16_t* to;
};

// Faces that Debian's fonts-liberation and fonts-dejavu provide.
constexpr FaceMapping kFaces[] = {
    {u"arial", u"Liberation Sans"},
    {u"ms sans serif", u"Liberation Sans"},
    {u"ms shell dlg", u"Liberation Sans"},
    {u"ms shell dlg 2", u"Liberation Sans"},
    {u"microsoft sans serif", u"Liberation Sans"},
    {u"tahoma", u"Liberation Sans"},
    {u"verdana", u"DejaVu Sans"},
    {u"times new roman", u"Liberation Serif"},
    {u"courier new", u"Liberation Mono"},
    {u"courier", u"Liberation Mono"},
    {u"sil ulysses", u"DejaVu Sans"},
    {u"hebpar", u"DejaVu Sans"},
    {u"comic sans ms", u"DejaVu Sans"},
};

}  // namespace

QString AfxMapFontFace(const QString& face)
{
    const QString key = face.trimmed().toLower();
    for (const FaceMapping& m : kFaces) {
        if (key == QString::fromUtf16(m.from))
            return QString::fromUtf16(m.to);
    }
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

void AfxInstallFontMap()
{
    // Qt matches family names without regard to case.
    for (const FaceMapping& m : kFaces)
        QFont::insertSubstitution(QString::fromUtf16(m.from), QString::fromUtf16(m.to));
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"), {QStringLiteral("DejaVu Sans")});
}
