# Sourced by the real-window tests before they open their X session: skips the test (exit 77) where xvfb-run or
# xdotool is missing, and makes the folder $work, removed on exit, with in-window.sh in it for the session to source.
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$(dirname "${BASH_SOURCE[0]}")/in-window.sh" "$work/"
