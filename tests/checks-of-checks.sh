# What the tests of the project's checks share, sourced by each: the test
# sets checked (the check's name, for its reports), work (its folder) and
# failed=0, and defines run <case>, which runs the check on the case,
# setting status and leaving the check's report in $work/said. With
# quiet=yes, a right case must also say nothing.

# passes <case>: the check passes the case, which is as it should be.
passes() {
    run "$1"
    if [ "$status" != 0 ] || { [ "${quiet:-}" = yes ] && [ -s "$work/said" ]; }; then
        echo "$checked failed $1, which is as it should be${quiet:+, or said something}:"
        cat "$work/said"
        failed=1
    fi
}

# fails <case> <what it must say>: the check fails the case, and says so.
fails() {
    run "$1"
    if [ "$status" = 0 ] || ! grep -qF -- "$2" "$work/said"; then
        echo "$checked passed $1, or did not say \"$2\": it said"
        cat "$work/said"
        failed=1
    fi
}
