#pragma once
// The vocabulary quiz's windows as windows of the opener table: the
// expressions dialog, registered with its template.

void RegisterQuizWindows();
