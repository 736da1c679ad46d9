#pragma once
// One font map for the whole program: the faces the program names mapped to
// faces Linux has, so that text metrics stay stable ("Arial" to a
// metric-compatible face, the system dialog faces to one fixed face, the
// Greek and Hebrew faces to faces that have those scripts).
#include "platform/afx/String.h"

#include <QFont>
#include <QString>

#include <vector>

QString AfxMapFontFace(const QString& face);
// A font of `pointSize` points at 96 DPI.
QFont AfxMakeFont(const CString& face, double pointSize, bool bold = false, bool italic = false);
// The font a font dialog starts on: the face's own style of that weight
// (LOGFONT's 100-900, 0 for regular) and slant, named as the face names it
// ("Roman", "Book", "Regular"), since the dialog picks its style by name.
QFont AfxMakeFontDialogFont(const CString& face, double pointSize, int weight, bool italic);
// One style of a face as the font database lists it.
struct AfxFaceStyle {
    QString name;
    int weight = 400;
    bool italic = false;
};
// The style of `styles` nearest the weight and slant asked: of the same
// slant (an "Oblique" counts as slanted, though the database calls only an
// "Italic" italic), then the nearest weight, then the normal width before a
// condensed or expanded one. Empty when the list is.
QString AfxChooseFaceStyle(const std::vector<AfxFaceStyle>& styles, int weight, bool italic);
// Registers the substitutions with Qt (done once by AfxApplication).
void AfxInstallFontMap();
