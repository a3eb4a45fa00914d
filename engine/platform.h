// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The time of day, in seconds since local midnight with the fraction, and the real time that
// passes, which no change of the wall clock moves.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
    // Seconds with the fraction from an arbitrary origin, only ever moving forward.
    virtual double monotonicSeconds() = 0;
};

// A reseedable source of uniform reals r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed(int32_t seed) = 0;
    virtual double next() = 0;
};

class SystemClock : public Clock
{
public:
    double secondsSinceMidnight() override;
    double monotonicSeconds() override;
};

class StandardRandomSource : public RandomSource
{
public:
    void reseed(int32_t seed) override;
    double next() override;

private:
    std::mt19937_64 generator_;
};
