// Starts several programs in turn, round after round (A B C, then B C A,
// then C A B, ...), and prints for every start its wall-clock time, its
// processor time (user + system) and its peak resident memory, as the kernel
// accounts the finished process. Taking the programs in turn, rather than
// each one's starts back to back, lets a machine whose speed drifts (a busy,
// shared one) slow every program alike, so their ratios hold.
//
// Usage: bench_rounds [--warmup N] [--prepare 'shell command'] ROUNDS
//                     NAME=PROGRAM [NAME=PROGRAM ...]
// PROGRAM is a path, with arguments separated by blanks. Its output goes to
// /dev/null. --prepare runs before every start, untimed (through /bin/sh).
// Printed as CSV: round,name,wall_ms,cpu_ms,peak_rss_kb,status; the warm-up
// rounds are not printed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Program {
    std::string name;
    std::vector<std::string> arguments;
};

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long peakRssKb = 0;
    int status = 0;
};

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double toMs(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

Run start(const Program &program)
{
    std::vector<char *> argv;
    for (const std::string &argument : program.arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    const double started = nowMs();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "bench_rounds: cannot start %s\n", argv[0]);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wallMs = nowMs() - started;
    posix_spawn_file_actions_destroy(&actions);
    run.cpuMs = toMs(usage.ru_utime) + toMs(usage.ru_stime);
    run.peakRssKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    int warmup = 0;
    const char *prepare = nullptr;
    int next = 1;
    for (; next + 1 < argc && argv[next][0] == '-'; next += 2) {
        if (std::strcmp(argv[next], "--warmup") == 0)
            warmup = std::atoi(argv[next + 1]);
        else if (std::strcmp(argv[next], "--prepare") == 0)
            prepare = argv[next + 1];
        else
            break;
    }
    if (argc - next < 2) {
        std::fprintf(stderr, "usage: bench_rounds [--warmup N] [--prepare CMD] ROUNDS NAME=PROGRAM...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[next++]);
    std::vector<Program> programs;
    for (; next < argc; ++next) {
        const std::string spec = argv[next];
        const std::size_t equals = spec.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "bench_rounds: %s is not NAME=PROGRAM\n", argv[next]);
            return 2;
        }
        Program program{spec.substr(0, equals), {}};
        std::istringstream words(spec.substr(equals + 1));
        for (std::string word; words >> word;)
            program.arguments.push_back(word);
        programs.push_back(program);
    }

    std::printf("round,name,wall_ms,cpu_ms,peak_rss_kb,status\n");
    const int count = static_cast<int>(programs.size());
    for (int round = -warmup; round < rounds; ++round) {
        // Each round begins with the next program, so none is always first.
        const int first = ((round % count) + count) % count;
        for (int i = 0; i < count; ++i) {
            const Program &program = programs[static_cast<std::size_t>((first + i) % count)];
            if (prepare && std::system(prepare) != 0)
                std::fprintf(stderr, "bench_rounds: the preparation failed\n");
            const Run run = start(program);
            if (round >= 0)
                std::printf("%d,%s,%.3f,%.3f,%ld,%d\n", round + 1, program.name.c_str(), run.wallMs, run.cpuMs,
                            run.peakRssKb, run.status);
        }
        std::fflush(stdout);
    }
    return 0;
}
