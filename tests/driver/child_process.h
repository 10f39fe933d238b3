// Runs the built program as a child process whose standard streams the test
// chooses, for tests that feed it through a pipe, send it signals, close
// its output or measure its memory.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dorvane::testing {

struct ChildEnd {
    int status = -1;   // the exit status, or 128 + the signal that ended it
    long peak_kb = 0;  // largest resident set size of the child
};

class ChildProcess {
public:
    // Starts the program in dir with the arguments. Standard input is a
    // pipe the test writes to (write_input); standard output goes to
    // stdout_fd (-1: /dev/null), standard error to the file err_path.
    ChildProcess(const std::filesystem::path& dir, const std::vector<std::string>& args,
                 const std::filesystem::path& err_path, int stdout_fd = -1) {
        ::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the test
        int in[2];
        if (::pipe(in) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            // The program's own handling of signals starts from the defaults.
            for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::dup2(in[0], 0);
            const int out = stdout_fd >= 0 ? stdout_fd : ::open("/dev/null", O_WRONLY);
            ::dup2(out, 1);
            const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            ::close(in[0]);
            ::close(in[1]);
            if (::chdir(dir.c_str()) != 0) ::_exit(127);
            std::vector<char*> argv{const_cast<char*>(DORVANE_BIN)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(DORVANE_BIN, argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        input_ = in[1];
    }
    ~ChildProcess() {
        close_input();
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // Writes all of text to the program's standard input; false when the
    // program stopped reading.
    bool write_input(std::string_view text) {
        while (!text.empty()) {
            const ssize_t n = ::write(input_, text.data(), text.size());
            if (n <= 0) return false;
            text.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    void close_input() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }
    void send(int sig) { ::kill(pid_, sig); }

    ChildEnd wait() {
        close_input();
        int raw = 0;
        struct rusage usage = {};
        ::wait4(pid_, &raw, 0, &usage);
        ended_ = true;
        ChildEnd end;
        end.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        end.peak_kb = usage.ru_maxrss;
        return end;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    bool ended_ = false;
};

}  // namespace dorvane::testing
