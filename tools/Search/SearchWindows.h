#pragma once
// The search tools as windows of the opener table, each registered with its
// template: Search for Structures, Search Text and Grammar Search.

void RegisterSearchWindows();
