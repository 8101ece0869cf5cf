/*
 * Tests NetworkClient over real sockets on this machine, against servers that send prepared bytes.
 * One kind of server answers and hangs up, which suits a single answer; KeptOpenServer keeps
 * connections open and counts them, which shows when the client reuses one, opens another or sends
 * a request again. Servers and client mostly share the test's thread, so nothing moves until the
 * event loop is run by qWaitFor or processEvents. A request that gets no usable answer ends with
 * status 0 and an error text instead of an exception.
 */
#include "backend/backend.h"
#include "backend/server.h"
#include "services/protocol.h"
#include "shell/network_client.h"
#include "support/fake_device.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

namespace orvanta {
namespace {

/// Which of the client's two ways a request takes: its own for this machine, or Qt's for every other host.
enum class Way { Loopback, Qt };

/// Answers any request with the same bytes and hangs up; with none, it stays silent.
HttpResponse fetchFromServerThatSays(const QByteArray& answer, Duration timeout = 5s,
                                     Way way = Way::Loopback) {
    // Port 0 is the default, so the system picks a free one and the URL below is built from what
    // it picked.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // Capturing by reference is enough: the server lives to the end of this function, and its
    // handlers run only while the function waits.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, answer] {
            if (answer.isEmpty()) return;
            socket->write(answer);
            // Closes once the written bytes have gone out, so the answer is not cut short by the
            // hang-up.
            socket->disconnectFromHost();
        });
    });

    const std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort());
    if (way == Way::Qt) {
        // The game sends only other hosts this way, and tests reach none but this one.
        QNetworkAccessManager manager;
        // Otherwise Qt could follow the Location header and a 302 would not be seen as it was
        // sent.
        manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(QString::fromStdString(url))));
        // Twice the default time-out: a request that never ends fails the test with an exception
        // instead of blocking it.
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000))
            throw std::runtime_error("It hangs.");
        return responseOf(*reply);
    }
    NetworkClient client;
    auto task = client.send({.method = "GET", .url = url, .timeout = timeout});
    if (!QTest::qWaitFor([&] { return task.done(); }, 10'000)) throw std::runtime_error("The request hangs.");
    // The result may be taken only because the wait above has seen the task done.
    return task.await_resume();
}

TEST(NetworkClient, HandsOnRefusalsAndRedirectsAsTheyAreWithTheirHeaders) {
    // Both ways have to give the same response for the same bytes, so that callers need not know
    // which was taken.
    for (const Way way : {Way::Loopback, Way::Qt}) {
        SCOPED_TRACE(way == Way::Qt ? "through Qt" : "on loopback");
        for (const int status : {200, 302, 401, 422, 429, 500, 503}) {
            const auto response =
                fetchFromServerThatSays("HTTP/1.1 " + QByteArray::number(status) +
                                            " X\r\nLocation: /a\r\nRetry-After: 7\r\nContent-Type: "
                                            "text/plain\r\nContent-Length: 2\r\n\r\nhi",
                                        5s, way);
            EXPECT_EQ(response.status, status);
            EXPECT_EQ(response.body, "hi") << status;
            EXPECT_EQ(response.contentType, "text/plain") << status;
            // Content-Type has a field of its own and is left out of the other headers.
            EXPECT_EQ(response.headers,
                      (HttpHeaders{{"Content-Length", "2"}, {"Location", "/a"}, {"Retry-After", "7"}}))
                << status;
        }
    }
}

TEST(NetworkClient, AnAnswerThatIsCutOffOrLateIsNoAnswer) {
    // Nine bytes are announced and two arrive before the hang-up. The 200 that was already read
    // does not count.
    EXPECT_EQ(fetchFromServerThatSays("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhi").status, 0);

    // An empty answer keeps the server silent, so only the client's time-out can end this one.
    const auto late = fetchFromServerThatSays("", 20ms);
    EXPECT_EQ(late.status, 0);
    EXPECT_THAT(late.error, testing::HasSubstr("timed out"));
}

/// Stands in an answer between two pieces that arrive a moment apart.
const QByteArray pause = "<pause>";

/// Answers each request in turn with the next of its answers, on connections that it keeps open. Told to, it
/// reads the second request on a connection whole and hangs up unanswered, as a server does that has just
/// closed it. It notes what it was sent, and how many connections it saw.
class KeptOpenServer {
public:
    // There has to be at least one answer, as the last one is repeated once the list has run out.
    explicit KeptOpenServer(std::vector<QByteArray> answers, bool oneAnswerEach = false)
        : answers_(std::move(answers)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this, oneAnswerEach] {
            QTcpSocket* socket = server_.nextPendingConnection();
            ++connections;
            // One flag for each connection, shared with the handler because it must outlive this
            // function and change between reads.
            auto answered = std::make_shared<bool>(false);
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, oneAnswerEach, answered] {
                received += socket->readAll();
                // One read may hold part of a request or more than one, so the buffer is searched
                // again after each request taken out.
                for (int end = received.indexOf("\r\n\r\n"); end >= 0; end = received.indexOf("\r\n\r\n")) {
                    // The length counts only if it stands before the blank line, and so in this
                    // request's head. The 16 skips "Content-Length: ", and up to four digits are
                    // read: "2\r\nC" is split at the CR and gives 2.
                    const int lengthAt = received.indexOf("Content-Length: ");
                    const int length = lengthAt >= 0 && lengthAt < end
                                           ? received.mid(lengthAt + 16, 4).split('\r')[0].toInt()
                                           : 0;
                    // The body is not all here yet. The bytes stay in the buffer until the next
                    // read adds to them.
                    if (received.size() < end + 4 + length) return;
                    requests.push_back(received.left(end + 4 + length));
                    received.remove(0, end + 4 + length);
                    // exchange returns the old value, so the first request on a connection passes
                    // and the second hangs up. By then the request has been noted, which is why
                    // the tests count it.
                    if (oneAnswerEach && std::exchange(*answered, true)) return socket->disconnectFromHost();
                    // Requests are counted over all connections. With two answers, the first
                    // request gets index 0, and the second and any later one index 1.
                    const QByteArray& answer = answers_.at(std::min(requests.size(), answers_.size()) - 1);
                    qsizetype from = 0;
                    // Sends what stands before each pause and sets the next piece 30 ms later. An
                    // answer without a pause skips the loop and goes out in one piece below.
                    for (qsizetype at = answer.indexOf(pause); at >= 0; at = answer.indexOf(pause, from)) {
                        writeLater(socket, answer.mid(from, at - from));
                        later_ += 30;
                        from = at + pause.size();
                    }
                    writeLater(socket, answer.mid(from));
                }
            });
        });
    }

    HttpResponse fetch(NetworkClient& client, HttpRequest request) {
        // Callers give only the path, since the port is not known until the server listens.
        request.url = "http://127.0.0.1:" + std::to_string(server_.serverPort()) + request.url;
        auto task = client.send(std::move(request));
        if (!QTest::qWaitFor([&] { return task.done(); }, 10'000))
            throw std::runtime_error("The request hangs.");
        return task.await_resume();
    }

    std::vector<QByteArray> requests;
    int connections = 0;

private:
    void writeLater(QTcpSocket* socket, const QByteArray& piece) {
        // The socket is the timer's context, so a piece whose socket is gone by then is dropped.
        QTimer::singleShot(later_, socket, [socket, piece] { socket->write(piece); });
    }

    QTcpServer server_;
    std::vector<QByteArray> answers_;
    // One buffer serves all connections, so requests have to come one after another, as fetch
    // sends them.
    QByteArray received;
    /// When the last piece written goes out, in milliseconds from now: pieces keep their order.
    int later_ = 0;
};

TEST(NetworkClient, KeepsAConnectionToThisMachineOpenAndReadsChunkedAnswers) {
    // The second answer has chunks of 3 and 1 bytes, "two" and "!", which the client joins into
    // "two!". The chunk of size 0 ends it, and no hang-up is needed.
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
    // The second request went out on the connection of the first.
    EXPECT_EQ(server.connections, 1);
    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_TRUE(server.requests[0].startsWith("POST /a?b=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(server.requests[0].contains("\r\nX-Key: k\r\n"));
    // The client works out the length of the body by itself; the request did not set it.
    EXPECT_TRUE(server.requests[0].endsWith("\r\nContent-Length: 2\r\n\r\n{}"));
}

// The second GET reaches the old connection, is read and gets no answer, so the client opens
// another and repeats it. That makes two fetches, two connections and three requests seen.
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
    // Refused before anything is sent, and the caller gets status 0, as for a failed connection.
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(server.requests.empty());
}

TEST(NetworkClient, ReadsChunkSizesInHexAndAnswersThatEndWithTheConnection) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    // "A" is 10 and "1a" is 26, the lengths of the two pieces; read as decimal, neither would fit.
    // What follows the semicolon is a chunk extension and is left out of the body.
    const auto chunked =
        fetchFromServerThatSays("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                "A\r\n0123456789\r\n1a;note=x\r\nabcdefghijklmnopqrstuvwxyz\r\n"
                                "0\r\n\r\n");
    EXPECT_EQ(chunked.status, 200);
    EXPECT_EQ(chunked.body, "0123456789" + alphabet);

    // With neither a length nor chunks, the body runs until the server hangs up, so here closing
    // is a proper end.
    const auto unbounded = fetchFromServerThatSays("HTTP/1.1 404 Not Found\r\n\r\nuntil the end");
    EXPECT_EQ(unbounded.status, 404);
    EXPECT_EQ(unbounded.body, "until the end");
}

TEST(NetworkClient, AnAnswerThatIsNotHttpOrTooLargeIsNoAnswer) {
    // Each size is 2 short of 2 to the 64th. Adding the two bytes of the line break that ends a
    // chunk wraps a 64-bit sum to 0, and a reader that did so would make no headway.
    QByteArray wrapping = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int line = 0; line < 4000; ++line) wrapping += "fffffffffffffffe\r\n";
    // In order: letters O in the status, a status of two digits, a length far too large, one byte
    // over 32 MiB, two lengths that disagree, a header without a colon, and the chunk sizes from
    // above.
    const std::vector<QByteArray> answers = {
        "HTTP/1.1 2OO OK\r\nContent-Length: 2\r\n\r\nhi",
        "HTTP/1.1 20 OK\r\nContent-Length: 2\r\n\r\nhi",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\nhi",
        // A byte above the largest answer that a back end gives, all of it sent.
        "HTTP/1.1 200 OK\r\nContent-Length: 33554433\r\n\r\n" + QByteArray(33554433, 'a'),
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nhi!",
        "HTTP/1.1 200 OK\r\nBad Header\r\n\r\n",
        wrapping,
    };
    // A refused answer leaves no part of itself behind: no status and no body, only an error.
    for (const QByteArray& answer : answers) {
        const auto response = fetchFromServerThatSays(answer);
        EXPECT_EQ(response.status, 0) << answer.left(60).toStdString();
        EXPECT_TRUE(response.body.empty());
        EXPECT_FALSE(response.error.empty());
    }
}

