#pragma once
// One font map for the whole program: the faces the program names mapped to
// faces Linux has, so that text metrics stay stable ("Arial" to a
// metric-compatible face, the system dialog faces to one fixed face, the
// Greek and Hebrew faces to faces that have those scripts).
#include "platform/afx/String.h"

#include <QFont>
#include <QString>

QString AfxMapFontFace(const QString& face);
// A font of `pointSize` points at 96 DPI.
QFont AfxMakeFont(const CString& face, double pointSize, bool bold = false, bool italic = false);
// Registers the substitutions with Qt (done once by AfxApplication).
void AfxInstallFontMap();
