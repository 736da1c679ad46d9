#pragma once
// Builds the widgets of a dialog template, once, the way the platform did:
// dialog units to pixels from the template's font, controls in template
// order (which is the tab order), initial states applied.
#include "platform/ui/DialogTemplate.h"

#include <QFont>

class QWidget;

QFont AfxTemplateFont(const DialogTemplate& tmpl);
void AfxBuildTemplateControls(QWidget* dialog, const DialogTemplate& tmpl);
// The group of auto radio buttons `radio` belongs to: from the nearest
// button at or before it with WS_GROUP to the next control with WS_GROUP.
std::vector<QWidget*> AfxRadioGroup(QWidget* radio);
// Builds one control of a template on `parent` and registers it as a window.
QWidget* AfxCreateControlWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& c);
