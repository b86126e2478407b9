#!/usr/bin/env bash
# Scene document through the XML binding against TinyXML alone; $1 is the build folder.
set -euo pipefail
"$1/bench/bench_xml_binding" --summary
