/*
 * Runs another program and reads one of its output streams by lines, each wait bounded by a
 * deadline. The constructor sets up the process and the pipe, ReadLine turns the pipe's bytes into
 * lines through a buffer, and WaitFor is built on ReadLine. CPU time and memory come from /proc by
 * process id, so they must be asked for before End, which collects the process and forgets its id.
 * Scratch makes a temporary folder and deletes it again.
 */
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace kerbside::bench {

Child::Child(const std::vector<std::string>& arguments, Read read, const std::vector<std::string>& environment) {
    int ends[2];
    // Both ends close themselves when the child loads its program; only the copy that dup2 makes
    // below stays open there.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int readFd = read == Read::Output ? STDOUT_FILENO : STDERR_FILENO;
    const int silentFd = read == Read::Output ? STDERR_FILENO : STDOUT_FILENO;
    posix_spawn_file_actions_adddup2(&actions, ends[1], readFd);
    posix_spawn_file_actions_addopen(&actions, silentFd, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> names = environment;
    for (char** each = environ; *each; ++each) names.emplace_back(*each);  // The first of a name counts.
    // The pointers lead into `arguments` and `names`, so `names` must be complete before they are
    // taken: growing it could move its strings.
    std::vector<char*> argv, envp;
    for (const std::string& each : arguments) argv.push_back(const_cast<char*>(each.c_str()));
    for (const std::string& each : names) envp.push_back(const_cast<char*>(each.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    // The path is not searched for in PATH, and a failure comes back as the return value, not in
    // errno.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent gives up its write end as well: while that stayed open, reading could never reach
    // the end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    pipe = ends[0];
    if (failed) {
        pid = -1;
        throw std::runtime_error("cannot start " + arguments.at(0));
    }
}

Child::~Child() {
    if (pid > 0) End(SIGKILL);
    if (pipe >= 0) ::close(pipe);
}

std::optional<std::string> Child::ReadLine(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // One read may bring several lines: after "a\nb\nc" the calls return a, then b without
        // touching the pipe, and c stays until its line end arrives.
        if (const size_t end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd waiting{pipe, POLLIN, 0};
        // A timeout or an interrupted wait goes round again, and the deadline above decides.
        if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
        char bytes[4096];
        const ssize_t count = ::read(pipe, bytes, sizeof bytes);
        if (count <= 0) return std::nullopt;
        buffered.append(bytes, static_cast<size_t>(count));
    }
}

bool Child::WaitFor(const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // All lines share one deadline: of 10 s, a line without the text after 4 s leaves 6 s for
        // the next. Lines passed over are used up.
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        const std::optional<std::string> line = ReadLine(left);
        if (!line) return false;
        if (line->find(text) != std::string::npos) return true;
    }
}

double Child::CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // counting starts after the last one, at field 3.
    const size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    double user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {  // Fields 14 and 15 count clock ticks.
        if (index == 14) user = std::stod(field);
        if (index == 15) {
            system = std::stod(field);
            break;
        }
    }
    // With 100 ticks a second, 250 ticks are 2.5 s.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Child::ResidentBytes() const {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double Child::PeakResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;  // In kB.
    }
    return 0;
}

rusage Child::End(int signal) {
    rusage usage{};
    if (pid <= 0) return usage;
    if (signal) ::kill(pid, signal);
    int status = 0;
    // A signal to this process can interrupt the wait, which is then taken up again.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // As shells do it, an end by signal 9 becomes 137.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The system may reuse the number once the process is collected, so a later End or the
    // destructor must not signal it.
    pid = -1;
    return usage;
}

Scratch::Scratch() {
    // mkdtemp writes the chosen name over the X characters, so the pattern is copied only
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kerbside-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path = pattern;
}

Scratch::~Scratch() {
    // The overload with an error code does not throw on a file system error, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace kerbside::bench
