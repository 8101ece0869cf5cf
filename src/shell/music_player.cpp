#include "shell/music_player.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace orvanta {
namespace {

/// As tools/make_music.py writes it.
QAudioFormat musicFormat() {
    QAudioFormat format;
    format.setSampleRate(22'050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// The music's samples, over and over.
class EndlessMusic : public QIODevice {
public:
    bool open(OpenMode mode) override { return file_.open(mode) && QIODevice::open(mode); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return file_.size(); }

private:
    qint64 readData(char* data, qint64 size) override {
        if (file_.atEnd()) file_.reset();
        return file_.read(data, size);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QFile file_{":/music/town.pcm", this};
};

} // namespace

class MusicPlayer::Output : public QObject {
public:
    void playAt(float volume) {
        if (volume <= 0) return sink_.reset();
        if (sink_) return sink_->setVolume(volume);

        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        if (!music_) {
            music_ = std::make_unique<EndlessMusic>();
            music_->open(QIODevice::ReadOnly);
        }
        sink_ = std::make_unique<QAudioSink>(device, musicFormat());
        sink_->setVolume(volume);
        sink_->start(music_.get());
    }

private:
    std::unique_ptr<EndlessMusic> music_;
    std::unique_ptr<QAudioSink> sink_;
};

MusicPlayer::MusicPlayer() : output_(new Output) {
    output_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, output_, &QObject::deleteLater);
}

MusicPlayer::~MusicPlayer() {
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
