/*
 * Plays sound files through a media player that is made on first use, or, while recording, logs
 * play and stop requests instead. The recording flag and log are shared by every player. Each
 * player tracks whether its own recorded sound is playing, so "stop" is logged only after that
 * player logged a play.
 */
#include "sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {
bool g_recording = false;
QStringList g_recorded;
}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

void SoundPlayer::play(const QString& path)
{
    // A path that is not a file is dropped before the recording check, so it is never logged
    // either.
    if (!QFileInfo(path).isFile()) return;
    if (g_recording) {
        g_recorded << QStringLiteral("play ") + path;
        recordedPlaying_ = true;
        return;
    }
    // Without an audio device there is nothing to play on, and Qt's players may fail hard there.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!player_) {
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
    }
    // Stopping first makes a file that is already playing restart from its beginning.
    player_->stop();
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void SoundPlayer::stop()
{
    if (g_recording) {
        // The flag is cleared either way, so a second stop logs nothing.
        if (recordedPlaying_) g_recorded << QStringLiteral("stop");
        recordedPlaying_ = false;
        return;
    }
    if (player_ && player_->playbackState() != QMediaPlayer::StoppedState) player_->stop();
}

void SoundPlayer::startRecording()
{
    g_recording = true;
    g_recorded.clear();
}

void SoundPlayer::stopRecording() { g_recording = false; }

QStringList SoundPlayer::takeRecorded()
{
    QStringList out;
    out.swap(g_recorded);
    return out;
}
