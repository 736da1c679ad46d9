#!/usr/bin/env bash
# Runs scripts/check-layers on small trees: a clean one passes silently; each
# planted breach fails naming its file and line.
set -uo pipefail

check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

plant() {  # plant TREE FILE TEXT...: writes the lines of TEXT into TREE/FILE
  local tree=$1 file=$2
  shift 2
  mkdir -p "$(dirname "$tree/$file")"
  printf '%s\n' "$@" >"$tree/$file"
}

# The clean tree: SQL where it may stand, prose that only looks like SQL,
# the document reaching the shared utilities and the opener table (through
# which it opens the docshared/ dialogs), docshared/ reaching the document, a
# generator that reaches the document only.
clean=$work/clean
plant "$clean" document/QM1Doc_Tables.cpp '#include "document/QM1Doc.h"' \
  'void f() { q(u"SELECT * FROM Nouns WHERE ID = ?"); m(u"Couldn'"'"'t create table--Exception: "); }'
plant "$clean" platform/dao/DaoDatabase.cpp 'auto s = "CREATE TABLE [x] (ID INTEGER)";'
plant "$clean" import/Importer.cpp 'auto s = u"INSERT INTO Lexicon (Roots) VALUES (?)";'
plant "$clean" tests/shared/T_test.cpp 'auto s = u"DELETE FROM T";'
plant "$clean" docshared/PromptDlg.cpp '#include "document/QM1Doc.h"' 'auto s = u"Please select a phrase type.";'
plant "$clean" docshared/Utilities.cpp '#include "document/QM1Doc.h"' '#include "openers/WindowOpeners.h"'
plant "$clean" document/QM1Doc_Notes.cpp '#include "shared/TextParts.h"' '#include "document/ReferenceUtils.h"' \
  '#include "openers/WindowOpeners.h"'
plant "$clean" openers/WindowOpeners.cpp '#include "openers/WindowOpeners.h"' '#include "platform/ui.h"' \
  '#include "resources/ResourceIds.h"'
plant "$clean" views/Development/View.cpp '#include "openers/WindowOpeners.h"' '#include "docshared/NewWordDlg.h"'
plant "$clean" shared/PhraseTypeDlg.h '// The "Select a Phrase Type" dialog: SELECT * FROM nothing.' \
  'auto caption = u"Select a Phrase Type";'
plant "$clean" generator/ExecuteRules.cpp '#include "document/QM1Doc.h"' '#include "generator/GeneratorCallbacks.h"' \
  '#include <vector>' '#include <QString>'
plant "$clean" build/generated.cpp 'auto s = "SELECT * FROM T";'

out=$("$check" "$clean" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "FAIL clean tree: exit $rc, output:"
  echo "$out"
  failures=$((failures + 1))
fi

# Each case: a name, the file planted into a copy of the clean tree, the
# place the check must name, and the file's lines.
n=0
expect_breach() {
  local name=$1 file=$2 where=$3
  shift 3
  n=$((n + 1))
  local tree=$work/case$n
  cp -r "$clean" "$tree"
  plant "$tree" "$file" "$@"
  local out rc
  out=$("$check" "$tree" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || ! grep -q "^$where: " <<<"$out" || [ "$(wc -l <<<"$out")" -ne 1 ]; then
    echo "FAIL $name: exit $rc, expected one report at $where, got:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

expect_breach "SQL in shared/" shared/Lookup.cpp shared/Lookup.cpp:3 \
  '#include "shared/Lookup.h"' '' '    rs.Open(dbOpenDynaset, u"SELECT * FROM " + table + u" ORDER BY ID");'
expect_breach "SQL split over literals" views/Grid.cpp views/Grid.cpp:2 \
  'void f()' '{ run(u"UPDATE " + table + u" SET x = ?"); }'
expect_breach "lower-case SQL" app/main.cpp app/main.cpp:1 'auto q = "select * from Nouns";'
expect_breach "SQL in a header" editors/Rules/RuleFrame.h editors/Rules/RuleFrame.h:1 \
  'inline const char16_t* q = u"DELETE FROM Rules WHERE ID = ?";'
expect_breach "generator includes a view" generator/Driver.cpp generator/Driver.cpp:2 \
  '#include "document/QM1Doc.h"' '#include "views/GenerateText/GenerateTextView.h"'
expect_breach "generator includes the windows layer" generator/Output.cpp generator/Output.cpp:1 \
  '#include "platform/ui.h"'
expect_breach "generator includes a grid header" generator/Spellout.h generator/Spellout.h:3 \
  '#pragma once' '' '  #  include "../platform/grid/DataGrid.h"'
expect_breach "generator includes a Qt widget" generator/Matching.cpp generator/Matching.cpp:2 \
  '#include <QString>' '#include <QMessageBox>'
expect_breach "shared/ includes a module above it" shared/Datatbl.cpp shared/Datatbl.cpp:2 \
  '#include "shared/Datatbl.h"' '#include "app/MainFrm.h"'
expect_breach "document/ includes the generator" document/QM1Doc_Run.cpp document/QM1Doc_Run.cpp:1 \
  '#include "generator/ExecuteRules.h"'
expect_breach "shared/ includes the document" shared/TextParts.cpp shared/TextParts.cpp:2 \
  '#include "shared/TextParts.h"' '#include "document/QM1Doc.h"'
expect_breach "shared/ includes a docshared/ dialog" shared/ProgressDlg.h shared/ProgressDlg.h:2 \
  '#pragma once' '#include "../docshared/SelectConceptsDlg.h"'
expect_breach "document/ includes a docshared/ dialog" document/QM1Doc_Pick.cpp \
  document/QM1Doc_Pick.cpp:1 '#include "docshared/SelectRuleToEditDlg.h"'
expect_breach "document/ includes a dialog it opens" document/QM1Doc_Notes.cpp document/QM1Doc_Notes.cpp:2 \
  '#include "openers/WindowOpeners.h"' '#include "docshared/NewWordDlg.h"'
expect_breach "document/ includes a docshared/ utility" document/QM1Doc_Export.cpp document/QM1Doc_Export.cpp:2 \
  '#include "document/QM1Doc.h"' '#include "../docshared/Utilities.h"'
expect_breach "docshared/ includes a view" docshared/SelectRuleToEditDlg.cpp docshared/SelectRuleToEditDlg.cpp:2 \
  '#include "document/QM1Doc.h"' '#include "views/LexicalRules/LexicalRulesDlg.h"'
expect_breach "a view includes an editor" views/Development/View.cpp views/Development/View.cpp:2 \
  '#include "openers/WindowOpeners.h"' '#include "editors/Clitic/CliticRuleDlg.h"'
expect_breach "openers/ includes the document" openers/WindowOpeners.cpp openers/WindowOpeners.cpp:2 \
  '#include "openers/WindowOpeners.h"' '#include "document/QM1Doc.h"'

if [ $failures -ne 0 ]; then
  echo "$failures of the layer check's cases failed"
  exit 1
fi
echo "layer check: the clean tree passes, every planted breach is named"
