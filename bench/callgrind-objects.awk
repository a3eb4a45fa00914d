# SPDX-License-Identifier: GPL-3.0-or-later
# Sums a callgrind profile (written with --compress-strings=no --compress-pos=no) by shared
# object: prints each object's own instructions, then the total under the name "total".
# The cost line after a "calls=" line is what the call cost inside the callee, counted there.
/^ob=/ { object = substr($0, 4); next }
/^calls=/ { skipNext = 1; next }
/^[0-9+*-]/ {
    if (skipNext) { skipNext = 0; next }
    own[object] += $2
    total += $2
    next
}
END {
    for (name in own)
        print name "\t" own[name]
    print "total\t" total
}
