#!/usr/bin/env bash
# scripts/demo (the run part of scripts/run) against the build folder in $1: without a display it serves
# the app over VNC on the first free port from LUMETRA_VNC_PORT; whichever way it ends (SIGTERM or SIGINT
# to the script, the app or the stand-in exiting) it leaves no process and no temporary folder behind;
# the stand-in's log keeps every run, each opened by a start line; the stand-in keeps its port across runs and
# moves to a free one when that is taken; wrong options stop scripts/run before it builds, as they stop the app;
# under a desktop's scale setting the VNC screen shows the whole phone, as it does without one.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
demo="$here/../../scripts/demo"
build="$1"

work="$(mktemp -d)"
busy_pid=""
holder_pid=""
script_pid=""
# Whichever way this check ends (a failure, or ctest's timeout), no demo or stand-in it started outlives it.
cleanup() {
  [[ -n "$script_pid" ]] && kill -KILL -- -"$script_pid" 2>/dev/null
  [[ -n "$busy_pid" ]] && kill -KILL "$busy_pid" 2>/dev/null
  [[ -n "$holder_pid" ]] && kill -KILL "$holder_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT
mkdir -p "$work/home" "$work/tmp"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_CACHE_HOME="$work/home/cache" TMPDIR="$work/tmp" LUMETRA_BUILD_DIR="$build"
export LUMETRA_STANDIN_DATA="$work/standin" ASAN_OPTIONS="detect_leaks=0"
# An album of one's own is kept; the camera, not set, gets the demo photos.
mkdir -p "$work/album"
export LUMETRA_ALBUM_DIR="$work/album"
unset LUMETRA_CAMERA_DIR
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
umask 022 # what most systems give: files readable by all, unless made private
mkdir -p "$LUMETRA_STANDIN_DATA" # as an earlier run left it: open to others
set -m # the script under test runs in its own process group, so SIGINT reaches it as from a terminal

failures=0
fail() { echo "FAIL $case_name: $*"; failures=$((failures + 1)); }

alive() {
  local state=""
  [[ -r "/proc/$1/stat" ]] && read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null && [[ "$state" != Z ]]
}

# The pid of the child of $1 whose command name is $2.
child_named() {
  local stat pid comm state ppid
  for stat in /proc/[0-9]*/stat; do
    read -r pid comm state ppid _ <"$stat" 2>/dev/null || continue
    [[ "$ppid" == "$1" && "$comm" == "($2)" ]] && { echo "$pid"; return 0; }
  done
  return 1
}

wait_until() { # timeout in tenths, then a command
  local tries="$1"; shift
  for _ in $(seq 1 "$tries"); do "$@" && return 0; sleep 0.1; done
  return 1
}

output_has() { grep -q "$1" "$work/out"; }
exited() { ! alive "$1"; }

vnc_greets() {
  local greeting=""
  { exec 3<>"/dev/tcp/127.0.0.1/$1"; } 2>/dev/null || return 1
  read -r -t 5 greeting <&3
  exec 3<&-
  [[ "$greeting" == RFB* ]]
}

port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Sends the bytes of the numbers $@ (0 to 255) over the connection on descriptor 3, in one write.
send_bytes() {
  local format="" byte
  for byte; do format+="\\$(printf '%03o' "$byte")"; done
  printf "$format" >&3
}

# The VNC screen on port $1 as raw pixels (4 bytes each, row after row) in the file $2; prints its size, "W H". The
# RFB 3.3 handshake without security, then pixels of 32 bits in this machine's order in the raw encoding (the
# server sends none before it is told their form), and one whole update, each rectangle written where it lies.
vnc_screen() {
  local port="$1" out="$2" width height name_length rects rect x y w h row
  { exec 3<>"/dev/tcp/127.0.0.1/$port"; } 2>/dev/null || return 1
  head -c 12 <&3 >/dev/null
  printf 'RFB 003.003\n' >&3
  head -c 4 <&3 >/dev/null # the security: none
  send_bytes 1             # shared
  read -r width height < <(head -c 4 <&3 | od -An -tu2 --endian=big)
  head -c 16 <&3 >/dev/null # the server's pixel format
  name_length="$(head -c 4 <&3 | od -An -tu4 --endian=big)"
  head -c "$name_length" <&3 >/dev/null
  send_bytes 0 0 0 0 32 24 0 1 0 255 0 255 0 255 16 8 0 0 0 0
  send_bytes 2 0 0 1 0 0 0 0
  send_bytes 3 0 0 0 0 0 $((width >> 8)) $((width & 255)) $((height >> 8)) $((height & 255))
  head -c 2 <&3 >/dev/null
  rects="$(head -c 2 <&3 | od -An -tu2 --endian=big)"
  rm -f "$out"
  truncate -s $((width * height * 4)) "$out"
  for ((rect = 0; rect < rects; rect++)); do
    read -r x y w h < <(head -c 8 <&3 | od -An -tu2 --endian=big)
    head -c 4 <&3 >/dev/null # the encoding: raw
    for ((row = 0; row < h; row++)); do
      if ((x == 0 && w == width)); then # the rest of the rectangle at once
        head -c $((w * (h - row) * 4)) <&3 | dd of="$out" bs=64K iflag=fullblock oflag=seek_bytes \
          seek=$(((y + row) * width * 4)) conv=notrunc status=none
        break
      fi
      head -c $((w * 4)) <&3 | dd of="$out" oflag=seek_bytes seek=$((((y + row) * width + x) * 4)) conv=notrunc \
        status=none
    done
  done
  exec 3<&-
  echo "$width $height"
}

# Sets $screen to a digest of what the VNC screen on port $1 shows below the status bar (whose clock moves), once the
# app has drawn and two looks in a row agree.
settled_screen() {
  local previous="" width height
  screen=""
  for _ in $(seq 1 450); do
    if read -r width height < <(vnc_screen "$1" "$work/screen") && [[ -n "$width" ]] \
      && [[ -n "$(tr -d '\0' <"$work/screen" | head -c 1)" ]]; then
      screen="$(tail -c +$((20 * width * 4 + 1)) "$work/screen" | md5sum)"
      [[ "$screen" == "$previous" ]] && return 0
      previous="$screen"
    fi
    sleep 0.2
  done
  screen=""
  return 1
}

# Sets $screen to what a fresh demo run with the settings $@ in its environment shows over VNC (settled_screen), and
# stops the run.
demo_screen() {
  local vnc_port=""
  env "$@" "$demo" --fresh >"$work/out" 2>&1 &
  script_pid=$!
  screen=""
  wait_until 900 output_has "connect a viewer to" \
    && vnc_port="$(grep -oE 'connect a viewer to 127\.0\.0\.1:[0-9]+' "$work/out" | grep -oE '[0-9]+$')"
  [[ -n "$vnc_port" ]] && settled_screen "$vnc_port"
  kill -TERM "$script_pid" 2>/dev/null
  wait "$script_pid" 2>/dev/null
  script_pid=""
  [[ -n "$screen" ]]
}

busy_settled() { grep -qsE '^[0-9]+' "$work/busy" || ! alive "$busy_pid"; }

# A taken port the VNC screen must move past. It lies below the system's ephemeral ports, which servers on
# port 0 (other tests' stand-ins) and outgoing connections take at any moment, and the ports after it are free:
# the one the demo moves to is still free when the app binds it.
read -r ephemeral_low _ </proc/sys/net/ipv4/ip_local_port_range
gap=50
busy_port=""
for _ in $(seq 1 20); do
  candidate=$((10000 + RANDOM % (ephemeral_low > 10000 + 2 * gap ? ephemeral_low - 10000 - gap : gap)))
  free=1
  for offset in $(seq 0 "$gap"); do port_taken $((candidate + offset)) && { free=0; break; }; done
  ((free)) || continue
  "$build/lumetra-standin" --port "$candidate" >"$work/busy" 2>/dev/null &
  busy_pid=$!
  wait_until 100 busy_settled
  if grep -qE '^[0-9]+' "$work/busy"; then busy_port="$candidate"; break; fi
  kill -TERM "$busy_pid" 2>/dev/null; wait "$busy_pid" 2>/dev/null
done
[[ -n "$busy_port" ]] || { echo "FAIL: no free run of $gap ports below $ephemeral_low"; exit 1; }
export LUMETRA_VNC_PORT="$busy_port"

holder_settled() { grep -qsE '^[0-9]+' "$work/holder" || ! alive "$holder_pid"; }

# Another program on the port the stand-in kept from the last run.
take_kept_port() {
  "$build/lumetra-standin" --port "$(cat "$LUMETRA_STANDIN_DATA/port")" >"$work/holder" 2>/dev/null &
  holder_pid=$!
  wait_until 100 holder_settled && grep -qE '^[0-9]+' "$work/holder"
}

runs=0
last_port=""
# case name | what ends the run | the last run's port taken
cases=(
  "SIGTERM to the script|script:TERM|"
  "SIGINT to the script|script:INT|"
  "the app exits|app:TERM|"
  "the stand-in exits|standin:TERM|"
  "the last run's port taken|script:TERM|taken"
)
for row in "${cases[@]}"; do
  IFS='|' read -r case_name ending port_taken_before <<<"$row"
  IFS=: read -r target signal <<<"$ending"
  if [[ -n "$port_taken_before" ]] && ! take_kept_port; then
    fail "could not take the port $last_port"; continue
  fi
  "$demo" >"$work/out" 2>&1 &
  script_pid=$!
  runs=$((runs + 1))
  if ! wait_until 900 output_has "^run: app running"; then
    fail "the demo did not start: $(cat "$work/out")"; kill -TERM "$script_pid"; wait "$script_pid"; continue
  fi
  app_pid="$(child_named "$script_pid" lumetra)"
  standin_pid="$(child_named "$script_pid" lumetra-standin)"
  [[ -n "$app_pid" && -n "$standin_pid" ]] || fail "app or stand-in not running under the script"
  app_env="$(tr '\0' '\n' <"/proc/$app_pid/environ" 2>/dev/null)"
  grep -qxF "LUMETRA_ALBUM_DIR=$work/album" <<<"$app_env" || fail "the app's album is not the one set"
  grep -qxF "LUMETRA_CAMERA_DIR=$build/demo-photos/camera" <<<"$app_env" || fail "the app's camera has no demo photos"
  ls "$build/demo-photos/camera" | grep -qE '\.jpg$' || fail "no demo camera photos in $build/demo-photos/camera"

  standin_port="$(grep -oE '^run: stand-in on http://127\.0\.0\.1:[0-9]+' "$work/out" | grep -oE '[0-9]+$')"
  if [[ -n "$port_taken_before" ]]; then
    [[ -n "$standin_port" && "$standin_port" != "$last_port" ]] || fail "the stand-in is not on a free port: $(cat "$work/out")"
    output_has "port $last_port of the last run is taken" || fail "the move to another port is not told"
  elif [[ -n "$last_port" ]]; then
    [[ "$standin_port" == "$last_port" ]] || fail "the stand-in moved from port $last_port to $standin_port"
  fi
  [[ "$(cat "$LUMETRA_STANDIN_DATA/port")" == "$standin_port" ]] || fail "the port $standin_port is not kept"
  last_port="$standin_port"

  vnc_port="$(grep -oE 'connect a viewer to 127\.0\.0\.1:[0-9]+' "$work/out" | grep -oE '[0-9]+$')"
  if [[ -z "$vnc_port" ]]; then
    fail "no VNC address printed: $(cat "$work/out")"
  else
    ((vnc_port > busy_port)) || fail "VNC on the taken port $busy_port"
    # The app serves VNC once it is up; under a loaded machine that takes as long as the app's start.
    wait_until 900 vnc_greets "$vnc_port" || fail "no VNC server answers on port $vnc_port"
  fi

  case "$target" in
    script) kill -"$signal" "$script_pid" ;;
    app) kill -"$signal" "$app_pid" ;;
    standin) kill -"$signal" "$standin_pid" ;;
  esac
  wait_until 300 exited "$script_pid" || fail "the script is still running"
  for pid in $app_pid $standin_pid; do exited "$pid" || fail "process $pid ($(cat /proc/"$pid"/comm)) left behind"; done
  for pid in $script_pid $app_pid $standin_pid; do alive "$pid" && kill -KILL "$pid"; done
  wait "$script_pid" 2>/dev/null
  leftovers="$(ls -A "$work/tmp")"
  [[ -z "$leftovers" ]] || fail "left in the temporary folder: $leftovers"
  ls "$LUMETRA_STANDIN_DATA" | grep -qE -- '-(wal|shm)$' && fail "the stand-in's database was not closed"
  if [[ -n "$holder_pid" ]]; then kill -TERM "$holder_pid"; wait "$holder_pid" 2>/dev/null; holder_pid=""; fi
