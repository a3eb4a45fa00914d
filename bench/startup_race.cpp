// SPDX-License-Identifier: GPL-3.0-or-later
// Starts two programs in turn, A B A B ..., each with the first-paint watch preloaded, and
// prints the median wall time from exec until the process ends after its first paint, the
// processor time it took, and its peak resident memory, each with the median of the ratios
// A/B run pair by run pair, which holds when the machine's speed drifts. The first run of each
// is a warm-up.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run
{
    double wallMs;
    double processorMs;
    double peakKiB;
};

double milliseconds(const timeval &time)
{
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

Run launch(const char *program, const char *preload)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("LD_PRELOAD", preload, 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        std::perror("fork");
        std::exit(2);
    }
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end after its first paint (status %d)\n", program, status);
        std::exit(2);
    }
    return {wall.count(), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const char *what, const std::vector<Run> &a, const std::vector<Run> &b,
              double Run::*figure, const char *format)
{
    std::vector<double> ofA, ofB, ratios;
    for (std::size_t run = 0; run < a.size(); ++run) {
        ofA.push_back(a[run].*figure);
        ofB.push_back(b[run].*figure);
        ratios.push_back(a[run].*figure / b[run].*figure);
    }
    std::printf("%-42s", what);
    std::printf(format, median(ofA));
    std::printf(format, median(ofB));
    std::printf("%8.2f\n", median(ratios));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s RUNS PRELOAD NAME_A PROGRAM_A NAME_B PROGRAM_B\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char *preload = argv[2];
    std::vector<Run> a, b;
    for (int run = 0; run <= runs; ++run) {
        const Run ofA = launch(argv[4], preload);
        const Run ofB = launch(argv[6], preload);
        if (run == 0)
            continue;
        a.push_back(ofA);
        b.push_back(ofB);
    }
    std::printf("%-42s%12s%12s%8s\n", "", argv[3], argv[5], "ratio");
    printRow("median wall to first paint, ms", a, b, &Run::wallMs, "%12.1f");
    printRow("median processor time to first paint, ms", a, b, &Run::processorMs, "%12.1f");
    printRow("median peak resident memory, KiB", a, b, &Run::peakKiB, "%12.0f");
    return 0;
}
