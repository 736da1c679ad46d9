#pragma once
// The vocabulary quiz's windows: the expressions dialog as a window of the
// opener table, registered with its template, and the quiz view's form.

void RegisterQuizWindows();
