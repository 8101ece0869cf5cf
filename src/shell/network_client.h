#pragma once

#include "engine/http_client.h"
#include "shell/loopback_client.h"

#include <QNetworkAccessManager>

namespace orvanta {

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
