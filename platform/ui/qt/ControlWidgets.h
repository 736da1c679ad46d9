#pragma once
// The widgets of the controls whose wrappers need more than a plain Qt
// widget gives: the template builder makes these for combo boxes, report
// lists and spin buttons.
#include "platform/ui/DialogTemplate.h"

class QImage;
class QWidget;

// The picture of a registered bitmap (null when none is registered).
const QImage* AfxRegisteredBitmapImage(UINT id);

QWidget* AfxMakeComboBoxWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& ctl);
QWidget* AfxMakeListViewWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& ctl);
QWidget* AfxMakeSpinWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& ctl);
