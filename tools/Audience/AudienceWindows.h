#pragma once
// The windows of audiences and help as windows of the opener table, each
// registered with its template: Edit Translation Setup, About and
// Comparison Details.

void RegisterAudienceWindows();