done

kill -TERM "$busy_pid"; wait "$busy_pid" 2>/dev/null

case_name="the stand-in's log"
starts="$(grep -c ': start ' "$LUMETRA_STANDIN_DATA/standin.log")"
[[ "$starts" == "$runs" ]] || fail "$starts start lines after $runs runs"
[[ "$(stat -c %a "$LUMETRA_STANDIN_DATA/standin.log")" == 600 ]] || fail "the log is readable by others"
[[ "$(stat -c %a "$LUMETRA_STANDIN_DATA")" == 700 ]] || fail "the data folder is open to others"

case_name="lumetra-standin --help"
"$build/lumetra-standin" --help | grep -qE '^ +push ' || fail "the push subcommand is not listed"

case_name="scripts/run --help and lumetra --help"
"$here/../../scripts/run" --help | grep -q -- '--fresh' || fail "scripts/run --help does not list --fresh"
"$build/lumetra" --help | grep -q -- '--notification' || fail "lumetra --help does not list --notification"

case_name="lumetra --screen abc"
"$build/lumetra" --screen abc >/dev/null 2>"$work/err"
status=$?
[[ "$status" == 2 ]] && grep -q -- '--screen' "$work/err" || fail "status $status: $(cat "$work/err")"

case_name="lumetra without a display"
"$build/lumetra" >/dev/null 2>"$work/err"
status=$?
[[ "$status" == 1 ]] && grep -q 'scripts/run' "$work/err" || fail "status $status: $(cat "$work/err")"

