#pragma once
// The windows of audiences and help as windows of the opener table, each
// registered with its template: Edit Translation Setup, About, Comparison
// Details and Help Videos.

void RegisterAudienceWindows();
// Takes them out of the opener table again (tests).
void UnregisterAudienceWindows();
