#pragma once
// The database engine: DAO-style classes over SQLite.
#include "platform/afx.h"
#include "platform/dao/DaoConstants.h"
#include "platform/dao/OleVariant.h"
#include "platform/dao/DaoErrorInfo.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoFieldInfo.h"
#include "platform/dao/DaoTableDefInfo.h"
#include "platform/dao/DaoDatabase.h"
#include "platform/dao/DaoTableDef.h"
#include "platform/dao/DaoRecordset.h"
#include "platform/dao/DaoTransaction.h"
#include "platform/dao/DaoBackup.h"
