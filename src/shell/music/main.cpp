// The music module: all that needs Qt Multimedia, which takes too long to load to be part of the program.

#include "shell/music/music_output.h"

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

class SinkOutput : public MusicOutput {
public:
    void playAt(float volume) override {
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

} // namespace

MusicOutput* makeMusicOutput() {
    return new SinkOutput;
}

} // namespace orvanta
