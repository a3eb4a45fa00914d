// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the program's reader of entries against the reference reader: every input must get the
// same verdict and, when it is a number, the same value, sign of zero and infinities included.
#include "numberrules.h"
#include "referencereader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool sameValue(double a, double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view entry(reinterpret_cast<const char *>(data), size);
    const std::optional<double> read = readNumber(entry);
    const std::optional<double> expected = referenceRead(entry);
    if (read.has_value() != expected.has_value()) {
        std::fprintf(stderr, "The readers disagree on whether this is a number: reader %s\n",
                     read ? "yes" : "no");
        std::abort();
    }
    if (read && !sameValue(*read, *expected)) {
        std::fprintf(stderr, "The readers disagree on the value: reader %.17g, reference %.17g\n",
                     *read, *expected);
        std::abort();
    }
    return 0;
}
