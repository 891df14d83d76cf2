#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the page's npm packages (esbuild, which bundles it, and the browser
# tests') from the lock file, unless what is installed already matches it.
# usage: npm_ci.sh NPM WEB_DIR
set -eu
npm=$1 web=$2
if [ -f "$web/node_modules/.package-lock.json" ] &&
   [ "$web/node_modules/.package-lock.json" -nt "$web/package-lock.json" ]; then
  echo "ok: node_modules is up to date"
  exit 0
fi
cd "$web"
# From npm's cache where it holds them: a warm cache needs no network, and waits for none.
# No package needs its install script: esbuild finds its binary without it.
"$npm" ci --prefer-offline --no-audit --no-fund --ignore-scripts
