#pragma once
// What each grid placed in a template stores with it: the font
// "MS Sans Serif" and, for most grids, the headings of its columns. A
// template's grid control takes its design from here:
//
//     rc::Grid(IDC_DATATBL_1000, DatatblDesignFor(102, IDC_DATATBL_1000), 7, 7, 300, 120)
#include "platform/ui/DialogTemplate.h"

// The design of grid `gridId` in template `templateId`; a grid without stored
// headings gets the plain design (the font only). Never nullptr.
const DatatblDesign* DatatblDesignFor(unsigned templateId, int gridId);
