#include "shell/network_client.h"

#include "engine/loopback.h"

#include <QNetworkProxyFactory>
#include <QTimer>

namespace orvanta {
namespace {

bool isThisMachine(const QString& host) {
    return isLoopbackHost(host.toStdString());
}

/// The system's proxy, but never for this machine: tokens travel in the clear on loopback.
class ProxyChoice : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isThisMachine(query.peerHostName())) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

} // namespace

HttpResponse responseOf(QNetworkReply& reply) {
    const auto error = reply.error();
    if (error == QNetworkReply::OperationCanceledError) return {.error = "The request timed out."};

    // Qt counts every status from 400 up as an error too; only the codes below this one mean a lost answer.
    const bool cutOff = error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (cutOff || status == 0) return {.error = reply.errorString().toStdString()};
    HttpResponse response{.status = status, .body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            response.contentType = value.toStdString();
        } else {
            response.headers[name.toStdString()] = value.toStdString();
        }
    }
    return response;
}

NetworkClient::NetworkClient() {
    manager_.setProxyFactory(new ProxyChoice);
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_.setAutoDeleteReplies(true);
}

Task<HttpResponse> NetworkClient::send(HttpRequest request) {
    // The same reading of the address that let it through decides which client carries it.
    const auto address = readAddress(request.url);
    if (!address) co_return HttpResponse{.error = "The address cannot be read."};
    if (!address->secure && address->loopback) co_return co_await loopback_.send(std::move(request));
    const QUrl url(QString::fromStdString(request.url));

    QNetworkRequest outgoing{url};
    for (const auto& [name, value] : request.headers) {
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    QNetworkReply* reply = manager_.sendCustomRequest(outgoing, QByteArray::fromStdString(request.method),
                                                      QByteArray::fromStdString(request.body));
    if (request.timeout) QTimer::singleShot(*request.timeout, reply, &QNetworkReply::abort);

    const Completion<HttpResponse> answer;
    QObject::connect(reply, &QNetworkReply::finished,
                     [reply, answer] { answer.resolve(responseOf(*reply)); });
    co_return co_await answer.task();
}

} // namespace orvanta
