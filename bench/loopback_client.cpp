// How long the game's client for its own back end takes over a request, beside a bare exchange of the same
// request with the same server on a socket of its own, in the same run.

#include "backend/backend.h"
#include "backend/server.h"
#include "bench/probe.h"
#include "shell/network_client.h"
#include "support/fake_device.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QUrl>

namespace orvanta {
namespace {

constexpr int requests = 300;
constexpr int rounds = 5;
constexpr int socketWaitMilliseconds = 5000;
constexpr const char* path = "/v1/status";

double microsecondsEach(std::chrono::steady_clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() / requests;
}

/// The request written by hand on one connection that is kept open, and its answer read just far enough.
double bareExchange(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    QTcpSocket socket;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!socket.waitForConnected(socketWaitMilliseconds)) throw std::runtime_error("No connection.");
    const QByteArray request =
        QByteArray("GET ") + path + " HTTP/1.1\r\nHost: " + url.authority().toUtf8() + "\r\n\r\n";
    const auto start = std::chrono::steady_clock::now();
    for (int each = 0; each < requests; ++each) {
        socket.write(request);
        QByteArray answer;
        qsizetype headEnd = -1;
        qsizetype length = 0;
        while (headEnd < 0 || answer.size() < headEnd + 4 + length) {
            if (!socket.waitForReadyRead(socketWaitMilliseconds)) throw std::runtime_error("No answer.");
            answer += socket.readAll();
            headEnd = answer.indexOf("\r\n\r\n");
            const qsizetype field = answer.toLower().indexOf("content-length:");
            if (headEnd >= 0 && field >= 0)
                length = answer.mid(field + 15, 12).trimmed().split('\r')[0].toLongLong();
        }
    }
    return microsecondsEach(std::chrono::steady_clock::now() - start);
}

double throughTheClient(const std::string& address) {
    NetworkClient client;
    const auto start = std::chrono::steady_clock::now();
    for (int each = 0; each < requests; ++each) {
        auto task = client.send({.method = "GET", .url = address + path, .timeout = 5s});
        while (!task.done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (task.await_resume().status != 200) throw std::runtime_error("A request failed.");
    }
    return microsecondsEach(std::chrono::steady_clock::now() - start);
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    const QCoreApplication application(argc, argv);
    try {
        SimulatedClock clock;
        Backend backend({}, clock);
        const BackendServer server(backend);
        // Whatever else runs on the machine only adds time, so the best round of each counts.
        double bare = 1e9;
        double client = 1e9;
        for (int round = 0; round < rounds; ++round) {
            bare = std::min(bare, bareExchange(server.address()));
            client = std::min(client, throughTheClient(server.address()));
        }
        report("loopback bare", bare);
        report("loopback request", client);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
