// Runs the benchmark again as a fresh process, for figures that only a process which has run
// nothing yet can give.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zv::bench {

// Starts `self` with `arguments`, waits for it to end and returns what it printed on standard
// output.
inline std::string outputOfChild(const char* self, std::initializer_list<std::string> arguments) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) {
        std::abort();
    }
    // Built before the fork: the child only calls what is safe after it.
    const std::vector<std::string> held(arguments);
    std::vector<char*> argv{const_cast<char*>(self)};
    for (const std::string& a : held) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        execv(self, argv.data());
        std::_Exit(127);
    }
    close(pipeFd[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFd[0]);
    waitpid(pid, nullptr, 0);
    return out;
}

} // namespace zv::bench
