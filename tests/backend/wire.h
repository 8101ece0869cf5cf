#pragma once

// The back end as a neighbour meets it: its program, and connections that send exactly what they are told.

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace orvanta {

/// A connection that says exactly what a test wants it to, such as nothing at all.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("No connection.");
        }
        const timeval patience{.tv_sec = 20};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    /// Gives how much was taken before the back end stopped reading.
    std::size_t send(std::string_view bytes) const {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const auto written = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
        }
        return sent;
    }

    /// One answer, on a connection that stays open. Empty when the back end hangs up first.
    std::string receiveAnswer() const {
        std::string received;
        std::array<char, 4096> buffer{};
        const auto whole = [&] {
            const std::size_t end = received.find("\r\n\r\n");
            if (end == std::string::npos) return false;
            const std::size_t length = received.find("Content-Length: ");
            const std::size_t body =
                length == std::string::npos ? 0 : std::stoul(received.substr(length + 16));
            return received.size() >= end + 4 + body;
        };
        while (!whole()) {
            const ssize_t size = ::recv(socket_, buffer.data(), buffer.size(), 0);
            if (size <= 0) return {};
            received.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return received;
    }

    /// All that comes until the back end hangs up.
    std::string receiveAll() const {
        std::string received;
        std::array<char, 4096> buffer{};
        for (ssize_t size = 0; (size = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
            received.append(buffer.data(), static_cast<std::size_t>(size));
        }
        return received;
    }

    int descriptor() const { return socket_; }

private:
    int socket_;
};

/// A run of orvanta-backend, with what it prints.
class BackendProgram {
public:
    /// With a limit on the files that it may have open, when `files` is more than 0.
    BackendProgram(const char* program, const std::filesystem::path& dataDir, rlim_t files = 0) {
        std::array<int, 2> ends{};
        if (::pipe(ends.data()) != 0 || (process_ = ::fork()) < 0) throw std::runtime_error("No process.");
        if (process_ == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            ::dup2(ends[1], STDERR_FILENO);
            const rlimit limit{files, files};
            if (files > 0) ::setrlimit(RLIMIT_NOFILE, &limit);
            ::execl(program, program, "--port", "0", "--data-dir", dataDir.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(ends[1]);
        output_ = ends[0];
    }
    BackendProgram(const BackendProgram&) = delete;
    BackendProgram& operator=(const BackendProgram&) = delete;
    ~BackendProgram() {
        if (process_ != 0) end(SIGKILL);
        ::close(output_);
    }

    /// Empty once the program has ended and all is read.
    std::string readLine() const {
        std::string line;
        for (char letter = 0; ::read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

    std::string address() const { return readLine().substr(std::strlen("Listening on ")); }

    /// In the status file of the process, such as "VmRSS" in kB or "FDSize".
    std::int64_t status(std::string_view field) const {
        std::ifstream file(fmt::format("/proc/{}/status", process_));
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field) && line[field.size()] == ':')
                return std::stoll(line.substr(field.size() + 1));
        }
        return -1;
    }

    std::int64_t openFiles() const {
        const auto folder = fmt::format("/proc/{}/fd", process_);
        return std::distance(std::filesystem::directory_iterator(folder), {});
    }

    /// Gives the exit code, or -1 if a signal ended the program. Signal 0 only waits.
    int end(int signal) {
        int status = 0;
        ::kill(process_, signal);
        ::waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t process_ = 0;
    int output_ = -1;
};

} // namespace orvanta
