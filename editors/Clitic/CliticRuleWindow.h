#pragma once
// The clitic rule editor in the opener table (rule type 6), with its
// template and pictures.
void RegisterCliticEditors();
