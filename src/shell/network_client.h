#pragma once

#include "engine/http_client.h"
#include "shell/loopback_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace orvanta {

/// A finished reply as the game's calls read it: a lost or late answer as an error, any status with its
/// headers.
HttpResponse responseOf(QNetworkReply& reply);

/// HTTP through Qt, and plain HTTP to this machine through a client of its own. A task resumes as soon as its
/// reply arrives, without waiting for a frame.
class NetworkClient : public HttpClient {
public:
    NetworkClient();

    Task<HttpResponse> send(HttpRequest request) override;

private:
    QNetworkAccessManager manager_;
    LoopbackClient loopback_;
};

} // namespace orvanta
