#!/usr/bin/env bash
# Builds and runs the benchmarks: engine timings, and the program's start on a real X server
# and offscreen, with the size of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
./build/bench/bench_engine
echo
xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' env QT_QPA_PLATFORM=xcb ./build/bench/bench_startup
echo
QT_QPA_PLATFORM=offscreen ./build/bench/bench_startup
echo
echo "program size: $(stat -c %s build/zorvik) bytes"
