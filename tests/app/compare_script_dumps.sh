#!/usr/bin/env bash
# Plays every content script, and the main job, with two builds of the runner on fresh data folders
# and compares what each run leaves byte for byte: the final dump, the log, standard output, the exit
# status and any dump a script step writes. Engine work that must not change what the game does is
# checked with it: a build of the branch's base against a build of the branch.
#
#   tests/app/compare_script_dumps.sh OLD_NAREI NEW_NAREI [WORK_FOLDER]
#
# As a test: configure with -DNAREI_BASELINE_RUNNER=/path/to/an/older/narei.
#
# Exit status 0 when every run matches, 1 when one differs, 2 for bad arguments.
set -u

if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
    echo "usage: $0 OLD_NAREI NEW_NAREI [WORK_FOLDER]" >&2
    exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${3:-$(mktemp -d)}
mkdir -p "$work"
work=$(realpath "$work")
content="$root/content"
lists="$root/tests/app/CMakeLists.txt"

# The options a script's test passes besides the script: NAREI_SCRIPT_ARGS_<name> in the test list.
script_args() {
    sed -n "s/^set(NAREI_SCRIPT_ARGS_$1 \(.*\))$/\1/p" "$lists"
}

# run LABEL BINARY NAME ARGS...: one run in a fresh folder, kept under NAME/LABEL. Both builds run in
# the same folder, so paths the game prints read the same.
run() {
    local label=$1 binary=$2 name=$3
    shift 3
    local dir="$work/$name/run"
    rm -rf "$dir" "$work/$name/$label"
    mkdir -p "$dir"
    (cd "$dir" && "$binary" --content "$content" --data "$dir/data" --dump "$dir/final-dump.json" \
        --log "$dir/log.txt" "$@" > "$dir/stdout.txt" 2> "$dir/stderr.txt"
     echo $? > "$dir/exit-status.txt")
    mv "$dir" "$work/$name/$label"
}

# compare NAME: every file the two runs left outside their data folders, byte for byte
compare() {
    local name=$1 a="$work/$1/old" b="$work/$1/new" differs=0
    local files
    files=$( (cd "$a" && find . -path ./data -prune -o -type f -print; cd "$b" && find . -path ./data -prune -o -type f -print) | sort -u)
    for f in $files; do
        if ! cmp -s "$a/$f" "$b/$f"; then
            echo "  $name: ${f#./} differs"
            diff <(head -c 200000 "$a/$f") <(head -c 200000 "$b/$f") | head -6 | sed 's/^/      /'
            differs=1
        fi
    done
    return $differs
}

failed=0
count=0
for script in "$content"/scripts/*.json; do
    name=$(basename "$script" .json)
    # shellcheck disable=SC2046  # the options are a list
    read -r -a extra <<< "$(script_args "$name")"
    run old "$old" "$name" --script "$script" "${extra[@]}"
    run new "$new" "$name" --script "$script" "${extra[@]}"
    count=$((count + 1))
    if compare "$name"; then echo "same: $name"; else echo "DIFFERENT: $name"; failed=1; fi
done
run old "$old" main-job
run new "$new" main-job
count=$((count + 1))
if compare main-job; then echo "same: main-job"; else echo "DIFFERENT: main-job"; failed=1; fi

if [ $failed -eq 0 ]; then
    echo "all $count runs identical (work folder $work)"
else
    echo "some of the $count runs differ (work folder $work)"
fi
exit $failed
