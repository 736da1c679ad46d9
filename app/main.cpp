/*
 * The global application object is constructed before main runs, and main only passes its
 * arguments to AfxWinMain.
 */
#include "app/QM1.h"

CQM1App theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
