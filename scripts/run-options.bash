# Sourced by scripts/run and scripts/demo: their usage and the check of their arguments, --fresh and the app's own
# options (lumetra --help), each refused as the app refuses it, so that a wrong one stops the run before anything
# is built or started.

run_usage() {
  cat <<'USAGE'
Usage: scripts/run [--fresh] [app options]
Builds Lumetra, starts the stand-in service with demo data on a loopback port (the one of the last run when it is
free) and opens the app against it (served over VNC when there is no display). Ctrl-C stops both.

  --fresh                 start as on a new phone: remove the app's state (login, first-launch flag,
                          device file, contacts, caches) before starting; the service keeps its data
  --screen WxH            the phone's size in points, 320x568 up to 440 wide, 16:9 to 20:9 tall
                          (default 414x736)
  --notification FILE     start as from a tapped push notification (e.g. scripts/notification-example.json)
  --open wallet|points    open the wallet or the points mall on the personal tab
  -h, --help              print this help

Qt's own options reach the app too: -platform, -platformpluginpath, -platformtheme, -plugin, -qwindowgeometry,
-qwindowicon, -qwindowtitle, -session, -style, -stylesheet, -reverse, -widgetcount.
Settings are environment variables; the README lists them.
USAGE
}

# Prints why the arguments are refused and succeeds, or prints nothing and fails when they are all taken.
arguments_refusal() {
  local option value
  while (($#)); do
    option="$1"
    shift
    case "$option" in
      --fresh | --help | -h | -reverse | -widgetcount) continue ;;
      --screen | --notification | --open | -platform | -platformpluginpath | -platformtheme | -plugin | \
        -qwindowgeometry | -qwindowicon | -qwindowtitle | -session | -style | -stylesheet) ;;
      -*) echo "unknown option \"$option\""; return 0 ;;
      *) echo "unexpected argument \"$option\": the app takes options only"; return 0 ;;
    esac
    (($#)) || { echo "$option needs a value"; return 0; }
    value="$1"
    shift
    case "$option" in
      --screen) screen_refusal "$value" && return 0 ;;
      --open)
        [[ "$value" == wallet || "$value" == points ]] || { echo "--open takes wallet or points (not \"$value\")"; return 0; }
        ;;
    esac
  done
  return 1
}

screen_refusal() {
  if [[ ! "$1" =~ ^([0-9]{2,4})x([0-9]{2,4})$ ]]; then
    echo "--screen takes a size WIDTHxHEIGHT in points, e.g. 414x736 or 320x568 (not \"$1\")"
  elif ((10#${BASH_REMATCH[1]} < 320 || 10#${BASH_REMATCH[2]} < 568)); then
    echo "--screen $1 is smaller than the smallest phone the app is laid out for, 320x568"
  elif ((10#${BASH_REMATCH[1]} > 440)); then
    echo "--screen $1 is wider than the widest phone the app is laid out for, 440 points"
  elif ((10#${BASH_REMATCH[2]} < 10#${BASH_REMATCH[1]} * 16 / 9 || 10#${BASH_REMATCH[2]} > (10#${BASH_REMATCH[1]} * 20 + 8) / 9)); then
    echo "--screen $1 is not a phone's shape: its height must be 16/9 to 20/9 of its width, e.g. 414x736 or 390x844"
  else
    return 1
  fi
}

# Exits with status 2, the reason and the usage when the arguments are refused.
refuse_wrong_arguments() {
  local refusal
  if refusal="$(arguments_refusal "$@")"; then
    printf 'run: %s\n\n' "$refusal" >&2
    run_usage >&2
    exit 2
  fi
}