# The same wrong options stop scripts/run before it builds anything (or installs anything) and the app before it
# starts, for the same reason, with the usage and status 2.
wrong_options=(
  "--bogus"
  "--open foo"
  "--open"
  "--screen 10x10"
  "--screen 319x736"
  "--screen abc"
  "--fresh --screen 414x567"
  "--screen 768x1024"
  "--screen 428x600"
  "--screen 320x720"
  "--screen 414x736 stray"
  "-platform"
)
for options in "${wrong_options[@]}"; do
  case_name="wrong options: $options"
  read -r -a args <<<"$options"
  LUMETRA_BUILD_DIR="$work/unbuilt" "$here/../../scripts/run" "${args[@]}" >/dev/null 2>"$work/err"
  status=$?
  [[ "$status" == 2 ]] && grep -q '^Usage: scripts/run' "$work/err" || fail "scripts/run: status $status: $(cat "$work/err")"
  [[ -e "$work/unbuilt" ]] && fail "scripts/run configured or built before refusing"
  script_reason="$(sed -n 's/^run: //p' "$work/err")"
  app_args=("${args[@]}")
  [[ "${args[0]}" == --fresh ]] && app_args=("${args[@]:1}")
  "$build/lumetra" "${app_args[@]}" >/dev/null 2>"$work/err"
  status=$?
  [[ "$status" == 2 ]] && grep -q '^Usage: lumetra' "$work/err" || fail "lumetra: status $status: $(cat "$work/err")"
  app_reason="$(sed -n 's/^lumetra: //p' "$work/err")"
  [[ -n "$app_reason" && "$script_reason" == "$app_reason" ]] || fail "reasons differ: \"$script_reason\" and \"$app_reason\""
