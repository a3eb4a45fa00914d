// Starts two programs in turn, A B A B ..., each with the first-paint watch preloaded, and
// prints the median wall time from exec until the process ends after its first paint, the
// median peak resident memory, and the ratios A/B. The first run of each is a warm-up.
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
    double peakKiB;
};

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
    return {wall.count(), static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const char *what, double a, double b, const char *format)
{
    std::printf("%-34s", what);
    std::printf(format, a);
    std::printf(format, b);
    std::printf("%8.2f\n", a / b);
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
    std::vector<double> wallA, wallB, peakA, peakB;
    for (int run = 0; run <= runs; ++run) {
        const Run a = launch(argv[4], preload);
        const Run b = launch(argv[6], preload);
        if (run == 0)
            continue;
        wallA.push_back(a.wallMs);
        peakA.push_back(a.peakKiB);
        wallB.push_back(b.wallMs);
        peakB.push_back(b.peakKiB);
    }
    std::printf("%-34s%12s%12s%8s\n", "", argv[3], argv[5], "ratio");
    printRow("median wall to first paint, ms", median(wallA), median(wallB), "%12.1f");
    printRow("median peak resident memory, KiB", median(peakA), median(peakB), "%12.0f");
    return 0;
}
