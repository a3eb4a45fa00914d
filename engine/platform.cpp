// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <chrono>
#include <ctime>

double SystemClock::secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    const double fraction =
            duration<double>(now - system_clock::from_time_t(wholeSeconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double SystemClock::monotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void StandardRandomSource::reseed(int32_t seed)
{
    generator_.seed(static_cast<uint64_t>(seed));
}

double StandardRandomSource::next()
{
    // The top 53 bits scaled by 2^-53: exactly uniform on [0, 1), never 1.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}
