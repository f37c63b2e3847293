# What scripts/run and scripts/soak share: host, simulated nodes and an RT network, all on loopback.
# To be sourced. Whatever it starts is stopped when the script ends.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$root/build/bin
# The node port is fixed, so a second demonstration at the same time needs another loopback network.
network=${DEMO_NETWORK:-127.0.0}
declare -A pids

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# start NAME COMMAND...: runs the command in the background, with its output in NAME.log.
start() {
    local name=$1
    shift
    "$@" >"$name.log" 2>&1 &
    pids[$name]=$!
}

# stop NAME [SIGNAL]
stop() {
    kill "-${2:-TERM}" "${pids[$1]}" 2>/dev/null || true
    wait "${pids[$1]}" 2>/dev/null || true
    unset "pids[$1]"
}

stop_all() {
    for name in host sink nodes names screen; do
        [[ -z ${pids[$name]:-} ]] || stop "$name"
    done
}

# await NAME COMMAND...: repeats the command until it succeeds, as long as NAME runs and for a minute at most.
await() {
    local name=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS > deadline)) || ! kill -0 "${pids[$name]}" 2>/dev/null; then
            cat "$name.log" >&2
            fail "gave up waiting for $name ($*)"
        fi
        sleep 0.1
    done
}

build() {
    "$root/scripts/install-packages"
    (cd "$root" && cmake --preset default >/dev/null &&
        cmake --build --preset default --target host node-sim rt-manager rt-connect Sorrelin)
}

# enter FOLDER: a working folder under build/, with settings of its own: four nodes, tracking mode.
enter() {
    trap stop_all EXIT
    trap 'exit 130' INT TERM
    mkdir -p "$root/build/$1/config/Corvane"
    cd "$root/build/$1"
    export XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data XDG_CACHE_HOME=$PWD/cache
    {
        printf '[Host_View]\nView_Mode=2\n[Node_Active]\n'
        printf 'Node%d=1\n' 1 2 3 4
        echo '[Node_IP_Address]'
        printf "Node%d=$network.%d\n" 1 2 2 3 3 4 4 5
    } >config/Corvane/host.conf
}

start_virtual_screen() {
    start screen Xvfb -displayfd 1 -nolisten tcp -screen 0 972x641x24
    await screen grep -qx '[0-9]\+' screen.log
    DISPLAY=:$(grep -x '[0-9]\+' screen.log)
    export DISPLAY QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion XDG_RUNTIME_DIR=$PWD/runtime
    mkdir -p runtime && chmod 700 runtime
}

# start_nodes PEOPLE
start_nodes() {
    start nodes "$bin/node-sim" --people "$1" "$network".{2,3,4,5}
    await nodes grep -q ready nodes.log
}

start_name_server() {
    local address=$network.2:2810
    rm -f omninames-*
    echo "corba.nameservers: $address" >rtc.conf
    start names omniNames -start 2810 -datadir . -ignoreport -ORBendPoint "giop:tcp:$address"
    await names grep -q 'Root context is' names.log
}

start_sink() {
    cat rtc.conf - >sink.conf <<END
manager.modules.preload: Sorrelin.so
manager.components.precreate: Sorrelin
manager.components.preactivation: Sorrelin0
END
    start sink "$bin/rt-manager" -f sink.conf
}

connect_ports() {
    await host "$bin/rt-connect" ZupTrackSimpleConsumer0.ZUPtrack Sorrelin0.ZUPtrack
}

# start_all PEOPLE
start_all() {
    start_nodes "$1"
    start_name_server
    start_sink
    start host "$bin/host"
    connect_ports
}

# The rest works the window on the virtual screen, which it fills.

# press BUTTON
press() {
    local -A x=([connect]=271 [disconnect]=296 [record]=360)
    await host xdotool search --onlyvisible --name 'host$'
    xdotool mousemove "${x[$1]}" 35 click 1 mousemove 900 600
}

# zoom_out NOTCHES
zoom_out() {
    xdotool mousemove 900 600 click --repeat "$1" 4
}

# screenshot FILE
screenshot() {
    xwd -root -silent | xwdtopnm -quiet | pnmtopng -quiet >"$1"
}

# Closes the window through its menu, and gives host's exit code.
close_window() {
    xdotool search --onlyvisible --name 'host$' windowfocus --sync %1
    xdotool key alt+f x
    wait "${pids[host]}"
}

newest_tracking_log() {
    find tracking -name '*.txt' -newer rtc.conf 2>/dev/null | sort | tail -n 1 | grep .
}
