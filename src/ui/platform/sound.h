#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAudioOutput;
class QMediaPlayer;

// A sound file beside the program, played once in the background through Qt Multimedia while the
// user goes on working. A file that is missing, or a computer without an audio device, plays
// nothing, and a file that cannot be loaded or played fails silently. The player is made on the first sound, so a window that never plays one
// never starts the audio system.
class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // Plays the file once from its beginning.
    void play(const QString& path);
    // Stops a sound still playing.
    void stop();

    // Test support: while recording nothing is played; "play <path>" and "stop" are recorded, the
    // latter only when a sound was playing.
    static void startRecording();
    static void stopRecording();
    static QStringList takeRecorded();

private:
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* output_ = nullptr;
    bool recordedPlaying_ = false;
};