TEST(NetworkClient, ATrailerThatArrivesInPiecesEndsTheAnswerWhereItEnds) {
    // After the last chunk come two trailer lines and a blank line, in three pieces. A client that
    // stopped at the "0" would take the rest for the start of the next answer.
    KeptOpenServer server(
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\nX-Sum: 1\r\n" + pause +
             "X-More: 2\r\n" + pause + "\r\n",
         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nagain"});
    NetworkClient client;
    EXPECT_EQ(server.fetch(client, {.method = "GET", .url = "/"}).body, "hi");
    // Goes out about 60 ms after it is asked for, because the two pauses of the first answer still
    // count; the time-out leaves ample room.
    const auto second = server.fetch(client, {.method = "GET", .url = "/", .timeout = 2s});
    EXPECT_EQ(second.status, 200) << second.error;
    EXPECT_EQ(second.body, "again");
    EXPECT_EQ(server.connections, 1);
}

TEST(NetworkClient, OnlyARequestThatIsSafeToRepeatIsSentAgain) {
    // The server reads the second request whole and hangs up.
    const HttpRequest post{.method = "POST", .url = "/v1/auth/renew", .body = "{}"};
    // The same POST with an idempotency key, by which a server can tell a repeat from a new
    // request.
    HttpRequest keyed = post;
    keyed.headers[std::string(idempotencyKeyHeader)] = "k1";
    // Without the key the POST may have taken effect before the hang-up, so the client gives up:
    // status 0, two requests, one connection. With it the POST goes out again: 200, three
    // requests, two connections.
    for (const auto& [second, sentAgain] : {std::pair{post, false}, {keyed, true}}) {
        KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"}, true);
        NetworkClient client;
        // Uses up the one answer of this connection, so that the request under test is the one
        // left unanswered.
        EXPECT_EQ(server.fetch(client, {.method = "GET", .url = "/"}).body, "hi");
        const auto response = server.fetch(client, second);
        EXPECT_EQ(response.status, sentAgain ? 200 : 0) << second.headers.size();
        EXPECT_EQ(server.requests.size(), sentAgain ? 3U : 2U);
        EXPECT_EQ(server.connections, sentAgain ? 2 : 1);
    }
}

TEST(NetworkClient, ARequestThatMustNotArriveTwiceTakesAFreshConnectionAfterAPause) {
    KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"});
    NetworkClient client;
    server.fetch(client, {.method = "GET", .url = "/"});
    server.fetch(client, {.method = "POST", .url = "/v1/auth/login", .body = "{}"});
    EXPECT_EQ(server.connections, 1) << "a connection that has just answered is still open";

    // Long enough for the client to hold the connection too old for a POST without a key, though
    // not for a GET.
    QTest::qWait(1100);
    server.fetch(client, {.method = "GET", .url = "/"});
    EXPECT_EQ(server.connections, 1) << "a repeatable request may find it closed and be sent again";
    // The GET has just used the connection, so it has to rest again before the POST can find it
    // too old.
    QTest::qWait(1100);
    EXPECT_EQ(server.fetch(client, {.method = "POST", .url = "/v1/auth/login", .body = "{}"}).body, "hi");
    // The POST left the open connection alone and took a new one, as a repeat after a hang-up is
    // ruled out for it.
    EXPECT_EQ(server.connections, 2);
}

TEST(NetworkClient, ARequestWithALineBreakOrControlCharacterAnywhereIsNotSent) {
    // The rows go through the header's value, the header's name, the method and the URL. The value
    // with a zero byte is given its length, as the text would otherwise end at that byte.
    const std::vector<HttpRequest> unsafe = {
        {.method = "GET", .url = "/", .headers = {{"X", "a\rHost: elsewhere"}}},
        {.method = "GET", .url = "/", .headers = {{"X", "a\nHost: elsewhere"}}},
        {.method = "GET", .url = "/", .headers = {{"X", std::string("a\0b", 3)}}},
        {.method = "GET", .url = "/", .headers = {{"X\r", "a"}}},
        {.method = "GET", .url = "/", .headers = {{"X\nY", "a"}}},
        {.method = "GET", .url = "/", .headers = {{"X Y", "a"}}},
        {.method = "GET", .url = "/", .headers = {{"", "a"}}},
        {.method = "GET\n", .url = "/"},
        {.method = "GET /x", .url = "/"},
        {.method = "GET", .url = "/a b"},
        {.method = "GET", .url = "/a\rb"},
    };
    for (const HttpRequest& request : unsafe) {
        // A new server for each row, so that its empty list of requests speaks for that row alone.
        KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
        NetworkClient client;
        const auto refused = server.fetch(client, request);
        EXPECT_EQ(refused.status, 0) << request.method << request.url;
        EXPECT_TRUE(server.requests.empty());
    }
    // The counterpart: a tab and a space within a value are allowed, so the check does not refuse
    // too much.
    KeptOpenServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    NetworkClient client;
    EXPECT_EQ(server.fetch(client, {.method = "GET", .url = "/", .headers = {{"X", "a\tb c"}}}).status, 200);
}

// How long each takes is measured by orvanta-bench.
TEST(NetworkClientUnderLoad, RequestsOneAfterAnotherToTheLocalBackEndAreEachAnswered) {
    SimulatedClock clock;
    Backend backend({}, clock);
    BackendServer server(backend);
    NetworkClient client;
    // All go through one client, so whatever it keeps between requests is used again and again.
    constexpr int requests = 300;
    for (int each = 0; each < requests; ++each) {
        // The loop below sleeps until an event arrives instead of spinning.
        auto task = client.send({.method = "GET", .url = server.address() + "/v1/status", .timeout = 5s});
        // The request's time-out ends this at the latest.
        while (!task.done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Stops at the first failure and names the request, as the rest would likely repeat it.
        ASSERT_EQ(task.await_resume().status, 200) << each;
    }
}

} // namespace
} // namespace orvanta
