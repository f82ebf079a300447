#!/usr/bin/env bash
# Runs a command in an X server of its own, as Wine's windows need one.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$(realpath "$0")")/../x_session.sh"
start_xvfb
"$@"
