/*
 * Plays music through an object that lives on a separate thread. The setters keep the volume and
 * the mute state, and queue the volume that results from both to that object. It loads the music
 * module at the first volume above 0 and hands it each volume from then on.
 */
#include "shell/music_player.h"

#include "shell/music/music_output.h"

#include <QCoreApplication>
#include <QLibrary>

namespace orvanta {

/// Loads the music module the first time that there is something to hear.
class MusicPlayer::Output : public QObject {
public:
    void playAt(float volume) {
        // The flag is set before loading, so a failed load is not tried again.
        if (volume > 0 && !std::exchange(triedToLoad_, true)) load();
        if (device_) device_->playAt(volume);
    }

private:
    void load() {
        // QLibrary's destructor does not unload the module, so the device's code outlives this
        // local.
        QLibrary library(QCoreApplication::applicationDirPath() + "/orvanta-music");
        if (const auto make =
                reinterpret_cast<decltype(&makeMusicOutput)>(library.resolve("makeMusicOutput"))) {
            device_.reset(make());
        } else {
            qWarning("No music: %s", qPrintable(library.errorString()));
        }
    }

    bool triedToLoad_ = false;
    std::unique_ptr<MusicOutput> device_;
};

MusicPlayer::MusicPlayer() : output_(new Output) {
    output_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
}

MusicPlayer::~MusicPlayer() {
    // Without a running thread no finished signal will come to delete the output.
    if (!thread_.isRunning()) delete output_;
    thread_.quit();
    thread_.wait();
}

void MusicPlayer::setVolume(float volume) {
    volume_ = volume;
    passOn();
}

void MusicPlayer::setMuted(bool muted) {
    muted_ = muted;
    passOn();
}

void MusicPlayer::passOn() {
    const float volume = muted_ ? 0 : volume_;
    QMetaObject::invokeMethod(
        output_, [output = output_, volume] { output->playAt(volume); }, Qt::QueuedConnection);
}

} // namespace orvanta
