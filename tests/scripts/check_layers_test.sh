#!/usr/bin/env bash
# scripts/check-layers against small source trees: each case is one file and whether the
# checker must name it. A clean tree passes; every breaking line is reported.
set -euo pipefail
checker="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# path | line | expected ("ok" or "broken")
cases=(
  'game/app/A.cpp|#include "game/app/A.h"|ok'
  'game/app/B.h|#include "engine/core/Log.h"|ok'
  'game/app/C.cpp|#include <string_view>|ok'
  'game/app/D.cpp|#include <SDL.h>|broken'
  'game/app/E.cpp|#include <curl/curl.h>|broken'
  'game/app/F.cpp|  #  include <sqlite3.h>|broken'
  'game/app/G.cpp|#include <box2d/box2d.h>|broken'
  'game/app/H.cpp|#include <pugixml.hpp>|broken'
  'game/app/I.cpp|#include "desktop/SandboxHost.h"|broken'
  'game/app/J.cpp|#include "Local.h"|broken'
  'engine/core/K.cpp|#include <SDL.h>|ok'
  'engine/core/L.cpp|#include "game/app/DataManager.h"|broken'
  'engine/core/M.cpp|#include "desktop/SandboxHost.h"|broken'
  'engine/core/N.h|#include "engine/core/Log.h"|ok'
  'engine/core/O.h|#include <vector>|ok'
  'engine/core/P.h|#include <SDL_ttf.h>|broken'
  'engine/core/Q.h|#include <curl/curl.h>|broken'
  'desktop/R.cpp|#include <SDL.h>|ok'
)

failed=0

for c in "${cases[@]}"; do
  IFS='|' read -r path line expected <<< "$c"
  tree="$work/$(echo "$path" | tr '/.' '__')"
  mkdir -p "$tree/$(dirname "$path")"
  printf '#pragma once\n%s\n' "$line" > "$tree/$path"
  status=0
  out="$("$checker" "$tree" 2>&1)" || status=$?
  if [ "$expected" = ok ] && [ "$status" -ne 0 ]; then
    echo "FAIL: $path '$line' was refused:"; echo "$out"; failed=1
  elif [ "$expected" = broken ] && { [ "$status" -eq 0 ] || ! grep -q "^$path:2:" <<< "$out"; }; then
    echo "FAIL: $path '$line' was not reported:"; echo "$out"; failed=1
  fi
done

# All of them in one tree: each broken line is named, none of the good ones.
all="$work/all"
for c in "${cases[@]}"; do
  IFS='|' read -r path line expected <<< "$c"
  mkdir -p "$all/$(dirname "$path")"
  printf '#pragma once\n%s\n' "$line" > "$all/$path"
done
status=0
out="$("$checker" "$all" 2>&1)" || status=$?
want="$(printf '%s\n' "${cases[@]}" | grep -c '|broken$')"
got="$(grep -c '<-' <<< "$out" || true)"
if [ "$status" -eq 0 ] || [ "$got" -ne "$want" ]; then
  echo "FAIL: a tree with $want broken lines gave status $status and $got reports:"; echo "$out"; failed=1
fi

[ "$failed" -eq 0 ] && echo "check-layers: every case as expected"
exit "$failed"
