#include "shell/network_client.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gmock/gmock.h>

namespace orvanta {
namespace {

/// Answers any request with the same bytes and hangs up; with none, it stays silent.
HttpResponse fetchFromServerThatSays(const QByteArray& answer, Duration timeout = 5s) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, answer] {
            if (answer.isEmpty()) return;
            socket->write(answer);
            socket->disconnectFromHost();
        });
    });

    NetworkClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort());
    auto task = client.send({.method = "GET", .url = url, .timeout = timeout});
    if (!QTest::qWaitFor([&] { return task.done(); }, 10'000)) throw std::runtime_error("The request hangs.");
    return task.await_resume();
}

TEST(NetworkClient, HandsOnRefusalsAndRedirectsAsTheyAre) {
    for (const int status : {200, 302, 401, 422, 500}) {
        const auto response = fetchFromServerThatSays("HTTP/1.1 " + QByteArray::number(status) +
                                                      " X\r\nLocation: /a\r\nContent-Length: 2\r\n\r\nhi");
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "hi") << status;
    }
}

TEST(NetworkClient, AnAnswerThatIsCutOffOrLateIsNoAnswer) {
    EXPECT_EQ(fetchFromServerThatSays("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi").status, 0);

    const auto late = fetchFromServerThatSays("", 20ms);
    EXPECT_EQ(late.status, 0);
    EXPECT_THAT(late.error, testing::HasSubstr("timed out"));
}

} // namespace
} // namespace orvanta
