// A line break in a header would let its name or value add headers, or a request, of its own. A lone CR or LF
// is one as much as the pair is, wherever it stands.

#include "shell/network_client.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(HeaderLineBreak, ALoneCrOrLfInANameOrValueIsNotSent) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray received;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead,
                         [&received, socket] { received += socket->readAll(); });
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/v1/status";

    const std::vector<std::pair<std::string, std::string>> headers{
        {"X-Key", "a\rb"}, {"X-Key", "a\nb"}, {"X-\rKey", "ab"},
        {"X-\nKey", "ab"}, {"X-Key", "ab\r"}, {"\nX-Key", "ab"},
    };
    NetworkClient client;
    for (const auto& [name, value] : headers) {
        auto task = client.send({.method = "GET", .url = url, .headers = {{name, value}}, .timeout = 2s});
        ASSERT_TRUE(QTest::qWaitFor([&] { return task.done(); }, 5'000));
        const HttpResponse response = task.await_resume();
        EXPECT_EQ(response.status, 0) << testing::PrintToString(name + ": " + value);
        EXPECT_FALSE(response.error.empty());
    }
    // A clean header reaches the server, and the refused ones came before it.
    auto sent = client.send({.method = "GET", .url = url, .headers = {{"X-Key", "ab"}}, .timeout = 2s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.contains("\r\n\r\n"); }, 5'000));
    EXPECT_TRUE(received.startsWith("GET /v1/status HTTP/1.1\r\n")) << received.toStdString();
    EXPECT_EQ(received.count("GET "), 1) << received.toStdString();
}

} // namespace
} // namespace orvanta
