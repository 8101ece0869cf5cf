#pragma once

#include <QQuickImageProvider>

#include <memory>

namespace orvanta {

class Drawings;

/// Draws the pictures of assets/pictures.txt for QML, at the size that is asked for.
///
///     <name>                the bare picture: an icon in its own tint, or a drawing
///     <name>?tint=RRGGBB    the picture's shape in another colour
///     <name>?plate          the picture on a rounded plate of its own tint, filling the size
///     <name>?plate=RRGGBB   the same on a plate of that colour
///
/// Pictures are drawn side by side on Qt's thread pool; Qt Quick caches the results.
class PictureProvider : public QQuickAsyncImageProvider {
public:
    PictureProvider();
    ~PictureProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    /// Shared with the drawings under way, which may outlive the provider.
    std::shared_ptr<Drawings> drawings_;
};

} // namespace orvanta
