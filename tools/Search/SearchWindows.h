#pragma once
// The search tools as windows of the opener table, each registered with its
// template: Search Text and Grammar Search.

void RegisterSearchWindows();
