# What the checks of the documents share, sourced by each.

# listed_statuses <page.1>: the statuses that a manual page's EXIT STATUS
# lists, a ".TP" then ".B <status>" each.
listed_statuses() {
    awk '/^\.SH / { listing = ($0 == ".SH EXIT STATUS") }
         listing && previous == ".TP" && /^\.B [0-9]+$/ { print $2 }
         { previous = $0 }' "$1"
}
