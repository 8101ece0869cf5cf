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

/// Answers each request in turn with the next of its answers, on connections that it keeps open. Told to, it
/// hangs up unanswered at the second request on a connection, as a server does that has just closed it. It
/// notes what it was sent, and how many connections it saw.
class KeptOpenServer {
public:
    explicit KeptOpenServer(std::vector<QByteArray> answers, bool oneAnswerEach = false)
        : answers_(std::move(answers)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, oneAnswerEach] {
            QTcpSocket* socket = server_.nextPendingConnection();
            ++connections;
            auto answered = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, oneAnswerEach, answered] {
                received += socket->readAll();
                for (int end = received.indexOf("\r\n\r\n"); end >= 0; end = received.indexOf("\r\n\r\n")) {
                    const int lengthAt = received.indexOf("Content-Length: ");
                    const int length = lengthAt >= 0 && lengthAt < end
                                           ? received.mid(lengthAt + 16, 4).split('\r')[0].toInt()
                                           : 0;
                    if (received.size() < end + 4 + length) return;
                    requests.push_back(received.left(end + 4 + length));
                    received.remove(0, end + 4 + length);
                    if (oneAnswerEach && std::exchange(*answered, true)) return socket->disconnectFromHost();
                    socket->write(answers_.at(std::min(requests.size(), answers_.size()) - 1));
                }
            });
        });
    }

    HttpResponse fetch(NetworkClient& client, HttpRequest request) {
        request.url = "http://127.0.0.1:" + std::to_string(server_.serverPort()) + request.url;
        auto task = client.send(std::move(request));
        if (!QTest::qWaitFor([&] { return task.done(); }, 10'000))
            throw std::runtime_error("The request hangs.");
        return task.await_resume();
    }

    std::vector<QByteArray> requests;
    int connections = 0;

private:
    QTcpServer server_;
    std::vector<QByteArray> answers_;
    QByteArray received;
};

TEST(NetworkClient, KeepsAConnectionToThisMachineOpenAndReadsChunkedAnswers) {
    KeptOpenServer server(
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\none",
         "HTTP/1.1 201 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\ntwo\r\n1\r\n!\r\n0\r\n\r\n"});
    NetworkClient client;
    const auto first =
        server.fetch(client, {.method = "POST", .url = "/a?b=1", .headers = {{"X-Key", "k"}}, .body = "{}"});
    const auto second = server.fetch(client, {.method = "GET", .url = "/c"});
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, "one");
    EXPECT_EQ(second.status, 201);
    EXPECT_EQ(second.body, "two!");
    EXPECT_EQ(server.connections, 1);
    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_TRUE(server.requests[0].startsWith("POST /a?b=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[0].contains("\r\nX-Key: k\r\n"));
    EXPECT_TRUE(server.requests[0].endsWith("\r\nContent-Length: 2\r\n\r\n{}"));
}

TEST(NetworkClient, ARequestOnAConnectionThatTheServerClosedIsSentAgainOnANewOne) {
    KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"}, true);
    NetworkClient client;
    EXPECT_EQ(server.fetch(client, {.method = "GET", .url = "/"}).body, "hi");
    EXPECT_EQ(server.fetch(client, {.method = "GET", .url = "/"}).body, "hi");
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(server.requests.size(), 3U);
}

TEST(NetworkClient, AHeaderWithALineBreakIsNotSent) {
    KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    NetworkClient client;
    const auto refused =
        server.fetch(client, {.method = "GET", .url = "/", .headers = {{"X", "a\r\nHost: elsewhere"}}});
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(server.requests.empty());
}

} // namespace
} // namespace orvanta
