#pragma once
// The Proposition Analysis view's resources (its form and pictures) are C++
// data beside the view. The program registers them at start-up; test
// executables do so in their main().
void RegisterPropositionAnalysisResources();  // form 108, bitmaps 211 and 212