done

case_name="options the run takes"
(
  source "$here/../../scripts/run-options.bash"
  ! arguments_refusal --fresh --screen 320x568 --notification n.json --open wallet --open points -platform vnc -reverse
) || fail "refused"

case_name="the app's files are its user's alone"
app_dirs=("$XDG_CONFIG_HOME/Lumetra" "$XDG_DATA_HOME/Lumetra" "$XDG_CACHE_HOME/Lumetra")
[[ -e "$XDG_CONFIG_HOME/Lumetra/Lumetra" ]] || fail "the runs made no config folder to look at"
open_to_others="$(find "${app_dirs[@]}" -perm /077 2>/dev/null)"
[[ -z "$open_to_others" ]] || fail "open to others under umask 022: $open_to_others"

case_name="--fresh"
mkdir -p "$XDG_CONFIG_HOME/Lumetra/Lumetra" "$XDG_DATA_HOME/Lumetra/Lumetra" "$XDG_CACHE_HOME/Lumetra/Lumetra"
touch "$XDG_CONFIG_HOME/Lumetra/Lumetra/defaults.plist"
QT_QPA_PLATFORM=offscreen timeout 20 "$demo" --fresh --help >"$work/out" 2>&1
for dir in "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"; do
  [[ -e "$dir/Lumetra/Lumetra" ]] && fail "$dir/Lumetra/Lumetra is still there"
done

case_name="the whole phone under a scale setting"
if ! demo_screen; then
  fail "no settled VNC screen: $(cat "$work/out")"
else
  plain_screen="$screen"
  for setting in QT_SCALE_FACTOR=2 QT_FONT_DPI=144; do
    case_name="the whole phone under $setting"
    demo_screen "$setting" && [[ "$screen" == "$plain_screen" ]] || fail "the VNC screen differs from the one without it"
  done
fi

((failures == 0)) || exit 1
echo "demo: $runs runs stopped cleanly, VNC on a free port, log appended, the whole phone under a scale setting"
