#!/usr/bin/env bash
# SDL, OpenGL and POSIX headers belong to src/platform/; Dear ImGui to src/editor/.
root=$1
bad=$(grep -rnE '#include *[<"](SDL2?/|SDL[_.]|GL/|epoxy/|unistd\.h|sys/|pthread\.h|dlfcn\.h|fcntl\.h)' "$root/src" --include='*.h' --include='*.cpp' | grep -v "^$root/src/platform/")
imgui=$(grep -rnE '#include *[<"](imgui)' "$root/src" --include='*.h' --include='*.cpp' | grep -v "^$root/src/editor/" | grep -v "^$root/src/platform/")
if [ -n "$bad$imgui" ]; then
  echo "platform headers outside src/platform/:"; echo "$bad"; echo "$imgui"; exit 1
fi
echo "1 passed, 0 failed"
