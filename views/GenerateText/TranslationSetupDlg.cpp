#include "views/GenerateText/TranslationSetupDlg.h"

#include "document/QM1Doc.h"

CTranslationSetupDlg::CTranslationSetupDlg(CWnd* pParent) : CDialog(173u, pParent) {}

CTranslationSetupDlg::~CTranslationSetupDlg() = default;
