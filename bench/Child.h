#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kerbside::bench {

/// Another program, whose standard output or standard error is read line by line. It is killed if it is still
/// running at the end.
class Child {
public:
    enum class Read { Output, Errors };

    /// `environment` holds NAME=VALUE pairs that are added to this process's own. What is not read goes nowhere.
    Child(const std::vector<std::string>& arguments, Read read, const std::vector<std::string>& environment = {});
    ~Child();
    Child(const Child&) = delete;

    /// The next line, without its end; nothing if none came within `seconds` or the program has ended.
    std::optional<std::string> ReadLine(double seconds);
    /// Waits for a line that contains `text`.
    bool WaitFor(const std::string& text, double seconds);

    /// User and system time so far, in seconds, from the system's own count.
    double CpuSeconds() const;
    double ResidentBytes() const;
    /// The most that it has held so far. (The system's own count at the end would include this program's memory,
    /// which the child shared between its start and the loading of its own program.)
    double PeakResidentBytes() const;

    /// Sends the signal, unless it is 0, and waits for the end. The usage of the whole run.
    rusage End(int signal = 0);
    int ExitCode() const { return exitCode; }
    pid_t Id() const { return pid; }

private:
    pid_t pid = -1;
    int pipe = -1;
    std::string buffered;
    int exitCode = -1;
};

/// A temporary folder, removed with everything in it at the end.
class Scratch {
public:
    Scratch();
    ~Scratch();
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace kerbside::bench
