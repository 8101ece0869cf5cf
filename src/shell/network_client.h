#pragma once

#include "engine/http_client.h"

#include <QNetworkAccessManager>

namespace orvanta {

/// HTTP through Qt. A task resumes as soon as its reply arrives, without waiting for a frame.
class NetworkClient : public HttpClient {
public:
    NetworkClient();

    Task<HttpResponse> send(HttpRequest request) override;

private:
    QNetworkAccessManager manager_;
};

} // namespace orvanta
