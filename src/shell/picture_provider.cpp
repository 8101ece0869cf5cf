#include "picture_provider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QUrlQuery>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace orvanta {
namespace {

constexpr QSize defaultIconSize{128, 128};
constexpr QColor paleIcon{0xFC, 0xF3, 0xDE};
constexpr QColor iconShadow{0, 0, 0, 110};
constexpr QColor drawingPlate{0x5E, 0x94, 0x58};
constexpr int plateRimDarkness = 320; // percent
constexpr double plateMaxLightness = 0.5;

// Measures of a plate, as shares of its shorter side.
constexpr double plateCorner = 0.07;
constexpr double plateIcon = 0.74;
constexpr double plateDrawing = 0.96;
constexpr double plateShadowOffset = 0.02;

QColor parseColor(const QString& hex) {
    return QColor(hex.startsWith('#') ? hex : '#' + hex);
}

/// The packer opens an icon with its tint. Full-colour drawings have none.
QColor ownTint(const QByteArray& svg) {
    constexpr QByteArrayView opening = "<svg color=\"#";
    constexpr int digits = 6;
    return svg.startsWith(opening) ? parseColor(svg.mid(opening.size(), digits)) : QColor();
}

/// QML may ask for both sides, one or none; a missing side follows the picture's proportions.
QSize completeSize(QSize requested, QSize natural) {
    if (requested.width() > 0 && requested.height() > 0) return requested;
    if (requested.width() <= 0 && requested.height() <= 0) return natural;
    return natural.scaled(requested.expandedTo({1, 1}), Qt::KeepAspectRatioByExpanding);
}

QImage emptyImage(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage recolored(QImage image, QColor color) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QImage renderWithin(QSvgRenderer& svg, QSize bounds) {
    QImage image = emptyImage(svg.defaultSize().scaled(bounds, Qt::KeepAspectRatio));
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

void paintPlate(QPainter& painter, QSizeF size, QColor color) {
    // A light tint is deepened, or the pale icon would vanish on it.
    const float lightness = std::min<float>(color.lightnessF(), plateMaxLightness);
    const QColor centre = QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), lightness);

    QRadialGradient glow(0.5, 0.5, 0.62);
    glow.setCoordinateMode(QGradient::ObjectMode);
    glow.setColorAt(0, centre);
    glow.setColorAt(1, centre.darker(plateRimDarkness));

    const double corner = plateCorner * std::min(size.width(), size.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF({}, size), corner, corner);
}

QImage renderOnPlate(QSvgRenderer& svg, QSize size, QColor color, bool isIcon) {
    QImage plate = emptyImage(size);
    QPainter painter(&plate);
    paintPlate(painter, size, color);

    const QImage picture = renderWithin(svg, size * (isIcon ? plateIcon : plateDrawing));
    const QPoint corner((size.width() - picture.width()) / 2, (size.height() - picture.height()) / 2);
    if (isIcon) {
        const int offset = qRound(plateShadowOffset * std::min(size.width(), size.height()));
        painter.drawImage(corner + QPoint(offset, offset), recolored(picture, iconShadow));
    }
    painter.drawImage(corner, isIcon ? recolored(picture, paleIcon) : picture);
    painter.end();
    return plate;
}

QImage render(const QByteArray& text, const QUrlQuery& options, QSize requested) {
    QSvgRenderer svg(text);
    const QColor tint = ownTint(text);
    const bool isIcon = tint.isValid();
    const QSize size = completeSize(requested, isIcon ? defaultIconSize : svg.defaultSize());

    if (options.hasQueryItem("plate")) {
        const QColor asked = parseColor(options.queryItemValue("plate"));
        const QColor own = isIcon ? tint : drawingPlate;
        return renderOnPlate(svg, size, asked.isValid() ? asked : own, isIcon);
    }
    const QColor asked = parseColor(options.queryItemValue("tint"));
    const QImage picture = renderWithin(svg, size);
    return asked.isValid() ? recolored(picture, asked) : picture;
}

class PictureResponse;

/// Where a drawing leaves its picture: with its response, unless Qt has let that go meanwhile.
struct Mailbox {
    explicit Mailbox(PictureResponse* to) : response(to) {}

    std::mutex mutex;
    PictureResponse* response;

    /// From the thread that drew the picture.
    void deliver(const QImage& image);
};

class PictureResponse : public QQuickImageResponse {
public:
    explicit PictureResponse(QString problem = {}) : problem_(std::move(problem)) {
        if (!problem_.isEmpty())
            QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
    }

    ~PictureResponse() override {
        const std::scoped_lock lock(mailbox_->mutex);
        mailbox_->response = nullptr;
    }

    const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }

    void take(const QImage& image) {
        image_ = image;
        Q_EMIT finished();
    }

    QQuickTextureFactory* textureFactory() const override {
        return QQuickTextureFactory::textureFactoryForImage(image_);
    }

    QString errorString() const override { return problem_; }

private:
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>(this);
    QImage image_;
    QString problem_;
};

void Mailbox::deliver(const QImage& image) {
    const std::scoped_lock lock(mutex);
    // Qt drops the call if the response is deleted before it runs.
    if (response)
        QMetaObject::invokeMethod(
            response, [to = response, image] { to->take(image); }, Qt::QueuedConnection);
}

/// One picture to draw, and where it goes.
struct Drawing {
    QByteArray text;
    QString options;
    QSize requested;
    std::shared_ptr<Mailbox> mailbox;

    void draw() const { mailbox->deliver(render(text, QUrlQuery(options), requested)); }
};

} // namespace

/// Draws many pictures at once on Qt's thread pool. Anywhere else, QPainter hands pieces of each shape to
/// that pool and waits for them: for a drawing of thousands of small shapes that takes four times as long as
/// the painting itself. The window's own painting does the same, so drawings keep to half of the pool, or
/// every frame would wait for a drawing to end.
class Drawings : public std::enable_shared_from_this<Drawings> {
public:
    void add(Drawing drawing) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(drawing));
        startSome();
    }

private:
    void startSome() {
        QThreadPool& pool = *QThreadPool::globalInstance();
        while (running_ < std::max(1, pool.maxThreadCount() / 2) && !waiting_.empty()) {
            ++running_;
            pool.start([self = shared_from_this(), drawing = std::move(waiting_.front())] {
                drawing.draw();
                self->finish();
            });
            waiting_.pop_front();
        }
    }

    void finish() {
        const std::scoped_lock lock(mutex_);
        --running_;
        startSome();
    }

    std::mutex mutex_;
    std::deque<Drawing> waiting_;
    int running_ = 0;
};

PictureProvider::PictureProvider() : drawings_(std::make_shared<Drawings>()) {}

PictureProvider::~PictureProvider() = default;

QQuickImageResponse* PictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    const QString name = id.section('?', 0, 0);
    QFile file(":/pictures/" + name + ".svg");
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Unknown picture \"%s\": add it to assets/pictures.txt", qPrintable(name));
        return new PictureResponse(QString("There is no picture \"%1\".").arg(name));
    }
    auto* response = new PictureResponse;
    drawings_->add({file.readAll(), id.section('?', 1), requestedSize, response->mailbox()});
    return response;
}

} // namespace orvanta
